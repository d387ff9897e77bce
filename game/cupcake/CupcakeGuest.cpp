/*
 * Assembles a guest from one root object and a stack of sprites parented to it. Position,
 * mirroring and the hop are applied to the root, so the drawings stay aligned, while the girl's
 * colours go to each layer.
 */
#include "game/cupcake/CupcakeGuest.h"

#include "engine/animation/AnimationClips.h"
#include "engine/animation/Animator.h"
#include "game/core/EyeScript.h"
#include "game/core/SceneKit.h"
#include "game/menus/selection/GirlLooks.h"

namespace game {

using namespace engine;

namespace {
// Back to front, as the style guide stacks them.
constexpr const char* kLayers[] = {"girl_hair_back", "girl_body", "girl_shoes",     "girl_outfit",
                                   "girl_face",      "girl_eyes", "girl_lashes",    "girl_blink",
                                   "girl_brows",     "girl_lips", "girl_hair_front"};
} // namespace

GameObject* BuildCupcakeGuest(const std::string& name, int girl, Vector3 position, float scale,
                              bool facingLeft, int baseOrder) {
    GameObject* root = GameObject::Create(name);
    root->transform()->SetPosition(position);
    // A negative x scale mirrors all the children at once: scale 0.5 facing left gives (-0.5, 0.5,
    // 1).
    root->transform()->SetLocalScale({facingLeft ? -scale : scale, scale, 1});
    const ColourSubstitution colours = GirlLooks::Colours(girl);
    // The eleven layers take consecutive orders, so baseOrder 20 uses 20 to 30. Guests that may
    // overlap need base orders at least 11 apart, or their layers interleave.
    int order = baseOrder;
    for (const char* layer : kLayers) {
        SpriteRenderer* sr =
            kit::Sprite(name + "_" + layer, std::string("girl/") + layer + ".svg", root->transform(),
                        {0, 0, 0}, SortingLayer::Default, order++, colours);
        // Converting to std::string compares the text; two plain char pointers would compare
        // addresses.
        if (std::string(layer) == "girl_blink") {
            sr->SetEnabled(false); // open eyes until the first blink
            EyeScript* eyes = sr->gameObject()->AddComponent<EyeScript>();
            eyes->IsSpriteBased = true;
            eyes->minDelay = 2.f;
            eyes->maxDelay = 4.5f;
        }
    }
    Animator* hop = root->AddComponent<Animator>();
    hop->AddState("Hop", AnimationClips::Bob(0.1f, 0.45f));
    return root;
}

} // namespace game
