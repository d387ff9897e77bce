#include "engine/render/GUI.h"

#include <algorithm>

namespace engine {
namespace {
std::vector<GUI::DrawCommand>& List() {
    static std::vector<GUI::DrawCommand> list;
    return list;
}
} // namespace

void GUI::DrawTexture(const Rect& screenRect, const Texture2DPtr& texture) {
    auto& l = List();
    l.push_back({screenRect, texture, color, depth, int(l.size())});
}

const std::vector<GUI::DrawCommand>& GUI::Commands() {
    return List();
}

std::vector<GUI::DrawCommand> GUI::SortedCommands() {
    std::vector<DrawCommand> sorted = List();
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const DrawCommand& a, const DrawCommand& b) { return a.depth > b.depth; });
    return sorted;
}

void GUI::BeginFrame() {
    List().clear();
    ResetState();
}

void GUI::ResetState() {
    color = Color::white();
    depth = 0;
}

} // namespace engine
