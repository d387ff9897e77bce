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

Tween SpaScript::MoveToY(GameObject* go, float y, float duration) {
    float x = go ? go->transform()->position().x : 0;
    return MoveTo(go, {x, y, 0}, duration);
}

bool SpaScript::Lists(const ObjectList& list, const GameObject* go) {
    for (const ObjectRef& r : list)
        if (go && r.Get() == go) return true;
    return false;
}

void SpaScript::RemoveAt(ObjectList& list, std::size_t i) {
    if (i < list.size()) list.erase(list.begin() + std::ptrdiff_t(i));
}

void SpaScript::Remove(ObjectList& list, const GameObject* go) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].Get() == go) {
            RemoveAt(list, i);
            return;
        }
}

SpaScript::Snapshot SpaScript::State() const {
    Snapshot s;
    s.selectedItem = selectedItem.Get();
    s.soapObject = soapObject.Get();
    s.stop = stop;
    s.useTweezer = useTweezer;
    s.useSoap = useSoap;
    s.useShower = useShower;
    s.useBrush = useBrush;
    s.tapCucumber = tapCucumber;
    s.applyCream = applyCream;
    s.removeCucumber = removeCucumber;
    s.cucumberPut = cucumberPut;
    s.washFace = washFace;
    s.startTimer = startTimer;
    s.pattiBool = pattiBool;
    s.a = a;
    s.timeCount = timeCount;
    s.minute = minute;
    s.z1 = z1;
    s.previousPosition = previousPosition;
    s.offset = offset;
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
    stop = true;
    complete = startTimer = washFace = useShower = applyCream = useSoap = removeCucumber = tapCucumber =
        cucumberPut = false;
    z1 = minuteHand ? minuteHand->transform()->eulerZ() : 0;
    timeCount = 30;
    minute = maxMinute;
    if (EnableDisableItems::instance) EnableDisableItems::instance->DisableInteractiveItems();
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
    intro.Open(*this, popUp, 0.8f, "spa: the instruction pop-up is missing; starting without it", [this] {
        Then(MoveToY(pimpleRemover.Get(), -4.6f), [](SpaScript& t) {
            SetAnimation(t.pimpleRemover.Get(), true);
            if (t.pimpleRemover) t.pimpleRemoverPosition = t.pimpleRemover->transform()->position();
            t.stop = false;
        });
    });
}

void SpaScript::PopUpClose() {
    intro.Close();
}

// ---------------------------------------------------------------- hand-overs

void SpaScript::PimplesDone() {
    Ref<GameObject> remover = pimpleRemover;
    pimpleRemover.Reset();
    Then(MoveTo(remover.Get(), pimpleRemoverPosition), [remover](SpaScript& s) {
        s.StepBurst();
        SetLayer(remover.Get(), SortingLayer::DefaultLayer, false);
        s.Then(s.MoveToY(remover.Get(), -8), [](SpaScript& t) {
            t.Then(t.MoveToY(t.tweezer.Get(), -4.6f), [](SpaScript& u) {
                if (u.tweezer) u.tweezerPosition = u.tweezer->transform()->position();
                SetAnimation(u.tweezer.Get(), true);
                u.useTweezer = true;
                u.stop = false;
            });
        });
    });
}

void SpaScript::HairsDone() {
    useTweezer = false;
    Then(MoveTo(tweezer.Get(), tweezerPosition), [](SpaScript& s) {
        s.StepBurst();
        SetLayer(s.tweezer.Get(), SortingLayer::DefaultLayer, false);
        s.Then(s.MoveToY(s.tweezer.Get(), -8), [](SpaScript& t) {
            t.Then(t.MoveToY(t.soap.Get(), -5.66f), [](SpaScript& u) {
                if (u.soap && u.soap->transform()->childCount() > 0)
                    u.soapObject = u.soap->transform()->GetChild(0)->gameObject();
                SetAnimation(u.soapObject.Get(), true);
                u.useSoap = true;
                u.stop = false;
            });
        });
    });
}

void SpaScript::LatherDone() {
    useSoap = false;
    selectedItem.Reset();
    Ref<GameObject> bar = soapObject;
    Then(MoveTo(bar.Get(), previousPosition), [bar](SpaScript& s) {
        if (bar && s.soap) bar->transform()->SetParent(s.soap->transform());
        s.StepBurst();
        SetLayer(bar.Get(), SortingLayer::DefaultLayer, false);
        float x = bar ? bar->transform()->position().x : 0;
        s.Then(s.MoveTo(s.soap.Get(), {x, -8, 0}), [](SpaScript& t) {
            t.soap.Reset();
            t.Then(t.MoveToY(t.shower.Get(), -3.8f), [](SpaScript& u) {
                for (const ObjectRef& d : u.tmpDirt)
                    u.dirt.push_back(d);
                for (const ObjectRef& f : u.tmpFoam)
                    u.soapFoam.push_back(f);
                SetAnimation(u.shower.Get(), true);
                u.useShower = true;
                u.stop = false;
            });
        });
    });
}

void SpaScript::RinseDone() {
    selectedItem.Reset();
    if (SoundManager::instance) SoundManager::instance->StopLoop();
    StopParticles(showerPS);
    useShower = false;
    Then(MoveToY(shower.Get(), -8.81f), [](SpaScript& s) {
        s.StepBurst();
        SetLayer(s.shower.Get(), SortingLayer::DefaultLayer, false);
        s.Then(s.MoveToY(s.shower.Get(), -8.81f), [](SpaScript& t) {
            t.Then(t.MoveToY(t.faceCreamButton.Get(), -4.09f), [](SpaScript& u) {
                if (u.faceCreamButton)
                    for (Transform* child : u.faceCreamButton->transform()->Children())
                        if (child->gameObject()->CompareTag("cream"))
                            u.tmpFaceCream.push_back(child->gameObject());
                if (u.brush) u.brushPosition = u.brush->transform()->position();
                SetAnimation(u.brush.Get(), true);
                u.useBrush = true;
                u.stop = false;
            });
        });
    });
}

void SpaScript::CreamDone() {
    useBrush = applyCream = false;
    StepBurst();
    selectedItem.Reset();
    Then(MoveTo(brush.Get(), brushPosition), [](SpaScript& s) {
        s.Then(s.MoveToY(s.faceCreamButton.Get(), -8), [](SpaScript& t) {
            t.faceCreamButton.Reset();
            t.Then(t.MoveToY(t.cucumber.Get(), -5.6f), [](SpaScript& u) {
                if (u.cucumber)
                    for (Transform* child : u.cucumber->transform()->Children()) {
                        u.tmpCucumber.push_back(child->gameObject());
                        u.backUpCucumber.push_back(child->gameObject());
                        SetAnimation(child->gameObject(), true);
                    }
                for (const ObjectRef& slice : u.tmpCucumber)
                    if (slice) slice->transform()->SetParent(nullptr);
                u.tapCucumber = true;
                u.stop = false;
            });
        });
    });
}

void SpaScript::SlicesPlaced() {
    Then(MoveToY(cucumber.Get(), -8), [](SpaScript& s) {
        s.tapCucumber = false;
        s.cucumberPut = true;
        for (const ObjectRef& slice : s.backUpCucumber)
            s.tmpCucumber.push_back(slice);
        s.Invoke("NextItem", 1);
    });
}

void SpaScript::SlicesRemoved() {
    tapCucumber = removeCucumber = false;
    StepBurst();
    Then(MoveToY(shower.Get(), -3), [](SpaScript& s) {
        SetAnimation(s.shower.Get(), true);
        s.washFace = true;
        s.useShower = true;
        s.stop = false;
    });
}

void SpaScript::WashDone() {
    StepBurst();
    StopParticles(showerPS);
    if (SoundManager::instance) SoundManager::instance->StopLoop();
    useShower = false;
    selectedItem.Reset();
    Then(MoveTo(shower.Get(), previousPosition), [](SpaScript& s) {
        SetLayer(s.shower.Get(), SortingLayer::DefaultLayer, false);
        s.Then(s.MoveToY(s.shower.Get(), -8.81f), [](SpaScript& t) {
            t.TaskComplete();
            t.StartCoroutine(t.FinishScene());
        });
    });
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
        SetAnimation(nextButton.Get(), false);
        nextButton->transform()->SetLocalScale({1, 1, 1});
        if (auto* button = nextButton->GetComponent<Selectable>()) button->interactable = false;
    }
    Ref<GameObject> button = nextButton;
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
