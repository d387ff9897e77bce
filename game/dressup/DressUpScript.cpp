#include "game/dressup/DressUpScript.h"
#include "game/activity/ActivityParts.h"
#include "game/activity/WhileAlive.h"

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
using activity::WhileAlive;
using dressup::Freeze;
using dressup::SetLive;

namespace {
GameObject* Child(const GameObject* parent, int index) {
    if (!parent) throw EngineException("a list object of the dress-up is missing");
    return parent->transform()->GetChild(index)->gameObject();
}

template <class T> T* Need(GameObject* go, const char* what) {
    T* c = go ? go->GetComponent<T>() : nullptr;
    if (!c) throw EngineException(std::string("the dress-up's ") + what + " is missing");
    return c;
}

std::vector<bool>::reference Flag(std::vector<bool>& list, int index, const char* what) {
    if (index < 0 || index >= int(list.size()))
        throw EngineException("index " + std::to_string(index) + " outside " + what + " of size " +
                              std::to_string(list.size()));
    return list[std::size_t(index)];
}

} // namespace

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
    firstTime = false;
    if (EnableDisableItems::instance) EnableDisableItems::instance->DisableInteractiveItems();
    CustomizeGirl();
    PopUpOpen();
}

void DressUpScript::CustomizeGirl() {
    At(defaultDressObject, 0, "defaultDressObject")->SetActive(true);
    At(defaultHairObject, 0, "defaultHairObject")->SetActive(true);
    At(defaultShoesObject, 0, "defaultShoesObject")->SetActive(true);
}

void DressUpScript::PopUpOpen() {
    popUp->SetActive(true);
    Child(popUp.Get(), 0)->SetActive(true);
    activity::PlayOnce(popSound);
    popUpShown = true;
    Tweens::Scale(Child(popUp.Get(), 1)->transform(), 1.f, GameManager::gameSpeed)
        .OnComplete(WhileAlive(this, [](DressUpScript& s) { s.StartCoroutine(s.FreezeUnderPopUp()); }));
}

Routine DressUpScript::FreezeUnderPopUp() {
    // The fader runs on game time: freezing before the scene has faded in would leave the
    // pop-up dimmed for as long as it is up.
    co_await WaitUntil([] {
        ScreenFader* fader = ScreenFader::instance.Get();
        return !fader || fader->alpha() <= 0 || fader->direction() > 0;
    });
    if (popUpShown) Time::SetTimeScale(0);
}

void DressUpScript::PopUpClose() {
    popUpShown = false;
    Time::SetTimeScale(1);
    Tweens::Scale(Child(popUp.Get(), 1)->transform(), 0.f, GameManager::gameSpeed)
        .OnComplete(WhileAlive(this, [](DressUpScript& s) {
            Child(s.popUp.Get(), 0)->SetActive(false);
            s.popUp->SetActive(false);
            if (EnableDisableItems::instance) EnableDisableItems::instance->EnableInteractiveItems();
            float dx = 0;
            if (InScene(kDressUpScene))
                dx = kCategorySlide;
            else if (InScene(kMakeoverScene))
                dx = -kCategorySlide;
            else
                return;
            Transform* list = s.selectionScrollObject->transform();
            Tweens::LocalMoveX(list, list->localPosition().x + dx, GameManager::gameSpeed)
                .OnComplete(
                    WhileAlive(&s, [](DressUpScript& t) { t.StartCoroutine(t.StartNewScrolling()); }));
        }));
}

Routine DressUpScript::StartNewScrolling() {
    Scrollbar* bar = Need<Scrollbar>(Child(CategoryScrollView(), 2), "category scroll bar");
    for (;;) {
        co_await Wait(0.01f);
        bar->SetValue(bar->value() - 0.1f);
        if (bar->value() > 0) continue;
        bar->SetValue(1);
        Need<ScrollRect>(CategoryScrollView(), "category scroll view")->vertical = true;
        Child(selectionScrollObject.Get(), 1)->SetActive(true);
        Child(selectionScrollObject.Get(), 2)->SetActive(true);
        bar->interactable = true;
        for (Transform* button : CategoryButtons()->transform()->Children()) {
            if (leavingTo < 0) SetLive(button->gameObject());
            content.push_back(button->gameObject());
            contentScrolled.push_back(false);
            allContentSelected.push_back(false);
            itemSelected.push_back(false);
            previousIndex.push_back(0);
        }
        co_return;
    }
}

void DressUpScript::ContentPressed(int index) {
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
    MoveCamera(8, {0.8f, 0.8f, -10}, WhileAlive(this, [index](DressUpScript& s) { s.SwitchPanel(index); }));
}

void DressUpScript::SwitchPanel(int index) {
    GameObject* previous = Panel(currentIndex);
    GameObject* next = Panel(index);
    auto zoom = WhileAlive(this, [index](DressUpScript& s) { s.ZoomToCategory(index); });
    openedFromBackground = firstTime && bgPressed;
    if (!firstTime || bgPressed) {
        bgPressed = false;
        previous->SetActive(false);
        next->SetActive(true);
        firstTime = true;
        SlideItemList(kItemSlide, zoom);
        return;
    }
    Ref<GameObject> prev(previous), nxt(next);
    SlideItemList(-kItemSlide, WhileAlive(this, [prev, nxt, zoom](DressUpScript& s) {
        if (prev) prev->SetActive(false);
        if (nxt) nxt->SetActive(true);
        s.SlideItemList(kItemSlide, zoom);
    }));
}

void DressUpScript::ZoomToCategory(int index) {
    activity::PlayOnce(zoomSound);
    const Vector3 focus = At(cameraPosition, index, "cameraPosition")->transform()->position();
    MoveCamera(At(orthoSize, index, "orthoSize"), {focus.x, focus.y, -10},
               WhileAlive(this, [index](DressUpScript& s) { s.ActivatePanel(index); }));
}

void DressUpScript::ActivatePanel(int index) {
    if (leavingTo >= 0) {
        currentIndex = index; // the lists stay frozen: the visit is on its way out
        return;
    }
    GameObject* panel = Panel(index);
    if (!Flag(contentScrolled, index, "contentScrolled")) {
        Flag(contentScrolled, index, "contentScrolled") = true;
        currentIndex = index;
        if (panel->CompareTag("dress"))
            StartCoroutine(StartScrolling());
        else
            ActivateButtons();
        return;
    }
    OtherCategoriesLive(index, true);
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
            if (openedFromBackground) dressup::SetPressable(item, true);
        } else {
            ApplyLockRule(item);
        }
    }
    currentIndex = index;
    ShowItemArrows(true);
    MarkOpenCategory();
    ReleaseTick();
    Check();
}

Routine DressUpScript::StartScrolling() {
    Scrollbar* bar = Need<Scrollbar>(Child(ItemScrollView(), 1), "item scroll bar");
    for (;;) {
        co_await Wait(0.01f);
        bar->SetValue(bar->value() + 0.01f);
        if (bar->value() < 1) continue;
        bar->SetValue(0);
        Need<ScrollRect>(ItemScrollView(), "item scroll view")->horizontal = true;
        ShowItemArrows(true);
        ActivateButtons();
        co_return;
    }
}

void DressUpScript::ActivateButtons() {
    if (leavingTo >= 0) return;
    GameObject* panel = Panel(currentIndex);
    const bool backgroundPanel = panel->name == "BackgroundContent";
    const int count = panel->transform()->childCount();
    for (int i = 0; i < count; ++i) {
        GameObject* item = Child(panel, i);
        if (backgroundPanel && i == 0) {
            Freeze(item);
            dressup::SetPressable(item, true);
        } else {
            ApplyLockRule(item);
        }
    }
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

void DressUpScript::ReleaseTick() {
    // Only a tick that has grown in comes back; the growth itself makes it live at its end.
    if (!tickButton || !tickShown || leavingTo >= 0 || Tweens::IsTweening(tickButton->transform())) return;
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
    auto entry = Flag(allContentSelected, currentIndex, "allContentSelected");
    if (entry) return;
    entry = true;
    contentCount = 0;
    for (bool visited : allContentSelected) {
        if (!visited) continue;
        ++contentCount;
        Log::Message(std::to_string(contentCount) + " content number ");
        if (contentCount == 4) {
            ShowTick();
            break;
        }
    }
}

void DressUpScript::ShowTick() {
    // Hidden until now, so a glance (or a script) can tell whether the dressing is done.
    if (!tickShown) tickButton->transform()->SetLocalScale({0, 0, 1});
    tickButton->SetActive(true);
    tickShown = true;
    Ref<GameObject> tick = tickButton;
    Tweens::Scale(tickButton->transform(), 0.7f, GameManager::gameSpeed)
        .OnComplete(WhileAlive(this, [tick](DressUpScript& s) {
            if (tick && s.leavingTo < 0) SetLive(tick.Get());
        }));
}

GameObject* DressUpScript::CategoryScrollView() const {
    return Child(selectionScrollObject.Get(), 0);
}
GameObject* DressUpScript::ItemScrollView() const {
    return Child(dressUpScrollObject.Get(), 0);
}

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

void DressUpScript::SlideItemList(float dy, std::function<void()> done) {
    Transform* list = dressUpScrollObject->transform();
    Tween t = Tweens::LocalMoveY(list, list->localPosition().y + dy, GameManager::gameSpeed);
    if (done) t.OnComplete(std::move(done));
}

void DressUpScript::MoveCamera(float size, Vector3 position, std::function<void()> done) {
    Camera* camera = Camera::main();
    if (!camera) throw EngineException("the dress-up has no main camera");
    Tweens::OrthoSize(camera, size, GameManager::gameSpeed);
    Tween t = Tweens::CameraMove(camera, position, GameManager::gameSpeed);
    if (done) t.OnComplete(std::move(done));
}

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
