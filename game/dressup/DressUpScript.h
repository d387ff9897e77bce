#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "game/activity/SceneLoadReport.h"

namespace game {

// Where a visit of the dress-up is. The presses each step takes are in kPressRules
// (DressUpScript.cpp); the buttons' looks follow the same steps.
enum class DressUpStep {
    PopUp,              // the intro pop-up is up
    Opening,            // the pop-up shrinks, the category list slides in and runs its intro
    Choosing,           // the category list is live, no category opened yet
    FirstRooms,         // the rooms control was pressed before any panel: rooms, no panel
    Switching,          // the camera and the item list go over to another category's panel
    SwitchingFromRooms, // the same from the rooms: the item list only slides in
    ToRooms,            // the open panel slides out for the rooms
    Rooms,              // the rooms after a panel: each press of the control shows the next
    Category,           // a panel is open, its items take presses
    Finishing,          // the tick was pressed: the celebration, then the way out
    Leaving,            // an exit button was pressed: the way out at once
};

// The dress-up scene, on its main camera: the intro pop-up, the category list and the item
// list, the camera moves between the full view and a close view per category, putting items
// on (DressUpItems.cpp) and the finish (DressUpFinish.cpp).
class DressUpScript : public engine::Behaviour {
  public:
    // The item list slides this far in or out, the category list this far sideways.
    static constexpr float kItemSlide = 254;
    static constexpr float kCategorySlide = 320;
    static constexpr int kBackgroundCount = 7;
    // The category the background control stands for.
    static constexpr int kBackgroundCategory = 8;

    engine::Ref<engine::GameObject> girl;
    engine::Ref<engine::SpriteRenderer> body;
    std::vector<engine::SpritePtr> body_Sprite;
    engine::Ref<engine::GameObject> reloadBtn;
    std::vector<engine::Ref<engine::GameObject>> defaultDressObject, defaultHairObject, defaultShoesObject;
    engine::Ref<engine::GameObject> lens;
    engine::Ref<engine::GameObject> eye_brow, eye_shade, blush_on;
    std::vector<float> orthoSize;
    std::vector<engine::Ref<engine::GameObject>> cameraPosition;
    std::vector<engine::Ref<engine::GameObject>> dress, shirts, skirt, hairs, purse, hat, shoes, background;
    std::vector<engine::SpritePtr> eyeSprite, eyeBrowSprite, eyeshadeSprite, blushSprite;
    engine::Ref<engine::GameObject> defaultBackground;
    engine::Ref<engine::GameObject> selectionScrollObject;
    engine::Ref<engine::GameObject> dressUpScrollObject;
    engine::AudioClipPtr completeSound, dressSound, popSound, zoomSound, taskCompleteSound, endSound;
    engine::Ref<engine::ParticleSystem> completePS, taskCompletePS, final_particle, endPS;
    engine::Ref<engine::GameObject> tickButton, homeButton, replayButton;
    engine::Ref<engine::GameObject> boy;
    engine::Ref<engine::GameObject> popUp;

    int bgIndex = 0;
    int dressIndex = 0, shirtIndex = 0, skirtIndex = 0;
    int contentCount = 0;
    std::vector<engine::Ref<engine::GameObject>> content;
    std::vector<bool> contentScrolled;
    std::vector<bool> allContentSelected;
    std::vector<bool> itemSelected;
    std::vector<int> previousIndex;
    std::vector<engine::Ref<engine::GameObject>> dressUpContent;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void PopUpOpen();
    void PopUpClose();
    void CustomizeGirl();
    void ContentPressed(int index);
    void ActivateButtons();
    void OnScrollValueChanged();
    void OnScrollValueChangedForOption();
    void Check();

    void DressButtonPressed(int index);
    void ShirtButtonPressed(int index);
    void SkirtButtonPressed(int index);
    void HairButtonPressed(int index);
    void ShoesButtonPressed(int index);
    void PurseButtonPressed(int index);
    void HatButtonPressed(int index);
    void EyeButtonPressed(int index);
    void EyeBrowPressed(int index);
    void EyeShadePressed(int index);
    void BlushPressed(int index);
    void BackgroundButtonPressed();

    void TickButtonPressed();
    void Delay();
    void FinalButtonPressed(int sceneNumber);
    void TaskComplete();
    engine::Routine NextScene();

    DressUpStep step() const { return visitStep; }
    int openCategory() const { return currentIndex; }
    // The rooms are the open category, or on their way to be.
    bool backgroundMode() const;
    // -1 while she is being dressed; then the scene number the visit leaves for.
    int leavingFor() const;

    bool CallMethod(std::string_view name, const int* arg) override;

  private:
    // The presses the step in force takes.
    enum class Press { PopUpClose, Category, Rooms, Tick, Exit };
    bool Takes(Press press) const;
    bool Leaving() const { return visitStep == DressUpStep::Finishing || visitStep == DressUpStep::Leaving; }

    engine::Routine OpenIntro();
    // The hand-overs, each read top to bottom.
    engine::Routine CloseIntro();
    engine::Routine ScrollCategoriesIn();
    engine::Routine SwitchTo(int index, DressUpStep from);
    engine::Routine ScrollItemsIn();
    engine::Routine SlideOutForRooms();
    engine::Routine GrowTick();
    engine::Routine LeaveThroughExit(int sceneNumber);
    engine::Routine GoToNextScene(int number);
    engine::Routine GoToNextScene();
    // The items of a panel just opened take presses (item 0 of the rooms' own panel only when
    // it replaces the rooms).
    void ActivatePanel(int index, bool fromRooms);
    void ShowTick();
    // The tick takes no press while a category switch runs, and takes them again after it.
    void HoldTick();
    void ReleaseTick();
    // The open category's button wears its ring.
    void MarkOpenCategory();
    // The item just put on wears its panel's ring.
    void MarkChosen(engine::GameObject* item);
    // Frozen, then shrunk to nothing and hidden.
    void ShrinkAway(engine::GameObject* button);
    // The category and item buttons take no press: the visit is on its way out. A switch
    // that ends after this leaves them so.
    void FreezeLists();

    // Child-number lookups of the scene layout; each throws when the layout lacks the child.
    engine::GameObject* CategoryButtons() const;
    engine::GameObject* CategoryScrollView() const;
    engine::GameObject* ItemScrollView() const;
    engine::GameObject* Panel(int index) const;
    void SetArrows(engine::GameObject* list, float value);
    void ShowItemArrows(bool shown);
    // The tween that ends last.
    engine::Tween SlideItemList(float dy);
    engine::Tween MoveCamera(float size, engine::Vector3 position);
    // Whether the active scene is the scene table's scene of this number.
    static bool InScene(int sceneNumber);
    // The lock rule of a locked item (exactly one child, its name the stored key).
    static void ApplyLockRule(engine::GameObject* item);
    void OtherCategoriesLive(int except, bool live);

    // The first steps of every item handler: the last item of the category pressable again,
    // the pressed one frozen (the dress handler leaves it pressable).
    void SwapButtons(int index, bool keepPressable = false);
    int& PreviousOfOpen();
    void Sparkle(engine::Vector3 at);
    engine::Vector3 FocusOfOpen() const;
    void ShowFaceItem(const engine::Ref<engine::GameObject>& display,
                      const std::vector<engine::SpritePtr>& sprites, int index);
    void SimpleSwap(std::vector<engine::Ref<engine::GameObject>>& list, int index);
    void ApplyNextBackground();

    DressUpStep visitStep = DressUpStep::PopUp;
    int currentIndex = 0;
    // History, not a step: the tick has grown in (by the fourth visited category) and stays,
    // whichever step follows.
    bool tickShown = false;
    int leavingTo = -1; // the scene the tick (1) or an exit button sends the visit to, once pressed
    activity::SceneLoadReport loadedReport;
};

} // namespace game
