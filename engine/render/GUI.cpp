/*
 * Collects textures to draw over the screen in a list kept in the current RenderState, next to the
 * tint and depth that DrawTexture stamps on each new command. BeginFrame empties the list and
 * restores the defaults, and SortedCommands hands out an ordered copy.
 */
#include "engine/render/GUI.h"

#include <algorithm>

#include "engine/render/RenderState.h"

namespace engine {

Color GUI::color() {
    return RenderState::Current().guiColor;
}
void GUI::SetColor(const Color& c) {
    RenderState::Current().guiColor = c;
}
int GUI::depth() {
    return RenderState::Current().guiDepth;
}
void GUI::SetDepth(int d) {
    RenderState::Current().guiDepth = d;
}

void GUI::DrawTexture(const Rect& screenRect, const Texture2DPtr& texture) {
    RenderState& s = RenderState::Current();
    s.guiCommands.push_back({screenRect, texture, s.guiColor, s.guiDepth, int(s.guiCommands.size())});
}

const std::vector<GUI::DrawCommand>& GUI::Commands() {
    return RenderState::Current().guiCommands;
}

std::vector<GUI::DrawCommand> GUI::SortedCommands() {
    std::vector<DrawCommand> sorted = Commands();
    // The sort must be stable: equal depths keep their call order from the list, as `order` is not
    // compared.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const DrawCommand& a, const DrawCommand& b) { return a.depth > b.depth; });
    return sorted;
}

void GUI::BeginFrame() {
    RenderState::Current().guiCommands.clear();
    ResetState();
}

void GUI::ResetState() {
    RenderState& s = RenderState::Current();
    s.guiColor = Color::white();
    s.guiDepth = 0;
}

} // namespace engine
