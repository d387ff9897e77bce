#include "game/menus/selection/GirlFigure.h"

#include <string>

#include "engine/ui/Image.h"
#include "game/core/EyeScript.h"
#include "game/core/SceneKit.h"
#include "game/menus/selection/GirlLooks.h"

namespace game {

using namespace engine;

namespace {
// Back to front: the girl's layers under the blink, the blink, the layers over it (the
// stacks of art/girl/, so a pulsing girl paints three pictures, not eleven).
constexpr const char* kLayers[] = {"stack_under_lids", "girl_blink", "stack_over_lids"};
constexpr float kAspect = 0.6f; // the girl canvas is 600 x 1000
constexpr float kFeet = 0.032f; // the feet stand on y = 968 of 1000
} // namespace

RectTransform* BuildGirlFigure(const std::string& name, Transform* parent, int girl, Vector2 position,
                               float height) {
    RectTransform* figure =
        kit::Rect(name, parent, kit::anchor::Centre, position, {height * kAspect, height}, {0.5f, kFeet});
    const ColourSubstitution colours = GirlLooks::Colours(girl);
    for (const char* layer : kLayers) {
        Image* img = kit::UIImage(layer, figure, std::string("girl/") + layer + ".svg", {0, 0},
                                  {height * kAspect, height}, kit::anchor::Centre, colours);
        img->raycastTarget = false;
        if (std::string(layer) == "girl_blink") {
            img->SetEnabled(false); // open eyes until the first blink
            auto* eyes = img->gameObject()->AddComponent<EyeScript>();
            eyes->IsImageBased = true;
            eyes->minDelay = 2.5f;
            eyes->maxDelay = 5.5f;
        }
    }
    return figure;
}

} // namespace game
