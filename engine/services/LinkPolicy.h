#pragma once
#include <string>
#include <vector>

namespace engine {

// The one place that decides which external links the game may open: http://, https:// and
// the store app's scheme, written with a conservative set of URL characters. A link is data from
// configuration, so anything odd is refused rather than repaired.
class LinkPolicy {
  public:
    static constexpr const char* kDefaultStoreScheme = "market://";
    static constexpr size_t kMaxLinkBytes = 2048;

    static bool IsAllowedLink(const std::string& url) { return RefusalReason(url).empty(); }
    // Why a link is refused; empty when it is allowed.
    static std::string RefusalReason(const std::string& url);

    // E.g. "market://". Refused (with a warning, keeping the old one) unless it is a plain
    // scheme name followed by ':' or '://' and not one that runs or reads local content.
    static bool SetStoreScheme(const std::string& scheme);
    static const std::string& StoreScheme() { return storeScheme; }
    static std::vector<std::string> AllowedSchemes();

    // A refused link may carry newlines or escape codes: this form cannot forge or garble log lines.
    static std::string ForLog(const std::string& text);

  private:
    static std::string storeScheme;
};

} // namespace engine
