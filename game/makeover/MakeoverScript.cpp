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
constexpr float kBrushAwayX = 15;
constexpr float kBlushTrayY = -5.7f;
constexpr float kMakeTrayY = -5.42f;
constexpr float kLipTrayY = -5.4f;
constexpr float kTrayAwayY = -8;
constexpr float kPanelRise = 218;

bool IsWhite(const Color& c) {
    return c.r == 1 && c.g == 1 && c.b == 1 && c.a == 1;
}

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
    if (!go) return nullptr;
    if (index < 0 || index >= go->transform()->childCount()) {
        Log::Warning(std::string("makeover: ") + what + " has no child " + std::to_string(index));
        return nullptr;
    }
    return go->transform()->GetChild(index)->gameObject();
}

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

void MakeoverScript::SetSprite(GameObject* go, const SpritePtr& sprite) {
    if (!go) return;
    if (auto* sr = go->GetComponent<SpriteRenderer>()) sr->sprite = sprite;
}

GameObject* MakeoverScript::PickerButton(GameObject* picker, int index) {
    GameObject* row = ChildOf(ChildOf(ChildOf(picker, 0, "picker"), 0, "picker view"), 0, "picker viewport");
    return ChildOf(row, index, "picker content");
}

MyMasking* MakeoverScript::CanvasOf(GameObject* go) {
    return go ? go->GetComponent<MyMasking>() : nullptr;
}

float MakeoverScript::ValueOf(GameObject* go) {
    MaskingHandler* h = go ? go->GetComponent<MaskingHandler>() : nullptr;
    return h ? h->value : 0;
}

void MakeoverScript::SetValue(GameObject* go, float value) {
    if (MaskingHandler* h = go ? go->GetComponent<MaskingHandler>() : nullptr) h->value = value;
}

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

void MakeoverScript::ResetCanvas(GameObject* go) {
    SetValue(go, 0);
    ClearCanvas(go);
}

Image* MakeoverScript::StarImage(int index) const {
    GameObject* s = Entry(star, index, "star");
    return s ? s->GetComponent<Image>() : nullptr;
}

void MakeoverScript::StarStep(bool applied) {
    if (applied) return;
    Image* img = StarImage(selectedIndex);
    if (!img) {
        Check();
        return;
    }
    PlayOnce(starSound);
    Burst(taskCompletePS, nullptr);
    // Any star may be the last one to light, a painted one as well as a chosen one.
    Then(Tweens::ColorTo(img, Color::white(), GameManager::gameSpeed), [](MakeoverScript& s) { s.Check(); });
}

void MakeoverScript::DimStar(GameObject* picker) {
    // The star of the item the picker comes with: a shape pressed as its picker slides away
    // must not dim the star of the item coming in, which might never light again.
    int index = selectedIndex;
    for (std::size_t i = 0; picker && i < itemPickers.size(); ++i)
        if (itemPickers[i].Get() == picker) index = int(i);
    Image* img = StarImage(index);
    if (!img) return;
    Tweens::Kill(img);
    // A star whose work was undone looks as it did before it was earned.
    const std::size_t i = std::size_t(index);
    img->color = i < starUnlit.size() && !IsWhite(starUnlit[i]) ? starUnlit[i] : Color{0.8f, 0.8f, 0.8f, 1};
}

void MakeoverScript::LightStarWithCheck() {
    Image* img = StarImage(selectedIndex);
    if (!img) {
        Check();
        return;
    }
    PlayOnce(starSound);
    Then(Tweens::ColorTo(img, Color::white(), GameManager::gameSpeed), [](MakeoverScript& s) { s.Check(); });
}

Tween MakeoverScript::Then(Tween tween, std::function<void(MakeoverScript&)> next) {
    return activity::Then(this, tween, std::move(next));
}

Tween MakeoverScript::Timer(float duration) {
    return activity::Timer(this, duration);
}

MakeoverScript::Snapshot MakeoverScript::State() const {
    Snapshot s;
    s.selectedItem = selectedItem.Get();
    s.lipObject = lipObject.Get();
    s.defaultHair = defaultHair.Get();
    s.firstTime = firstTime;
    s.stop = stop;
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
    firstTime = applyBlush = eyebrowShapeSelected = true;
    eyelashShapeSelected = eyelineShapeSelected = applyMake = lensSelected = hairSelected = false;
    eyelineApplied = makeApplied = lipstickApplied = eyelashApplied = eyebrowApplied = false;
    previousBlush = 0;
    blushApplied = false;
    selectedIndex = previousIndex = previousLipStick = previousEyeBrow = 0;
    starUnlit.clear();
    for (std::size_t i = 0; i < star.size(); ++i) {
        Image* img = StarImage(int(i));
        starUnlit.push_back(img ? img->color : Color{0.8f, 0.8f, 0.8f, 1});
    }
    // A lash shape is on from the start, as a brow shape is, so the mascara's first stroke paints.
    eyelashShapeSelected = true;
    SwitchOn(ChildOf(eyelashObject.Get(), gridPreviousIndex[3], "eyelash area"));
    SetInteractable(PickerButton(eyeLashShapeObject.Get(), gridPreviousIndex[3]), false);
    // The brows of the first shape are on her face from the start, so a spoolie picked before
    // any shape press brushes those (the list would otherwise be empty until then).
    if (eyeBrowShapeList.empty())
        if (GameObject* shape = Entry(eyeBrowObject, gridPreviousIndex[1], "brow shape")) {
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
    for (const SpritePtr& s : lipColor1Sprite)
        lipSprite.push_back(s);
    lipObject = Entry(lipObjects, 0, "lip area");
    Show(Entry(defaultHairObject, 0, "default hair"), false);
    GameObject* hair = Entry(defaultHairObject, g, "default hair for girl");
    Show(hair, true);
    defaultHair = hair;
    SetSprite(dress.Get(), SpriteAt(dressSprite, g, "dress for girl"));
    SpritePtr eyes = SpriteAt(DefaultLensSprite, g, "eyes for girl");
    SetSprite(leftEye.Get(), eyes);
    SetSprite(rightEye.Get(), eyes);
}

void MakeoverScript::PopUpOpen() {
    intro.Open(*this, popUp, 1.f, "makeover: the intro pop-up is missing; starting without it", [this] {
        Show(selectionScrollObject.Get(), true);
        Show(starBar.Get(), true);
        if (starBar) {
            Transform* t = starBar->transform();
            Vector3 p = t->localPosition();
            Tweens::LocalMove(t, {p.x - 250, p.y, 0}, GameManager::gameSpeed);
        }
        if (!selectionScrollObject) return;
        Transform* menu = selectionScrollObject->transform();
        Vector3 p = menu->localPosition();
        Then(Tweens::LocalMove(menu, {p.x + 250, p.y, 0}, GameManager::gameSpeed), [](MakeoverScript& t) {
            GameObject* items = PickerButton(t.selectionScrollObject.Get(), 0);
            if (items) {
                for (Transform* child : items->transform()->parent()->Children()) {
                    SetInteractable(child->gameObject(), true);
                    t.content.push_back(child->gameObject());
                }
            }
            for (const ObjectRef& c : t.content) {
                SetInteractable(c.Get(), true);
                SetAnimation(c.Get(), true);
            }
            t.StartCoroutine(t.StartScrolling());
        });
    });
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
    stop = true;
    DeactivateButton();
    objectsToDrag.clear();
    selectedIndex = index;
    if (firstTime) {
        firstTime = false;
        BringItem();
    } else {
        UpdateItem();
    }
}

void MakeoverScript::DeactivateButton() {
    for (const ObjectRef& c : content) {
        SetInteractable(c.Get(), false);
        SetAnimation(c.Get(), false);
    }
}

void MakeoverScript::ActivateButton() {
    for (std::size_t i = 0; i < content.size(); ++i) {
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
    if (!anim || anim->enabled() == on) return;
    anim->SetEnabled(on);
    if (!on) anim->Rebind();
}

GameObject* MakeoverScript::PickerOf(int item) const {
    return item >= 0 && item < int(itemPickers.size()) ? itemPickers[std::size_t(item)].Get() : nullptr;
}

void MakeoverScript::ShowPicker(GameObject* picker, bool shown) {
    if (!picker) return;
    // It slides in from beyond the right edge and back out: a picker that changed size would
    // be drawn anew every frame of the way.
    Transform* t = picker->transform();
    Tweens::Kill(t);
    HintPicker(picker, false);
    Vector3 p = t->localPosition();
    if (shown) {
        picker->SetActive(true);
        t->SetLocalPosition({pickerRestX + pickerSlide, p.y, p.z});
        Tweens::LocalMoveX(t, pickerRestX, GameManager::gameSpeed);
    } else {
        Ref<GameObject> g(picker);
        Tweens::LocalMoveX(t, pickerRestX + pickerSlide, GameManager::gameSpeed * 0.6f).OnComplete([g] {
            if (g) g->SetActive(false);
        });
    }
}

void MakeoverScript::ItemArrived(bool draggable) {
    (void)draggable;
    previousIndex = selectedIndex;
    stop = false;
    ActivateButton();
}

void MakeoverScript::BringItem() {
    GameObject* item = Entry(itemObjects, selectedIndex, "item");
    const float t = GameManager::gameSpeed;
    ShowPicker(PickerOf(selectedIndex), true);
    auto moveY = [t](GameObject* go, float y) -> Tween {
        if (!go) return {};
        Vector3 p = go->transform()->position();
        return Tweens::Move(go->transform(), {p.x, y, 0}, t);
    };
    auto whenDone = [this, t](Tween tween, std::function<void(MakeoverScript&)> next) {
        Then(tween ? tween : Timer(t), std::move(next));
    };
    switch (selectedIndex) {
    case 0: {
        Show(blushBrush.Get(), true);
        Show(item, true);
        if (blushBrush) {
            Vector3 p = blushBrush->transform()->position();
            Tweens::Move(blushBrush->transform(), {kBrushRestX, p.y, 0}, t);
        }
        whenDone(moveY(item, kBlushTrayY), [](MakeoverScript& s) {
            SetAnimation(s.blushBrush.Get(), true);
            if (s.blushBrush) s.objectsToDrag.push_back(s.blushBrush);
            s.ItemArrived(true);
        });
        break;
    }
    case 1:
        Show(item, true);
        whenDone(moveY(item, kMakeTrayY), [](MakeoverScript& s) {
            SetAnimation(s.makeBrush.Get(), true);
            if (s.makeBrush) s.objectsToDrag.push_back(s.makeBrush);
            s.ItemArrived(true);
        });
        break;
    case 2: {
        Show(item, true);
        Tween rise;
        if (item) {
            Vector3 p = item->transform()->localPosition();
            rise = Tweens::LocalMoveY(item->transform(), p.y + kPanelRise, t);
        }
        whenDone(rise, [](MakeoverScript& s) {
            if (GameObject* panel = Entry(s.itemObjects, 2, "item")) {
                int i = 0;
                for (Transform* child : panel->transform()->Children()) {
                    if (!(s.lensSelected && i == s.gridPreviousIndex[2]))
                        SetInteractable(child->gameObject(), true);
                    ++i;
                }
            }
            s.ItemArrived(false);
        });
        break;
    }
    case 3:
        Show(item, true);
        whenDone(moveY(item, kLipTrayY), [](MakeoverScript& s) {
            if (GameObject* tray = Entry(s.itemObjects, 3, "item"))
                for (Transform* child : tray->transform()->Children())
                    if (child->gameObject()->CompareTag("lipstickItem")) {
                        SetAnimation(child->gameObject(), true);
                        s.objectsToDrag.push_back(child->gameObject());
                    }
            s.ItemArrived(true);
        });
        break;
    default: {
        const int extra = selectedIndex - 4;
        if (extra < 0 || extra >= int(extraItems.size())) {
            Log::Warning("makeover: item " + std::to_string(selectedIndex) + " has no transition");
            ItemArrived(false);
            break;
        }
        const ExtraItem& e = extraItems[std::size_t(extra)];
        Show(item, true);
        Tween in;
        if (e.panel && item) {
            Vector3 p = item->transform()->localPosition();
            in = Tweens::LocalMoveY(item->transform(), p.y + kPanelRise, t);
        } else {
            in = moveY(item, e.restY);
        }
        const std::string tag = e.tag;
        const bool panel = e.panel;
        whenDone(in, [tag, panel](MakeoverScript& s) {
            GameObject* tray = Entry(s.itemObjects, s.selectedIndex, "item");
            if (tray && panel) {
                if (GameObject* first = PickerButton(tray, 0)) {
                    int i = 0;
                    for (Transform* b : first->transform()->parent()->Children()) {
                        if (!(s.hairSelected && i == s.gridPreviousIndex[4]))
                            SetInteractable(b->gameObject(), true);
                        ++i;
                    }
                }
            } else if (tray) {
                for (Transform* child : tray->transform()->Children())
                    if (child->gameObject()->CompareTag(tag)) {
                        SetAnimation(child->gameObject(), true);
                        s.objectsToDrag.push_back(child->gameObject());
                    }
            }
            s.ItemArrived(!panel);
        });
        break;
    }
    }
}

void MakeoverScript::UpdateItem() {
    GameObject* item = Entry(itemObjects, previousIndex, "item");
    const float t = GameManager::gameSpeed;
    ShowPicker(PickerOf(previousIndex), false);
    // A hint shown by a shape press goes with the item whose tool would have followed it.
    HideFaceHints();
    auto moveY = [t](GameObject* go, float y) -> Tween {
        if (!go) return {};
        Vector3 p = go->transform()->position();
        return Tweens::Move(go->transform(), {p.x, y, 0}, t);
    };
    auto hideThenBring = [this, t](Tween tween, bool withBrush) {
        Then(tween ? tween : Timer(t), [withBrush](MakeoverScript& s) {
            if (withBrush) Show(s.blushBrush.Get(), false);
            Show(Entry(s.itemObjects, s.previousIndex, "item"), false);
            s.BringItem();
        });
    };
    auto rest = [](GameObject* tool) {
        SetAnimation(tool, false);
        if (tool) tool->transform()->SetEulerZ(0);
    };
    switch (previousIndex) {
    case 0:
        rest(blushBrush.Get());
        if (blushBrush) {
            Vector3 p = blushBrush->transform()->position();
            Tweens::Move(blushBrush->transform(), {kBrushAwayX, p.y, 0}, t);
        }
        hideThenBring(moveY(item, kTrayAwayY), true);
        break;
    case 1:
        rest(makeBrush.Get());
        hideThenBring(moveY(item, kTrayAwayY), false);
        break;
    case 2: {
        Tween down;
        if (item) {
            for (Transform* child : item->transform()->Children())
                SetInteractable(child->gameObject(), false);
            Vector3 p = item->transform()->localPosition();
            down = Tweens::LocalMoveY(item->transform(), p.y - kPanelRise, t);
        }
        hideThenBring(down, false);
        break;
    }
    case 3:
        if (item)
            for (Transform* child : item->transform()->Children())
                if (child->gameObject()->CompareTag("lipstickItem")) rest(child->gameObject());
        // It slides down out of sight as the other trays do, rather than vanishing in place.
        hideThenBring(moveY(item, kTrayAwayY), false);
        break;
    default: {
        const int extra = previousIndex - 4;
        if (extra < 0 || extra >= int(extraItems.size())) {
            BringItem();
            break;
        }
        const ExtraItem& e = extraItems[std::size_t(extra)];
        Tween out;
        if (e.panel && item) {
            if (GameObject* first = PickerButton(item, 0))
                for (Transform* b : first->transform()->parent()->Children())
                    SetInteractable(b->gameObject(), false);
            Vector3 p = item->transform()->localPosition();
            out = Tweens::LocalMoveY(item->transform(), p.y - kPanelRise, t);
        } else if (item) {
            for (Transform* child : item->transform()->Children())
                if (child->gameObject()->CompareTag(e.tag)) rest(child->gameObject());
            out = moveY(item, kTrayAwayY);
        }
        hideThenBring(out, false);
        break;
    }
    }
}

void MakeoverScript::OnScrollValueChanged() {
    Scrollbar* bar = MenuBar(selectionScrollObject.Get());
    if (!bar) return;
    GameObject* up = ChildOf(selectionScrollObject.Get(), 1, "menu");
    GameObject* down = ChildOf(selectionScrollObject.Get(), 2, "menu");
    const float v = bar->value();
    if (v <= 0) {
        SetAnimation(up, true);
        SetAnimation(down, false);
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
    bar = MenuBar(selectionScrollObject.Get());
    if (!bar) co_return;
    bar->SetValue(bar->value() - 0.01f);
    if (bar->value() < 0.1f) {
        // Back to the top in steps, as it went down: a jump reads as the menu breaking.
        while (bar->value() < 1) {
            co_await Wait(0.03f);
            bar = MenuBar(selectionScrollObject.Get());
            if (!bar) co_return;
            bar->SetValue(std::min(1.f, bar->value() + 0.04f));
        }
        if (GameObject* view = ChildOf(selectionScrollObject.Get(), 0, "menu"))
            if (auto* scroll = view->GetComponent<ScrollRect>()) scroll->vertical = true;
        // Once an item is on screen its own button stays off, and while a tray moves they all do.
        if (firstTime) {
            for (const ObjectRef& c : content) {
                SetInteractable(c.Get(), true);
                SetAnimation(c.Get(), true);
            }
        } else if (!stop) {
            ActivateButton();
        }
        Show(ChildOf(selectionScrollObject.Get(), 1, "menu"), true);
        Show(ChildOf(selectionScrollObject.Get(), 2, "menu"), true);
        // The chain ends by not going on; stopping every sequence of this object would also
        // stop a leave-scene sequence started while the menu still scrolled.
        co_return;
    }
    StartCoroutine(StartScrolling());
}

} // namespace game
