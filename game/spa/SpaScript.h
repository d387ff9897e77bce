#pragma once
#include <functional>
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
#include "engine/ui/Text.h"
#include "game/activity/DragHand.h"
#include "game/activity/IntroPopUp.h"
#include "game/activity/SceneLoadReport.h"

namespace engine {
class Animator;
class Collider2D;
class Tween;
} // namespace engine

namespace game {

// The spa's steps in the order they are played. Between two steps a hand-over takes the last
// tool away and brings the next one in.
enum class SpaStep {
    HandOver = -1,
    PopUp,     // the instruction pop-up
    Pimples,   // the pimple remover on every pimple
    Hairs,     // the tweezer plucks the stray hairs
    Lather,    // the soap bar on every dirt patch
    Rinse,     // the shower washes the lather off
    Cream,     // the brush takes a cream from a pot and spreads it
    SlicesOn,  // the cucumber slices onto the eyes
    Clock,     // the face-pack clock runs (or is skipped)
    SlicesOff, // the slices are tapped away
    Wash,      // the shower washes the cream off
    Strip,     // the nose strip goes on and counts down
    Next,      // the next button leaves the spa
};

// The spa: a fixed sequence of face-cleaning steps on the chosen girl, one tool at a time.
// It sits on the main camera object. Each frame it reads the pointer, picks the live tool,
// drags it and applies that tool's rule to the targets it touches (one row of the tool rules per
// step); when a step's last target is done its hand-over takes the tool away and brings in the
// next one. The clock of the
// face-pack wait and the countdown of the nose strip are timed sequences of the same object.
class SpaScript : public engine::Behaviour {
  public:
    using ObjectRef = engine::Ref<engine::GameObject>;
    using ObjectList = std::vector<ObjectRef>;

    // Face and girl.
    ObjectRef face; // child 0 carries the face collider
    std::vector<engine::SpritePtr> face_sprite;
    ObjectRef blink;
    std::vector<engine::SpritePtr> blink_sprite;

    // Tools (named "pimpleRemover", "tweezer", "soap" (the bar), "shower", "brush", "patti").
    ObjectRef pimpleRemover;   // child 0: the collider that touches pimples
    ObjectRef tweezer;         // child 0: the collider that touches hairs; child 1: the rotating tip
    ObjectRef soap;            // the holder; child 0 is the bar
    ObjectRef shower;          // child 0: the collider of the water
    ObjectRef brush;           // child 0: the cream tip display; child 1: the tip collider
    ObjectRef faceCreamButton; // the cream tray; children tagged "cream" are the pots
    ObjectRef cucumber;        // the holder of the slices
    ObjectRef patti;           // the nose strip

    // Targets.
    ObjectList pimples;
    ObjectList hairArea; // tagged "leftHair" or "rightHair"
    ObjectList dirt;     // paired by index with soapFoam
    ObjectList soapFoam;
    ObjectList darkCircle;
    ObjectList cucumberArea;
    ObjectRef faceCream;
    ObjectRef blackHead;
    ObjectRef pattiObj;

    // Per-cream sprites, by pot index.
    std::vector<engine::SpritePtr> brushSprite;
    std::vector<engine::SpritePtr> faceCreamSprite;

    // Drop hints shown while a tool is dragged.
    ObjectRef pimpleRemoverIndicator;
    ObjectList eyeHairIndicator; // paired by index with hairArea
    ObjectRef soapIndicator;
    ObjectRef showerIndicator;
    ObjectList bowlIndicator;
    ObjectRef brushIndicator;
    ObjectRef perfumeIndicator;

    // Sounds.
    engine::AudioClipPtr pimpleRemoveSound, hairPluckSound, placementSound, completeSound, taskCompleteSound,
        endSound, tickSound, ringSound, showerSound, soapSound;

    // Particle effects.
    engine::Ref<engine::ParticleSystem> showerPS, completePS, taskCompletePS, endPS;

    // Interface.
    ObjectRef popUp; // child 0 shown and hidden with it, child 1 the panel that scales
    ObjectRef nextButton;
    ObjectRef settingButton;
    ObjectRef skipButton;
    ObjectRef clock;
    ObjectRef timer; // carries the clock's text label
    ObjectRef minuteHand;
    engine::Ref<engine::Text> pattiText;

    // Settings.
    float minX = 0, maxX = 0;  // the shower's horizontal range while dragged
    float minuteHandSpeed = 0; // degrees per second of game time
    int maxMinute = 0;         // minutes the clock starts with
    float timerSpeed = 0;      // seconds of game time per clock tick
    int test = 10;             // start value of the strip countdown

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    // Bound to buttons.
    void PopUpClose();
    void NextButtonPressed(int sceneNumber);
    void SkipButtonPressed();

    void PopUpOpen();
    void TaskComplete();
    void NextItem();
    SpaStep Step() const { return step; }
    engine::Routine FinishScene();
    engine::Routine GoToNextScene(int number);

    // The hand.
    void OnTouchBegin();
    void OnTouchMoved();
    void OnTouchEnded();

    // The clock and the strip countdown.
    engine::Routine InitiateTimer();
    engine::Routine StartTimer();
    engine::Routine DelayPattiTimer();

    bool CallMethod(std::string_view name, const int* arg) override;

    // A read-only view of the run-time state for tests, the driver and the finishing bot; the
    // tool flags are read off the step.
    struct Snapshot {
        engine::GameObject* selectedItem = nullptr;
        engine::GameObject* soapObject = nullptr;
        bool stop = false, useTweezer = false, useSoap = false, useShower = false, useBrush = false,
             tapCucumber = false, applyCream = false, removeCucumber = false, cucumberPut = false,
             washFace = false, startTimer = false, pattiBool = false;
        int a = 0, timeCount = 0, minute = 0;
        float z1 = 0;
        engine::Vector3 previousPosition, offset, pimpleRemoverPosition, tweezerPosition, brushPosition;
        std::size_t tmpFaceCream = 0, tmpCucumber = 0, backUpCucumber = 0;
    };
    Snapshot State() const;
    // The slices still to place or to remove, in order.
    const ObjectList& SlicesLeft() const { return tmpCucumber; }
    // The cream pots of step 5.
    const ObjectList& CreamPots() const { return tmpFaceCream; }

  private:
    // Feedback.
    void StepBurst();
    void HitBurst(engine::Vector3 where);

    // Tweens whose completion comes back to this behaviour only while it still exists.
    engine::Tween Then(engine::Tween tween, std::function<void(SpaScript&)> next);
    engine::Tween MoveTo(engine::GameObject* go, engine::Vector3 to, float duration = -1);
    engine::Tween MoveToY(engine::GameObject* go, float y, float duration = -1);
    // A tween that only takes time, for a step whose object the scene lacks.
    engine::Tween Timer(float duration);

    // What each step's tool is and does: picked where it lies (with what the pick shows), and
    // the rule it applies to the targets it touches while dragged. The slices have no single
    // tool: any slice left is picked (placed, or tapped off).
    struct ToolRule {
        SpaStep step;
        ObjectRef SpaScript::*tool;
        bool raiseHidden; // the pick raises the tool's hidden parts too
        void (SpaScript::*onPick)(engine::GameObject& tool);
        void (SpaScript::*rule)(engine::GameObject* tool);
    };
    static const ToolRule kToolRules[];
    static const ToolRule* RuleOf(SpaStep step);

    // Picks.
    void Pick(engine::GameObject* tool, bool raiseHidden, void (SpaScript::*onPick)(engine::GameObject&));
    void PickRemover(engine::GameObject& tool);
    void PickTweezer(engine::GameObject& tool);
    void PickSoap(engine::GameObject& tool);
    void PickShower(engine::GameObject& tool);
    void PickBrush(engine::GameObject& tool);
    void PickStrip(engine::GameObject& tool);
    void PickSlice(engine::GameObject* slice);

    // Target rules (OnTouchMoved).
    void PimpleRule(engine::GameObject* tool);
    void HairRule(engine::GameObject* tool);
    void CreamRule(engine::GameObject* tool);
    void SliceRule(engine::GameObject* slice);
    void LatherRule(engine::GameObject* bar);
    void RinseRule(engine::GameObject* tool);
    void WashRule(engine::GameObject* tool);
    void StripRule(engine::GameObject* tool);
    static void RemoveAt(ObjectList& list, std::size_t i);
    static void Remove(ObjectList& list, const engine::GameObject* go);

    // What a rule sets going once it hits (the tool taken over).
    engine::Routine Squeeze(ObjectRef pimple, ObjectRef remover);
    engine::Routine Pluck(ObjectRef hair, ObjectRef tweezers, bool left);
    engine::Routine DipBrush(ObjectRef brush, engine::Vector3 pot, int cream);
    engine::Routine PlaceSlice(ObjectRef slice, ObjectRef area, engine::Vector3 spot);
    engine::Routine TakeSliceOff(ObjectRef slice);
    engine::Routine PutStripOn(ObjectRef strip);
    // Goes on to the step after a slice: the next slice, or `done` once there are none.
    void SliceDone(void (SpaScript::*done)());

    // Hand-overs between the steps.
    engine::Routine FirstTool();
    engine::Routine PimplesDone();
    engine::Routine HairsDone();
    engine::Routine LatherDone();
    engine::Routine RinseDone();
    engine::Routine CreamDone();
    void SlicesPlaced();
    engine::Routine PutCucumberAway();
    void SlicesRemoved();
    engine::Routine BringShowerBack();
    engine::Routine WashDone();
    void SlicesRemovable();

    // The clock.
    void SetClockLabel(const std::string& text);
    engine::Tween FadeClockLabel(float alpha);
    engine::Routine ClockIn();
    engine::Routine ShowSkip();
    engine::Routine Skip();
    void ClockGone();
    engine::Routine ClockEnd();
    void TurnMinuteHand();
    engine::Routine ShowNext();

    // Run-time state.
    SpaStep step = SpaStep::PopUp;
    activity::DragHand hand;
    ObjectRef soapObject;
    bool stop = false;       // the hand is busy (a tool held or a rule's animation running)
    bool applyCream = false; // the brush has its cream: the face, not a pot, is the target
    bool startTimer = false; // the face-pack clock is ticking
    bool complete = false;
    bool pattiBool = false;
    int a = 0;
    engine::Vector3 cpos;
    int timeCount = 0, minute = 0;
    float z1 = 0;
    engine::Vector3 pimpleRemoverPosition, tweezerPosition, brushPosition;
    engine::Vector3 location, lastPosition;
    ObjectList tmpDirt, tmpFoam;
    ObjectList tmpFaceCream;
    ObjectList tmpCucumber;
    ObjectList backUpCucumber;

    activity::IntroPopUp intro;
    activity::SceneLoadReport loadedReport;
};

} // namespace game
