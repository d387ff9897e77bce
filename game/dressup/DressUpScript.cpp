/*
 * Runs a dress-up visit as a chain of steps: an intro pop-up, a category list that slides in, then
 * item panels opened one at a time with camera moves between them. visitStep is the state they
 * share: a press handler asks Takes whether the current step accepts the press, sets the next step
 * at once and leaves the slow work to a coroutine. The coroutine waits out its tweens, then makes
 * buttons live again unless an exit was pressed meanwhile. currentIndex keeps the old category
 * until a switch has brought in the new one.
 */
#include "game/dressup/DressUpScript.h"
#include "game/activity/ActivityParts.h"
#include "game/activity/Completed.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/core/Checked.h"
#include "engine/core/EngineException.h"
#include "engine/core/Log.h"
#include "engine/object/MethodTable.h"
#include "engine/runtime/Engine.h"
#include "engine/settings/StoredSettings.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "game/core/EnableDisableItems.h"
#include "game/core/GameManager.h"
#include "game/core/SceneTable.h"
#include "game/core/ScreenFader.h"
#include "game/core/SoundManager.h"
#include "game/dressup/ControlState.h"
#include "game/services/AnalyticsReport.h"

namespace game {

using namespace engine;
using activity::Completed;
using dressup::Freeze;
using dressup::SetLive;

namespace {
// Finds a child by its place in the hierarchy, so the order of children in the scene layout must
// not change without the callers.
GameObject* Child(const GameObject* parent, int index) {
    if (!parent) throw EngineException("a list object of the dress-up is missing");
    return parent->transform()->GetChild(index)->gameObject();
}

template <class T> T* Need(GameObject* go, const char* what) {
    T* c = go ? go->GetComponent<T>() : nullptr;
    if (!c) throw EngineException(std::string("the dress-up's ") + what + " is missing");
    return c;
}

// Returns the proxy std::vector<bool> uses for one bit, so a caller can write through it. The
// range is checked here because operator[] does not check it.
std::vector<bool>::reference Flag(std::vector<bool>& list, int index, const char* what) {
    if (index < 0 || index >= int(list.size()))
        throw EngineException("index " + std::to_string(index) + " outside " + what + " of size " +
                              std::to_string(list.size()));
    return list[std::size_t(index)];
}

using Step = DressUpStep;

// The steps in their order, with the presses each takes. A press a step does not take does
// nothing, whatever the button looks like: a switch takes no category, rooms or tick, and once
// the visit is on its way out nothing is taken but the photo. (The items are refused by their
// frozen buttons alone: outside an open panel none is on screen live.)
struct PressRule {
    Step step;
    bool popUpClose, category, rooms, tick, exit;
};
// clang-format off
constexpr PressRule kPressRules[] = {
    //                         close  category rooms  tick   exit
    {Step::PopUp,              true,  false,   false, false, true},
    {Step::Opening,            false, false,   false, false, true},
    {Step::Choosing,           false, true,    true,  true,  true},
    {Step::FirstRooms,         false, true,    true,  true,  true},
    {Step::Switching,          false, false,   false, false, true},
    {Step::SwitchingFromRooms, false, false,   false, false, true},
    {Step::ToRooms,            false, false,   false, false, true},
    {Step::Rooms,              false, true,    true,  true,  true},
    {Step::Category,           false, true,    true,  true,  true},
    {Step::Finishing,          false, false,   false, false, false},
    {Step::Leaving,            false, false,   false, false, false},
};
// clang-format on

} // namespace

// Finds the row of the current step and reads the column of the press: during Switching, Category
// gives false and Exit gives true. A step without a row takes nothing.
bool DressUpScript::Takes(Press press) const {
    for (const PressRule& r : kPressRules) {
        if (r.step != visitStep) continue;
        switch (press) {
        case Press::PopUpClose:
            return r.popUpClose;
        case Press::Category:
            return r.category;
        case Press::Rooms:
            return r.rooms;
        case Press::Tick:
            return r.tick;
        case Press::Exit:
            return r.exit;
        }
    }
    return false;
}

bool DressUpScript::backgroundMode() const {
    return visitStep == Step::FirstRooms || visitStep == Step::ToRooms || visitStep == Step::Rooms;
}

int DressUpScript::leavingFor() const {
    return Leaving() ? leavingTo : -1;
}

bool DressUpScript::InScene(int sceneNumber) {
    const SceneEntry* scene = FindScene(sceneNumber);
    return scene && SceneManager::GetActiveSceneName() == scene->name;
}

void DressUpScript::OnEnable() {
    loadedReport.Start();
}

void DressUpScript::OnDisable() {
    loadedReport.Stop();
}

void DressUpScript::Start() {
    if (body) {
        const int girlColour = GameManager::girl_color;
        if (girlColour >= 0 && girlColour < int(body_Sprite.size()))
            body->sprite = body_Sprite[std::size_t(girlColour)];
        else
            Log::Warning("dress-up: no body picture for girl " + std::to_string(girlColour) +
                         "; the scene's own is kept");
    }
    currentIndex = 0;
    // The interactive items stay disabled while the pop-up is up; CloseIntro enables them again.
    if (EnableDisableItems::instance) EnableDisableItems::instance->DisableInteractiveItems();
    CustomizeGirl();
    PopUpOpen();
}

void DressUpScript::CustomizeGirl() {
    At(defaultDressObject, 0, "defaultDressObject")->SetActive(true);
    At(defaultHairObject, 0, "defaultHairObject")->SetActive(true);
    At(defaultShoesObject, 0, "defaultShoesObject")->SetActive(true);
}

// Child 0 of the pop-up appears at once, while OpenIntro scales up child 1. The step is set before
// the coroutine starts because the coroutine reads it.
void DressUpScript::PopUpOpen() {
    popUp->SetActive(true);
    Child(popUp.Get(), 0)->SetActive(true);
    activity::PlayOnce(popSound);
    visitStep = Step::PopUp;
    StartCoroutine(OpenIntro());
}

Routine DressUpScript::OpenIntro() {
    co_await Completed(Tweens::Scale(Child(popUp.Get(), 1)->transform(), 1.f, GameManager::gameSpeed));
    // The fader runs on game time: freezing before the scene has faded in would leave the
    // pop-up dimmed for as long as it is up.
    co_await WaitUntil([] {
        ScreenFader* fader = ScreenFader::instance.Get();
        return !fader || fader->alpha() <= 0 || fader->direction() > 0;
    });
    // The pop-up may be closed while this routine still waits. Stopping time then would undo the
    // restart in PopUpClose and leave the game frozen, so the step is checked again.
    if (visitStep == Step::PopUp) Time::SetTimeScale(0);
}

void DressUpScript::PopUpClose() {
    if (!Takes(Press::PopUpClose)) return;
    visitStep = Step::Opening;
    // Time has to run again before the closing tween starts, as tweens advance on game time.
    Time::SetTimeScale(1);
    StartCoroutine(CloseIntro());
}

Routine DressUpScript::CloseIntro() {
    // Reverses the opening: child 1 shrinks to nothing before child 0 and the pop-up itself are
    // hidden.
    co_await Completed(Tweens::Scale(Child(popUp.Get(), 1)->transform(), 0.f, GameManager::gameSpeed));
    Child(popUp.Get(), 0)->SetActive(false);
    popUp->SetActive(false);
    if (EnableDisableItems::instance) EnableDisableItems::instance->EnableInteractiveItems();
    float dx = 0;
    // The sign of dx sets the direction: +320 moves the list right, -320 left. In any other scene
    // the routine ends with the step still at Opening, where only an exit press is taken.
    if (InScene(kDressUpScene))
        dx = kCategorySlide;
    else if (InScene(kMakeoverScene))
        dx = -kCategorySlide;
    else
        co_return;
    Transform* list = selectionScrollObject->transform();
    co_await Completed(Tweens::LocalMoveX(list, list->localPosition().x + dx, GameManager::gameSpeed));
    co_await ScrollCategoriesIn();
}

Routine DressUpScript::ScrollCategoriesIn() {
    Scrollbar* bar = Need<Scrollbar>(Child(CategoryScrollView(), 2), "category scroll bar");
    for (;;) {
        co_await Wait(0.01f);
        // From 1 the bar reaches the bottom in about ten passes. It then jumps back to 1 and the
        // list is handed to the player.
        bar->SetValue(bar->value() - 0.1f);
        if (bar->value() > 0) continue;
        bar->SetValue(1);
        Need<ScrollRect>(CategoryScrollView(), "category scroll view")->vertical = true;
        Child(selectionScrollObject.Get(), 1)->SetActive(true);
        Child(selectionScrollObject.Get(), 2)->SetActive(true);
        bar->interactable = true;
        // Each button adds one entry to every per-category list, so all of them are indexed by the
        // button's place. Category presses are refused until this is done, as the step is still
        // Opening. After an exit press the entries are still added, but buttons and step are left
        // alone.
        for (Transform* button : CategoryButtons()->transform()->Children()) {
            if (!Leaving()) SetLive(button->gameObject());
            content.push_back(button->gameObject());
            contentScrolled.push_back(false);
            allContentSelected.push_back(false);
            itemSelected.push_back(false);
            previousIndex.push_back(0);
        }
        if (!Leaving()) visitStep = Step::Choosing;
        co_return;
    }
}

void DressUpScript::ContentPressed(int index) {
    if (!Takes(Press::Category)) return;
    // Only the open panel's own button is ignored; from the rooms the same category can be chosen
    // again and goes through the full switch.
    if (visitStep == Step::Category && index == currentIndex) return; // already open
    // SwitchTo needs the step as it was before the press, so it is saved before visitStep changes.
    const Step from = visitStep;
    visitStep = backgroundMode() ? Step::SwitchingFromRooms : Step::Switching;
    // The panel on screen takes no press while it leaves: its buttons would read the list of
    // the panel coming in. The tick waits too, so a finish never lands in the middle of a switch.
    for (Ref<GameObject>& item : dressUpContent)
        Freeze(item.Get());
    HoldTick();
    dressUpContent.clear();
    Log::Message("Current Index : " + std::to_string(currentIndex));
    Log::Message("Index : " + std::to_string(index));
    Log::Message(std::string("Item Selected : ") +
                 (Flag(itemSelected, index, "itemSelected") ? "True" : "False"));
    ShowItemArrows(false);
    // The category buttons stay frozen until ActivateButtons or ActivatePanel brings back all but
    // the open one.
    for (Transform* button : CategoryButtons()->transform()->Children())
        Freeze(button->gameObject());
    GameObject* panel = Panel(index);
    Need<ScrollRect>(ItemScrollView(), "item scroll view")->content =
        dynamic_cast<RectTransform*>(panel->transform());
    for (Transform* item : panel->transform()->Children()) {
        Freeze(item->gameObject());
        dressUpContent.push_back(item->gameObject());
    }
    activity::PlayOnce(zoomSound);
    StartCoroutine(SwitchTo(index, from));
}

// Each move is awaited before the next begins. Until the camera has closed in, currentIndex still
// names the outgoing panel.
Routine DressUpScript::SwitchTo(int index, Step from) {
    co_await Completed(MoveCamera(8, {0.8f, 0.8f, -10}));
    Ref<GameObject> previous(Panel(currentIndex)), next(Panel(index));
    if (from == Step::Category) {
        // A panel is on screen: it slides out before the next one comes in.
        co_await Completed(SlideItemList(-kItemSlide));
        if (previous) previous->SetActive(false);
        if (next) next->SetActive(true);
    } else {
        // Before any panel has been opened currentIndex is 0. Choosing category 0 then makes
        // previous and next the same panel, so hiding must come before showing.
        previous->SetActive(false);
        next->SetActive(true);
    }
    co_await Completed(SlideItemList(kItemSlide));
    activity::PlayOnce(zoomSound);
    const Vector3 focus = At(cameraPosition, index, "cameraPosition")->transform()->position();
    co_await Completed(MoveCamera(At(orthoSize, index, "orthoSize"), {focus.x, focus.y, -10}));
    if (Leaving()) {
        currentIndex = index; // the lists stay frozen: the visit is on its way out
        co_return;
    }
    // Read before the flag is set below: a first opening ends in ActivateButtons, a later one in
    // ActivatePanel.
    const bool firstOpening = !Flag(contentScrolled, index, "contentScrolled");
    currentIndex = index;
    if (firstOpening) {
        Flag(contentScrolled, index, "contentScrolled") = true;
        // Only a panel tagged "dress" plays the scroll. The step is still a switching one
        // meanwhile, so no second switch can start, but an exit press can arrive, which is why
        // ActivateButtons checks Leaving.
        if (Panel(index)->CompareTag("dress")) co_await ScrollItemsIn();
        ActivateButtons();
        co_return;
    }
    ActivatePanel(index, from == Step::Rooms);
}

void DressUpScript::ActivatePanel(int index, bool fromRooms) {
    GameObject* panel = Panel(index);
    OtherCategoriesLive(index, true);
    // Once an item has been chosen, the one at `last` stays frozen as ContentPressed left it. With
    // last at 3, items 0, 1, 2 and 4 onwards go through the lock rule and 3 is skipped.
    const bool selected = Flag(itemSelected, index, "itemSelected");
    const int last = At(previousIndex, index, "previousIndex");
    const bool backgroundPanel = panel->name == "BackgroundContent";
    const int count = panel->transform()->childCount();
    for (int i = 0; i < count; ++i) {
        GameObject* item = Child(panel, i);
        if (selected) {
            if (i != last) ApplyLockRule(item);
        } else if (backgroundPanel && i == 0) {
            Freeze(item);
            if (fromRooms) dressup::SetPressable(item, true);
        } else {
            ApplyLockRule(item);
        }
    }
    // The step must be Category before ReleaseTick, which asks Takes and would be refused in a
    // switching step.
    visitStep = Step::Category;
    ShowItemArrows(true);
    MarkOpenCategory();
    ReleaseTick();
    Check();
}

Routine DressUpScript::ScrollItemsIn() {
    Scrollbar* bar = Need<Scrollbar>(Child(ItemScrollView(), 1), "item scroll bar");
    for (;;) {
        co_await Wait(0.01f);
        bar->SetValue(bar->value() + 0.01f);
        if (bar->value() < 1) continue;
        bar->SetValue(0);
        Need<ScrollRect>(ItemScrollView(), "item scroll view")->horizontal = true;
        ShowItemArrows(true);
        co_return;
    }
}

void DressUpScript::ActivateButtons() {
    if (Leaving()) return;
    GameObject* panel = Panel(currentIndex);
    const bool backgroundPanel = panel->name == "BackgroundContent";
    const int count = panel->transform()->childCount();
    for (int i = 0; i < count; ++i) {
        GameObject* item = Child(panel, i);
        if (backgroundPanel && i == 0) {
            Freeze(item);
            // Unlike in ActivatePanel, item 0 becomes pressable here whichever step the switch
            // came from.
            dressup::SetPressable(item, true);
        } else {
            ApplyLockRule(item);
        }
    }
    visitStep = Step::Category;
    OtherCategoriesLive(currentIndex, true);
    MarkOpenCategory();
    ReleaseTick();
    Check();
}

void DressUpScript::HoldTick() {
    if (!tickButton) return;
    dressup::SetPressable(tickButton.Get(), false);
    if (auto* a = tickButton->GetComponent<Animator>()) {
        a->SetEnabled(false);
        a->Rebind();
    }
}

// Works as a pair with GrowTick. If the switch ends first, the running tween makes this return and
// GrowTick makes the tick live. If the growth ends first, GrowTick finds the press refused and the
// tick waits for this call.
void DressUpScript::ReleaseTick() {
    // Only a tick that has grown in comes back; the growth itself makes it live at its end.
    if (!tickButton || !tickShown || !Takes(Press::Tick) || Tweens::IsTweening(tickButton->transform()))
        return;
    SetLive(tickButton.Get());
}

void DressUpScript::MarkOpenCategory() {
    int c = 0;
    for (Transform* button : CategoryButtons()->transform()->Children()) {
        for (Transform* part : button->Children())
            if (part->gameObject()->name == "OpenRing") part->gameObject()->SetActive(c == currentIndex);
        ++c;
    }
}

void DressUpScript::ApplyLockRule(GameObject* item) {
    // A single child marks an item with a video offer, and the child's name is the settings key.
    // With nothing stored the default 0 applies: the item is frozen but made pressable again, and
    // so is the offer. A stored 1 makes the item live and leaves the offer untouched.
    if (item->transform()->childCount() != 1) {
        SetLive(item);
        return;
    }
    GameObject* offer = Child(item, 0);
    const int stored = StoredSettings::GetInt(offer->name, 0);
    if (stored == 0) {
        Freeze(item);
        dressup::SetPressable(item, true);
    } else if (stored == 1) {
        SetLive(item);
    }
    // Its video offer goes live with the panel until the item is unlocked.
    if (stored != 1) dressup::SetPressable(offer, true);
}

void DressUpScript::OtherCategoriesLive(int except, bool live) {
    const int count = CategoryButtons()->transform()->childCount();
    for (int c = 0; c < count; ++c) {
        if (c == except) continue;
        GameObject* button = Child(CategoryButtons(), c);
        if (live) {
            SetLive(button);
        } else {
            dressup::SetPressable(button, false);
            dressup::SetAnimated(button, false);
        }
    }
}

void DressUpScript::OnScrollValueChanged() {
    SetArrows(selectionScrollObject.Get(),
              Need<Scrollbar>(Child(CategoryScrollView(), 2), "category scroll bar")->value());
}

void DressUpScript::OnScrollValueChangedForOption() {
    SetArrows(dressUpScrollObject.Get(),
              Need<Scrollbar>(Child(ItemScrollView(), 2), "item arrow scroll bar")->value());
}

// The margins treat a bar just short of an end as being there. At 0.01 the first arrow is animated
// and the second frozen, at 1 the reverse, and at 0.5 both are animated.
void DressUpScript::SetArrows(GameObject* list, float v) {
    GameObject* first = Child(list, 1);
    GameObject* second = Child(list, 2);
    if (v <= 0.02f) {
        dressup::SetAnimated(first, true);
        Freeze(second);
    } else if (v >= 0.99f) {
        Freeze(first);
        dressup::SetAnimated(second, true);
    } else {
        dressup::SetAnimated(first, true);
        dressup::SetAnimated(second, true);
    }
}

void DressUpScript::Check() {
    // `entry` is a proxy into the list, so assigning it marks the category as visited. Opening the
    // same category again returns early.
    auto entry = Flag(allContentSelected, currentIndex, "allContentSelected");
    if (entry) return;
    entry = true;
    contentCount = 0;
    for (bool visited : allContentSelected) {
        if (!visited) continue;
        ++contentCount;
        Log::Message(std::to_string(contentCount) + " content number ");
        // Counting stops at four, so a category first visited after the fourth gets here too and
        // calls ShowTick again.
        if (contentCount == 4) {
            ShowTick();
            break;
        }
    }
}

// A repeat call finds tickShown set and leaves the scale alone, so the tick does not vanish and
// grow again.
void DressUpScript::ShowTick() {
    // Hidden until now, so a glance (or a script) can tell whether the dressing is done.
    if (!tickShown) tickButton->transform()->SetLocalScale({0, 0, 1});
    tickButton->SetActive(true);
    tickShown = true;
    StartCoroutine(GrowTick());
}

Routine DressUpScript::GrowTick() {
    // This Ref is held across the wait so the tick can be tested for null afterwards.
    Ref<GameObject> tick = tickButton;
    co_await Completed(Tweens::Scale(tickButton->transform(), 0.7f, GameManager::gameSpeed));
    // A switch begun while it grew holds it until its end.
    if (tick && Takes(Press::Tick)) SetLive(tick.Get());
}

GameObject* DressUpScript::CategoryScrollView() const {
    return Child(selectionScrollObject.Get(), 0);
}
GameObject* DressUpScript::ItemScrollView() const {
    return Child(dressUpScrollObject.Get(), 0);
}

// Child 0 of the scroll view is the viewport, and its child 0 the content that holds the buttons.
// Panel follows the same path in the item list.
GameObject* DressUpScript::CategoryButtons() const {
    return Child(Child(CategoryScrollView(), 0), 0);
}

GameObject* DressUpScript::Panel(int index) const {
    return Child(Child(Child(ItemScrollView(), 0), 0), index);
}

void DressUpScript::ShowItemArrows(bool shown) {
    Child(dressUpScrollObject.Get(), 1)->SetActive(shown);
    Child(dressUpScrollObject.Get(), 2)->SetActive(shown);
}

// The target is worked out from the position at the call. A slide begun while another runs would
// start halfway and leave the list off its place, so SwitchTo waits for each one to end.
Tween DressUpScript::SlideItemList(float dy) {
    Transform* list = dressUpScrollObject->transform();
    return Tweens::LocalMoveY(list, list->localPosition().y + dy, GameManager::gameSpeed);
}

// Both tweens get the same duration and the one started last is returned, so waiting for it covers
// the zoom too.
Tween DressUpScript::MoveCamera(float size, Vector3 position) {
    Camera* camera = Camera::main();
    if (!camera) throw EngineException("the dress-up has no main camera");
    Tweens::OrthoSize(camera, size, GameManager::gameSpeed);
    return Tweens::CameraMove(camera, position, GameManager::gameSpeed);
}

// The names are plain strings, separate from the C++ identifiers, so renaming a method does not
// change what callers must pass. The table is built on the first call and shared by all instances.
bool DressUpScript::CallMethod(std::string_view name, const int* arg) {
    static const MethodTable<DressUpScript> table{
        {"PopUpClose", &DressUpScript::PopUpClose},
        {"ContentPressed", &DressUpScript::ContentPressed},
        {"Delay", &DressUpScript::Delay},
        {"TickButtonPressed", &DressUpScript::TickButtonPressed},
        {"FinalButtonPressed", &DressUpScript::FinalButtonPressed},
        {"TaskComplete", &DressUpScript::TaskComplete},
        {"BackgroundButtonPressed", &DressUpScript::BackgroundButtonPressed},
    };
    return table.Call(*this, name, arg);
}

} // namespace game
