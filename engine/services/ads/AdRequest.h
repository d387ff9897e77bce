#pragma once
#include <map>
#include <string>
#include <vector>

namespace engine {

// What an ad load asks the network for: keywords and network-specific extras.
struct AdRequest {
    std::vector<std::string> keywords;
    std::map<std::string, std::string> extras;

    AdRequest& AddKeyword(const std::string& k) {
        keywords.push_back(k);
        return *this;
    }
    AdRequest& AddExtra(const std::string& key, const std::string& value) {
        extras[key] = value;
        return *this;
    }
};

} // namespace engine
