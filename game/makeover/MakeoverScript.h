#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "game/activity/DragHand.h"
#include "game/activity/IntroPopUp.h"
#include "game/activity/SceneLoadReport.h"

namespace engine {
class Collider2D;
class Image;
class Tween;
} // namespace engine

namespace ImageMasking {
class MyMasking;
}

namespace game {

// Where the makeover is. The player picks the order of the items; the step says what the menu and
// the hand may do now.
enum class MakeoverStep {
    PopUp,   // the intro pop-up, then the menu sliding in: no item chosen yet
    Menu,    // the menu is in, waiting for the first item
    Moving,  // the last item's tray or panel goes and the chosen one comes in
    Item,    // an item is on screen, its tools ready to pick
    Drawing, // a tool is held
};

// The makeover: a scrolling menu brings one tray or panel at a time; tools dragged from the
// trays paint the canvases laid over the face, option buttons pick shapes, lenses and hair, and
// a star per menu item lights when that item's work is done. It sits on the main camera object.
class MakeoverScript : public engine::Behaviour {
  public:
    using ObjectRef = engine::Ref<engine::GameObject>;
    using ObjectList = std::vector<ObjectRef>;
    using SpriteList = std::vector<engine::SpritePtr>;
    using SpriteDisplay = engine::Ref<engine::SpriteRenderer>;

    // "For Character"
    int faceSelected = 0;
    ObjectRef girl;
    ObjectRef face;
    ObjectRef leftEye, rightEye;
    ObjectRef lip;
    ObjectList defaultHairObject;
    ObjectRef dress;
    SpriteList dressSprite;
    ObjectRef body;
    SpriteList bodySprite;

    // "For Makeover"
    ObjectList itemObjects;
    ObjectRef eyeLineShapeObject, eyeLashShapeObject;
    ObjectRef blushImage, blushObject;
    ObjectRef blushBrush;
    ObjectList blushPallet;
    ObjectRef makeBrush;
    ObjectList makePallet;
    SpriteDisplay eyelineImage;
    ObjectRef eyeLineObject;
    SpriteDisplay eyelashImage;
    ObjectRef eyelashObject;
    SpriteDisplay eyeMakeImage;
    ObjectRef eyeMakeObject;
    ObjectRef eyeBrowShapeObject;
    SpriteDisplay eyeBrowImage;
    ObjectList lipObjects;
    ObjectList eyeBrowObject;
    ObjectList hairObject;
    SpriteList blushSprite;
    SpriteList eyeLineSprite, eyeLashSprite, eyeShadeSprite;
    SpriteList eyeBrowSprite;
    SpriteList eyeBrowColor1Sprite, eyeBrowColor2Sprite, eyeBrowColor3Sprite, eyeBrowColor4Sprite,
        eyeBrowColor5Sprite;
    SpriteList eyeLensSprite, DefaultLensSprite;
    SpriteList lipColor1Sprite;

    // "For Star Bar"
    ObjectRef starBar;
    ObjectList star;

    // "For Indicators"
    ObjectList blushBrushIndicator, brushIndicator;
    ObjectRef blushFaceIndicator, brushFaceIndicator, eyeLineIndicator, lipIndicator, eyeLashIndicator;
    ObjectRef eyeBrowIndicator;

    // "For Character Customize"
    SpriteList faceSprite;

    // "For Scroll Objects"
    ObjectRef selectionScrollObject;

    // "For Audio And Particle System"
    engine::AudioClipPtr completeSound, endSound;
    engine::Ref<engine::ParticleSystem> completePS, endPS;
    engine::AudioClipPtr starSound, taskCompleteSound;
    engine::Ref<engine::ParticleSystem> taskCompletePS;

    // "For Other"
    ObjectRef nextButton;
    ObjectRef popUp;
    ObjectList objectsToDrag;

    // Menu items past the four of the makeover's trays (itemObjects 4, 5, ...): a world tray
    // whose children with `tag` become draggable, in order, or a UI panel (the hair picker)
    // that rises like the lens panel.
    struct ExtraItem {
        std::string tag;
        float restY = 0; // world height the tray comes to
        bool panel = false;
    };
    std::vector<ExtraItem> extraItems;
    // The shape picker that comes and goes with each item, by item index (none where empty),
    // the local x it rests at and how far right of that it waits.
    ObjectList itemPickers;
    float pickerRestX = 0, pickerSlide = 0;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    // Bound to buttons.
    void CustomizeGirl();
    void PopUpOpen();
    void PopUpClose();
    void ContentPressed(int index);
    void OnScrollValueChanged();
    void paintButtonPressed(int index);
    void EyeLineShapeButtonPressed(int index);
    void EyeBrowShapeButtonPressed(int index);
    void EyeLashShapeButtonPressed(int index);
    void EyeLensButtonPressed(int index);
    void HairButtonPressed(int index);
    void Check();
    void TaskComplete();
    void NextButtonPressed(int sceneNumber);
    engine::Routine GoToNextScene(int number);
    engine::Routine StartScrolling();

    // The hand.
    void OnTouchBegin();
    void OnTouchMoved();
    void OnTouchEnded();

    bool CallMethod(std::string_view name, const int* arg) override;

    MakeoverStep Step() const { return step; }

    // A read-only view of the run-time state, for tests and the driver; `firstTime` and `stop`
    // are read off the step.
    struct Snapshot {
        engine::GameObject* selectedItem = nullptr;
        engine::GameObject* lipObject = nullptr;
        engine::GameObject* defaultHair = nullptr;
        bool firstTime = false, stop = false, applyBlush = false, applyMake = false,
             eyebrowShapeSelected = false, eyelineShapeSelected = false, eyelashShapeSelected = false,
             lensSelected = false, hairSelected = false, eyelineApplied = false, makeApplied = false,
             lipstickApplied = false, eyelashApplied = false, eyebrowApplied = false;
        int selectedIndex = 0, previousIndex = 0, previousMake = 0, previousLipStick = 0, previousEyeBrow = 0;
        std::vector<int> gridPreviousIndex;
        std::size_t content = 0, eyeBrowShapeList = 0, lipSprite = 0, eyeBrowColorSprite = 0;
    };
    Snapshot State() const;
    const ObjectList& EyeBrowShapeList() const { return eyeBrowShapeList; }

    // The canvas of a paint region and its measure (the MaskingHandler value), for the scene's
    // parts and for tests.
    static ImageMasking::MyMasking* CanvasOf(engine::GameObject* go);
    static float ValueOf(engine::GameObject* go);
    static void SetValue(engine::GameObject* go, float value);
    static bool SwitchedOn(engine::GameObject* go);

  private:
    // Scene lookups that tolerate a short list or a missing child (logged, the step goes on).
    static engine::GameObject* ChildOf(engine::GameObject* go, int index, const char* what);
    static engine::GameObject* Entry(const ObjectList& list, int index, const char* what);
    static engine::SpritePtr SpriteAt(const SpriteList& list, int index, const char* what);
    static void SetSprite(engine::GameObject* go, const engine::SpritePtr& sprite);
    // Picker button i: the button on child i of the picker's child 0 -> 0 -> 0.
    static engine::GameObject* PickerButton(engine::GameObject* picker, int index);
    // The chosen option (or open item) takes no press but keeps its own colours and wears its
    // ring; `Choose` gives the previous one back its press and its plain look.
    static void MarkChosen(engine::GameObject* button, bool chosen);
    static void Choose(engine::GameObject* previous, engine::GameObject* chosen);

    // Canvases.
    static void SwitchOn(engine::GameObject* go);
    static void SwitchOff(engine::GameObject* go);
    static void ResetCanvas(engine::GameObject* go);
    static void ClearCanvas(engine::GameObject* go);

    // Stars and feedback.
    void StarStep(bool applied);
    void HideFaceHints();
    void ShowGhost(engine::GameObject* hint, const SpriteList& pictures, int shape);
    void HintPicker(engine::GameObject* picker, bool on);
    void DimStar(engine::GameObject* picker);
    void LightStarWithCheck();
    engine::Image* StarImage(int index) const;

    engine::Routine LightStar(engine::Image* img);
    // The tween, or as long a wait where the scene lacks what it would move.
    engine::Tween OrWait(engine::Tween tween);

    // Item transitions: one hand-over each way, in order.
    engine::Routine MenuIn();
    engine::Routine BringItem();
    engine::Routine ChangeItem();
    engine::Routine Leave(int sceneNumber);
    // How item `index` comes in and goes out (empty where it has no transition), and what its
    // arrival makes ready: its tools to pick or its panel's buttons.
    bool HasTransition(int index) const;
    engine::Tween ItemIn(int index, engine::GameObject* item);
    engine::Tween ItemOut(int index, engine::GameObject* item);
    void ItemReady(int index);
    void ActivateButton();
    void DeactivateButton();
    void ItemArrived();
    void ShowPicker(engine::GameObject* picker, bool shown);
    engine::GameObject* PickerOf(int item) const;

    // What each tool is and does, in the order of the menu's items: found by its tag, what picking
    // it shows and switches on, and the rule it applies while dragged (child 0 is its tip).
    struct ToolRule {
        const char* tag;
        void (MakeoverScript::*onPick)(engine::GameObject& tool, int index);
        void (MakeoverScript::*rule)(engine::GameObject* tip);
    };
    static const ToolRule kToolRules[];
    static const ToolRule* RuleOf(const engine::GameObject* tool);

    // Picks (the tool and its place in the list of tools to drag).
    void PickBlushBrush(engine::GameObject& tool, int index);
    void PickEyeLiner(engine::GameObject& tool, int index);
    void PickMakeBrush(engine::GameObject& tool, int index);
    void PickLipstick(engine::GameObject& tool, int index);
    void PickSpoolie(engine::GameObject& tool, int index);
    void PickMascara(engine::GameObject& tool, int index);

    // Rules of OnTouchMoved.
    void RunRule(engine::GameObject* tool);
    void EyeLineRule(engine::GameObject* tip);
    void EyeMakeRule(engine::GameObject* tip);
    void EyeBrowRule(engine::GameObject* tip);
    void LipRule(engine::GameObject* tip);
    void EyeLashRule(engine::GameObject* tip);
    bool Lists(const engine::GameObject* go) const;

    // No item chosen yet; the hand or the menu busy.
    bool FirstTime() const { return step == MakeoverStep::PopUp || step == MakeoverStep::Menu; }
    bool Busy() const { return step == MakeoverStep::Moving || step == MakeoverStep::Drawing; }

    // Run-time state.
    MakeoverStep step = MakeoverStep::PopUp;
    activity::DragHand hand;
    ObjectRef lipObject;
    ObjectRef defaultHair;
    ObjectList content;
    ObjectList eyeBrowShapeList;
    SpriteList lipSprite, eyeBrowColorSprite;
    engine::Vector3 lastPosition; // the held tool's position at the last move
    int selectedIndex = 0, previousIndex = 0;
    int previousMake = 0, previousLipStick = 0, previousEyeBrow = 0;
    std::vector<int> gridPreviousIndex = std::vector<int>(5, 0);
    bool applyBlush = false, applyMake = false;
    bool eyebrowShapeSelected = false, eyelineShapeSelected = false, eyelashShapeSelected = false;
    bool lensSelected = false, hairSelected = false;
    bool eyelineApplied = false, makeApplied = false, lipstickApplied = false, eyelashApplied = false,
         eyebrowApplied = false;
    int previousBlush = 0;
    bool blushApplied = false;

    std::vector<engine::Color> starUnlit; // each star's colour at the start: how "not done" looks
    activity::IntroPopUp intro;
    activity::SceneLoadReport loadedReport;
};

} // namespace game
