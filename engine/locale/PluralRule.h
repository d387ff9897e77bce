#pragma once
#include <memory>
#include <string>

namespace engine {

// The `plural=` expression of a catalogue's Plural-Forms header: C's integer operators over n
// (?: || && == != < > <= >= + - * / % ! and parentheses), which picks the form for a count.
class PluralRule {
  public:
    // The rule of English and most of its neighbours: form 0 for one, form 1 otherwise.
    PluralRule();
    ~PluralRule();
    PluralRule(const PluralRule& other);
    PluralRule& operator=(const PluralRule& other);

    // False, with `error` saying where, when the expression is not one; the rule is then unchanged.
    bool Parse(const std::string& expression, std::string& error);
    unsigned long FormFor(unsigned long n) const;

    struct Node;

  private:
    std::shared_ptr<const Node> root; // immutable once parsed, so copies share it
};

} // namespace engine
