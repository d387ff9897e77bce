/*
 * Assembles a pop-up from a stretched root with its own sorted canvas, a backdrop and a panel side
 * by side under it, and the texts on the panel. Only backdrop and panel are returned, so callers
 * reach the root as the panel's parent.
 */
#include "game/menus/consent/PopUpKit.h"

#include "engine/ui/Canvas.h"
#include "game/core/SceneKit.h"

namespace game {

using namespace engine;

PopUpParts BuildPopUp(Transform* canvas, const std::string& name, int sortingOrder, const std::string& title,
                      const std::string& body, float bodyY) {
    RectTransform* root = kit::Stretch(name, canvas);
    Canvas* layer = root->gameObject()->AddComponent<Canvas>();
    layer->overrideSorting = true;
    layer->sortingOrder = sortingOrder;
    PopUpParts parts;
    parts.backdrop = kit::UIImage(name + "Backdrop", root, "ui/popup_backdrop.svg", {0, 0}, {0, 0});
    // Anchors from (0, 0) to (1, 1) with no extra size stretch the backdrop over the whole root,
    // replacing the zero size given above.
    parts.backdrop->rectTransform()->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    parts.panel = kit::UIImage(name + "Panel", root, "ui/popup_panel.svg", {0, 20}, {1000, 760});
    Transform* p = parts.panel->transform();
    kit::UIText(name + "Title", p, title, {0, 290}, {560, 90}, 60, kit::colour::White);
    // An empty body creates no text object at all.
    if (!body.empty()) kit::UIText(name + "Text", p, body, {0, bodyY}, {800, 300}, 44, kit::colour::Plum);
    return parts;
}

Button* PopUpButton(const std::string& name, Transform* panel, const char* plateArt, const std::string& label,
                    Vector2 position, std::function<void()> onClick, Vector2 size) {
    return kit::TextButton(name, panel, plateArt, label, position, size, std::move(onClick));
}

} // namespace game
