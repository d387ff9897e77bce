// The hand of the spa: picking, dragging and releasing tools, and every tool's target rule.
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/activity/ActivityParts.h"
#include "game/activity/Completed.h"
#include "game/core/GameManager.h"
#include "game/core/PointerPhases.h"
#include "game/core/SoundManager.h"
#include "game/spa/SpaScript.h"

namespace game {

using namespace engine;
using namespace activity;

namespace {
// Besides straightening the tool, this undoes the mirrored x scale that HairRule gives the tweezer
// for a left hair.
void Upright(GameObject& tool) {
    tool.transform()->SetLocalScale({1, 1, 1});
    tool.transform()->SetEulerZ(0);
}

// Raises or lowers the alpha of every shown sprite display of `go` by `delta`, within 0..1, and
// tells whether any reached `limit` (1 going up, 0 going down). Only the alpha is written: the
// other channels keep what the scene gave them.
bool StepAlpha(GameObject* go, float delta) {
    bool reached = false;
    // A missing object counts as finished, so a gap in the scene does not hold up the step.
    if (!go) return true;
    for (SpriteRenderer* sr : go->GetComponentsInChildren<SpriteRenderer>(false)) {
        float alpha = Mathf::Clamp01(sr->color.a + delta);
        sr->color.a = alpha;
        // The clamp makes the limit exact, so the comparison is reliable: 0.995 raised by 0.01
        // becomes 1 and counts as reached. One display at the limit is enough, even if others are
        // still on their way.
        if (delta > 0 ? alpha >= 1 : alpha <= 0) reached = true;
    }
    return reached;
}

Vector3 PositionOf(GameObject* go) {
    return go ? go->transform()->position() : Vector3{};
}
} // namespace

// ---------------------------------------------------------------- the tool rules, in step order

const SpaScript::ToolRule SpaScript::kToolRules[] = {
    {SpaStep::Pimples, &SpaScript::pimpleRemover, false, &SpaScript::PickRemover, &SpaScript::PimpleRule},
    {SpaStep::Hairs, &SpaScript::tweezer, true, &SpaScript::PickTweezer, &SpaScript::HairRule},
    {SpaStep::Lather, &SpaScript::soapObject, true, &SpaScript::PickSoap, &SpaScript::LatherRule},
    {SpaStep::Rinse, &SpaScript::shower, true, &SpaScript::PickShower, &SpaScript::RinseRule},
    {SpaStep::Cream, &SpaScript::brush, true, &SpaScript::PickBrush, &SpaScript::CreamRule},
    {SpaStep::SlicesOn, nullptr, false, nullptr, &SpaScript::SliceRule},
    {SpaStep::SlicesOff, nullptr, false, nullptr, nullptr},
    {SpaStep::Wash, &SpaScript::shower, true, &SpaScript::PickShower, &SpaScript::WashRule},
    {SpaStep::Strip, &SpaScript::patti, true, &SpaScript::PickStrip, &SpaScript::StripRule},
};

// HandOver, PopUp, Clock and Next have no row. Null then means that nothing can be picked and that
// a tool still being dragged has no effect on any target.
const SpaScript::ToolRule* SpaScript::RuleOf(SpaStep step) {
    for (const ToolRule& row : kToolRules)
        if (row.step == step) return &row;
    return nullptr;
}

// ---------------------------------------------------------------- frame dispatch

void SpaScript::Update() {
    // A pause stops the minute hand along with the pointer handling.
    if (GameManager::gamePaused) return;
    DispatchPointer(*this, bool(hand));
    TurnMinuteHand();
}

// ---------------------------------------------------------------- picks

void SpaScript::OnTouchBegin() {
    location = Flat(ScreenToWorld(Input::mousePosition()));
    if (stop) return;
    const ToolRule* row = RuleOf(step);
    if (!row) return;
    // A row without a tool belongs to one of the two slice steps, where any slice left in the list
    // may be touched. The first one under the pointer is taken and the search ends, so overlapping
    // slices react one at a time.
    if (!row->tool) {
        for (const ObjectRef& slice : tmpCucumber)
            if (slice && Contains(slice.Get(), location)) {
                stop = true;
                if (step == SpaStep::SlicesOff)
                    StartCoroutine(TakeSliceOff(slice));
                else
                    PickSlice(slice.Get());
                break;
            }
        return;
    }
    // The row names a member and not an object, so the tool is read at the moment of the touch.
    // This is what lets soapObject be filled in as late as HairsDone.
    GameObject* tool = (this->*row->tool).Get();
    if (tool && Contains(tool, location)) Pick(tool, row->raiseHidden, row->onPick);
}

// The animation is stopped first, so that it cannot overwrite the pose onPick sets. The hand takes
// the tool last, when it is already upright.
void SpaScript::Pick(GameObject* tool, bool raiseHidden, void (SpaScript::*onPick)(GameObject&)) {
    stop = true;
    SetAnimation(tool, false);
    (this->*onPick)(*tool);
    hand.Take(tool, raiseHidden);
}

void SpaScript::PickRemover(GameObject& tool) {
    tool.transform()->SetEulerZ(0);
    Click();
    for (const ObjectRef& pimple : pimples) {
        SetAnimation(pimple.Get(), true);
        SetColor(pimple.Get(), Color::white());
    }
    Show(pimpleRemoverIndicator, true);
}

void SpaScript::PickTweezer(GameObject& tool) {
    Upright(tool);
    Click();
    ShowHints(eyeHairIndicator, true);
}

void SpaScript::PickSoap(GameObject& tool) {
    Upright(tool);
    Click();
    Show(soapIndicator, true);
}

void SpaScript::PickShower(GameObject& tool) {
    Upright(tool);
    if (SoundManager::instance) SoundManager::instance->PlayLoop(showerSound);
    Burst(showerPS);
    Show(showerIndicator, true);
}

void SpaScript::PickBrush(GameObject& tool) {
    Upright(tool);
    Click();
    // The brush is picked twice in this step: first to fetch cream, with the pots as hints, then
    // to spread it, with the hint for the face.
    if (applyCream)
        Show(brushIndicator, true);
    else
        ShowHints(bowlIndicator, true);
}

void SpaScript::PickStrip(GameObject& tool) {
    Log::Message("inside patti");
    Upright(tool);
    Click();
    Show(perfumeIndicator, true);
}

void SpaScript::PickSlice(GameObject* slice) {
    // All the slices stop and straighten, not just the picked one. SliceDone or OnTouchEnded sets
    // those still in the list moving again.
    for (const ObjectRef& s : tmpCucumber) {
        SetAnimation(s.Get(), false);
        if (s) s->transform()->SetEulerZ(0);
    }
    Click();
    for (const ObjectRef& area : cucumberArea)
        SetAnimation(area.Get(), true);
    hand.Take(slice, false);
}

// The reference is passed by value, so it stays usable after the slice's entry is erased from
// tmpCucumber.
Routine SpaScript::TakeSliceOff(ObjectRef slice) {
    Click();
    for (const ObjectRef& s : tmpCucumber) {
        SetAnimation(s.Get(), false);
        SetColor(s.Get(), Color::white());
        // Stopping an animation can leave a slice at any size, so each is put back to 0.6.
        if (s) s->transform()->SetLocalScale({0.6f, 0.6f, 1});
    }
    SetLayer(slice.Get(), SortingLayer::DragLayer, false);
    Vector3 away{slice->transform()->position().x, -8, 0};
    co_await Completed(Tweens::Jump(slice->transform(), away, 0.7f, 1, GameManager::gameSpeed));
    SetLayer(slice.Get(), SortingLayer::DefaultLayer, false);
    Remove(tmpCucumber, slice.Get());
    SliceDone(&SpaScript::SlicesRemoved);
}

void SpaScript::SliceDone(void (SpaScript::*done)()) {
    // When no slice is left, stop stays true and the hand-over started by done has to clear it.
    // Otherwise the remaining slices become active and the hand is freed at once.
    if (tmpCucumber.empty()) return (this->*done)();
    for (const ObjectRef& rest : tmpCucumber)
        SetAnimation(rest.Get(), true);
    stop = false;
}

// ---------------------------------------------------------------- drag

void SpaScript::OnTouchMoved() {
    GameObject* tool = hand.Held();
    if (!tool) return;
    location = hand.Aim();

    Vector3 before = tool->transform()->position();
    // The field a tells the gradual rules whether to count this frame; they make progress only
    // when it is 0. A frame that finds 0 marks the position and sets 1, and a later frame that
    // finds the tool elsewhere sets 0 again. Starting from 0, positions 0, 1, 2, 3 give a = 1, 0,
    // 1, 0, so a steady drag counts every second frame and a tool held still makes no progress.
    if (a == 0) {
        cpos = before;
        a = 1;
    }
    if (!(cpos == before)) a = 0;

    Vector3 to = location;
    // The limit depends on the object's name, so renaming the shower in the scene would remove it.
    if (tool->name == "shower") to.x = Mathf::Clamp(to.x, minX, maxX);
    tool->transform()->SetPosition(to);

    Vector3 now = tool->transform()->position();
    if (now == lastPosition) {
        lastPosition = now;
        return;
    }
    const ToolRule* row = RuleOf(step);
    if (row && row->rule)
        (this->*row->rule)(tool);
    else
        lastPosition = now;
}

// ---------------------------------------------------------------- rules that act at once

void SpaScript::PimpleRule(GameObject* tool) {
    Collider2D* tip = ChildCollider(tool, 0);
    // The list size stands for no hit. The first overlapping pimple wins, so one is treated at a
    // time.
    std::size_t hit = pimples.size();
    for (std::size_t i = 0; i < pimples.size(); ++i)
        if (Overlap(ColliderOf(pimples[i].Get()), tip)) {
            hit = i;
            break;
        }
    if (hit == pimples.size()) return;

    // The hand lets go before Squeeze moves the tool, so drag and tween do not both set its
    // position. stop remains true from the pick, which keeps other picks out until Squeeze has
    // finished.
    hand.Drop();
    for (const ObjectRef& pimple : pimples) {
        SetAnimation(pimple.Get(), false);
        SetColor(pimple.Get(), Color::white());
        if (pimple) pimple->transform()->SetLocalScale({0.6f, 0.6f, 1});
    }
    Show(pimpleRemoverIndicator, false);
    // PickRemover activates the indicator again for the next pimple, but with its own renderer off
    // that sprite is drawn only until the first hit.
    if (pimpleRemoverIndicator)
        if (auto* own = pimpleRemoverIndicator->GetComponent<SpriteRenderer>()) own->SetEnabled(false);
    PlayOnce(placementSound);
    StartCoroutine(Squeeze(pimples[hit], ObjectRef(tool)));
}

Routine SpaScript::Squeeze(ObjectRef pimple, ObjectRef remover) {
    co_await Completed(MoveTo(remover.Get(), Flat(PositionOf(pimple.Get()))));
    // The shrinking takes half a second more than an ordinary move: with a gameSpeed of 0.5 it
    // lasts 1.
    const float shrink = GameManager::gameSpeed + 0.5f;
    co_await Completed(pimple ? Tweens::Scale(pimple->transform(), 0.f, shrink) : Timer(shrink));
    Burst(completePS, pimple.Get());
    PlayOnce(pimpleRemoveSound);
    Remove(pimples, pimple.Get());
    // After the last pimple stop is left true for PimplesDone. Otherwise the remover waits where
    // it is to be picked again.
    if (pimples.empty()) {
        StartCoroutine(PimplesDone());
        co_return;
    }
    SetAnimation(remover.Get(), true);
    stop = false;
}

void SpaScript::HairRule(GameObject* tool) {
    Collider2D* tip = ChildCollider(tool, 0);
    std::size_t hit = hairArea.size();
    for (std::size_t i = 0; i < hairArea.size(); ++i)
        if (Overlap(ColliderOf(hairArea[i].Get()), tip)) {
            hit = i;
            break;
        }
    if (hit == hairArea.size()) return;

    hand.Drop();
    ShowHints(eyeHairIndicator, false);
    // A copy is taken because Pluck erases the entry from hairArea while it still needs the hair.
    ObjectRef hair = hairArea[hit];
    const bool left = hair->CompareTag("leftHair");
    if (!left && !hair->CompareTag("rightHair"))
        Log::Warning("spa: hair " + hair->name +
                     " is tagged neither leftHair nor rightHair; plucking it from the right");
    if (left) tool->transform()->SetLocalScale({-1, 1, 1});
    SetLayer(hair.Get(), SortingLayer::DragLayer, false);
    PlayOnce(placementSound);
    StartCoroutine(Pluck(hair, ObjectRef(tool), left));
}

Routine SpaScript::Pluck(ObjectRef hair, ObjectRef tweezers, bool left) {
    // The tweezer stands to the right of a left hair and to the left of a right one. A left hair
    // at x -1 puts it at 0.6, a right hair at x 1 puts it at -0.6.
    const float side = left ? 1.6f : -1.6f;
    // The grip turns the tip by +-4 degrees as seen on screen; under the mirrored tweezer a local
    // turn shows the other way round, so the jaw closes on both sides.
    const float grip = left ? -4.f : 4.f;
    auto turn = [this, tweezers](float onScreen) -> Tween {
        Transform* tip = tweezers && tweezers->transform()->childCount() > 1
                             ? tweezers->transform()->GetChild(1)
                             : nullptr;
        if (!tip) return Timer(GameManager::gameSpeed);
        Vector3 ls = tweezers->transform()->lossyScale();
        // A negative product of the scales means the tweezer is mirrored. For a left hair the grip
        // of -4 then becomes a local turn of 4, the same local turn as for a right hair.
        return Tweens::LocalRotateZ(tip, ls.x * ls.y < 0 ? -onScreen : onScreen, GameManager::gameSpeed);
    };

    Vector3 h = hair->transform()->position();
    co_await Completed(MoveTo(tweezers.Get(), {h.x + side, h.y - 0.4f, 0}));
    co_await Completed(turn(grip));
    // The hair's place is read before it is attached, and the pull is measured from it: the
    // tweezer goes from 0.4 below the hair to 1 below, a pull of 0.6.
    Vector3 at = PositionOf(hair.Get());
    if (hair && tweezers) {
        // As a child of the tweezer the hair follows the pull. Its mask interaction is switched
        // off so that a sprite mask does not cut it once it leaves its place.
        hair->transform()->SetParent(tweezers->transform());
        if (auto* sr = hair->GetComponent<SpriteRenderer>())
            sr->maskInteraction = SpriteMaskInteraction::None;
    }
    PlayOnce(hairPluckSound);
    co_await Completed(MoveTo(tweezers.Get(), {at.x + side, at.y - 1, 0}));
    co_await Completed(turn(0));
    if (hair) {
        hair->SetActive(false);
        hair->transform()->SetParent(nullptr);
        HitBurst(hair->transform()->position());
    }
    // The index is looked up only now and used for both lists, because each hint is paired with
    // its hair by position.
    for (std::size_t i = 0; i < hairArea.size(); ++i)
        if (hairArea[i] == hair) {
            RemoveAt(hairArea, i);
            RemoveAt(eyeHairIndicator, i);
            break;
        }
    if (hairArea.empty()) {
        StartCoroutine(HairsDone());
        co_return;
    }
    SetAnimation(tweezers.Get(), true);
    stop = false;
}

void SpaScript::CreamRule(GameObject* tool) {
    Collider2D* tip = ChildCollider(tool, 1);
    // The rule has two phases. Without cream the targets are the pots, and a hit starts DipBrush;
    // once that has set applyCream, the target is the face.
    if (applyCream) {
        if (!face || !Overlap(ChildCollider(face.Get(), 0), tip)) return;
        Show(brushIndicator, false);
        if (a != 0 || !faceCream) return;
        auto* cream = faceCream->GetComponent<SpriteRenderer>();
        if (!cream) return;
        // Each counted frame adds 0.09, so a cream that starts at alpha 0 reaches 1 on the
        // twelfth: eleven give 0.99. The last step is cut to exactly 1 before the hand-over
        // starts.
        float alpha = cream->color.a + 0.09f;
        if (alpha >= 1) {
            cream->color.a = 1;
            StartCoroutine(CreamDone());
        } else {
            cream->color.a = alpha;
        }
        return;
    }

    std::size_t hit = tmpFaceCream.size();
    for (std::size_t i = 0; i < tmpFaceCream.size(); ++i)
        if (Overlap(ChildCollider(tmpFaceCream[i].Get(), 0), tip)) {
            hit = i;
            break;
        }
    if (hit == tmpFaceCream.size()) return;

    hand.Drop();
    ShowHints(bowlIndicator, false);
    GameObject* pot = tmpFaceCream[hit].Get();
    // A pot's first child, if it has one, marks the point to dip at; otherwise the pot's own
    // position serves.
    Vector3 P = pot->transform()->childCount() > 0 ? pot->transform()->GetChild(0)->position()
                                                   : pot->transform()->position();
    // Not awaited, so the brush tilts while DipBrush moves it to the pot. DipBrush turns it back
    // to 0 after lifting it.
    Tweens::RotateZ(tool->transform(), 98, GameManager::gameSpeed);
    StartCoroutine(DipBrush(ObjectRef(tool), P, int(hit)));
}

Routine SpaScript::DipBrush(ObjectRef b, Vector3 P, int cream) {
    const float d = GameManager::gameSpeed;
    co_await Completed(MoveTo(b.Get(), {P.x + 0.35f, P.y + 0.9f, 0}));
    SetLayer(b.Get(), SortingLayer::DefaultLayer, false);
    co_await Completed(MoveTo(b.Get(), {P.x + 0.5f, P.y + 1.5f, 0}));
    if (b && b->transform()->childCount() > 0)
        if (auto* tipDisplay = b->transform()->GetChild(0)->gameObject()->GetComponent<SpriteRenderer>()) {
            // The loaded tip is shown after the first lift, so the colour appears as the brush
            // comes out of the pot.
            tipDisplay->SetEnabled(true);
            if (cream < int(brushSprite.size()))
                tipDisplay->sprite = brushSprite[std::size_t(cream)];
            else
                Log::Warning("spa: no brush sprite for cream pot " + std::to_string(cream));
        }
    co_await Completed(MoveTo(b.Get(), {P.x + 0.5f, P.y + 2, 0}));
    co_await Completed(b ? Tweens::RotateZ(b->transform(), 0, d) : Timer(d));
    // From here on CreamRule works on the face. The hand was emptied at the pot, so the brush
    // waits above it for a second pick.
    applyCream = true;
    if (faceCream)
        if (auto* shown = faceCream->GetComponent<SpriteRenderer>()) {
            if (cream < int(faceCreamSprite.size()))
                shown->sprite = faceCreamSprite[std::size_t(cream)];
            else
                Log::Warning("spa: no face cream sprite for cream pot " + std::to_string(cream));
        }
    SetAnimation(b.Get(), true);
    stop = false;
}

void SpaScript::SliceRule(GameObject* slice) {
    Collider2D* own = ColliderOf(slice);
    std::size_t hit = cucumberArea.size();
    for (std::size_t i = 0; i < cucumberArea.size(); ++i)
        if (Overlap(ColliderOf(cucumberArea[i].Get()), own)) {
            hit = i;
            break;
        }
    if (hit == cucumberArea.size()) return;

    hand.Drop();
    for (const ObjectRef& area : cucumberArea) {
        SetAnimation(area.Get(), false);
        // Alpha 0 hides the areas again, since their animation served as the hint for where a
        // slice goes.
        SetColor(area.Get(), {1, 1, 1, 0});
    }
    PlayOnce(placementSound);
    ObjectRef area = cucumberArea[hit];
    StartCoroutine(PlaceSlice(ObjectRef(slice), area, Flat(PositionOf(area.Get()))));
}

Routine SpaScript::PlaceSlice(ObjectRef slice, ObjectRef area, Vector3 spot) {
    co_await Completed(Tweens::Jump(slice->transform(), spot, 0.7f, 1, GameManager::gameSpeed));
    SetLayer(slice.Get(), SortingLayer::DefaultLayer, false);
    HitBurst(spot);
    // The slice and its area both leave their lists, so no second slice can land on the same spot.
    Remove(tmpCucumber, slice.Get());
    Remove(cucumberArea, area.Get());
    SliceDone(&SpaScript::SlicesPlaced);
}

void SpaScript::StripRule(GameObject* tool) {
    if (!face || !Overlap(ColliderOf(tool), ChildCollider(face.Get(), 0))) return;
    hand.Drop();
    Show(perfumeIndicator, false);
    // Not awaited: the strip shrinks to 0.7 over one second while PutStripOn makes it jump to the
    // nose.
    Tweens::Scale(tool->transform(), 0.7f, 1);
    StartCoroutine(PutStripOn(ObjectRef(tool)));
}

Routine SpaScript::PutStripOn(ObjectRef strip) {
    co_await Completed(Tweens::Jump(strip->transform(), {0.15f, -0.39f, 0}, 0.7f, 1, GameManager::gameSpeed));
    Show(pattiObj, true);
    // Has to be set before the countdown starts, because DelayPattiTimer gives up when it finds
    // this false.
    pattiBool = true;
    StartCoroutine(DelayPattiTimer());
}

// ---------------------------------------------------------------- rules that act gradually

void SpaScript::LatherRule(GameObject* bar) {
    Collider2D* own = ColliderOf(bar);
    // Each patch the bar touches gains foam in the same frame, unlike the rinse, which works on
    // one patch at a time.
    for (std::size_t i = 0; i < dirt.size(); ++i) {
        if (!Overlap(ColliderOf(dirt[i].Get()), own)) continue;
        Show(soapIndicator, false);
        // The hint is hidden at the first touch, but foam is added only on counted frames. At 0.01
        // a step, foam that starts at alpha 0 needs about a hundred of them.
        if (a == 1) continue;
        if (i >= soapFoam.size()) {
            Log::Warning("spa: dirt patch " + std::to_string(i) + " has no foam; counting it as lathered");
            complete = true;
        } else if (StepAlpha(soapFoam[i].Get(), 0.01f)) {
            complete = true;
        }
        if (!complete) continue;
        // The flag is a member shared with RinseRule, so it is cleared at once, or the next patch
        // would count as done on its first touch.
        complete = false;
        HitBurst(PositionOf(dirt[i].Get()));
        RemoveAt(dirt, i);
        RemoveAt(soapFoam, i);
        if (dirt.empty()) {
            StartCoroutine(LatherDone());
            return;
        }
    }
}

void SpaScript::RinseRule(GameObject* tool) {
    Collider2D* water = ChildCollider(tool, 0);
    std::size_t hit = dirt.size();
    for (std::size_t i = 0; i < dirt.size(); ++i) {
        if (!Overlap(ColliderOf(dirt[i].Get()), water)) continue;
        Show(showerIndicator, false);
        // On a frame that does not count, the loop only hides the hint and hit keeps the value for
        // no hit.
        if (a == 0) {
            hit = i;
            break;
        }
    }
    if (hit == dirt.size()) return;

    GameObject* patch = dirt[hit].Get();
    // The dirt fades by 0.1 and the foam by 0.01 a step, so the dirt is gone after about ten
    // steps. The foam decides when the patch is finished.
    if (auto* sr = patch ? patch->GetComponent<SpriteRenderer>() : nullptr)
        sr->color.a = Mathf::Clamp01(sr->color.a - 0.1f);
    if (hit >= soapFoam.size()) {
        Log::Warning("spa: dirt patch " + std::to_string(hit) + " has no foam; counting it as rinsed");
        complete = true;
    } else if (StepAlpha(soapFoam[hit].Get(), -0.01f)) {
        complete = true;
    }
    if (!complete) return;
    complete = false;
    HitBurst(PositionOf(patch));
    if (Collider2D* c = ColliderOf(patch)) c->isTrigger = false;
    // All the dark circles go with the first finished patch; for later patches this changes
    // nothing.
    for (const ObjectRef& circle : darkCircle)
        Show(circle, false);
    RemoveAt(dirt, hit);
    RemoveAt(soapFoam, hit);
    if (dirt.empty()) StartCoroutine(RinseDone());
}

void SpaScript::WashRule(GameObject* tool) {
    if (!face || !Overlap(ChildCollider(face.Get(), 0), ChildCollider(tool, 0))) return;
    Show(showerIndicator, false);
    if (a != 0 || !faceCream) return;
    auto* cream = faceCream->GetComponent<SpriteRenderer>();
    if (!cream) return;
    // The reverse of the spreading in CreamRule, but with steps of 0.01 where that uses 0.09, so
    // washing takes about nine times as many counted frames.
    float alpha = cream->color.a - 0.01f;
    if (alpha <= 0) {
        cream->color.a = 0;
        StartCoroutine(WashDone());
    } else {
        cream->color.a = alpha;
    }
}

// ---------------------------------------------------------------- release

void SpaScript::OnTouchEnded() {
    GameObject* tool = hand.PutBack();
    // With no tool to put back, a rule may have dropped it and still be moving it. Returning here
    // leaves stop true, so nothing can be picked in the middle of that animation.
    if (!tool) return;
    SetAnimation(tool, true);
    // The hints are reset without asking which tool was held, so releasing any tool takes the same
    // path.
    for (const ObjectRef& area : cucumberArea) {
        SetAnimation(area.Get(), false);
        SetColor(area.Get(), {1, 1, 1, 0});
    }
    for (const ObjectRef& slice : tmpCucumber)
        SetAnimation(slice.Get(), true);
    ShowHints(eyeHairIndicator, false);
    ShowHints(bowlIndicator, false);
    Show(pimpleRemoverIndicator, false);
    Show(brushIndicator, false);
    Show(showerIndicator, false);
    Show(soapIndicator, false);
    StopParticles(showerPS);
    if (SoundManager::instance) SoundManager::instance->StopLoop();
    // The drag ended without finishing the step, so the same tool can be picked again. Progress is
    // not lost, because it is kept in the sprites' alpha and in the target lists.
    stop = false;
}

} // namespace game
