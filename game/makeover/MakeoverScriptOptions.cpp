// The option buttons of the makeover (shapes, lenses, hair), the stars' check and the exit.
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/services/Application.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "game/activity/ActivityParts.h"
#include "game/activity/Completed.h"
#include "game/core/EnableDisableItems.h"
#include "game/core/GameManager.h"
#include "game/core/LeaveScene.h"
#include "game/core/LoadingScene.h"
#include "game/core/ScreenFader.h"
#include "game/makeover/MakeoverScript.h"

namespace game {

using namespace engine;
using namespace activity;

namespace {
// The match is exact on all four channels, so a star still fading towards white, at 0.99 say,
// counts as unlit.
bool IsWhite(const Color& c) {
    return c.r == 1 && c.g == 1 && c.b == 1 && c.a == 1;
}
} // namespace

// A disabled button is normally tinted by its disabledColor; white leaves its picture as drawn.
// Unmarking restores the ColorBlock default, not a colour set on that particular button. The ring
// is looked up by name among direct children only, and a button without one just keeps its
// colours.
void MakeoverScript::MarkChosen(GameObject* button, bool chosen) {
    if (!button) return;
    if (auto* control = button->GetComponent<Selectable>())
        control->colors.disabledColor = chosen ? Color::white() : ColorBlock{}.disabledColor;
    for (Transform* child : button->transform()->Children())
        if (child->gameObject()->name == "ChosenRing") child->gameObject()->SetActive(chosen);
}

// The previous button is released before the chosen one is locked. When both are the same button,
// the last two calls win and it ends up locked and ringed.
void MakeoverScript::Choose(GameObject* previous, GameObject* chosen) {
    SetInteractable(previous, true);
    MarkChosen(previous, false);
    SetInteractable(chosen, false);
    MarkChosen(chosen, true);
}

void MakeoverScript::EyeLineShapeButtonPressed(int index) {
    const int p = gridPreviousIndex[0];
    // A shape with no area is refused before anything changes, so the picker, the canvases and the
    // stored index stay in step.
    if (!ChildOf(eyeLineObject.Get(), index, "eye-line area")) return;
    Choose(PickerButton(eyeLineShapeObject.Get(), p), PickerButton(eyeLineShapeObject.Get(), index));
    GameObject* old = ChildOf(eyeLineObject.Get(), p, "eye-line area");
    SwitchOff(old);
    SwitchOn(ChildOf(eyeLineObject.Get(), index, "eye-line area"));
    // Until a shape has been picked, p is just the initial 0 and there is no work to undo. After
    // that, paint on the old area is wiped along with the finished picture, since both belong to
    // the old shape.
    if (eyelineShapeSelected && ValueOf(old) > 0) {
        if (eyelineImage) eyelineImage->sprite = nullptr;
        ResetCanvas(old);
        // The star has to be dimmed before Check runs, because Check reads the star colours to
        // decide whether the next button may stay.
        DimStar(eyeLineShapeObject.Get());
        eyelineApplied = false;
        Check();
    }
    HintPicker(eyeLineShapeObject.Get(), false);
    ShowGhost(eyeLineIndicator.Get(), eyeLineSprite, index);
    eyelineShapeSelected = true;
    gridPreviousIndex[0] = index;
}

// Slot 1 of gridPreviousIndex holds the brow shape. Each shape object has its paint areas as
// children: those of the old shape are reset, and those of the new one become eyeBrowShapeList.
void MakeoverScript::EyeBrowShapeButtonPressed(int index) {
    const int p = gridPreviousIndex[1];
    GameObject* chosen = Entry(eyeBrowObject, index, "brow shape");
    if (!chosen) return;
    if (GameObject* old = Entry(eyeBrowObject, p, "brow shape"))
        for (Transform* child : old->transform()->Children())
            ResetCanvas(child->gameObject());
    Choose(PickerButton(eyeBrowShapeObject.Get(), p), PickerButton(eyeBrowShapeObject.Get(), index));
    // Hiding comes before showing, so pressing the current shape again leaves it visible.
    Show(Entry(eyeBrowObject, p, "brow shape"), false);
    Show(chosen, true);
    eyeBrowShapeList.clear();
    for (Transform* child : chosen->transform()->Children())
        eyeBrowShapeList.push_back(child->gameObject());
    eyeBrowColorSprite.clear();
    if (eyeBrowImage) eyeBrowImage->sprite = SpriteAt(eyeBrowSprite, index, "brow picture");
    // Any press after the first takes the star back, even for the same shape or with nothing
    // painted yet.
    if (eyebrowShapeSelected) {
        eyebrowApplied = false;
        DimStar(eyeBrowShapeObject.Get());
        Check();
    }
    eyebrowShapeSelected = true;
    const SpriteList* colours[] = {&eyeBrowColor1Sprite, &eyeBrowColor2Sprite, &eyeBrowColor3Sprite,
                                   &eyeBrowColor4Sprite, &eyeBrowColor5Sprite};
    // Each shape has its own colour set: index 2 copies eyeBrowColor3Sprite. An index outside 0 to
    // 4 leaves the list empty, as it was cleared above.
    if (index >= 0 && index < 5)
        for (const SpritePtr& s : *colours[index])
            eyeBrowColorSprite.push_back(s);
    gridPreviousIndex[1] = index;
}

void MakeoverScript::EyeLashShapeButtonPressed(int index) {
    const int p = gridPreviousIndex[3];
    GameObject* chosen = ChildOf(eyelashObject.Get(), index, "eyelash area");
    if (!chosen) return;
    Choose(PickerButton(eyeLashShapeObject.Get(), p), PickerButton(eyeLashShapeObject.Get(), index));
    GameObject* old = ChildOf(eyelashObject.Get(), p, "eyelash area");
    // Off, then on: if the same shape is pressed again, old and chosen are one canvas, and the
    // reverse order would leave it off.
    SwitchOff(old);
    SwitchOn(chosen);
    // As with the eye line, a new shape takes off what the old one put on: finished lashes
    // (whose canvas was already reset when they were done) and strokes begun with it.
    if (eyelashShapeSelected && (eyelashApplied || ValueOf(old) > 0)) {
        if (eyelashImage) eyelashImage->sprite = nullptr;
        ResetCanvas(old);
        DimStar(eyeLashShapeObject.Get());
        eyelashApplied = false;
        Check();
    }
    ShowGhost(eyeLashIndicator.Get(), eyeLashSprite, index);
    eyelashShapeSelected = true;
    gridPreviousIndex[3] = index;
}

void MakeoverScript::EyeLensButtonPressed(int index) {
    GameObject* panel = Entry(itemObjects, selectedIndex, "item");
    SpritePtr lens = SpriteAt(eyeLensSprite, index, "lens");
    if (!lens) return;
    // Lens buttons are direct children of the open item's panel, so they are found with ChildOf
    // and not through PickerButton's deeper path.
    Choose(ChildOf(panel, gridPreviousIndex[2], "lens panel"), ChildOf(panel, index, "lens panel"));
    SetSprite(leftEye.Get(), lens);
    SetSprite(rightEye.Get(), lens);
    Burst(completePS, face.Get());
    PlayOnce(completeSound);
    gridPreviousIndex[2] = index;
    // Choosing is the whole task here, so only the first lens lights the star; later changes swap
    // the sprites and leave it lit.
    if (!lensSelected) LightStarWithCheck();
    lensSelected = true;
    GameManager::lensNumber = index;
}

void MakeoverScript::HairButtonPressed(int index) {
    GameObject* chosen = Entry(hairObject, index, "hair style");
    if (!chosen) return;
    // The starting hair is hidden on each press, since it is not in the slot that tracks the
    // previous style.
    Show(defaultHair.Get(), false);
    GameObject* picker = Entry(itemObjects, selectedIndex, "item");
    Choose(PickerButton(picker, gridPreviousIndex[4]), PickerButton(picker, index));
    Show(Entry(hairObject, gridPreviousIndex[4], "hair style"), false);
    Show(chosen, true);
    Burst(completePS, defaultHair.Get());
    PlayOnce(completeSound);
    gridPreviousIndex[4] = index;
    if (!hairSelected) LightStarWithCheck();
    hairSelected = true;
    GameManager::hairNumber = index;
}

// Shows the next button once every star is white and hides it at the first that is not. A star
// without an image counts as unlit, and an empty star list leaves the button untouched.
void MakeoverScript::Check() {
    if (star.empty()) return;
    GameObject* next = nextButton.Get();
    for (std::size_t i = 0; i < star.size(); ++i) {
        Image* img = StarImage(int(i));
        if (img && IsWhite(img->color)) continue;
        if (next) {
            SetAnimation(next, false);
            SetInteractable(next, false);
            // A scale-in may still be running; left alive, it would go on scaling the hidden
            // button and could make it pressable at its end.
            Tweens::Kill(next->transform());
            next->SetActive(false);
            next->transform()->SetLocalScale({0.7f, 1, 1});
        }
        return;
    }
    if (!next) return;
    if (next->activeSelf()) return; // already in (or coming in): one scale-in is enough
    next->SetActive(true);
    next->transform()->SetLocalScale({0, 0, 1});
    // The callback runs after this method has returned, so it holds a Ref and not the raw pointer.
    // The button takes presses only once it is fully scaled in.
    Ref<GameObject> button(next);
    Tweens::Scale(next->transform(), 0.7f, GameManager::gameSpeed).OnComplete([button] {
        SetAnimation(button.Get(), true);
        SetInteractable(button.Get(), true);
    });
    PlayOnce(taskCompleteSound);
}

void MakeoverScript::TaskComplete() {
    PlayOnce(endSound);
    Burst(endPS, face.Get());
    if (!GameManager::disableVibration) Application::Vibrate();
}

void MakeoverScript::NextButtonPressed(int sceneNumber) {
    if (EnableDisableItems::instance) EnableDisableItems::instance->DisableInteractiveItems();
    Show(selectionScrollObject.Get(), false);
    TaskComplete();
    if (GameManager::instance) GameManager::instance->ShowAdsOnScene();
    GameObject* next = nextButton.Get();
    // Leave animates the button without a null check, so with no button the scene change starts
    // directly.
    if (!next) {
        StartCoroutine(GoToNextScene(sceneNumber));
        return;
    }
    SetAnimation(next, false);
    next->transform()->SetLocalScale({0.7f, 1, 1});
    // Locked before the shrink starts, so a second press cannot start a second exit.
    SetInteractable(next, false);
    StartCoroutine(Leave(sceneNumber));
}

Routine MakeoverScript::Leave(int sceneNumber) {
    ObjectRef button = nextButton;
    // The scene change waits for the shrink to finish, which takes GameManager::gameSpeed as its
    // duration.
    co_await Completed(Tweens::Scale(button->transform(), 0.f, GameManager::gameSpeed));
    Show(button.Get(), false);
    StartCoroutine(GoToNextScene(sceneNumber));
}

// Not a coroutine itself: it hands back the routine made by LeaveScene, and the caller has to
// start it.
Routine MakeoverScript::GoToNextScene(int number) {
    return LeaveScene(number);
}

} // namespace game
