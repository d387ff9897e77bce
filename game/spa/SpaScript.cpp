/*
 * Starts the spa, carries it from one cleaning step to the next and leaves the scene. Start blocks
 * the hand and opens the instruction pop-up, whose callback brings in the first tool. When the
 * last target of a step is done, the touch code starts a hand-over here, which clears the used
 * tool away and brings in what the next step needs. The fields step and stop act together as a
 * lock: a pick goes through only while stop is false and the current step has a tool rule.
 */
#include "game/spa/SpaScript.h"
#include "game/core/LeaveScene.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/object/MethodTable.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/services/Application.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Selectable.h"
#include "game/activity/ActivityParts.h"
#include "game/activity/Completed.h"
#include "game/activity/WhileAlive.h"
#include "game/core/EnableDisableItems.h"
#include "game/core/GameManager.h"
#include "game/core/LoadingScene.h"
#include "game/core/ScreenFader.h"
#include "game/core/SoundManager.h"

namespace game {

using namespace engine;
using namespace activity;

namespace {
// CallMethod finds methods by these strings, so a method left out of the table cannot be reached
// through it. PutCucumberAway also names NextItem by its string, so the two spellings must agree.
const MethodTable<SpaScript> kMethods{
    {"PopUpClose", &SpaScript::PopUpClose},
    {"PopUpOpen", &SpaScript::PopUpOpen},
    {"NextButtonPressed", &SpaScript::NextButtonPressed},
    {"SkipButtonPressed", &SpaScript::SkipButtonPressed},
    {"TaskComplete", &SpaScript::TaskComplete},
    {"NextItem", &SpaScript::NextItem},
    {"FinishScene", &SpaScript::FinishScene},
};

// The sprite of list entry `index`, or none (with a warning) when the scene's list is short.
SpritePtr GirlSprite(const std::vector<SpritePtr>& list, int index, const char* what) {
    // The sign is tested before the cast, because a negative index would turn into a huge unsigned
    // one. With three sprites, index 2 is the last that works and index 3 gives the warning and
    // null, on which Start leaves the renderer's sprite alone.
    if (index >= 0 && index < int(list.size())) return list[std::size_t(index)];
    Log::Warning(std::string("spa: no ") + what + " for girl " + std::to_string(index) +
                 "; keeping the scene's own");
    return nullptr;
}
} // namespace

bool SpaScript::CallMethod(std::string_view name, const int* arg) {
    return kMethods.Call(*this, name, arg);
}

void SpaScript::OnEnable() {
    loadedReport.Start();
}

void SpaScript::OnDisable() {
    loadedReport.Stop();
}

// ---------------------------------------------------------------- small pieces

void SpaScript::StepBurst() {
    // The effect takes x and y from the face but keeps its own z, so its depth in the scene does
    // not change.
    if (taskCompletePS && face) {
        Vector3 at = face->transform()->position();
        at.z = taskCompletePS->transform()->position().z;
        taskCompletePS->transform()->SetPosition(at);
    }
    Burst(taskCompletePS);
    PlayOnce(taskCompleteSound);
}

void SpaScript::HitBurst(Vector3 where) {
    BurstAt(completePS, where);
    PlayOnce(completeSound);
}

Tween SpaScript::Then(Tween tween, std::function<void(SpaScript&)> next) {
    return activity::Then(this, tween, std::move(next));
}

// A negative duration, the default, stands for GameManager::gameSpeed, which is a length of time
// here: a larger value makes the move slower. It is resolved before the check for a missing
// object, so the replacement timer gets the real duration. The z of the target is dropped, and the
// object ends at z 0.
Tween SpaScript::MoveTo(GameObject* go, Vector3 to, float duration) {
    if (duration < 0) duration = GameManager::gameSpeed;
    if (!go) return Timer(duration);
    return Tweens::Move(go->transform(), {to.x, to.y, 0}, duration);
}

Tween SpaScript::Timer(float duration) {
    // The sequence must not stall on a scene that lacks a piece: wait as long as the step would.
    Log::Warning("spa: an object of the sequence is missing; going on without it");
    return activity::Timer(this, duration);
}

// Keeps the x the object has at the moment of the call. The 0 used for a missing object has no
// effect, since MoveTo then only waits.
Tween SpaScript::MoveToY(GameObject* go, float y, float duration) {
    float x = go ? go->transform()->position().x : 0;
    return MoveTo(go, {x, y, 0}, duration);
}

// An index past the end is ignored. The lather and rinse rules count on this when they remove the
// same index from dirt and from a soapFoam list that may be shorter.
void SpaScript::RemoveAt(ObjectList& list, std::size_t i) {
    if (i < list.size()) list.erase(list.begin() + std::ptrdiff_t(i));
}

// Compares object identity and removes the first match only. It returns right after the erase,
// which shifts the later entries down by one.
void SpaScript::Remove(ObjectList& list, const GameObject* go) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].Get() == go) {
            RemoveAt(list, i);
            return;
        }
}

// The tool flags are worked out from step and not stored, so they cannot disagree with it. During
// a hand-over every flag taken from step is false, while washFace stays true from Wash through
// Strip to Next.
SpaScript::Snapshot SpaScript::State() const {
    Snapshot s;
    s.selectedItem = hand.Held();
    s.soapObject = soapObject.Get();
    s.stop = stop;
    s.useTweezer = step == SpaStep::Hairs;
    s.useSoap = step == SpaStep::Lather;
    s.useShower = step == SpaStep::Rinse || step == SpaStep::Wash;
    s.useBrush = step == SpaStep::Cream;
    s.tapCucumber = step == SpaStep::SlicesOn || step == SpaStep::SlicesOff;
    s.applyCream = applyCream;
    s.removeCucumber = step == SpaStep::SlicesOff;
    s.cucumberPut = step == SpaStep::Clock;
    s.washFace = step == SpaStep::Wash || step == SpaStep::Strip || step == SpaStep::Next;
    s.startTimer = startTimer;
    s.pattiBool = pattiBool;
    s.a = a;
    s.timeCount = timeCount;
    s.minute = minute;
    s.z1 = z1;
    s.previousPosition = hand.takenFrom;
    s.offset = hand.grip;
    s.pimpleRemoverPosition = pimpleRemoverPosition;
    s.tweezerPosition = tweezerPosition;
    s.brushPosition = brushPosition;
    s.tmpFaceCream = tmpFaceCream.size();
    s.tmpCucumber = tmpCucumber.size();
    s.backUpCucumber = backUpCucumber.size();
    return s;
}

// ---------------------------------------------------------------- scene start and pop-up

void SpaScript::Start() {
    // OnTouchBegin refuses picks while stop is true, so the hand stays blocked until FirstTool
    // clears it.
    stop = true;
    step = SpaStep::PopUp;
    complete = startTimer = applyCream = false;
    // TurnMinuteHand writes z1 to the hand, so starting from the hand's present angle keeps it
    // from jumping on the first tick.
    z1 = minuteHand ? minuteHand->transform()->eulerZ() : 0;
    timeCount = 30;
    minute = maxMinute;
    if (EnableDisableItems::instance) EnableDisableItems::instance->DisableInteractiveItems();
    // Lathering removes entries from dirt and soapFoam until dirt is empty. These copies let
    // LatherDone fill both lists again for the rinse.
    for (const ObjectRef& f : soapFoam)
        tmpFoam.push_back(f);
    for (const ObjectRef& d : dirt)
        tmpDirt.push_back(d);
    const int girl = GameManager::girl_color;
    if (face)
        if (SpritePtr s = GirlSprite(face_sprite, girl, "face sprite"))
            if (auto* sr = face->GetComponent<SpriteRenderer>()) sr->sprite = s;
    if (blink)
        if (SpritePtr s = GirlSprite(blink_sprite, girl, "blink sprite"))
            if (auto* sr = blink->GetComponent<SpriteRenderer>()) sr->sprite = s;
    PopUpOpen();
}

void SpaScript::PopUpOpen() {
    // The first tool comes in through this callback alone; until it runs, step stays at PopUp,
    // which has no tool rule.
    intro.Open(*this, popUp, 0.8f, "spa: the instruction pop-up is missing; starting without it",
               [this] { StartCoroutine(FirstTool()); });
}

void SpaScript::PopUpClose() {
    intro.Close();
}

// ---------------------------------------------------------------- hand-overs

// Each goes on as the tween it awaits completes (see Completed), in the frame a chain of
// completion actions would.

Routine SpaScript::FirstTool() {
    // The step is set before the tool has arrived, but stop is still true, so the remover cannot
    // be picked on its way in.
    step = SpaStep::Pimples;
    co_await Completed(MoveToY(pimpleRemover.Get(), -4.6f));
    SetAnimation(pimpleRemover.Get(), true);
    // Read after the move, because PimplesDone sends the remover back to this resting place.
    if (pimpleRemover) pimpleRemoverPosition = pimpleRemover->transform()->position();
    stop = false;
}

Routine SpaScript::PimplesDone() {
    step = SpaStep::HandOver;
    // The member is emptied before the first wait, so the coroutine goes on with a reference of
    // its own.
    Ref<GameObject> remover = pimpleRemover;
    pimpleRemover.Reset();
    co_await Completed(MoveTo(remover.Get(), pimpleRemoverPosition));
    StepBurst();
    SetLayer(remover.Get(), SortingLayer::DefaultLayer, false);
    co_await Completed(MoveToY(remover.Get(), -8));
    co_await Completed(MoveToY(tweezer.Get(), -4.6f));
    if (tweezer) tweezerPosition = tweezer->transform()->position();
    SetAnimation(tweezer.Get(), true);
    // Set once the tweezer is in place. Clearing stop alone would not be enough, since HandOver
    // has no tool rule and a pick would find nothing.
    step = SpaStep::Hairs;
    stop = false;
}

Routine SpaScript::HairsDone() {
    step = SpaStep::HandOver;
    co_await Completed(MoveTo(tweezer.Get(), tweezerPosition));
    StepBurst();
    SetLayer(tweezer.Get(), SortingLayer::DefaultLayer, false);
    co_await Completed(MoveToY(tweezer.Get(), -8));
    co_await Completed(MoveToY(soap.Get(), -5.66f));
    // The holder is what moves in and out, while its first child, the bar, is what the hand picks
    // and LatherRule tests.
    if (soap && soap->transform()->childCount() > 0)
        soapObject = soap->transform()->GetChild(0)->gameObject();
    SetAnimation(soapObject.Get(), true);
    step = SpaStep::Lather;
    stop = false;
}

Routine SpaScript::LatherDone() {
    step = SpaStep::HandOver;
    // LatherRule works while the bar is still held, so the hand has to let go before a tween moves
    // the bar. The spot in takenFrom is read after the drop and must outlast it.
    hand.Drop();
    Ref<GameObject> bar = soapObject;
    co_await Completed(MoveTo(bar.Get(), hand.takenFrom));
    // As a child of the holder, the bar is carried along when the holder moves down.
    if (bar && soap) bar->transform()->SetParent(soap->transform());
    StepBurst();
    SetLayer(bar.Get(), SortingLayer::DefaultLayer, false);
    float x = bar ? bar->transform()->position().x : 0;
    co_await Completed(MoveTo(soap.Get(), {x, -8, 0}));
    soap.Reset();
    co_await Completed(MoveToY(shower.Get(), -3.8f));
    // Refilled in the order Start saved them, which keeps each dirt patch and its foam at the same
    // index.
    for (const ObjectRef& d : tmpDirt)
        dirt.push_back(d);
    for (const ObjectRef& f : tmpFoam)
        soapFoam.push_back(f);
    SetAnimation(shower.Get(), true);
    step = SpaStep::Rinse;
    stop = false;
}

Routine SpaScript::RinseDone() {
    step = SpaStep::HandOver;
    hand.Drop();
    // OnTouchEnded stops the sound and the water only when the hand gives a tool back. The shower
    // has just been dropped, so both are stopped here.
    if (SoundManager::instance) SoundManager::instance->StopLoop();
    StopParticles(showerPS);
    co_await Completed(MoveToY(shower.Get(), -8.81f));
    StepBurst();
    SetLayer(shower.Get(), SortingLayer::DefaultLayer, false);
    co_await Completed(MoveToY(shower.Get(), -8.81f));
    co_await Completed(MoveToY(faceCreamButton.Get(), -4.09f));
    // The order of the pots in this list matters: a pot's index later selects its entry in
    // brushSprite and faceCreamSprite.
    if (faceCreamButton)
        for (Transform* child : faceCreamButton->transform()->Children())
            if (child->gameObject()->CompareTag("cream")) tmpFaceCream.push_back(child->gameObject());
    if (brush) brushPosition = brush->transform()->position();
    SetAnimation(brush.Get(), true);
    step = SpaStep::Cream;
    stop = false;
}

Routine SpaScript::CreamDone() {
    step = SpaStep::HandOver;
    applyCream = false;
    StepBurst();
    hand.Drop();
    co_await Completed(MoveTo(brush.Get(), brushPosition));
    co_await Completed(MoveToY(faceCreamButton.Get(), -8));
    faceCreamButton.Reset();
    co_await Completed(MoveToY(cucumber.Get(), -5.6f));
    if (cucumber)
        for (Transform* child : cucumber->transform()->Children()) {
            // tmpCucumber shrinks as slices are placed, while backUpCucumber keeps the full set
            // for the later removal.
            tmpCucumber.push_back(child->gameObject());
            backUpCucumber.push_back(child->gameObject());
            SetAnimation(child->gameObject(), true);
        }
    // Detached so that the holder can leave without its slices. This has a loop of its own, so no
    // child is taken away while the holder's children are being walked.
    for (const ObjectRef& slice : tmpCucumber)
        if (slice) slice->transform()->SetParent(nullptr);
    step = SpaStep::SlicesOn;
    stop = false;
}

// SliceDone takes a pointer to a method returning void, so this plain method stands between it and
// the coroutine.
void SpaScript::SlicesPlaced() {
    StartCoroutine(PutCucumberAway());
}

Routine SpaScript::PutCucumberAway() {
    co_await Completed(MoveToY(cucumber.Get(), -8));
    step = SpaStep::Clock;
    // Placing the slices emptied tmpCucumber. It is filled again here because the SlicesOff step
    // looks for tapped slices in it.
    for (const ObjectRef& slice : backUpCucumber)
        tmpCucumber.push_back(slice);
    Invoke("NextItem", 1);
}

void SpaScript::SlicesRemoved() {
    step = SpaStep::HandOver;
    StepBurst();
    StartCoroutine(BringShowerBack());
}

Routine SpaScript::BringShowerBack() {
    co_await Completed(MoveToY(shower.Get(), -3));
    SetAnimation(shower.Get(), true);
    step = SpaStep::Wash;
    stop = false;
}

Routine SpaScript::WashDone() {
    // The step is already Strip, but stop is still true from picking the shower. FinishScene
    // clears it a second after the shower has gone, and only then can the strip be picked.
    step = SpaStep::Strip;
    StepBurst();
    StopParticles(showerPS);
    if (SoundManager::instance) SoundManager::instance->StopLoop();
    hand.Drop();
    co_await Completed(MoveTo(shower.Get(), hand.takenFrom));
    SetLayer(shower.Get(), SortingLayer::DefaultLayer, false);
    co_await Completed(MoveToY(shower.Get(), -8.81f));
    TaskComplete();
    StartCoroutine(FinishScene());
}

Routine SpaScript::FinishScene() {
    co_await Wait(1);
    stop = false;
    MoveTo(patti.Get(), {0.3f, -4.9f, 0}, 1);
}

void SpaScript::TaskComplete() {
    PlayOnce(endSound);
    Burst(endPS);
    if (!GameManager::disableVibration) Application::Vibrate();
}

// ---------------------------------------------------------------- exit

void SpaScript::NextButtonPressed(int sceneNumber) {
    Show(settingButton, false);
    if (GameManager::instance) GameManager::instance->ShowAdsOnScene();
    if (nextButton) {
        // The animation is stopped and the scale set to 1 before the shrinking starts, so the
        // tween begins from full size. Turning interactable off keeps a second press from starting
        // the exit twice.
        SetAnimation(nextButton.Get(), false);
        nextButton->transform()->SetLocalScale({1, 1, 1});
        if (auto* button = nextButton->GetComponent<Selectable>()) button->interactable = false;
    }
    Ref<GameObject> button = nextButton;
    // The lambda holds its own reference to the button and receives the behaviour as an argument,
    // so it serves both as the tween's completion and as a direct call when there is no button.
    auto leave = [button, sceneNumber](SpaScript& s) {
        Show(button, false);
        s.StartCoroutine(s.GoToNextScene(sceneNumber));
    };
    if (nextButton)
        Then(Tweens::Scale(nextButton->transform(), 0.f, GameManager::gameSpeed), leave);
    else
        leave(*this);
}

Routine SpaScript::GoToNextScene(int number) {
    return LeaveScene(number);
}

} // namespace game
