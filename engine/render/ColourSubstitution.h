#pragma once
#include <string>
#include <utility>
#include <vector>

namespace engine {

// Colour swaps applied to a drawing at load, in order: every "#rrggbb" equal to `from`
// becomes `to`. One drawing then serves every skin colour or variant.
class ColourSubstitution {
  public:
    ColourSubstitution() = default;
    ColourSubstitution(std::initializer_list<std::pair<std::string, std::string>> list);

    // Adds a pair; colours are normalised to lowercase "#rrggbb". A malformed colour is
    // logged and the pair left out.
    ColourSubstitution& Add(const std::string& from, const std::string& to);

    const std::vector<std::pair<std::string, std::string>>& Pairs() const { return pairs; }
    bool empty() const { return pairs.empty(); }
    // Stable text naming the substitution ("" when empty, else "#aaaaaa>#bbbbbb;..."), for caches.
    std::string Key() const;
    // Applies the swaps to a drawing's text in one pass, so a swap never feeds the next one.
    std::string Apply(const std::string& text) const;

    // "#rrggbb" in lowercase, or "" when `colour` is not a six-digit hex colour.
    static std::string Normalise(const std::string& colour);

    bool operator==(const ColourSubstitution& o) const { return pairs == o.pairs; }

  private:
    std::vector<std::pair<std::string, std::string>> pairs;
};

} // namespace engine
