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
#include "game/activity/SceneLoadReport.h"

namespace game {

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

    int openCategory() const { return currentIndex; }
    bool backgroundMode() const { return bgPressed; }
    // -1 while she is being dressed; then the scene number the visit leaves for.
    int leavingFor() const { return leavingTo; }

    bool CallMethod(std::string_view name, const int* arg) override;

  private:
    engine::Routine FreezeUnderPopUp();
    engine::Routine StartNewScrolling();
    engine::Routine StartScrolling();
    engine::Routine GoToNextScene(int number);
    engine::Routine GoToNextScene();
    void SwitchPanel(int index);
    void ZoomToCategory(int index);
    void ActivatePanel(int index);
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
    void SlideItemList(float dy, std::function<void()> done = {});
    void MoveCamera(float size, engine::Vector3 position, std::function<void()> done = {});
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

    int currentIndex = 0;
    bool firstTime = false;
    bool bgPressed = false;
    // The panel now opening replaces background mode (its item 0 stays pressable then).
    bool openedFromBackground = false;
    bool popUpShown = false;
    bool tickShown = false; // grown in by the fourth visited category
    int leavingTo = -1;     // the scene the tick (1) or an exit button sends the visit to, once pressed
    activity::SceneLoadReport loadedReport;
};

} // namespace game
