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
#include "game/activity/IntroPopUp.h"
#include "game/activity/SceneLoadReport.h"

namespace engine {
class Animator;
class Collider2D;
class Tween;
} // namespace engine

namespace game {

// The spa: a fixed sequence of face-cleaning steps on the chosen girl, one tool at a time.
// It sits on the main camera object. Each frame it reads the pointer, picks the live tool,
// drags it and applies that tool's rule to the targets it touches; when a step's last target
// is done a scripted hand-over takes the tool away and brings in the next one. The clock of the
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

    // A read-only view of the run-time state for tests, the driver and the finishing bot.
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

    // Picks (OnTouchBegin rows).
    void Pick(engine::GameObject* tool, bool allChildren,
              const std::function<void(engine::GameObject&)>& extras);
    void PickSlice(engine::GameObject* slice);
    void RemoveSlice(engine::GameObject* slice);

    // Target rules (OnTouchMoved).
    void RunRule(engine::GameObject* tool);
    void PimpleRule(engine::GameObject* tool);
    void HairRule(engine::GameObject* tool);
    void CreamRule(engine::GameObject* tool);
    void SliceRule(engine::GameObject* slice);
    void LatherRule(engine::GameObject* bar);
    void RinseRule(engine::GameObject* tool);
    void WashRule(engine::GameObject* tool);
    void StripRule(engine::GameObject* tool);
    static bool Lists(const ObjectList& list, const engine::GameObject* go);
    static void RemoveAt(ObjectList& list, std::size_t i);
    static void Remove(ObjectList& list, const engine::GameObject* go);

    // Hand-overs between the steps.
    void PimplesDone();
    void HairsDone();
    void LatherDone();
    void RinseDone();
    void CreamDone();
    void SlicesPlaced();
    void SlicesRemoved();
    void WashDone();
    void SlicesRemovable();

    // The clock.
    void SetClockLabel(const std::string& text);
    void FadeClockLabel(float alpha, std::function<void(SpaScript&)> then = nullptr);
    void ClockGone();
    engine::Routine ClockEnd();
    void TurnMinuteHand();

    // Run-time state.
    ObjectRef selectedItem;
    ObjectRef soapObject;
    bool stop = false;
    bool useTweezer = false, useSoap = false, useShower = false, useBrush = false, tapCucumber = false;
    bool applyCream = false;
    bool removeCucumber = false;
    bool cucumberPut = false;
    bool washFace = false;
    bool startTimer = false;
    bool complete = false;
    bool pattiBool = false;
    int a = 0;
    engine::Vector3 cpos;
    int timeCount = 0, minute = 0;
    float z1 = 0;
    engine::Vector3 pimpleRemoverPosition, tweezerPosition, brushPosition;
    engine::Vector3 previousPosition;
    engine::Vector3 offset;
    engine::Vector3 location, curScreenPoint, lastPosition;
    ObjectList tmpDirt, tmpFoam;
    ObjectList tmpFaceCream;
    ObjectList tmpCucumber;
    ObjectList backUpCucumber;

    activity::IntroPopUp intro;
    activity::SceneLoadReport loadedReport;
};

} // namespace game
