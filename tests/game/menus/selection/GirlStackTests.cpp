/*
 * Checks that each combined girl drawing equals its separate layer drawings joined together. The
 * test strips the root element from each layer, wraps what remains in a group, and compares the
 * joined text with the body of the stack. The comparison is exact, so layer order, line breaks and
 * wrapping must all match.
 */
#include <doctest/doctest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {
std::string Read(const std::string& path) {
    // Binary mode keeps the line endings as stored, so the comparison sees the real bytes.
    std::ifstream in(path, std::ios::binary);
    REQUIRE_MESSAGE(in, path);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A layer's drawing without its root element's first and last lines.
std::string Inside(const std::string& svg) {
    const std::size_t first = svg.find('\n') + 1;
    std::size_t last = svg.rfind("</svg>");
    // Moves back to just after the newline before the closing tag, so the kept text ends with a
    // line break.
    last = svg.rfind('\n', last - 1) + 1;
    return svg.substr(first, last - first);
}
} // namespace

TEST_CASE("the girl's stacks hold exactly her layers, in order, so an edited layer is not left out") {
    const std::string art = std::string(PETAL_ASSET_DIR) + "/art/girl/";
    struct Stack {
        const char* file;
        std::vector<const char*> layers;
    };
    const Stack stacks[] = {
        {"stack_under_lids.svg",
         {"girl_hair_back", "girl_body", "girl_shoes", "girl_outfit", "girl_face", "girl_eyes",
          "girl_lashes"}},
        {"stack_over_lids.svg", {"girl_brows", "girl_lips", "girl_hair_front"}},
    };
    for (const Stack& stack : stacks) {
        CAPTURE(stack.file);
        std::string expected;
        for (const char* layer : stack.layers)
            expected += "<g>\n" + Inside(Read(art + layer + ".svg")) + "</g>\n";
        const std::string made = Read(art + stack.file);
        // The root and the note naming the sources come first, the root's end last.
        const std::size_t start = made.find('\n', made.find('\n') + 1) + 1;
        const std::size_t end = made.rfind("</svg>");
        REQUIRE(end != std::string::npos);
        CHECK_MESSAGE(made.substr(start, end - start) == expected, "run tools/svgpreview/make_stacks.sh");
    }
}
