#pragma once
#include <map>
#include <string>
#include <vector>

namespace game {

// The game's configuration file (assets/config/game.cfg): ad unit ids, the package
// identifier and link addresses. Missing keys fall back to the built-in test values.
class GameConfig {
  public:
    // A configuration file is a page of text; anything larger is not one.
    static constexpr std::size_t kMaxFileBytes = 64 * 1024;
    static constexpr int kReportedBadLines = 5;

    static GameConfig& Get();
    // Loads from a regular file of at most kMaxFileBytes; any other file logs an error saying why
    // and keeps the values as they were.
    bool Load(const std::string& path);
    // The lines of a configuration file; `source` names it in the log. A key the game needs that
    // is given empty keeps its built-in value, with a warning.
    void LoadText(const std::string& text, const std::string& source);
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
    void KeepBuiltInForEmpty(const std::string& source);
    std::map<std::string, std::string> values;
};

} // namespace game
