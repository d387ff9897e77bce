// The hand of the spa: picking, dragging and releasing tools, and every tool's target rule.
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/activity/ActivityParts.h"
#include "game/core/GameManager.h"
#include "game/core/PointerPhases.h"
#include "game/core/SoundManager.h"
#include "game/spa/SpaScript.h"

namespace game {

using namespace engine;
using namespace activity;

namespace {
void Upright(GameObject& tool) {
    tool.transform()->SetLocalScale({1, 1, 1});
    tool.transform()->SetEulerZ(0);
}

// Raises or lowers the alpha of every shown sprite display of `go` by `delta`, within 0..1, and
// tells whether any reached `limit` (1 going up, 0 going down). Only the alpha is written: the
// other channels keep what the scene gave them.
bool StepAlpha(GameObject* go, float delta) {
    bool reached = false;
    if (!go) return true;
    for (SpriteRenderer* sr : go->GetComponentsInChildren<SpriteRenderer>(false)) {
        float alpha = Mathf::Clamp01(sr->color.a + delta);
        sr->color.a = alpha;
        if (delta > 0 ? alpha >= 1 : alpha <= 0) reached = true;
    }
    return reached;
}

Vector3 PositionOf(GameObject* go) {
    return go ? go->transform()->position() : Vector3{};
}
} // namespace

// ---------------------------------------------------------------- frame dispatch

void SpaScript::Update() {
    if (GameManager::gamePaused) return;
    DispatchPointer(*this, bool(selectedItem));
    TurnMinuteHand();
}

// ---------------------------------------------------------------- picks

void SpaScript::Pick(GameObject* tool, bool allChildren, const std::function<void(GameObject&)>& extras) {
    stop = true;
    selectedItem = tool;
    SetAnimation(tool, false);
    if (extras) extras(*tool);
    SetLayer(tool, SortingLayer::DragLayer, allChildren);
    previousPosition = tool->transform()->position();
    Vector2 p = Input::mousePosition();
    offset = tool->transform()->position() - ScreenToWorld(p);
}

void SpaScript::OnTouchBegin() {
    Vector2 p = Input::mousePosition();
    location = Flat(ScreenToWorld(p));
    if (stop) return;

    if (pimpleRemover && Contains(pimpleRemover.Get(), location))
        Pick(pimpleRemover.Get(), false, [this](GameObject& tool) {
            tool.transform()->SetEulerZ(0);
            Click();
            for (const ObjectRef& pimple : pimples) {
                SetAnimation(pimple.Get(), true);
                SetColor(pimple.Get(), Color::white());
            }
            Show(pimpleRemoverIndicator, true);
        });
    if (tweezer && useTweezer && Contains(tweezer.Get(), location))
        Pick(tweezer.Get(), true, [this](GameObject& tool) {
            Upright(tool);
            Click();
            for (const ObjectRef& hint : eyeHairIndicator)
                Show(hint, true);
        });
    if (brush && useBrush && Contains(brush.Get(), location))
        Pick(brush.Get(), true, [this](GameObject& tool) {
            Upright(tool);
            Click();
            if (applyCream) {
                Show(brushIndicator, true);
            } else {
                for (const ObjectRef& hint : bowlIndicator)
                    Show(hint, true);
            }
        });
    if (!tmpCucumber.empty() && tapCucumber)
        for (const ObjectRef& slice : tmpCucumber)
            if (slice && Contains(slice.Get(), location)) {
                stop = true;
                if (removeCucumber)
                    RemoveSlice(slice.Get());
                else
                    PickSlice(slice.Get());
                break;
            }
    if (soapObject && useSoap && Contains(soapObject.Get(), location))
        Pick(soapObject.Get(), true, [this](GameObject& tool) {
            Upright(tool);
            Click();
            Show(soapIndicator, true);
        });
    if (shower && useShower && Contains(shower.Get(), location))
        Pick(shower.Get(), true, [this](GameObject& tool) {
            Upright(tool);
            if (SoundManager::instance) SoundManager::instance->PlayLoop(showerSound);
            Burst(showerPS);
            Show(showerIndicator, true);
        });
    if (patti && Contains(patti.Get(), location))
        Pick(patti.Get(), true, [this](GameObject& tool) {
            Log::Message("inside patti");
            Upright(tool);
            Click();
            Show(perfumeIndicator, true);
        });
}

void SpaScript::PickSlice(GameObject* slice) {
    selectedItem = slice;
    for (const ObjectRef& s : tmpCucumber) {
        SetAnimation(s.Get(), false);
        if (s) s->transform()->SetEulerZ(0);
    }
    Click();
    for (const ObjectRef& area : cucumberArea)
        SetAnimation(area.Get(), true);
    SetLayer(slice, SortingLayer::DragLayer, false);
    previousPosition = slice->transform()->position();
    Vector2 p = Input::mousePosition();
    offset = slice->transform()->position() - ScreenToWorld(p);
}

void SpaScript::RemoveSlice(GameObject* slice) {
    Click();
    for (const ObjectRef& s : tmpCucumber) {
        SetAnimation(s.Get(), false);
        SetColor(s.Get(), Color::white());
        if (s) s->transform()->SetLocalScale({0.6f, 0.6f, 1});
    }
    SetLayer(slice, SortingLayer::DragLayer, false);
    Ref<GameObject> gone(slice);
    Vector3 away{slice->transform()->position().x, -8, 0};
    Then(Tweens::Jump(slice->transform(), away, 0.7f, 1, GameManager::gameSpeed), [gone](SpaScript& s) {
        SetLayer(gone.Get(), SortingLayer::DefaultLayer, false);
        Remove(s.tmpCucumber, gone.Get());
        if (!s.tmpCucumber.empty()) {
            for (const ObjectRef& rest : s.tmpCucumber)
                SetAnimation(rest.Get(), true);
            s.stop = false;
        } else {
            s.SlicesRemoved();
        }
    });
}

// ---------------------------------------------------------------- drag

void SpaScript::OnTouchMoved() {
    GameObject* tool = selectedItem.Get();
    if (!tool) return;
    Vector2 p = Input::mousePosition();
    curScreenPoint = {p.x, p.y, 0};
    location = Flat(ScreenToWorld(p) + offset);

    Vector3 before = tool->transform()->position();
    if (a == 0) {
        cpos = before;
        a = 1;
    }
    if (!(cpos == before)) a = 0;

    Vector3 to = location;
    if (tool->name == "shower") to.x = Mathf::Clamp(to.x, minX, maxX);
    tool->transform()->SetPosition(to);

    Vector3 now = tool->transform()->position();
    if (now == lastPosition) {
        lastPosition = now;
        return;
    }
    RunRule(tool);
}

void SpaScript::RunRule(GameObject* tool) {
    const std::string& name = tool->name;
    if (name == "pimpleRemover")
        PimpleRule(tool);
    else if (name == "tweezer")
        HairRule(tool);
    else if (name == "brush")
        CreamRule(tool);
    else if (Lists(tmpCucumber, tool))
        SliceRule(tool);
    else if (name == "soap")
        LatherRule(tool);
    else if (name == "shower")
        washFace ? WashRule(tool) : RinseRule(tool);
    else if (name == "patti")
        StripRule(tool);
    else
        lastPosition = tool->transform()->position();
}

// ---------------------------------------------------------------- rules that act at once

void SpaScript::PimpleRule(GameObject* tool) {
    Collider2D* tip = ChildCollider(tool, 0);
    std::size_t hit = pimples.size();
    for (std::size_t i = 0; i < pimples.size(); ++i)
        if (Overlap(ColliderOf(pimples[i].Get()), tip)) {
            hit = i;
            break;
        }
    if (hit == pimples.size()) return;

    selectedItem.Reset();
    for (const ObjectRef& pimple : pimples) {
        SetAnimation(pimple.Get(), false);
        SetColor(pimple.Get(), Color::white());
        if (pimple) pimple->transform()->SetLocalScale({0.6f, 0.6f, 1});
    }
    Show(pimpleRemoverIndicator, false);
    if (pimpleRemoverIndicator)
        if (auto* own = pimpleRemoverIndicator->GetComponent<SpriteRenderer>()) own->SetEnabled(false);
    PlayOnce(placementSound);

    Ref<GameObject> pimple = pimples[hit];
    Ref<GameObject> remover(tool);
    Then(MoveTo(tool, Flat(PositionOf(pimple.Get()))), [pimple, remover](SpaScript& s) {
        float shrink = GameManager::gameSpeed + 0.5f;
        Tween t = pimple ? Tweens::Scale(pimple->transform(), 0.f, shrink) : s.Timer(shrink);
        s.Then(t, [pimple, remover](SpaScript& u) {
            Burst(u.completePS, pimple.Get());
            PlayOnce(u.pimpleRemoveSound);
            Remove(u.pimples, pimple.Get());
            if (!u.pimples.empty()) {
                SetAnimation(remover.Get(), true);
                u.stop = false;
            } else {
                u.PimplesDone();
            }
        });
    });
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

    selectedItem.Reset();
    for (const ObjectRef& hint : eyeHairIndicator)
        Show(hint, false);
    Ref<GameObject> hair = hairArea[hit];
    Ref<GameObject> tw(tool);
    const bool left = hair->CompareTag("leftHair");
    if (!left && !hair->CompareTag("rightHair"))
        Log::Warning("spa: hair " + hair->name +
                     " is tagged neither leftHair nor rightHair; plucking it from the right");
    if (left) tool->transform()->SetLocalScale({-1, 1, 1});
    const float side = left ? 1.6f : -1.6f;
    // The grip turns the tip by +-4 degrees as seen on screen; under the mirrored tweezer a local
    // turn shows the other way round, so the jaw closes on both sides.
    const float grip = left ? -4.f : 4.f;
    SetLayer(hair.Get(), SortingLayer::DragLayer, false);
    PlayOnce(placementSound);
    Vector3 h = hair->transform()->position();

    auto tipOf = [](const Ref<GameObject>& t) -> Transform* {
        return t && t->transform()->childCount() > 1 ? t->transform()->GetChild(1) : nullptr;
    };
    auto turn = [tipOf](SpaScript& s, const Ref<GameObject>& t, float onScreen) -> Tween {
        Transform* tip = tipOf(t);
        if (!tip) return s.Timer(GameManager::gameSpeed);
        Vector3 ls = t->transform()->lossyScale();
        float local = ls.x * ls.y < 0 ? -onScreen : onScreen;
        return Tweens::LocalRotateZ(tip, local, GameManager::gameSpeed);
    };

    Then(MoveTo(tool, {h.x + side, h.y - 0.4f, 0}), [=](SpaScript& s) {
        s.Then(turn(s, tw, grip), [=](SpaScript& s2) {
            Vector3 at = PositionOf(hair.Get());
            if (hair && tw) {
                hair->transform()->SetParent(tw->transform());
                if (auto* sr = hair->GetComponent<SpriteRenderer>())
                    sr->maskInteraction = SpriteMaskInteraction::None;
            }
            PlayOnce(s2.hairPluckSound);
            s2.Then(s2.MoveTo(tw.Get(), {at.x + side, at.y - 1, 0}), [=](SpaScript& s3) {
                s3.Then(turn(s3, tw, 0), [=](SpaScript& s4) {
                    if (hair) {
                        hair->SetActive(false);
                        hair->transform()->SetParent(nullptr);
                        s4.HitBurst(hair->transform()->position());
                    }
                    for (std::size_t i = 0; i < s4.hairArea.size(); ++i)
                        if (s4.hairArea[i] == hair) {
                            RemoveAt(s4.hairArea, i);
                            RemoveAt(s4.eyeHairIndicator, i);
                            break;
                        }
                    if (!s4.hairArea.empty()) {
                        SetAnimation(tw.Get(), true);
                        s4.stop = false;
                    } else {
                        s4.HairsDone();
                    }
                });
            });
        });
    });
}

void SpaScript::CreamRule(GameObject* tool) {
    Collider2D* tip = ChildCollider(tool, 1);
    if (applyCream) {
        if (!face || !Overlap(ChildCollider(face.Get(), 0), tip)) return;
        Show(brushIndicator, false);
        if (a != 0 || !faceCream) return;
        auto* cream = faceCream->GetComponent<SpriteRenderer>();
        if (!cream) return;
        float alpha = cream->color.a + 0.09f;
        if (alpha >= 1) {
            cream->color.a = 1;
            CreamDone();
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

    selectedItem.Reset();
    for (const ObjectRef& hint : bowlIndicator)
        Show(hint, false);
    GameObject* pot = tmpFaceCream[hit].Get();
    Vector3 P = pot->transform()->childCount() > 0 ? pot->transform()->GetChild(0)->position()
                                                   : pot->transform()->position();
    Ref<GameObject> b(tool);
    const int index = int(hit);
    const float d = GameManager::gameSpeed;
    Tweens::RotateZ(tool->transform(), 98, d);
    Then(MoveTo(tool, {P.x + 0.35f, P.y + 0.9f, 0}), [=](SpaScript& s) {
        SetLayer(b.Get(), SortingLayer::DefaultLayer, false);
        s.Then(s.MoveTo(b.Get(), {P.x + 0.5f, P.y + 1.5f, 0}), [=](SpaScript& s2) {
            if (b && b->transform()->childCount() > 0)
                if (auto* tipDisplay =
                        b->transform()->GetChild(0)->gameObject()->GetComponent<SpriteRenderer>()) {
                    tipDisplay->SetEnabled(true);
                    if (index < int(s2.brushSprite.size()))
                        tipDisplay->sprite = s2.brushSprite[std::size_t(index)];
                    else
                        Log::Warning("spa: no brush sprite for cream pot " + std::to_string(index));
                }
            s2.Then(s2.MoveTo(b.Get(), {P.x + 0.5f, P.y + 2, 0}), [=](SpaScript& s3) {
                Tween back = b ? Tweens::RotateZ(b->transform(), 0, d) : s3.Timer(d);
                s3.Then(back, [=](SpaScript& s4) {
                    s4.applyCream = true;
                    if (s4.faceCream)
                        if (auto* cream = s4.faceCream->GetComponent<SpriteRenderer>()) {
                            if (index < int(s4.faceCreamSprite.size()))
                                cream->sprite = s4.faceCreamSprite[std::size_t(index)];
                            else
                                Log::Warning("spa: no face cream sprite for cream pot " +
                                             std::to_string(index));
                        }
                    SetAnimation(b.Get(), true);
                    s4.stop = false;
                });
            });
        });
    });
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

    selectedItem.Reset();
    for (const ObjectRef& area : cucumberArea) {
        SetAnimation(area.Get(), false);
        SetColor(area.Get(), {1, 1, 1, 0});
    }
    PlayOnce(placementSound);
    Ref<GameObject> s(slice);
    Ref<GameObject> area = cucumberArea[hit];
    Vector3 spot = Flat(PositionOf(area.Get()));
    Then(Tweens::Jump(slice->transform(), spot, 0.7f, 1, GameManager::gameSpeed),
         [s, area, spot](SpaScript& spa) {
             SetLayer(s.Get(), SortingLayer::DefaultLayer, false);
             spa.HitBurst(spot);
             Remove(spa.tmpCucumber, s.Get());
             Remove(spa.cucumberArea, area.Get());
             if (!spa.tmpCucumber.empty()) {
                 for (const ObjectRef& rest : spa.tmpCucumber)
                     SetAnimation(rest.Get(), true);
                 spa.stop = false;
             } else {
                 spa.SlicesPlaced();
             }
         });
}

void SpaScript::StripRule(GameObject* tool) {
    if (!face || !Overlap(ColliderOf(tool), ChildCollider(face.Get(), 0))) return;
    selectedItem.Reset();
    Show(perfumeIndicator, false);
    Tweens::Scale(tool->transform(), 0.7f, 1);
    Then(Tweens::Jump(tool->transform(), {0.15f, -0.39f, 0}, 0.7f, 1, GameManager::gameSpeed),
         [](SpaScript& s) {
             Show(s.pattiObj, true);
             s.pattiBool = true;
             s.StartCoroutine(s.DelayPattiTimer());
         });
}

// ---------------------------------------------------------------- rules that act gradually

void SpaScript::LatherRule(GameObject* bar) {
    Collider2D* own = ColliderOf(bar);
    for (std::size_t i = 0; i < dirt.size(); ++i) {
        if (!Overlap(ColliderOf(dirt[i].Get()), own)) continue;
        Show(soapIndicator, false);
        if (a == 1) continue;
        if (i >= soapFoam.size()) {
            Log::Warning("spa: dirt patch " + std::to_string(i) + " has no foam; counting it as lathered");
            complete = true;
        } else if (StepAlpha(soapFoam[i].Get(), 0.01f)) {
            complete = true;
        }
        if (!complete) continue;
        complete = false;
        HitBurst(PositionOf(dirt[i].Get()));
        RemoveAt(dirt, i);
        RemoveAt(soapFoam, i);
        if (dirt.empty()) {
            LatherDone();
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
        if (a == 0) {
            hit = i;
            break;
        }
    }
    if (hit == dirt.size()) return;

    GameObject* patch = dirt[hit].Get();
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
    for (const ObjectRef& circle : darkCircle)
        Show(circle, false);
    RemoveAt(dirt, hit);
    RemoveAt(soapFoam, hit);
    if (dirt.empty()) RinseDone();
}

void SpaScript::WashRule(GameObject* tool) {
    if (!face || !Overlap(ChildCollider(face.Get(), 0), ChildCollider(tool, 0))) return;
    Show(showerIndicator, false);
    if (a != 0 || !faceCream) return;
    auto* cream = faceCream->GetComponent<SpriteRenderer>();
    if (!cream) return;
    float alpha = cream->color.a - 0.01f;
    if (alpha <= 0) {
        cream->color.a = 0;
        WashDone();
    } else {
        cream->color.a = alpha;
    }
}

// ---------------------------------------------------------------- release

void SpaScript::OnTouchEnded() {
    GameObject* tool = selectedItem.Get();
    if (!tool) return;
    tool->transform()->SetPosition(previousPosition);
    SetAnimation(tool, true);
    for (const ObjectRef& area : cucumberArea) {
        SetAnimation(area.Get(), false);
        SetColor(area.Get(), {1, 1, 1, 0});
    }
    for (const ObjectRef& slice : tmpCucumber)
        SetAnimation(slice.Get(), true);
    for (const ObjectRef& hint : eyeHairIndicator)
        Show(hint, false);
    for (const ObjectRef& hint : bowlIndicator)
        Show(hint, false);
    Show(pimpleRemoverIndicator, false);
    Show(brushIndicator, false);
    Show(showerIndicator, false);
    Show(soapIndicator, false);
    StopParticles(showerPS);
    SetLayer(tool, SortingLayer::DefaultLayer, true);
    if (SoundManager::instance) SoundManager::instance->StopLoop();
    selectedItem.Reset();
    stop = false;
}

} // namespace game
