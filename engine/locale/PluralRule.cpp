/*
 * Parses a plural expression into a tree and evaluates that tree for a count. Parser walks the
 * text once, with one method per precedence level, and builds Node objects; a null node means
 * failure and travels up to Whole, which writes the message. PluralRule takes over the root only
 * after a complete parse and starts with a working default, so FormFor has a tree to evaluate from
 * construction on.
 */
#include "engine/locale/PluralRule.h"

#include <cctype>
#include <cstdlib>
#include <vector>

namespace engine {

// One step of the expression. Not uses only `a`, Binary uses `a` and `b`, and Choice uses `a` as
// condition with `b` and `c` as results. The children are const, so trees can be shared between
// rules.
struct PluralRule::Node {
    enum class Kind { Number, N, Not, Binary, Choice } kind = Kind::Number;
    std::string op; // of a Binary
    unsigned long value = 0;
    std::shared_ptr<const Node> a, b, c;

    // Works in unsigned long throughout: comparisons give 0 or 1, and n - 1 at n = 0 wraps to the
    // largest value. For "n%10==1 && n%100!=11 ? 0 : 1", 21 gives 1 and 21 for the remainders, so
    // form 0; 11 fails the second test and gets form 1.
    unsigned long Eval(unsigned long n) const {
        switch (kind) {
        case Kind::Number:
            return value;
        case Kind::N:
            return n;
        case Kind::Not:
            return !a->Eval(n);
        case Kind::Choice:
            return a->Eval(n) ? b->Eval(n) : c->Eval(n);
        case Kind::Binary:
            break;
        }
        // Short-circuit as C does; a division by zero gives 0 rather than a trap.
        if (op == "||") return a->Eval(n) || b->Eval(n);
        if (op == "&&") return a->Eval(n) && b->Eval(n);
        // Reached only by operators that need both sides; && and || have returned above.
        const unsigned long x = a->Eval(n), y = b->Eval(n);
        if (op == "==") return x == y;
        if (op == "!=") return x != y;
        if (op == "<") return x < y;
        if (op == ">") return x > y;
        if (op == "<=") return x <= y;
        if (op == ">=") return x >= y;
        if (op == "+") return x + y;
        if (op == "-") return x - y;
        if (op == "*") return x * y;
        if (op == "/") return y ? x / y : 0;
        return y ? x % y : 0; // "%"
    }
};

namespace {
using NodePtr = std::shared_ptr<const PluralRule::Node>;
using Node = PluralRule::Node;

// Recursive descent over C's precedence levels, lowest first.
class Parser {
  public:
    explicit Parser(const std::string& text) : s(text) {}

    // Sets `error` only on failure. The whole text must be used up, so "n != 1 2" is refused
    // although it starts with a valid expression.
    NodePtr Whole(std::string& error) {
        NodePtr e = Choice();
        Skip();
        if (e && pos != s.size()) Fail("unexpected \"" + s.substr(pos, 1) + "\"");
        // Leftover text records a failure while `e` is still set, hence both tests.
        if (!e || !failure.empty()) {
            error = failure + " at offset " + std::to_string(pos) + " of \"" + s + "\"";
            return nullptr;
        }
        return e;
    }

  private:
    void Skip() {
        while (pos < s.size() && std::isspace(static_cast<unsigned char>(s[pos])))
            ++pos;
    }
    bool Take(const char* token) {
        Skip();
        const std::string t(token);
        // At the end of the text the compare sees a shorter string and does not match, so no
        // bounds test is needed as long as `pos` stays within the text.
        if (s.compare(pos, t.size(), t) != 0) return false;
        // "<" must not take the first half of "<=", nor "!" of "!=".
        if (t.size() == 1 && pos + 1 < s.size() && s[pos + 1] == '=' && (t == "<" || t == ">" || t == "!"))
            return false;
        pos += t.size();
        return true;
    }
    NodePtr Fail(const std::string& why) {
        // The first reason is the most exact one. In "(n +" the missing operand is reported, not
        // the missing ")" that its caller notices afterwards.
        if (failure.empty()) failure = why;
        return nullptr;
    }
    static NodePtr Make(std::string op, NodePtr a, NodePtr b) {
        // A failed operand makes the whole operation fail, so no node in the tree lacks a child
        // that Eval would follow.
        if (!a || !b) return nullptr;
        auto n = std::make_shared<Node>();
        n->kind = Node::Kind::Binary;
        n->op = std::move(op);
        n->a = std::move(a);
        n->b = std::move(b);
        return n;
    }
    // One precedence level of left-associative binary operators.
    template <class Next> NodePtr Level(std::initializer_list<const char*> ops, Next next) {
        // `next` parses the tighter level. Each operator found wraps what has been read so far as
        // the left child, so 10 - 3 - 2 becomes (10 - 3) - 2 = 5 and not 10 - (3 - 2) = 9.
        NodePtr left = (this->*next)();
        for (bool more = true; left && more;) {
            more = false;
            for (const char* op : ops)
                if (Take(op)) {
                    left = Make(op, left, (this->*next)());
                    more = true;
                    break;
                }
        }
        return left;
    }

    NodePtr Choice() {
        // Parentheses, "?:" branches and runs of "!" all recurse, and `depth` counts them
        // together, so a long expression from a catalogue fails with a message before it can
        // exhaust the stack.
        if (++depth > kMaxDepth) return Fail("nested too deeply");
        NodePtr cond = Or();
        if (cond && Take("?")) {
            NodePtr yes = Choice();
            if (!Take(":")) return Fail("\"?\" without \":\"");
            // Parsing the last branch as a Choice again makes "?:" group to the right: a ? 0 : b ?
            // 1 : 2 is a ? 0 : (b ? 1 : 2), the usual shape of rules with three forms.
            NodePtr no = Choice();
            if (!yes || !no) return nullptr;
            auto n = std::make_shared<Node>();
            n->kind = Node::Kind::Choice;
            n->a = cond;
            n->b = yes;
            n->c = no;
            cond = n;
        }
        --depth;
        return cond;
    }
    NodePtr Or() { return Level({"||"}, &Parser::And); }
    NodePtr And() { return Level({"&&"}, &Parser::Equality); }
    NodePtr Equality() { return Level({"==", "!="}, &Parser::Relation); }
    NodePtr Relation() { return Level({"<=", ">=", "<", ">"}, &Parser::Sum); }
    NodePtr Sum() { return Level({"+", "-"}, &Parser::Product); }
    NodePtr Product() { return Level({"*", "/", "%"}, &Parser::Unary); }
    NodePtr Unary() {
        // Calls itself rather than Primary so that "!!n" works; "!" binds tighter than the binary
        // operators, so "!n == 0" is (!n) == 0.
        if (Take("!")) {
            if (++depth > kMaxDepth) return Fail("nested too deeply");
            NodePtr inner = Unary();
            --depth;
            if (!inner) return nullptr;
            auto n = std::make_shared<Node>();
            n->kind = Node::Kind::Not;
            n->a = inner;
            return n;
        }
        return Primary();
    }
    NodePtr Primary() {
        Skip();
        if (Take("(")) {
            // Parentheses start again at the lowest level, so any expression may stand inside
            // them.
            NodePtr inner = Choice();
            if (!Take(")")) return Fail("\"(\" without \")\"");
            return inner;
        }
        if (Take("n")) {
            auto n = std::make_shared<Node>();
            n->kind = Node::Kind::N;
            return n;
        }
        if (pos < s.size() && std::isdigit(static_cast<unsigned char>(s[pos]))) {
            char* end = nullptr;
            // `kind` keeps its default, Number. strtoul stops at the first non-digit and `end`
            // tells where; a number too large becomes ULONG_MAX.
            auto n = std::make_shared<Node>();
            n->value = std::strtoul(s.c_str() + pos, &end, 10);
            pos = std::size_t(end - s.c_str());
            return n;
        }
        return Fail(pos < s.size() ? "unexpected \"" + s.substr(pos, 1) + "\"" : "the expression ends early");
    }

    static constexpr int kMaxDepth = 64;
    // A reference, not a copy: the text must outlive the parser, which in PluralRule::Parse lives
    // for one statement.
    const std::string& s;
    std::size_t pos = 0;
    int depth = 0;
    std::string failure;
};
} // namespace

// Gives `root` its first tree; FormFor follows it without a null check. The message is ignored
// because this fixed expression parses.
PluralRule::PluralRule() {
    std::string unused;
    Parse("n != 1", unused);
}
PluralRule::~PluralRule() = default;
// Copies share the tree. Since the copy operations are declared, the class has no implicit move,
// so std::move on a rule copies too and never leaves the source with a null root.
PluralRule::PluralRule(const PluralRule& other) = default;
PluralRule& PluralRule::operator=(const PluralRule& other) = default;

bool PluralRule::Parse(const std::string& expression, std::string& error) {
    NodePtr parsed = Parser(expression).Whole(error);
    if (!parsed) return false;
    root = std::move(parsed);
    return true;
}

// The value comes straight from the expression and is not limited to the number of forms a text
// has. The default rule gives 0 for n = 1 and 1 for 0 or 2.
unsigned long PluralRule::FormFor(unsigned long n) const {
    return root->Eval(n);
}

} // namespace engine
