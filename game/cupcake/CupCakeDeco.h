#pragma once
#include <array>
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

// Where the player is: the four panels in their order, then the next button, then the guests.
enum class CupcakeStep {
    Cup,        // a cup is chosen, the tick ends the step
    Cake,       // a cake colour is chosen, which opens the cream panel at once
    Cream,      // the chosen colour's bags pipe their layers, the tick ends the step
    Decoration, // a topping is chosen, the tick ends the step
    Done,       // every panel gone, the next button waiting
    Guests,     // the guests walk in and the scene leaves
};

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
    Objects CakeSelection;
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

    static constexpr int kCreamSets = 6;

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

    CupcakeStep Step() const { return step; }

  private:
    // Per cake colour, the cream layers still to pipe and their bags, in piping order.
    std::array<Objects, kCreamSets> creamLayers, creamTargets;
    CupcakeStep step = CupcakeStep::Cup;
};

} // namespace game
