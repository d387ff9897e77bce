// Putting items on: one handler per kind of item, each bound to the item buttons of its panel.
#include <string>

#include "engine/core/Checked.h"
#include "engine/core/EngineException.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/Tweens.h"
#include "game/activity/ActivityParts.h"
#include "game/activity/Completed.h"
#include "game/core/GameManager.h"
#include "game/core/SceneTable.h"
#include "game/core/SoundManager.h"
#include "game/dressup/ControlState.h"
#include "game/dressup/DressUpScript.h"
#include "game/dressup/GarmentFill.h"

namespace game {

using namespace engine;
using activity::Completed;

namespace {

// A missing object is an error here, not something to skip: the throw comes before anything is
// switched, and callers may use the object straight after.
void Show(const Ref<GameObject>& go, bool shown) {
    if (!go) throw EngineException("a dress-up item is missing from the scene");
    go->SetActive(shown);
}

// Takes a fully drawn garment off: hidden, its fill on its way back to 0.
void TakeOffIfWorn(const Ref<GameObject>& go) {
    GarmentFill* g = Garment(go.Get());
    // An object without a GarmentFill, or one whose fill is still below 1, is left exactly as it
    // is.
    if (!g || g->fillAmount() < 1) return;
    go->SetActive(false);
    g->FillTo(0, 1);
}

// Used only for the log lines, so that an empty reference prints a placeholder instead of being
// dereferenced.
std::string NameOf(const Ref<GameObject>& go) {
    return go ? go->name : std::string("(none)");
}

const float kGarmentFillSeconds = 1;
} // namespace

// Each category keeps its own record of the item last put on, and the reference lets handlers
// write it as well as read it: with currentIndex 2, `PreviousOfOpen() = 4` stores 4 in
// previousIndex[2]. Whatever changes currentIndex therefore changes which record is meant.
int& DressUpScript::PreviousOfOpen() {
    return At(previousIndex, currentIndex, "previousIndex");
}

// Must run before the handler stores the new index, because the button to revive is found through
// PreviousOfOpen(). The old button is revived first and the pressed one frozen second, so when
// both are the same button it ends up frozen.
void DressUpScript::SwapButtons(int index, bool keepPressable) {
    dressup::SetLive(At(dressUpContent, PreviousOfOpen(), "dressUpContent").Get());
    GameObject* pressed = At(dressUpContent, index, "dressUpContent").Get();
    dressup::Freeze(pressed);
    if (keepPressable) dressup::SetPressable(pressed, true);
    MarkChosen(pressed);
}

// Finds the ring among the item's siblings by the name BuildItemList gives it. Ring and buttons
// share a parent and an anchor, so copying the local position is enough to centre it: item 2 lies
// at x = 10 + 85 + 2 * 190 = 475. The ring starts inactive and appears with the first choice.
void DressUpScript::MarkChosen(GameObject* item) {
    if (!item || !item->transform()->parent()) return;
    for (Transform* sibling : item->transform()->parent()->Children()) {
        GameObject* ring = sibling->gameObject();
        if (ring->name != "ChosenRing") continue;
        ring->transform()->SetLocalPosition(item->transform()->localPosition());
        ring->SetActive(true);
    }
}

void DressUpScript::Sparkle(Vector3 at) {
    if (!completePS) return;
    completePS->transform()->SetPosition(at);
    completePS->Play();
}

// World position of the open category's focus point, where shirts, hair and shoes sparkle; purses,
// hats, dresses and skirts sparkle at the item itself.
Vector3 DressUpScript::FocusOfOpen() const {
    auto& focus = At(cameraPosition, currentIndex, "cameraPosition");
    if (!focus) throw EngineException("the open category has no focus point");
    return focus->transform()->position();
}

// Hiding comes before showing, so choosing the item already worn leaves it visible. It reads the
// previous index, so the caller may overwrite that only afterwards.
void DressUpScript::SimpleSwap(std::vector<Ref<GameObject>>& list, int index) {
    Show(At(list, PreviousOfOpen(), "item list"), false);
    Show(At(list, index, "item list"), true);
}

void DressUpScript::ShirtButtonPressed(int index) {
    SwapButtons(index);
    SimpleSwap(shirts, index);
    // Kept apart from the category's record because DressButtonPressed needs the shirt while
    // another category is open.
    shirtIndex = index;
    Sparkle(FocusOfOpen());
    activity::PlayOnce(completeSound);
    PreviousOfOpen() = index;
}

void DressUpScript::HairButtonPressed(int index) {
    SwapButtons(index);
    // The hair she arrives with is not part of `hairs`, so SimpleSwap would never hide it.
    // Repeating this on later presses changes nothing.
    Show(At(defaultHairObject, 0, "defaultHairObject"), false);
    SimpleSwap(hairs, index);
    Sparkle(FocusOfOpen());
    activity::PlayOnce(completeSound);
    PreviousOfOpen() = index;
}

void DressUpScript::ShoesButtonPressed(int index) {
    SwapButtons(index);
    Show(At(defaultShoesObject, 0, "defaultShoesObject"), false);
    SimpleSwap(shoes, index);
    Sparkle(FocusOfOpen());
    activity::PlayOnce(completeSound);
    PreviousOfOpen() = index;
}

void DressUpScript::PurseButtonPressed(int index) {
    SwapButtons(index);
    SimpleSwap(purse, index);
    Sparkle(At(purse, index, "purse")->transform()->position());
    activity::PlayOnce(completeSound);
    PreviousOfOpen() = index;
}

void DressUpScript::HatButtonPressed(int index) {
    SwapButtons(index);
    SimpleSwap(hat, index);
    Sparkle(At(hat, index, "hat")->transform()->position());
    activity::PlayOnce(completeSound);
    PreviousOfOpen() = index;
}

// Face items share one display per kind and differ only in its sprite, so there is no previous
// object to hide. It stores the new index itself, which is why callers run SwapButtons first.
void DressUpScript::ShowFaceItem(const Ref<GameObject>& display, const std::vector<SpritePtr>& sprites,
                                 int index) {
    auto* sr = display->GetComponent<SpriteRenderer>();
    if (!sr) throw EngineException("a face item of the dress-up has no sprite display");
    sr->SetEnabled(true);
    sr->sprite = At(sprites, index, "face item sprites");
    Sparkle(lens->transform()->position());
    activity::PlayOnce(completeSound);
    PreviousOfOpen() = index;
}

void DressUpScript::EyeButtonPressed(int index) {
    Ref<GameObject> lensSprite(lens->transform()->GetChild(0)->gameObject());
    lensSprite->SetActive(true);
    SwapButtons(index);
    if (auto* sr = lensSprite->GetComponent<SpriteRenderer>()) sr->SetEnabled(true);
    // The lens drawing needs a different scale in each of the two scenes; in any other scene it
    // keeps the scale it has.
    if (InScene(kDressUpScene))
        lensSprite->transform()->SetLocalScale({0.7f, 0.7f, 1});
    else if (InScene(kMakeoverScene))
        lensSprite->transform()->SetLocalScale({0.7601095f, 0.8f, 1});
    ShowFaceItem(lensSprite, eyeSprite, index);
}

void DressUpScript::EyeBrowPressed(int index) {
    // Also guards the next steps: Show throws on a missing display before ShowFaceItem
    // dereferences it.
    Show(eye_brow, true);
    SwapButtons(index);
    ShowFaceItem(eye_brow, eyeBrowSprite, index);
}

void DressUpScript::EyeShadePressed(int index) {
    Show(eye_shade, true);
    SwapButtons(index);
    ShowFaceItem(eye_shade, eyeshadeSprite, index);
}

void DressUpScript::BlushPressed(int index) {
    Show(blush_on, true);
    SwapButtons(index);
    ShowFaceItem(blush_on, blushSprite, index);
}

// A dress replaces both shirt and skirt, so those are taken off through shirtIndex and skirtIndex,
// while the previous dress comes from the open category's record. Pressing the same dress again
// hides it, empties it and draws it anew.
void DressUpScript::DressButtonPressed(int index) {
    SwapButtons(index, true);
    Show(At(defaultDressObject, 0, "defaultDressObject"), false);
    const Ref<GameObject>& shirt = At(shirts, shirtIndex, "shirts");
    Log::Message(NameOf(shirt) + " Shirts Index ");
    TakeOffIfWorn(shirt);
    TakeOffIfWorn(At(skirt, skirtIndex, "skirt"));
    const Ref<GameObject>& previous = At(dress, PreviousOfOpen(), "dress");
    Log::Message(NameOf(previous) + "PREVIOUS");
    if (GarmentFill* g = Garment(previous.Get())) g->SetFillAmount(0);
    Show(previous, false);
    // Only the garment fills stop: the tick, the camera and the lists keep their tweens.
    Tweens::Kill(GarmentFill::kTweenId);
    const Ref<GameObject>& chosen = At(dress, index, "dress");
    Show(chosen, true);
    if (GarmentFill* g = Garment(chosen.Get())) {
        // Starts from empty whatever amount an interrupted fill left behind. The new fill has to
        // begin after the Kill above, which would otherwise stop it too.
        g->SetFillAmount(0);
        g->FillTo(1, kGarmentFillSeconds);
    }
    Log::Message(NameOf(chosen) + "iNDEX ");
    Sparkle(chosen->transform()->position());
    activity::PlayOnce(dressSound);
    PreviousOfOpen() = index;
    // Lets SkirtButtonPressed find this dress when the skirt category is the open one.
    dressIndex = index;
}

void DressUpScript::SkirtButtonPressed(int index) {
    SwapButtons(index);
    Show(At(defaultDressObject, 0, "defaultDressObject"), false);
    // Only the dress gives way to a skirt; the shirt stays on.
    TakeOffIfWorn(At(dress, dressIndex, "dress"));
    const Ref<GameObject>& previous = At(skirt, PreviousOfOpen(), "skirt");
    Log::Message(NameOf(previous) + "PREVIOUS");
    if (GarmentFill* g = Garment(previous.Get())) g->SetFillAmount(0);
    Show(previous, false);
    Tweens::Kill(GarmentFill::kTweenId);
    const Ref<GameObject>& chosen = At(skirt, index, "skirt");
    Show(chosen, true);
    if (GarmentFill* g = Garment(chosen.Get())) {
        g->SetFillAmount(0);
        g->FillTo(1, kGarmentFillSeconds);
    }
    Log::Message(NameOf(chosen) + "iNDEX ");
    Sparkle(chosen->transform()->position());
    activity::PlayOnce(dressSound);
    PreviousOfOpen() = index;
    skirtIndex = index;
}

// Three paths: with the backgrounds already open, a press just shows the next one; as the first
// choice of the visit, it shows one at once, with no item list to put away; otherwise the open
// item list slides out first and SlideOutForRooms finishes the job.
void DressUpScript::BackgroundButtonPressed() {
    if (!Takes(Press::Rooms)) return;
    if (backgroundMode()) {
        ApplyNextBackground();
        return;
    }
    activity::PlayOnce(zoomSound);
    MoveCamera(7.5f, {0.8f, 0.8f, -10});
    Tweens::MoveX(girl->transform(), 0.78f, 1);
    if (visitStep == DressUpStep::Choosing) {
        // No panel has been opened yet: the background keeps its own category's records, so
        // category 0 never reads a background as its last item.
        visitStep = DressUpStep::FirstRooms;
        currentIndex = kBackgroundCategory;
        MarkOpenCategory();
        ApplyNextBackground();
        return;
    }
    visitStep = DressUpStep::ToRooms;
    // Until the slide ends, the other categories, the item buttons and the tick are held, so no
    // press can change currentIndex or finish the visit midway.
    OtherCategoriesLive(currentIndex, false);
    for (Ref<GameObject>& item : dressUpContent)
        dressup::Freeze(item.Get());
    HoldTick();
    StartCoroutine(SlideOutForRooms());
}

Routine DressUpScript::SlideOutForRooms() {
    co_await Completed(SlideItemList(-kItemSlide));
    // currentIndex still names the old category here; it may move to the backgrounds only once
    // that panel is hidden.
    Panel(currentIndex)->SetActive(false);
    currentIndex = kBackgroundCategory;
    // Every category is live again, the rooms control too: each further press of it shows the
    // next room (unless the visit is on its way out meanwhile).
    if (!Leaving()) {
        visitStep = DressUpStep::Rooms;
        OtherCategoriesLive(-1, true);
    }
    MarkOpenCategory();
    ReleaseTick();
    ApplyNextBackground();
}

// Expects currentIndex to be the background category already, since the shown background is looked
// up and stored through PreviousOfOpen(). bgIndex is the one to show next, not the one on screen.
void DressUpScript::ApplyNextBackground() {
    Show(defaultBackground, false);
    Show(At(background, PreviousOfOpen(), "background"), false);
    Show(At(background, bgIndex, "background"), true);
    Sparkle({0, 0, 0});
    activity::PlayOnce(completeSound);
    PreviousOfOpen() = bgIndex;
    // Steps on and wraps after the last: with a count of 7, index 5 leads to 6 and 6 back to 0.
    bgIndex = bgIndex + 1 == kBackgroundCount ? 0 : bgIndex + 1;
    if (currentIndex < 0 || currentIndex >= int(itemSelected.size()))
        throw EngineException("the open category " + std::to_string(currentIndex) +
                              " has no itemSelected entry");
    // Set before Check() is called, so the check already counts this category as chosen.
    itemSelected[std::size_t(currentIndex)] = true;
    Check();
}

} // namespace game
