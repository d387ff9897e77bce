/*
 * Runs the makeover: it dresses the girl, opens the intro, slides the menu in and exchanges the
 * item on screen whenever a menu button is pressed. A press goes through ContentPressed to
 * BringItem, or to ChangeItem first when another item must leave; ItemIn and ItemOut supply the
 * movement, and ItemReady hands over the tools or buttons. `step`, `selectedIndex` and
 * `previousIndex` are the shared state, with the last two differing while an exchange is under
 * way. Menu buttons are off during that time and come back in ItemArrived. Most helpers accept
 * null objects, so a lost scene object costs its own part and the sequence goes on.
 */
#include "game/makeover/MakeoverScript.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/object/MethodTable.h"
#include "engine/physics/Collider2D.h"
#include "engine/runtime/Engine.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Selectable.h"
#include "game/activity/ActivityParts.h"
#include "game/activity/Completed.h"
#include "game/activity/WhileAlive.h"
#include "game/core/EnableDisableItems.h"
#include "game/core/GameManager.h"
#include "game/core/ScreenFader.h"
#include "game/core/SoundManager.h"
#include "game/masking/MaskingHandler.h"
#include "game/masking/MyMasking.h"

namespace game {

using namespace engine;
using namespace activity;
using ImageMasking::MaskingHandler;
using ImageMasking::MyMasking;

namespace {
// The strings are the lookup keys of CallMethod and do not follow a renamed method by themselves.
// Entries with and without an int argument share the table.
const MethodTable<MakeoverScript> kMethods{
    {"CustomizeGirl", &MakeoverScript::CustomizeGirl},
    {"PopUpOpen", &MakeoverScript::PopUpOpen},
    {"PopUpClose", &MakeoverScript::PopUpClose},
    {"ContentPressed", &MakeoverScript::ContentPressed},
    {"OnScrollValueChanged", &MakeoverScript::OnScrollValueChanged},
    {"paintButtonPressed", &MakeoverScript::paintButtonPressed},
    {"EyeLineShapeButtonPressed", &MakeoverScript::EyeLineShapeButtonPressed},
    {"EyeBrowShapeButtonPressed", &MakeoverScript::EyeBrowShapeButtonPressed},
    {"EyeLashShapeButtonPressed", &MakeoverScript::EyeLashShapeButtonPressed},
    {"EyeLensButtonPressed", &MakeoverScript::EyeLensButtonPressed},
    {"HairButtonPressed", &MakeoverScript::HairButtonPressed},
    {"Check", &MakeoverScript::Check},
    {"TaskComplete", &MakeoverScript::TaskComplete},
    {"NextButtonPressed", &MakeoverScript::NextButtonPressed},
    {"StartScrolling", &MakeoverScript::StartScrolling},
};

// Heights and steps of the item transitions, in world units or canvas units (the panels).
constexpr float kBrushRestX = 1.45f;
// The same x as kBlushBrushAway in MakeoverLayout.h, where the brush waits before its first
// entrance.
constexpr float kBrushAwayX = 15;
constexpr float kBlushTrayY = -5.7f;
constexpr float kMakeTrayY = -5.42f;
constexpr float kLipTrayY = -5.4f;
// Equal to kTrayHiddenY in MakeoverLayout.h, so a tray that has left waits at the height it was
// built at.
constexpr float kTrayAwayY = -8;
// Must agree with kPanelRise in MakeoverLayout.h: the panels are built at 120 - 218 = -98, and
// adding this step brings them to 120.
constexpr float kPanelRise = 218;

// An exact comparison is enough here, because it tests a colour stored as it was and not one
// reached by arithmetic.
bool IsWhite(const Color& c) {
    return c.r == 1 && c.g == 1 && c.b == 1 && c.a == 1;
}

// Follows the layout made by the interface builder: child 0 of the tray is the scroll view, and
// child 2 of that is the scrollbar. Gives null if the menu or either level is missing, so callers
// can ask again after each wait.
Scrollbar* MenuBar(GameObject* menu) {
    if (!menu || menu->transform()->childCount() < 1) return nullptr;
    Transform* view = menu->transform()->GetChild(0);
    if (view->childCount() < 3) return nullptr;
    return view->GetChild(2)->gameObject()->GetComponent<Scrollbar>();
}
} // namespace

bool MakeoverScript::CallMethod(std::string_view name, const int* arg) {
    return kMethods.Call(*this, name, arg);
}

void MakeoverScript::OnEnable() {
    loadedReport.Start();
}

void MakeoverScript::OnDisable() {
    loadedReport.Stop();
}

// ---------------------------------------------------------------- small pieces

GameObject* MakeoverScript::ChildOf(GameObject* go, int index, const char* what) {
    // Null passes through without a warning. In nested calls the first missing level is therefore
    // logged once and the outer calls stay quiet.
    if (!go) return nullptr;
    if (index < 0 || index >= go->transform()->childCount()) {
        Log::Warning(std::string("makeover: ") + what + " has no child " + std::to_string(index));
        return nullptr;
    }
    return go->transform()->GetChild(index)->gameObject();
}

// Checks the index, not the entry: a Ref whose object is gone gives null without a warning, so
// callers still have to test the result.
GameObject* MakeoverScript::Entry(const ObjectList& list, int index, const char* what) {
    if (index < 0 || index >= int(list.size())) {
        Log::Warning(std::string("makeover: no ") + what + " " + std::to_string(index));
        return nullptr;
    }
    return list[std::size_t(index)].Get();
}

SpritePtr MakeoverScript::SpriteAt(const SpriteList& list, int index, const char* what) {
    if (index < 0 || index >= int(list.size())) {
        Log::Warning(std::string("makeover: no ") + what + " " + std::to_string(index));
        return nullptr;
    }
    return list[std::size_t(index)];
}

// A null sprite is assigned as well, so a failed SpriteAt lookup leaves the renderer without a
// picture instead of keeping the old one.
void MakeoverScript::SetSprite(GameObject* go, const SpritePtr& sprite) {
    if (!go) return;
    if (auto* sr = go->GetComponent<SpriteRenderer>()) sr->sprite = sprite;
}

// Descends three first children and then picks by index. The shape pickers, the hair panel and the
// item menu share this nesting; callers that want the whole row ask for button 0 and take its
// parent, which gives null for an empty row.
GameObject* MakeoverScript::PickerButton(GameObject* picker, int index) {
    GameObject* row = ChildOf(ChildOf(ChildOf(picker, 0, "picker"), 0, "picker view"), 0, "picker viewport");
    return ChildOf(row, index, "picker content");
}

MyMasking* MakeoverScript::CanvasOf(GameObject* go) {
    return go ? go->GetComponent<MyMasking>() : nullptr;
}

// A missing handler also reads as 0, so the result does not tell it from a canvas whose value is
// 0.
float MakeoverScript::ValueOf(GameObject* go) {
    MaskingHandler* h = go ? go->GetComponent<MaskingHandler>() : nullptr;
    return h ? h->value : 0;
}

void MakeoverScript::SetValue(GameObject* go, float value) {
    if (MaskingHandler* h = go ? go->GetComponent<MaskingHandler>() : nullptr) h->value = value;
}

// SwitchOn and SwitchOff write the two flags as a pair; a canvas with just one of them set counts
// as off.
bool MakeoverScript::SwitchedOn(GameObject* go) {
    MyMasking* c = CanvasOf(go);
    return c && !c->stopTouch && c->isFollowObject;
}

void MakeoverScript::SwitchOn(GameObject* go) {
    if (MyMasking* c = CanvasOf(go)) {
        c->stopTouch = false;
        c->isFollowObject = true;
    }
}

void MakeoverScript::SwitchOff(GameObject* go) {
    if (MyMasking* c = CanvasOf(go)) {
        c->stopTouch = true;
        c->isFollowObject = false;
    }
}

void MakeoverScript::ClearCanvas(GameObject* go) {
    if (MyMasking* c = CanvasOf(go)) c->ClearImageWithAlphaZero();
}

// The stored value and the painted picture are separate, so both must be reset or one would still
// show the old work.
void MakeoverScript::ResetCanvas(GameObject* go) {
    SetValue(go, 0);
    ClearCanvas(go);
}

Image* MakeoverScript::StarImage(int index) const {
    GameObject* s = Entry(star, index, "star");
    return s ? s->GetComponent<Image>() : nullptr;
}

// Lights the selected item's star unless `applied` says that was done. The flag comes by value, so
// the caller has to set its own. Check runs once the star is lit, or at once if there is no star
// to wait for.
void MakeoverScript::StarStep(bool applied) {
    if (applied) return;
    Image* img = StarImage(selectedIndex);
    if (!img) {
        Check();
        return;
    }
    PlayOnce(starSound);
    Burst(taskCompletePS, nullptr);
    StartCoroutine(LightStar(img));
}

void MakeoverScript::DimStar(GameObject* picker) {
    // The star of the item the picker comes with: a shape pressed as its picker slides away
    // must not dim the star of the item coming in, which might never light again.
    int index = selectedIndex;
    // Example: a brow shape is pressed while item 6 is already selected. The picker is found in
    // slot 4, so star 4 is dimmed and star 6 is left alone. Without a picker the selected item's
    // star is used.
    for (std::size_t i = 0; picker && i < itemPickers.size(); ++i)
        if (itemPickers[i].Get() == picker) index = int(i);
    Image* img = StarImage(index);
    if (!img) return;
    // A lighting tween still running would carry the colour on to white after the reset below.
    Tweens::Kill(img);
    // A star whose work was undone looks as it did before it was earned.
    const std::size_t i = std::size_t(index);
    // The grey is the fallback for a star with no recorded colour or one that was white from the
    // start. The builder's stars start with alpha 0, so theirs turn invisible and uncover the
    // unlit drawing.
    img->color = i < starUnlit.size() && !IsWhite(starUnlit[i]) ? starUnlit[i] : Color{0.8f, 0.8f, 0.8f, 1};
}

// For work without a burst and without an applied flag; the path to Check is the same as in
// StarStep.
void MakeoverScript::LightStarWithCheck() {
    Image* img = StarImage(selectedIndex);
    if (!img) {
        Check();
        return;
    }
    PlayOnce(starSound);
    StartCoroutine(LightStar(img));
}

Routine MakeoverScript::LightStar(Image* img) {
    // gameSpeed is used as a duration throughout this code, so a larger value makes things slower.
    co_await Completed(Tweens::ColorTo(img, Color::white(), GameManager::gameSpeed));
    // Any star may be the last one to light, a painted one as well as a chosen one.
    Check();
}

// An empty tween comes from a missing object. A timer of the usual length takes its place, so the
// awaiting routine keeps its pace and still reaches the step that wakes the menu.
Tween MakeoverScript::OrWait(Tween tween) {
    return tween ? tween : activity::Timer(this, GameManager::gameSpeed);
}

MakeoverScript::Snapshot MakeoverScript::State() const {
    // A copy for reading: flags and indices by value, lists by their size, objects as plain
    // pointers that do not keep anything alive.
    Snapshot s;
    s.selectedItem = hand.Held();
    s.lipObject = lipObject.Get();
    s.defaultHair = defaultHair.Get();
    s.firstTime = FirstTime();
    s.stop = Busy();
    s.applyBlush = applyBlush;
    s.applyMake = applyMake;
    s.eyebrowShapeSelected = eyebrowShapeSelected;
    s.eyelineShapeSelected = eyelineShapeSelected;
    s.eyelashShapeSelected = eyelashShapeSelected;
    s.lensSelected = lensSelected;
    s.hairSelected = hairSelected;
    s.eyelineApplied = eyelineApplied;
    s.makeApplied = makeApplied;
    s.lipstickApplied = lipstickApplied;
    s.eyelashApplied = eyelashApplied;
    s.eyebrowApplied = eyebrowApplied;
    s.selectedIndex = selectedIndex;
    s.previousIndex = previousIndex;
    s.previousMake = previousMake;
    s.previousLipStick = previousLipStick;
    s.previousEyeBrow = previousEyeBrow;
    s.gridPreviousIndex = gridPreviousIndex;
    s.content = content.size();
    s.eyeBrowShapeList = eyeBrowShapeList.size();
    s.lipSprite = lipSprite.size();
    s.eyeBrowColorSprite = eyeBrowColorSprite.size();
    return s;
}

// ---------------------------------------------------------------- scene start, girl, pop-up

void MakeoverScript::Start() {
    if (EnableDisableItems::instance) EnableDisableItems::instance->DisableInteractiveItems();
    step = MakeoverStep::PopUp;
    applyBlush = eyebrowShapeSelected = true;
    eyelashShapeSelected = eyelineShapeSelected = applyMake = lensSelected = hairSelected = false;
    eyelineApplied = makeApplied = lipstickApplied = eyelashApplied = eyebrowApplied = false;
    previousBlush = 0;
    blushApplied = false;
    selectedIndex = previousIndex = previousLipStick = previousEyeBrow = 0;
    starUnlit.clear();
    // Recorded before any star is lit, for DimStar to go back to. A star without an image still
    // gets an entry, which keeps the indices in line with `star`.
    for (std::size_t i = 0; i < star.size(); ++i) {
        Image* img = StarImage(int(i));
        starUnlit.push_back(img ? img->color : Color{0.8f, 0.8f, 0.8f, 1});
    }
    // A lash shape is on from the start, as a brow shape is, so the mascara's first stroke paints.
    eyelashShapeSelected = true;
    // gridPreviousIndex[3] is the lash shape; its area is switched on and its picker button is
    // marked as chosen, so canvas and ring agree.
    SwitchOn(ChildOf(eyelashObject.Get(), gridPreviousIndex[3], "eyelash area"));
    Choose(nullptr, PickerButton(eyeLashShapeObject.Get(), gridPreviousIndex[3]));
    // The brows of the first shape are on her face from the start, so a spoolie picked before
    // any shape press brushes those (the list would otherwise be empty until then).
    if (eyeBrowShapeList.empty())
        if (GameObject* shape = Entry(eyeBrowObject, gridPreviousIndex[1], "brow shape")) {
            // The shape's child objects become the areas to brush, and the first colour's sprites
            // are added with them. Filling both under the same empty test avoids appending a
            // second set.
            for (Transform* child : shape->transform()->Children())
                eyeBrowShapeList.push_back(child->gameObject());
            for (const SpritePtr& s : eyeBrowColor1Sprite)
                eyeBrowColorSprite.push_back(s);
        }
    PopUpOpen();
}

void MakeoverScript::CustomizeGirl() {
    // The per-girl lists follow the girl picked on the selection screen; `girlSelected` holds the
    // activity's number, which would show the fourth girl to everyone.
    const int g = GameManager::girl_color;
    SetSprite(face.Get(), SpriteAt(faceSprite, g, "face sprite for girl"));
    // Appends without clearing, so call CustomizeGirl once for a scene; BuildMakeoverScene does so
    // after the tools and the face exist.
    for (const SpritePtr& s : lipColor1Sprite)
        lipSprite.push_back(s);
    lipObject = Entry(lipObjects, 0, "lip area");
    Show(Entry(defaultHairObject, 0, "default hair"), false);
    // Entry 0 was hidden just before, so this must come second: for girl 0 both lines name the
    // same object, and the other order would leave her without hair.
    GameObject* hair = Entry(defaultHairObject, g, "default hair for girl");
    Show(hair, true);
    defaultHair = hair;
    SetSprite(dress.Get(), SpriteAt(dressSprite, g, "dress for girl"));
    SpritePtr eyes = SpriteAt(DefaultLensSprite, g, "eyes for girl");
    SetSprite(leftEye.Get(), eyes);
    SetSprite(rightEye.Get(), eyes);
}

void MakeoverScript::PopUpOpen() {
    // MenuIn is passed along as the follow-up instead of being started here, so the menu waits for
    // the intro.
    intro.Open(*this, popUp, 1.f, "makeover: the intro pop-up is missing; starting without it",
               [this] { StartCoroutine(MenuIn()); });
}

// The star bar and the menu slide in; the menu's buttons come alive and it scrolls its opening
// round.
Routine MakeoverScript::MenuIn() {
    Show(selectionScrollObject.Get(), true);
    Show(starBar.Get(), true);
    if (starBar) {
        Transform* t = starBar->transform();
        Vector3 p = t->localPosition();
        // Not awaited: the star bar travels alongside the menu and takes the same time.
        Tweens::LocalMove(t, {p.x - 250, p.y, 0}, GameManager::gameSpeed);
    }
    // Without a menu nothing more can be woken, and `step` stays at PopUp.
    if (!selectionScrollObject) co_return;
    Transform* menu = selectionScrollObject->transform();
    Vector3 p = menu->localPosition();
    co_await Completed(Tweens::LocalMove(menu, {p.x + 250, p.y, 0}, GameManager::gameSpeed));
    // Moves on only from PopUp, so a step set during the slide is not overwritten.
    if (step == MakeoverStep::PopUp) step = MakeoverStep::Menu;
    // Button 0 serves to find the row; its parent's children are then collected in order, so
    // content[i] is the button of item i. Until this point `content` gains nothing here, and loops
    // over an empty list do nothing.
    if (GameObject* items = PickerButton(selectionScrollObject.Get(), 0)) {
        for (Transform* child : items->transform()->parent()->Children()) {
            SetInteractable(child->gameObject(), true);
            content.push_back(child->gameObject());
        }
    }
    for (const ObjectRef& c : content) {
        SetInteractable(c.Get(), true);
        SetAnimation(c.Get(), true);
    }
    StartCoroutine(StartScrolling());
}

void MakeoverScript::PopUpClose() {
    intro.Close();
}

// ---------------------------------------------------------------- the item menu

void MakeoverScript::ContentPressed(int index) {
    if (index < 0 || index >= int(itemObjects.size())) {
        // A menu button the scene has no item for would leave every button switched off.
        Log::Warning("makeover: no item " + std::to_string(index) + " for this menu button");
        return;
    }
    // Must be read before `step` changes, since the choice at the end depends on how things stood
    // before this press.
    const bool first = FirstTime();
    step = MakeoverStep::Moving;
    // No second press can start another exchange during the slide; ItemArrived switches the
    // buttons back on.
    DeactivateButton();
    for (std::size_t i = 0; i < content.size(); ++i)
        MarkChosen(content[i].Get(), int(i) == index);
    // The outgoing tools leave the drag list at once. ItemReady fills it again when the new item
    // has arrived.
    objectsToDrag.clear();
    // previousIndex is left alone here: it still names the item on screen, which ChangeItem has to
    // send away.
    selectedIndex = index;
    StartCoroutine(first ? BringItem() : ChangeItem());
}

void MakeoverScript::DeactivateButton() {
    for (const ObjectRef& c : content) {
        SetInteractable(c.Get(), false);
        SetAnimation(c.Get(), false);
    }
}

void MakeoverScript::ActivateButton() {
    for (std::size_t i = 0; i < content.size(); ++i) {
        // The open item's button stays off, since pressing it would send the item out just to
        // bring it back. With item 3 open, the other six of seven are woken.
        if (int(i) == selectedIndex) continue;
        SetInteractable(content[i].Get(), true);
        SetAnimation(content[i].Get(), true);
    }
}

void MakeoverScript::HideFaceHints() {
    for (GameObject* hint : {eyeLineIndicator.Get(), brushFaceIndicator.Get(), lipIndicator.Get(),
                             eyeLashIndicator.Get(), eyeBrowIndicator.Get()})
        Show(hint, false);
}

void MakeoverScript::ShowGhost(GameObject* hint, const SpriteList& pictures, int shape) {
    if (!hint) return;
    // The ghost is the chosen shape's own finished picture, so it shows what the stroke will make.
    SetSprite(hint, SpriteAt(pictures, shape, "hint picture"));
    Show(hint, true);
}

void MakeoverScript::HintPicker(GameObject* picker, bool on) {
    if (!picker) return;
    auto* anim = picker->GetComponent<Animator>();
    // Returning when the state already matches keeps a repeated call from starting the bob over.
    if (!anim || anim->enabled() == on) return;
    anim->SetEnabled(on);
    // Puts the pose back, so the picker does not stop halfway through a bob.
    if (!on) anim->Rebind();
}

GameObject* MakeoverScript::PickerOf(int item) const {
    // Gives null for an item without a picker, such as items 1, 2, 3 and 6 in the builder's list,
    // and ShowPicker ignores null.
    return item >= 0 && item < int(itemPickers.size()) ? itemPickers[std::size_t(item)].Get() : nullptr;
}

void MakeoverScript::ShowPicker(GameObject* picker, bool shown) {
    if (!picker) return;
    // It slides in from beyond the right edge and back out: a picker that changed size would
    // be drawn anew every frame of the way.
    Transform* t = picker->transform();
    // Ends a slide still under way, which would otherwise pull the same x towards another place.
    Tweens::Kill(t);
    // Comes before the position is read, so an offset from the bob is not taken for the picker's
    // height.
    HintPicker(picker, false);
    Vector3 p = t->localPosition();
    if (shown) {
        picker->SetActive(true);
        // Starts from the far end whatever x it had, so the entrance is the same after an
        // interrupted exit.
        t->SetLocalPosition({pickerRestX + pickerSlide, p.y, p.z});
        Tweens::LocalMoveX(t, pickerRestX, GameManager::gameSpeed);
    } else {
        // The picker may be destroyed before the slide ends, hence the Ref. Hiding waits for
        // completion, and the exit takes 60% of the entrance time.
        Ref<GameObject> g(picker);
        Tweens::LocalMoveX(t, pickerRestX + pickerSlide, GameManager::gameSpeed * 0.6f).OnComplete([g] {
            if (g) g->SetActive(false);
        });
    }
}

void MakeoverScript::ItemArrived() {
    // From here both indices name the item on screen, which is what the next ChangeItem relies on.
    previousIndex = selectedIndex;
    step = MakeoverStep::Item;
    ActivateButton();
}

// Each goes on as the tween it awaits completes (see Completed), in the frame a chain of
// completion actions would.

Routine MakeoverScript::BringItem() {
    // Kept in a local so that the steps after the wait work on the same item as those before it.
    const int index = selectedIndex;
    GameObject* item = Entry(itemObjects, index, "item");
    // Started before the wait, so the picker slides in while the tray or panel rises.
    ShowPicker(PickerOf(index), true);
    // An item without a movement still arrives, otherwise the menu would stay switched off for
    // good.
    if (!HasTransition(index)) {
        Log::Warning("makeover: item " + std::to_string(index) + " has no transition");
        ItemArrived();
        co_return;
    }
    co_await Completed(ItemIn(index, item));
    // Tools and buttons are made ready before ItemArrived wakes the menu, so another item cannot
    // be chosen while these are still being handed out.
    ItemReady(index);
    ItemArrived();
}

Routine MakeoverScript::ChangeItem() {
    // Still the old item, although selectedIndex already names the new one.
    const int leaving = previousIndex;
    GameObject* item = Entry(itemObjects, leaving, "item");
    ShowPicker(PickerOf(leaving), false);
    // A hint shown by a shape press goes with the item whose tool would have followed it.
    HideFaceHints();
    if (HasTransition(leaving)) {
        co_await Completed(ItemOut(leaving, item));
        // The blush brush is an object of its own beside the tray, so hiding item 0 does not hide
        // it.
        if (leaving == 0) Show(blushBrush.Get(), false);
        Show(Entry(itemObjects, leaving, "item"), false);
    }
    // Starts after the exit is complete, so an exchange takes about twice gameSpeed: one length
    // out and one in.
    StartCoroutine(BringItem());
}

bool MakeoverScript::HasTransition(int index) const {
    // Items 0 to 3 have their own cases and the rest come from extraItems; with three of those, 0
    // to 6 pass. This is also the bounds check for extraItems[index - 4] in ItemIn, ItemReady and
    // ItemOut, so ask here before calling them.
    return index >= 0 && index < 4 + int(extraItems.size());
}

namespace {
Tween MoveY(GameObject* go, float y) {
    // An empty tween tells OrWait to put a timer in its place.
    if (!go) return {};
    Vector3 p = go->transform()->position();
    // Goes to a fixed world height, so repeating it does no harm. x is kept and z is set to 0.
    return Tweens::Move(go->transform(), {p.x, y, 0}, GameManager::gameSpeed);
}

Tween RiseBy(GameObject* panel, float by) {
    if (!panel) return {};
    Vector3 p = panel->transform()->localPosition();
    // Relative to where the panel is now, so rises and falls must alternate: -98 + 218 = 120, and
    // back. A second rise without a fall would end at 338.
    return Tweens::LocalMoveY(panel->transform(), p.y + by, GameManager::gameSpeed);
}

// A tool at rest: no swing, upright.
void Rest(GameObject* tool) {
    // The swing is stopped first so that it does not write over the upright angle.
    SetAnimation(tool, false);
    if (tool) tool->transform()->SetEulerZ(0);
}
} // namespace

Tween MakeoverScript::ItemIn(int index, GameObject* item) {
    switch (index) {
    case 0:
        Show(blushBrush.Get(), true);
        Show(item, true);
        // The brush comes in from the side on its own tween. Only the tray's is returned, and the
        // equal durations make both end together.
        if (blushBrush) {
            Vector3 p = blushBrush->transform()->position();
            Tweens::Move(blushBrush->transform(), {kBrushRestX, p.y, 0}, GameManager::gameSpeed);
        }
        return OrWait(MoveY(item, kBlushTrayY));
    case 1:
        Show(item, true);
        return OrWait(MoveY(item, kMakeTrayY));
    case 2:
        Show(item, true);
        return OrWait(RiseBy(item, kPanelRise));
    case 3:
        Show(item, true);
        return OrWait(MoveY(item, kLipTrayY));
    default: {
        // `index` must be 4 or more here, and within extraItems as HasTransition checks.
        const ExtraItem& e = extraItems[std::size_t(index - 4)];
        Show(item, true);
        return OrWait(e.panel ? RiseBy(item, kPanelRise) : MoveY(item, e.restY));
    }
    }
}

void MakeoverScript::ItemReady(int index) {
    auto takeTool = [this](const ObjectRef& tool) {
        SetAnimation(tool.Get(), true);
        // A missing tool is left out, so entries put on the drag list are live when they are
        // added.
        if (tool) objectsToDrag.push_back(tool);
    };
    // The tray's children with the tools' tag, in order.
    auto takeTools = [this](GameObject* tray, const std::string& tag) {
        if (!tray) return;
        for (Transform* child : tray->transform()->Children())
            if (child->gameObject()->CompareTag(tag)) {
                // Children with another tag are skipped: they neither swing nor become draggable.
                SetAnimation(child->gameObject(), true);
                objectsToDrag.push_back(child->gameObject());
            }
    };
    // A panel's buttons, all but the one already chosen.
    auto wakeButtons = [](Transform* row, bool chosen, int choice) {
        int i = 0;
        for (Transform* b : row->Children()) {
            // With lens 2 chosen, buttons 0, 1, 3 and 4 are woken. `i` counts each child, so it
            // stays equal to the button's number even when one is skipped.
            if (!(chosen && i == choice)) SetInteractable(b->gameObject(), true);
            ++i;
        }
    };
    // The item is looked up again: the scene may have lost it on the way.
    GameObject* item = index > 1 ? Entry(itemObjects, index, "item") : nullptr;
    switch (index) {
    case 0:
        takeTool(blushBrush);
        break;
    case 1:
        takeTool(makeBrush);
        break;
    case 2:
        // Slot 2 of gridPreviousIndex is the lens choice and slot 4, used below, the hair choice.
        if (item) wakeButtons(item->transform(), lensSelected, gridPreviousIndex[2]);
        break;
    case 3:
        takeTools(item, "lipstickItem");
        break;
    default: {
        const ExtraItem& e = extraItems[std::size_t(index - 4)];
        if (!e.panel) {
            takeTools(item, e.tag);
        } else if (GameObject* first = PickerButton(item, 0)) {
            wakeButtons(first->transform()->parent(), hairSelected, gridPreviousIndex[4]);
        }
    }
    }
}

Tween MakeoverScript::ItemOut(int index, GameObject* item) {
    switch (index) {
    case 0:
        Rest(blushBrush.Get());
        // Leaves sideways at its own height while the tray sinks; like the entrance, it is not
        // awaited.
        if (blushBrush) {
            Vector3 p = blushBrush->transform()->position();
            Tweens::Move(blushBrush->transform(), {kBrushAwayX, p.y, 0}, GameManager::gameSpeed);
        }
        return OrWait(MoveY(item, kTrayAwayY));
    case 1:
        Rest(makeBrush.Get());
        return OrWait(MoveY(item, kTrayAwayY));
    case 2:
        if (item)
            for (Transform* child : item->transform()->Children())
                SetInteractable(child->gameObject(), false);
        // Undoes exactly the rise of ItemIn, which leaves the panel ready for its next entrance.
        return OrWait(RiseBy(item, -kPanelRise));
    case 3:
        if (item)
            for (Transform* child : item->transform()->Children())
                if (child->gameObject()->CompareTag("lipstickItem")) Rest(child->gameObject());
        // It slides down out of sight as the other trays do, rather than vanishing in place.
        return OrWait(MoveY(item, kTrayAwayY));
    default: {
        const ExtraItem& e = extraItems[std::size_t(index - 4)];
        // If the panel object is gone, the code below is reached instead, where MoveY gets null
        // and OrWait supplies the usual delay.
        if (e.panel && item) {
            if (GameObject* first = PickerButton(item, 0))
                for (Transform* b : first->transform()->parent()->Children())
                    SetInteractable(b->gameObject(), false);
            return OrWait(RiseBy(item, -kPanelRise));
        }
        if (item)
            for (Transform* child : item->transform()->Children())
                if (child->gameObject()->CompareTag(e.tag)) Rest(child->gameObject());
        return OrWait(MoveY(item, kTrayAwayY));
    }
    }
}

void MakeoverScript::OnScrollValueChanged() {
    Scrollbar* bar = MenuBar(selectionScrollObject.Get());
    if (!bar) return;
    GameObject* up = ChildOf(selectionScrollObject.Get(), 1, "menu");
    GameObject* down = ChildOf(selectionScrollObject.Get(), 2, "menu");
    const float v = bar->value();
    // The arrows show where there is more to see: at 0 the list is at its bottom and just the
    // upper one moves, at 1 just the lower one, and in between both do.
    if (v <= 0) {
        SetAnimation(up, true);
        SetAnimation(down, false);
        // The arrow that stops is put back to full size.
        if (down) down->transform()->SetLocalScale({1, 1, 1});
    } else if (v < 1) {
        SetAnimation(up, true);
        SetAnimation(down, true);
    } else {
        SetAnimation(up, false);
        SetAnimation(down, true);
        if (up) up->transform()->SetLocalScale({1, 1, 1});
    }
}

Routine MakeoverScript::StartScrolling() {
    Scrollbar* bar = MenuBar(selectionScrollObject.Get());
    if (!bar) co_return;
    co_await Wait(0.03f);
    // The menu may have gone during the wait, so the bar is looked up again instead of reusing the
    // old pointer.
    bar = MenuBar(selectionScrollObject.Get());
    if (!bar) co_return;
    // Each pass lowers the bar by 0.01 and then starts the routine anew. Going from 1 to below 0.1
    // takes about 90 passes of 0.03 s, so a little under 3 seconds.
    bar->SetValue(bar->value() - 0.01f);
    if (bar->value() < 0.1f) {
        // Back to the top in steps, as it went down: a jump reads as the menu breaking.
        while (bar->value() < 1) {
            co_await Wait(0.03f);
            bar = MenuBar(selectionScrollObject.Get());
            if (!bar) co_return;
            // Capped at 1 so the loop ends exactly at the top. At 0.04 a step the way back takes
            // about 23 steps, or 0.7 s.
            bar->SetValue(std::min(1.f, bar->value() + 0.04f));
        }
        if (GameObject* view = ChildOf(selectionScrollObject.Get(), 0, "menu"))
            if (auto* scroll = view->GetComponent<ScrollRect>()) scroll->vertical = true;
        // Once an item is on screen its own button stays off, and while a tray moves they all do.
        if (FirstTime()) {
            // Before the first item is chosen no button has to stay off, so the whole list is
            // woken.
            for (const ObjectRef& c : content) {
                SetInteractable(c.Get(), true);
                SetAnimation(c.Get(), true);
            }
        } else if (!Busy()) {
            // If an exchange is running, nothing is woken here; ItemArrived does it when the new
            // item is in place.
            ActivateButton();
        }
        // The arrows first appear now, when the player can scroll the list by hand.
        Show(ChildOf(selectionScrollObject.Get(), 1, "menu"), true);
        Show(ChildOf(selectionScrollObject.Get(), 2, "menu"), true);
        // The chain ends by not going on; stopping every sequence of this object would also
        // stop a leave-scene sequence started while the menu still scrolled.
        co_return;
    }
    StartCoroutine(StartScrolling());
}

} // namespace game
