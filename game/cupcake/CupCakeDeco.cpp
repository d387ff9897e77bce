/*
 * Runs the cupcake activity as a chain of handlers, each of which hides what is finished, brings
 * in what comes next and records the step. No handler checks the step, so the order rests on which
 * panels and buttons are showing. previousCup links one choice to the next, while index5 carries
 * the cake colour into the cream step. The last handler starts a coroutine that leaves the scene.
 */
#include "game/cupcake/CupCakeDeco.h"
#include "game/core/LeaveScene.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Checked.h"
#include "engine/core/EngineException.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/activity/ActivityParts.h"
#include "game/core/GameManager.h"
#include "game/core/LoadingScene.h"
#include "game/core/ScreenFader.h"

namespace game {

using namespace engine;

namespace {
// A scene object the step cannot do without: a missing one ends the handler with a clear line.
GameObject& Need(const Ref<GameObject>& object, const char* what) {
    // A throw undoes nothing: whatever the handler changed before reaching the missing object
    // stays changed.
    GameObject* go = object.Get();
    if (!go) throw EngineException(std::string("CupCakeDeco: ") + what + " is not set up");
    return *go;
}

GameObject& Entry(CupCakeDeco::Objects& list, int index, const char* what) {
    return Need(At(list, index, what), what);
}

// The collider's enabled flag is also what ChoiceCue reads, so this call alone updates the pointer
// and the icon of a control that carries one.
void SetPressable(GameObject& control, bool on) {
    if (auto* collider = control.GetComponent<Collider2D>())
        collider->SetEnabled(on);
    else
        throw EngineException("CupCakeDeco: " + control.name + " has no collider");
}

void SetAnimated(GameObject& control, bool on) {
    if (auto* animator = control.GetComponent<Animator>())
        animator->SetEnabled(on);
    else
        throw EngineException("CupCakeDeco: " + control.name + " has no animation");
}

void MoveTo(const Ref<GameObject>& object, const char* what, Vector3 place) {
    Tweens::Move(Need(object, what).transform(), place, CupCakeDeco::kMoveTime);
}

// Effects are optional, unlike the objects that go through Need: an unset one is skipped and the
// step goes on.
void PlayEffect(const Ref<ParticleSystem>& effect) {
    if (ParticleSystem* ps = effect.Get()) ps->Play();
}

// Shared by the cup and the decoration step: the chosen picture replaces the previous one and
// the chosen control rests until another is chosen.
void Choose(CupCakeDeco::Objects& pictures, CupCakeDeco::Objects& controls, int previous, int index,
            const char* picturesName, const char* controlsName) {
    // Hiding comes before showing because both indexes can be the same. If 0 is the first choice,
    // previous is 0 too, and the reverse order would leave the picture hidden.
    Entry(pictures, previous, picturesName).SetActive(false);
    Entry(pictures, index, picturesName).SetActive(true);
    SetPressable(Entry(controls, index, controlsName), false);
    SetPressable(Entry(controls, previous, controlsName), true);
    SetAnimated(Entry(controls, index, controlsName), false);
    SetAnimated(Entry(controls, previous, controlsName), true);
}
} // namespace

void CupCakeDeco::Start() {
    MoveTo(Cupgrid, "Cupgrid", kCupgridPlace);
    activity::PlayOnce(panelSound);
    // The zeros are real indexes, not "nothing chosen": the first Choose treats entry 0 as the
    // previous one.
    previousCup = index3 = index5 = 0;
    step = CupcakeStep::Cup;
    Input::SetMultiTouchEnabled(false);
}

void CupCakeDeco::CupSelection(int index) {
    // A press during a pause is dropped, not kept for later; the check stands first so that
    // nothing has changed yet.
    if (GameManager::gamePaused) return;
    Choose(Cup, CupButton, previousCup, index, "Cup", "CupButton");
    previousCup = index;
    Need(Cupdefimage, "Cupdefimage").SetActive(false);
    Need(tickBtn, "tickBtn").SetActive(true);
    activity::PlayOnce(choiceSound);
}

void CupCakeDeco::TickButton() {
    if (GameManager::gamePaused) return;
    PlayEffect(EndTaskPS);
    GameObject& tick = Need(tickBtn, "tickBtn");
    // The tick is made non-interactable as well as hidden, so showing it again would not be enough
    // to make it pressable.
    activity::SetInteractable(&tick, false);
    tick.SetActive(false);
    Need(Cupgrid, "Cupgrid").SetActive(false);
    MoveTo(gridCake, "gridCake", kGridCakePlace);
    step = CupcakeStep::Cake;
    activity::PlayOnce(stepDoneSound);
    activity::PlayOnce(panelSound);
}

void CupCakeDeco::CakeColorSelection(int CakeIndx) {
    if (GameManager::gamePaused) return;
    Entry(CakeSelection, CakeIndx, "CakeSelection").SetActive(true);
    Need(gridCake, "gridCake").SetActive(false);
    Need(Creamgrid, "Creamgrid").SetActive(true);
    // CreamSelection picks its lists by this index and CreamSetView its visible bags, so it must
    // be set before the first cream tap.
    index5 = CakeIndx;
    step = CupcakeStep::Cream;
    activity::PlayOnce(choiceSound);
}

// Callers must test for null: set 5 gives the last list, while 6 and -1 give null.
CupCakeDeco::Objects* CupCakeDeco::CreamLayers(int set) {
    return set >= 0 && set < kCreamSets ? &creamLayers[std::size_t(set)] : nullptr;
}

CupCakeDeco::Objects* CupCakeDeco::CreamTargets(int set) {
    return set >= 0 && set < kCreamSets ? &creamTargets[std::size_t(set)] : nullptr;
}

// Each tap pipes the front layer and removes it together with its bag, so index3 stays 0 while the
// lists shrink. With three layers, the first two taps each enable the next bag, and the third
// empties the list and brings up the tick.
void CupCakeDeco::CreamSelection() {
    if (GameManager::gamePaused) return;
    Objects* layers = CreamLayers(index5);
    Objects* targets = CreamTargets(index5);
    // A colour outside the cream sets pipes nothing, and this handler then never shows the tick.
    if (!layers || !targets) return;
    Entry(*layers, index3, "Cream").SetActive(true);
    SetPressable(Entry(*targets, index3, "CreamButton"), false);
    // Both entries were checked above, so the removals stay inside the lists.
    targets->erase(targets->begin() + index3);
    // Both lists must lose the same position, or later taps would pair a bag with the wrong layer.
    layers->erase(layers->begin() + index3);
    if (targets->empty())
        Need(tickBtn2, "tickBtn2").SetActive(true);
    else
        SetPressable(Entry(*targets, index3, "CreamButton"), true);
    activity::PlayOnce(creamSound);
}

void CupCakeDeco::TickButton2() {
    if (GameManager::gamePaused) return;
    GameObject& tick = Need(tickBtn2, "tickBtn2");
    activity::SetInteractable(&tick, false);
    tick.SetActive(false);
    // TickButton has already hidden this panel; hiding it again changes nothing.
    Need(Cupgrid, "Cupgrid").SetActive(false);
    Need(Creamgrid, "Creamgrid").SetActive(false);
    PlayEffect(taskComplete);
    MoveTo(DecoGrid, "DecoGrid", kDecoGridPlace);
    step = CupcakeStep::Decoration;
    activity::PlayOnce(stepDoneSound);
    activity::PlayOnce(panelSound);
}

void CupCakeDeco::CakeDecoration(int index) {
    if (GameManager::gamePaused) return;
    // On the first call previousCup still holds the cup's index. After cup 2, choosing decoration
    // 4 hides decoration 2, which was not showing, and then shows 4. Both decoration lists
    // therefore need an entry for each cup index that can be chosen.
    Choose(DecorationGrid, DecorationGridBtn, previousCup, index, "DecorationGrid", "DecorationGridBtn");
    previousCup = index;
    Need(Cupdefimage, "Cupdefimage").SetActive(false);
    Need(tickBtn3, "tickBtn3").SetActive(true);
    activity::PlayOnce(decorationSound);
}

void CupCakeDeco::TickButton3() {
    if (GameManager::gamePaused) return;
    Need(tickBtn2, "tickBtn2").SetActive(false);
    Need(tickBtn3, "tickBtn3").SetActive(false);
    Need(Cupgrid, "Cupgrid").SetActive(false);
    Need(Creamgrid, "Creamgrid").SetActive(false);
    Need(DecoGrid, "DecoGrid").SetActive(false);
    Need(nextbt, "nextbt").SetActive(true);
    step = CupcakeStep::Done;
    PlayEffect(taskComplete);
    activity::PlayOnce(stepDoneSound);
}

void CupCakeDeco::NextButtonPressed() {
    Need(setBtn, "setBtn").SetActive(false);
    Need(nextbt, "nextbt").SetActive(false);
    MoveTo(char_1, "char_1", kChar1Place);
    MoveTo(char_2, "char_2", kChar2Place);
    step = CupcakeStep::Guests;
    PlayEffect(my_particle);
    activity::PlayOnce(celebrateSound);
    // The coroutine runs on alongside the guests' walk, so this handler returns at once.
    StartCoroutine(NextScene());
}

Routine CupCakeDeco::NextScene() {
    // The walk takes kMoveTime, 1 second, so the guests have been in place for about 2.5 seconds
    // when this wait ends.
    co_await Wait(kFirstWait);
    // Calling an empty std::function throws, hence the test first. The condition calls holdLeave
    // anew at each check, so it must not be cleared while this wait is running.
    if (holdLeave) co_await WaitUntil([this] { return !holdLeave(); });
    co_await LeaveScene(kTargetScene, 0);
}

// Scene controls reach the handlers by these strings, so renaming a method means keeping its
// string or changing the senders too. The table is static and is built once, on the first call.
bool CupCakeDeco::CallMethod(std::string_view name, const int* arg) {
    static const MethodTable<CupCakeDeco> table{
        {"CupSelection", &CupCakeDeco::CupSelection},
        {"TickButton", &CupCakeDeco::TickButton},
        {"CakeColorSelection", &CupCakeDeco::CakeColorSelection},
        {"CreamSelection", &CupCakeDeco::CreamSelection},
        {"TickButton2", &CupCakeDeco::TickButton2},
        {"CakeDecoration", &CupCakeDeco::CakeDecoration},
        {"TickButton3", &CupCakeDeco::TickButton3},
        {"NextButtonPressed", &CupCakeDeco::NextButtonPressed},
        {"NextScene", &CupCakeDeco::NextScene},
    };
    return table.Call(*this, name, arg);
}

} // namespace game
