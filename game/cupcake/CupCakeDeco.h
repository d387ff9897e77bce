#pragma once
#include <functional>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/ParticleSystem.h"

namespace game {

// The cupcake decoration: a cup, a cake colour, the cream layer by layer and a decoration,
// each step on a panel of its own; the next button ends the scene with two guests walking in
// and goes back to the activity selection. The choice controls are sprite buttons that send
// their message here; the ticks and the next button are UI buttons.
class CupCakeDeco : public engine::Behaviour {
  public:
    using Objects = std::vector<engine::Ref<engine::GameObject>>;

    engine::Ref<engine::GameObject> Cupgrid;
    engine::Ref<engine::GameObject> gridCake;
    engine::Ref<engine::GameObject> DecoGrid;
    engine::Ref<engine::GameObject> Creamgrid;
    engine::Ref<engine::GameObject> Cupdefimage;
    Objects Cup;
    Objects CupButton;
    // Cream tap targets for cake colours 0 to 5, parallel to the layer lists below.
    Objects CreamButton, CreamButton2, CreamButton3, CreamButton4, CreamButton5, CreamButton6;
    Objects CakeSelection;
    Objects Cream, Cream2, Cream3, Cream4, Cream5, Cream6;
    Objects DecorationGrid;
    Objects DecorationGridBtn;
    engine::Ref<engine::GameObject> nextbt;
    engine::Ref<engine::GameObject> setBtn;
    engine::Ref<engine::GameObject> tickBtn, tickBtn2, tickBtn3;
    engine::Ref<engine::GameObject> char_1, char_2;
    engine::Ref<engine::ParticleSystem> my_particle, taskComplete, EndTaskPS;
    int previousCup = 0;
    int index3 = 0;
    int index5 = 0;

    // What the steps sound like; each plays once its handler has done its work.
    engine::AudioClipPtr choiceSound;     // a cup or a colour chosen
    engine::AudioClipPtr decorationSound; // a decoration chosen
    engine::AudioClipPtr creamSound;      // a cream layer piped
    engine::AudioClipPtr stepDoneSound;   // a tick pressed
    engine::AudioClipPtr panelSound;      // a panel sliding in
    engine::AudioClipPtr celebrateSound;  // the next button
    // While this holds, the finale waits before it fades out (a photo with the guests is
    // being taken or looked at).
    std::function<bool()> holdLeave;

    // Where the panels and the guests come to rest.
    static constexpr engine::Vector3 kCupgridPlace{2.38f, -0.17f, 0};
    static constexpr engine::Vector3 kGridCakePlace{2.38f, -0.15f, 0};
    static constexpr engine::Vector3 kDecoGridPlace{2.49f, -0.17f, 0};
    static constexpr engine::Vector3 kChar1Place{-1.27f, -0.08f, 0};
    static constexpr engine::Vector3 kChar2Place{1.31f, -0.28f, 0};
    static constexpr float kMoveTime = 1;
    static constexpr float kFirstWait = 3.5f;
    static constexpr int kTargetScene = 1;

    void Start() override;

    void CupSelection(int index);
    void TickButton();
    void CakeColorSelection(int CakeIndx);
    void CreamSelection();
    void TickButton2();
    void CakeDecoration(int index);
    void TickButton3();
    void NextButtonPressed();
    engine::Routine NextScene();

    bool CallMethod(std::string_view name, const int* arg) override;

    // The layer and tap-target lists of cream set `set` (0..5); null for any other number.
    Objects* CreamLayers(int set);
    Objects* CreamTargets(int set);
};

} // namespace game
