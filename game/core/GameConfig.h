#pragma once
#include <map>
#include <string>
#include <vector>

namespace game {

// The game's configuration file (assets/config/game.cfg): ad unit ids, the package
// identifier and link addresses. Missing keys fall back to the built-in test values.
class GameConfig {
public:
    static GameConfig& Get();
    // Loads from a file; a missing or unreadable file logs a warning and keeps the defaults.
    bool Load(const std::string& path);
    void LoadDefaults();
    static std::string DefaultPath();

    std::string Value(const std::string& key) const;
    std::vector<std::string> List(const std::string& key) const;
    void Set(const std::string& key, const std::string& value) { values[key] = value; }

    std::string PackageName() const { return Value("package_name"); }
    std::string BannerId() const { return Value("banner_id"); }
    std::string RewardedId() const { return Value("rewarded_id"); }
    std::vector<std::string> InterstitialIds() const { return List("interstitial_ids"); }
    std::string StoreAppLink() const { return Value("store_app_prefix") + PackageName(); }
    std::string StoreWebLink() const { return Value("store_web_prefix") + PackageName(); }
    std::string PrivacyUrl() const { return Value("privacy_url"); }

private:
    GameConfig() { LoadDefaults(); }
    std::map<std::string, std::string> values;
};

} // namespace game
