// The hand of the makeover: picking, dragging and releasing tools, the make-up rules that run
// while a tool moves, and the blush colour buttons.
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "game/activity/ActivityParts.h"
#include "game/core/GameManager.h"
#include "game/core/PointerPhases.h"
#include "game/core/SoundManager.h"
#include "game/makeover/MakeoverScript.h"
#include "game/masking/MaskingHandler.h"
#include "game/masking/MyMasking.h"

namespace game {

using namespace engine;
using namespace activity;
using ImageMasking::MyMasking;

namespace {
constexpr float kEyeLineThreshold = 82;
constexpr float kEyeMakeThreshold = 40;
constexpr float kEyeBrowThreshold = 35;
constexpr float kLipThreshold = 35;
constexpr float kEyeLashThreshold = 50;

bool Done(float value, float threshold) {
    return value < threshold && value != 0;
}
} // namespace

// ---------------------------------------------------------------- frame dispatch

void MakeoverScript::Update() {
    if (GameManager::gamePaused) return;
    DispatchPointer(*this, bool(selectedItem));
}

bool MakeoverScript::Lists(const GameObject* go) const {
    for (const ObjectRef& r : objectsToDrag)
        if (go && r.Get() == go) return true;
    return false;
}

// ---------------------------------------------------------------- pick

void MakeoverScript::OnTouchBegin() {
    Vector2 p = Input::mousePosition();
    location = Flat(ScreenToWorld(p));
    if (stop) return;
    for (std::size_t k = 0; k < objectsToDrag.size(); ++k) {
        GameObject* t = objectsToDrag[k].Get();
        Collider2D* c = ColliderOf(t);
        if (!c || !c->bounds().Contains({location.x, location.y})) continue;
        stop = true;
        selectedItem = t;
        for (const ObjectRef& o : objectsToDrag) {
            SetAnimation(o.Get(), false);
            if (o) o->transform()->SetEulerZ(0);
        }
        if (SoundManager::instance) PlayOnce(SoundManager::instance->buttonClick);
        const int ki = int(k);
        if (t->CompareTag("blushBrush")) {
            Show(blushFaceIndicator.Get(), true);
            // The same brush draws the eye line once a shape is picked: the picker says so.
            HintPicker(eyeLineShapeObject.Get(), !eyelineShapeSelected);
        } else if (t->CompareTag("eyeLiner")) {
            if (eyelineShapeSelected) ShowGhost(eyeLineIndicator.Get(), eyeLineSprite, gridPreviousIndex[0]);
        } else if (t->CompareTag("eyeMakeBrush")) {
            if (applyMake) {
                Show(brushFaceIndicator.Get(), true);
            } else {
                for (const ObjectRef& hint : brushIndicator)
                    Show(hint.Get(), true);
            }
        } else if (t->CompareTag("spoolieItem")) {
            if (eyebrowShapeSelected) {
                if (eyeBrowIndicator) {
                    auto* hint = eyeBrowIndicator->GetComponent<SpriteRenderer>();
                    auto* tool = t->GetComponent<SpriteRenderer>();
                    if (hint && tool) hint->sprite = tool->sprite;
                }
                Show(eyeBrowIndicator.Get(), true);
                SwitchOff(Entry(eyeBrowShapeList, previousEyeBrow, "brow canvas"));
                SwitchOn(Entry(eyeBrowShapeList, ki, "brow canvas"));
                previousEyeBrow = ki;
            }
        } else if (t->CompareTag("lipstickItem")) {
            Show(lipIndicator.Get(), true);
            SwitchOff(ChildOf(lipObject.Get(), previousLipStick, "lip area"));
            SwitchOn(ChildOf(lipObject.Get(), ki, "lip area"));
            previousLipStick = ki;
        } else if (t->CompareTag("mascara")) {
            if (eyelashShapeSelected) ShowGhost(eyeLashIndicator.Get(), eyeLashSprite, gridPreviousIndex[3]);
        }
        for (SpriteRenderer* sr : t->GetComponentsInChildren<SpriteRenderer>(false))
            sr->sortingLayer = SortingLayer::DragLayer;
        previousPosition = t->transform()->position();
        lastPosition = previousPosition;
        offset = t->transform()->position() - ScreenToWorld(p);
        return;
    }
}

// ---------------------------------------------------------------- drag

void MakeoverScript::OnTouchMoved() {
    GameObject* tool = selectedItem.Get();
    if (!tool) return;
    Vector2 p = Input::mousePosition();
    curScreenPoint = {p.x, p.y, 0};
    location = Flat(ScreenToWorld(p) + offset);
    tool->transform()->SetPosition(location);
    const Vector3 now = tool->transform()->position();
    if (Vector3::Distance(now, lastPosition) != 0 && Lists(tool)) RunRule(tool);
    lastPosition = now;
}

void MakeoverScript::RunRule(GameObject* tool) {
    GameObject* tip = ChildOf(tool, 0, "tool");
    if (!tip) return;
    if (tool->CompareTag("blushBrush") || tool->CompareTag("eyeLiner"))
        EyeLineRule(tip);
    else if (tool->CompareTag("eyeMakeBrush"))
        EyeMakeRule(tip);
    else if (tool->CompareTag("spoolieItem"))
        EyeBrowRule(tip);
    else if (tool->CompareTag("lipstickItem"))
        LipRule(tip);
    else if (tool->CompareTag("mascara"))
        EyeLashRule(tip);
}

void MakeoverScript::EyeLineRule(GameObject* tip) {
    if (!eyelineShapeSelected || !Touches(tip, eyeLineObject.Get())) return;
    Show(eyeLineIndicator.Get(), false);
    const int shape = gridPreviousIndex[0];
    GameObject* c = ChildOf(eyeLineObject.Get(), shape, "eye-line area");
    if (!c || !Done(ValueOf(c), kEyeLineThreshold)) return;
    if (eyelineImage) eyelineImage->sprite = SpriteAt(eyeLineSprite, shape, "eye-line picture");
    // The measure is kept: every later stroke over the eyes finishes the line again.
    ClearCanvas(c);
    SwitchOff(c);
    StarStep(eyelineApplied);
    GameManager::eyeLineNumber = shape;
    eyelineApplied = true;
}

void MakeoverScript::EyeMakeRule(GameObject* tip) {
    for (std::size_t k = 0; k < makePallet.size(); ++k) {
        if (!Touches(tip, makePallet[k].Get())) continue;
        for (const ObjectRef& hint : brushIndicator)
            Show(hint.Get(), false);
        SwitchOff(ChildOf(eyeMakeObject.Get(), previousMake, "eye-shadow area"));
        SwitchOn(ChildOf(eyeMakeObject.Get(), int(k), "eye-shadow area"));
        GameObject* old = ChildOf(eyeMakeObject.Get(), previousMake, "eye-shadow area");
        if (applyMake && ValueOf(old) > 0) {
            // Dipping into a new colour finishes the shade started with the old one.
            if (eyeMakeImage)
                eyeMakeImage->sprite = SpriteAt(eyeShadeSprite, previousMake, "eye-shadow picture");
            ResetCanvas(old);
            StarStep(makeApplied);
            GameManager::eyeShadeNumber = previousMake;
            makeApplied = true;
        }
        if (int(k) != previousMake || !applyMake) PlayOnce(completeSound);
        previousMake = int(k);
        applyMake = true;
        break;
    }
    if (!Touches(tip, eyeMakeObject.Get())) return;
    Show(brushFaceIndicator.Get(), false);
    GameObject* c = ChildOf(eyeMakeObject.Get(), previousMake, "eye-shadow area");
    if (!c || !Done(ValueOf(c), kEyeMakeThreshold)) return;
    if (eyeMakeImage) eyeMakeImage->sprite = SpriteAt(eyeShadeSprite, previousMake, "eye-shadow picture");
    ResetCanvas(c);
    SwitchOff(c);
    StarStep(makeApplied);
    GameManager::eyeShadeNumber = previousMake;
    makeApplied = true;
}

void MakeoverScript::EyeBrowRule(GameObject* tip) {
    const int shape = gridPreviousIndex[1];
    if (!eyebrowShapeSelected || !Touches(tip, Entry(eyeBrowObject, shape, "brow area"))) return;
    Show(eyeBrowIndicator.Get(), false);
    GameObject* c = Entry(eyeBrowShapeList, previousEyeBrow, "brow canvas");
    if (!c || !Done(ValueOf(c), kEyeBrowThreshold)) return;
    if (eyeBrowImage)
        eyeBrowImage->sprite = SpriteAt(eyeBrowColorSprite, previousEyeBrow, "brow colour picture");
    ResetCanvas(c);
    SwitchOff(c);
    StarStep(eyebrowApplied);
    GameManager::eyeBrowNumber = shape;
    GameManager::eyeBrowColorNumber = previousEyeBrow;
    eyebrowApplied = true;
}

void MakeoverScript::LipRule(GameObject* tip) {
    if (!Touches(tip, lipObject.Get())) return;
    Show(lipIndicator.Get(), false);
    GameObject* c = ChildOf(lipObject.Get(), previousLipStick, "lip area");
    if (!c || !Done(ValueOf(c), kLipThreshold)) return;
    SetSprite(lip.Get(), SpriteAt(lipSprite, previousLipStick, "lip picture"));
    ResetCanvas(c);
    SwitchOff(c);
    StarStep(lipstickApplied);
    GameManager::lipNumber = previousLipStick;
    lipstickApplied = true;
}

void MakeoverScript::EyeLashRule(GameObject* tip) {
    if (!eyelashShapeSelected || !Touches(tip, eyelashObject.Get())) return;
    Show(eyeLashIndicator.Get(), false);
    const int shape = gridPreviousIndex[3];
    GameObject* c = ChildOf(eyelashObject.Get(), shape, "eyelash area");
    if (!c || !Done(ValueOf(c), kEyeLashThreshold)) return;
    if (eyelashImage) eyelashImage->sprite = SpriteAt(eyeLashSprite, shape, "eyelash picture");
    ResetCanvas(c);
    SwitchOff(c);
    StarStep(eyelashApplied);
    GameManager::eyeLashNumber = shape;
    eyelashApplied = true;
}

// ---------------------------------------------------------------- release

void MakeoverScript::OnTouchEnded() {
    GameObject* tool = selectedItem.Get();
    if (!tool) return;
    tool->transform()->SetPosition(previousPosition);
    SetLayer(tool, SortingLayer::DefaultLayer, true);
    for (const ObjectRef& o : objectsToDrag)
        SetAnimation(o.Get(), true);
    for (const ObjectRef& hint : blushBrushIndicator)
        Show(hint.Get(), false);
    for (const ObjectRef& hint : brushIndicator)
        Show(hint.Get(), false);
    Show(blushFaceIndicator.Get(), false);
    // Every hint of where the tool goes leaves with the tool, whether the stroke got there or not.
    HideFaceHints();
    HintPicker(eyeLineShapeObject.Get(), false);
    if (SoundManager::instance) SoundManager::instance->StopLoop();
    selectedItem.Reset();
    stop = false;
}

// ---------------------------------------------------------------- blush colours

void MakeoverScript::paintButtonPressed(int index) {
    Log::Message(std::to_string(faceSelected));
    if (index < 0 || index >= int(blushPallet.size())) {
        Log::Warning("makeover: no blush canvas " + std::to_string(index));
        return;
    }
    faceSelected = index;
    if (MyMasking* c = CanvasOf(blushPallet[std::size_t(index)].Get())) c->SetEnabled(true);
    for (std::size_t i = 0; i < blushPallet.size(); ++i) {
        if (int(i) == index) continue;
        GameObject* e = blushPallet[i].Get();
        if (MyMasking* c = CanvasOf(e)) c->SetEnabled(false);
        ResetCanvas(e);
    }
    PlayOnce(completeSound);
}

} // namespace game
