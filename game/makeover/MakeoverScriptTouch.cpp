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
// A painting rule finishes its area once the measured value has dropped below the limit given
// here, so as values fall the limit of 82 is passed sooner than one of 35.
constexpr float kEyeLineThreshold = 82;
constexpr float kEyeMakeThreshold = 40;
constexpr float kEyeBrowThreshold = 35;
constexpr float kLipThreshold = 35;
constexpr float kEyeLashThreshold = 50;

// Exactly 0 is not accepted as finished, although it lies below each limit. Against 35, a value of
// 34 or -10 is done, while 35 and 0 are not.
bool Done(float value, float threshold) {
    return value < threshold && value != 0;
}
} // namespace

// ---------------------------------------------------------------- the tools

const MakeoverScript::ToolRule MakeoverScript::kToolRules[] = {
    {"blushBrush", &MakeoverScript::PickBlushBrush, &MakeoverScript::EyeLineRule},
    {"eyeLiner", &MakeoverScript::PickEyeLiner, &MakeoverScript::EyeLineRule},
    {"eyeMakeBrush", &MakeoverScript::PickMakeBrush, &MakeoverScript::EyeMakeRule},
    {"lipstickItem", &MakeoverScript::PickLipstick, &MakeoverScript::LipRule},
    {"spoolieItem", &MakeoverScript::PickSpoolie, &MakeoverScript::EyeBrowRule},
    {"mascara", &MakeoverScript::PickMascara, &MakeoverScript::EyeLashRule},
};

// Gives null for a missing tool or for a tag outside the table. The callers then skip the pick or
// painting step, so a listed tool with another tag can still be dragged but runs no make-up rule.
const MakeoverScript::ToolRule* MakeoverScript::RuleOf(const GameObject* tool) {
    if (!tool) return nullptr;
    for (const ToolRule& r : kToolRules)
        if (tool->CompareTag(r.tag)) return &r;
    return nullptr;
}

// ---------------------------------------------------------------- frame dispatch

void MakeoverScript::Update() {
    // While the game is paused no pointer phase is dispatched from here, so a tool in the hand is
    // neither moved nor put back by these handlers until play resumes.
    if (GameManager::gamePaused) return;
    DispatchPointer(*this, bool(hand));
}

// The null test matters because the list may hold empty references: without it, a null object
// would match one of them.
bool MakeoverScript::Lists(const GameObject* go) const {
    for (const ObjectRef& r : objectsToDrag)
        if (go && r.Get() == go) return true;
    return false;
}

// ---------------------------------------------------------------- pick

void MakeoverScript::OnTouchBegin() {
    if (Busy()) return;
    const Vector3 at = Flat(ScreenToWorld(Input::mousePosition()));
    for (std::size_t k = 0; k < objectsToDrag.size(); ++k) {
        GameObject* t = objectsToDrag[k].Get();
        Collider2D* c = ColliderOf(t);
        // Where boxes overlap, the tool that comes first in the list wins, since the loop returns
        // after one pick. Objects without a collider cannot be picked.
        if (!c || !c->bounds().Contains({at.x, at.y})) continue;
        step = MakeoverStep::Drawing;
        // All tools stop and stand upright, not just the picked one, so no rotation from the idle
        // animation is left to shift the tip away from where it is aimed. OnTouchEnded starts the
        // animations again.
        for (const ObjectRef& o : objectsToDrag) {
            SetAnimation(o.Get(), false);
            if (o) o->transform()->SetEulerZ(0);
        }
        if (SoundManager::instance) PlayOnce(SoundManager::instance->buttonClick);
        // The list position k is passed on as a colour number: PickLipstick and PickSpoolie use it
        // to choose a canvas. Reordering objectsToDrag, or putting another tool before these,
        // therefore changes which colour they paint.
        if (const ToolRule* r = RuleOf(t)) (this->*r->onPick)(*t, int(k));
        hand.Take(t, false);
        // Starting from the place the tool was taken from lets the first move be compared with it,
        // so a press without movement runs no rule.
        lastPosition = hand.takenFrom;
        return;
    }
}

void MakeoverScript::PickBlushBrush(GameObject&, int) {
    Show(blushFaceIndicator.Get(), true);
    // The same brush draws the eye line once a shape is picked: the picker says so.
    HintPicker(eyeLineShapeObject.Get(), !eyelineShapeSelected);
}

void MakeoverScript::PickEyeLiner(GameObject&, int) {
    if (eyelineShapeSelected) ShowGhost(eyeLineIndicator.Get(), eyeLineSprite, gridPreviousIndex[0]);
}

// Before the first dip the rings over the pans are shown, since a colour is still needed; once
// applyMake is set, the hint on the face is shown instead.
void MakeoverScript::PickMakeBrush(GameObject&, int) {
    if (applyMake) {
        Show(brushFaceIndicator.Get(), true);
    } else {
        for (const ObjectRef& hint : brushIndicator)
            Show(hint.Get(), true);
    }
}

void MakeoverScript::PickLipstick(GameObject&, int index) {
    Show(lipIndicator.Get(), true);
    // The old area goes off before the new one comes on. In the reverse order, picking the same
    // lipstick twice would leave its area switched off.
    SwitchOff(ChildOf(lipObject.Get(), previousLipStick, "lip area"));
    SwitchOn(ChildOf(lipObject.Get(), index, "lip area"));
    previousLipStick = index;
}

// Without a chosen brow shape the spoolie prepares nothing, and previousEyeBrow keeps its value.
// Here index is the brow colour; the shape comes from the grid.
void MakeoverScript::PickSpoolie(GameObject& tool, int index) {
    if (!eyebrowShapeSelected) return;
    if (eyeBrowIndicator) {
        auto* hint = eyeBrowIndicator->GetComponent<SpriteRenderer>();
        auto* drawn = tool.GetComponent<SpriteRenderer>();
        if (hint && drawn) hint->sprite = drawn->sprite;
    }
    Show(eyeBrowIndicator.Get(), true);
    SwitchOff(Entry(eyeBrowShapeList, previousEyeBrow, "brow canvas"));
    SwitchOn(Entry(eyeBrowShapeList, index, "brow canvas"));
    previousEyeBrow = index;
}

void MakeoverScript::PickMascara(GameObject&, int) {
    if (eyelashShapeSelected) ShowGhost(eyeLashIndicator.Get(), eyeLashSprite, gridPreviousIndex[3]);
}

// ---------------------------------------------------------------- drag

void MakeoverScript::OnTouchMoved() {
    GameObject* tool = hand.Held();
    if (!tool) return;
    tool->transform()->SetPosition(hand.Aim());
    const Vector3 now = tool->transform()->position();
    // Painting depends on movement: a tip held still over an area does not run its rule again. A
    // tool no longer listed in objectsToDrag still follows the pointer, but paints nothing.
    if (Vector3::Distance(now, lastPosition) != 0 && Lists(tool)) RunRule(tool);
    lastPosition = now;
}

// Rules test child 0, the tip, rather than the whole tool, so a handle passing over an area does
// not count as a stroke there.
void MakeoverScript::RunRule(GameObject* tool) {
    GameObject* tip = ChildOf(tool, 0, "tool");
    if (!tip) return;
    if (const ToolRule* r = RuleOf(tool)) (this->*r->rule)(tip);
}

// Shared by the blush brush and the eye liner. Slot 0 of gridPreviousIndex selects both the canvas
// under eyeLineObject and the finished picture, so those two must be in the same order.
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
    // StarStep receives the flag as it stood before this stroke, which is why the flag is set
    // after the call. The other rules keep the same order.
    StarStep(eyelineApplied);
    GameManager::eyeLineNumber = shape;
    eyelineApplied = true;
}

// One move can do two things: dip into the first pan the tip touches, then paint if the tip also
// touches the eye area. Pan number, canvas child and shade picture share one index.
void MakeoverScript::EyeMakeRule(GameObject* tip) {
    for (std::size_t k = 0; k < makePallet.size(); ++k) {
        if (!Touches(tip, makePallet[k].Get())) continue;
        for (const ObjectRef& hint : brushIndicator)
            Show(hint.Get(), false);
        SwitchOff(ChildOf(eyeMakeObject.Get(), previousMake, "eye-shadow area"));
        SwitchOn(ChildOf(eyeMakeObject.Get(), int(k), "eye-shadow area"));
        GameObject* old = ChildOf(eyeMakeObject.Get(), previousMake, "eye-shadow area");
        // This must come before previousMake is replaced, because it still names the shade being
        // finished. If shade 1 reads 70 when the tip enters pan 3, picture 1 and eyeShadeNumber 1
        // are set even though 70 is above the limit of 40.
        if (applyMake && ValueOf(old) > 0) {
            // Dipping into a new colour finishes the shade started with the old one.
            if (eyeMakeImage)
                eyeMakeImage->sprite = SpriteAt(eyeShadeSprite, previousMake, "eye-shadow picture");
            ResetCanvas(old);
            StarStep(makeApplied);
            GameManager::eyeShadeNumber = previousMake;
            makeApplied = true;
        }
        // Moving about inside the current pan stays silent. The applyMake test lets the first dip
        // sound even when that pan's number already equals previousMake.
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
    // The finished area stays off for further strokes until a pan is touched again, which switches
    // an area on.
    SwitchOff(c);
    StarStep(makeApplied);
    GameManager::eyeShadeNumber = previousMake;
    makeApplied = true;
}

// Two numbers work together: the shape selects the area the tip must touch, while the colour from
// PickSpoolie selects the canvas and the picture. Both are stored for the game at the end.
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

// Needs no shape choice, unlike the brow and lash rules: previousLipStick, set by the pick, is
// enough to find the canvas and the picture.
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
    // When PutBack reports false, the hints, the animations and the step are all left as they are.
    if (!hand.PutBack()) return;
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
    step = MakeoverStep::Item;
}

// ---------------------------------------------------------------- blush colours

void MakeoverScript::paintButtonPressed(int index) {
    // Logs the selection before this press, since faceSelected changes further down.
    Log::Message(std::to_string(faceSelected));
    if (index < 0 || index >= int(blushPallet.size())) {
        Log::Warning("makeover: no blush canvas " + std::to_string(index));
        return;
    }
    faceSelected = index;
    if (MyMasking* c = CanvasOf(blushPallet[std::size_t(index)].Get())) c->SetEnabled(true);
    // Every other colour is disabled and its canvas reset, so blush painted in those colours is
    // given up. Pressing the current colour again leaves its own canvas as painted.
    for (std::size_t i = 0; i < blushPallet.size(); ++i) {
        if (int(i) == index) continue;
        GameObject* e = blushPallet[i].Get();
        if (MyMasking* c = CanvasOf(e)) c->SetEnabled(false);
        ResetCanvas(e);
    }
    PlayOnce(completeSound);
}

} // namespace game
