/*
 * Builds the makeover screen's UI under one canvas and hands the script the objects it drives.
 * Each helper makes one piece, mostly hidden or with its buttons off, and stores it in
 * MakeoverScript fields; showing, sliding and waking the pieces is left to the script. Presses
 * travel back through closures that hold a Ref to the script. The script finds menu and picker
 * parts by child index, so the order in which children are created here matters. The lens and hair
 * panels also join the script's item list, which must already hold the items before them.
 */
#include "game/makeover/MakeoverInterfaceBuilder.h"

#include <string>

#include "engine/animation/AnimationClips.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "game/core/EnableDisableItems.h"
#include "game/core/GameManager.h"
#include "game/core/SceneKit.h"
#include "game/makeover/MakeoverArt.h"
#include "game/makeover/MakeoverColours.h"
#include "game/makeover/MakeoverLayout.h"
#include "game/makeover/MakeoverScript.h"
#include "game/menus/selection/GirlLooks.h"
#include "game/menus/settings/SettingScript.h"
#include "game/menus/settings/SettingsPanelBuilder.h"

namespace game {

using namespace engine;
using namespace makeover;

namespace {
using Handler = void (MakeoverScript::*)(int);

// Binds a handler to its number when the button is built, so Item3 calls ContentPressed(3). The
// closure keeps a Ref and tests it at the press: a button that outlives the script does nothing.
std::function<void()> Call(MakeoverScript& m, Handler h, int arg) {
    Ref<MakeoverScript> self(&m);
    return [self, h, arg] {
        if (self) (self.Get()->*h)(arg);
    };
}

constexpr const char* kItemIcons[] = {"blush", "eyeshadow", "lens", "lipstick", "brow", "mascara", "hair"};
// Must match the length of kItemIcons. It also sets the number of stars, and star i belongs to
// menu item i.
constexpr int kItems = 7;
constexpr float kItemStep = 230;
constexpr float kMenuScale = 0.82f;
constexpr float kStarBarScale = 0.42f;
// A star before its work is done: the lit drawing, unseen over the unlit one.
constexpr Color kStarDim{1, 1, 1, 0};

// Adds the bob but leaves it off; the script switches it together with the button's interactable
// flag.
void Idle(GameObject* go, float period) {
    auto* anim = go->AddComponent<Animator>();
    // A bob, not a pulse: a button that changes size is drawn anew every frame.
    anim->AddState("Idle", AnimationClips::Bob(6, period));
    anim->SetEnabled(false);
}

// The ring the chosen option or the open item wears (MakeoverScript::MarkChosen), at the button's size.
void Ring(Button* b) {
    // sizeDelta is the true size because the buttons made here are anchored to a point; on a
    // stretched button it would be the difference from the parent. As a child, the ring also
    // follows the button's scale.
    const Vector2 size = b->GetComponent<RectTransform>()->sizeDelta();
    Image* ring = kit::UIImage("ChosenRing", b->transform(), "makeover/chosen_ring.svg", {0, 0}, size);
    ring->raycastTarget = false;
    ring->gameObject()->SetActive(false);
}

// Stretches over the parent less four margins. With 20, 22, 20, 22 the offset is (0, 0) and the
// size delta (-40, -44), so inside the 300 x 1010 tray the view is 260 x 966. Unequal margins
// shift the centre by half their difference.
RectTransform* Inset(const std::string& name, Transform* parent, float left, float bottom, float right,
                     float top) {
    RectTransform* rt = kit::Stretch(name, parent);
    rt->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {(left - right) / 2, (bottom - top) / 2},
            {-(left + right), -(bottom + top)});
    return rt;
}

void Menu(MakeoverScript& m, Transform* canvas) {
    // Docked at the left edge, waiting one slide (250) to the left of its place.
    const float restX = 30 + 150 * kMenuScale;
    // The resting x is 30 + 150 * 0.82 = 153, so the tray is built at -97 and MenuIn adds the 250
    // back. Change the slide in both places.
    Image* frame = kit::UIImage("SelectionScrollObject", canvas, "makeover/menu_tray.svg", {restX - 250, 0},
                                {300, 1010}, kit::anchor::Left);
    frame->raycastTarget = false;
    frame->transform()->SetLocalScale({kMenuScale, kMenuScale, 1});
    Transform* root = frame->transform();

    RectTransform* view = Inset("ScrollView", root, 20, 22, 20, 22);
    RectTransform* viewport = kit::Stretch("Viewport", view);
    viewport->gameObject()->AddComponent<RectMask2D>();
    // Fully transparent, but it gives the viewport a surface that can catch drags between the
    // buttons.
    viewport->gameObject()->AddComponent<Image>()->color = {1, 1, 1, 0};
    // Pivoted at its top so it hangs down from the viewport's upper edge. Its height is 13 + 230 *
    // 7 = 1623 against a view of 966, which leaves 657 to scroll.
    RectTransform* content =
        kit::Rect("Content", viewport, kit::anchor::Top, {0, 0}, {260, 13 + kItemStep * kItems}, {0.5f, 1});
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->viewport = viewport;
    scroll->content = content;
    scroll->horizontal = false;
    scroll->vertical = false; // the opening scroll switches it on
    scroll->movementType = ScrollRect::MovementType::Clamped;
    for (int i = 0; i < kItems; ++i) {
        // Button centres run from -113 for item 0 to -1493 for item 6. Child i of the content must
        // stay item i, since the script collects these children in order and uses the position as
        // the item number.
        Button* b = kit::UIButton("Item" + std::to_string(i), content,
                                  std::string("makeover/item_") + kItemIcons[i] + ".svg",
                                  {0, -113 - kItemStep * float(i)}, {200, 200},
                                  Call(m, &MakeoverScript::ContentPressed, i), kit::anchor::Top);
        b->interactable = false;
        Ring(b);
        // Periods go 0.90, 0.96, 1.02, 1.08 and start again at item 4, so neighbouring buttons do
        // not bob in step.
        Idle(b->gameObject(), 0.9f + 0.06f * float(i % 4));
    }
    // A hidden placeholder that keeps the vertical scrollbar at child 2 of the view, where MenuBar
    // in the script looks for it.
    kit::Stretch("HorizontalBar", view)->gameObject()->SetActive(false);

    RectTransform* barRect = kit::Stretch("Scrollbar", view);
    // A strip 10 wide along the view's right edge, 2 in from it and 40 short at either end.
    barRect->Set({1, 0}, {1, 1}, {1, 0.5f}, {-2, 0}, {10, -80});
    barRect->gameObject()->AddComponent<Image>()->color = {0.36f, 0.18f, 0.33f, 0.15f};
    RectTransform* area = kit::Stretch("SlidingArea", barRect);
    RectTransform* handle = kit::Stretch("Handle", area);
    handle->gameObject()->AddComponent<Image>()->color = {0.91f, 0.34f, 0.56f, 0.8f};
    auto* bar = barRect->gameObject()->AddComponent<Scrollbar>();
    bar->handleRect = handle;
    bar->direction = Scrollbar::Direction::BottomToTop;
    bar->interactable = false;
    scroll->verticalScrollbar = bar;
    // With BottomToTop, 1 is the top of the list. It is set before the listener is added, so the
    // script gets no callback for it.
    bar->SetValue(1);
    Ref<MakeoverScript> self(&m);
    bar->onValueChanged.AddListener([self](float) {
        if (self) self->OnScrollValueChanged();
    });

    // The arrow hints: child 1 points up (it keeps moving at the bottom end), child 2 down.
    const char* names[] = {"MenuArrowUp", "MenuArrowDown"};
    // Created after the ScrollView, which makes them children 1 and 2 of the tray. They stay
    // hidden until the opening scroll is over.
    for (int i = 0; i < 2; ++i) {
        Image* arrow = kit::UIImage(names[i], root, "dressup/arrow.svg", {0, i == 0 ? -6.f : 6.f}, {84, 84},
                                    i == 0 ? kit::anchor::Top : kit::anchor::Bottom);
        arrow->raycastTarget = false;
        arrow->transform()->SetLocalEulerZ(i == 0 ? 0.f : 180.f);
        arrow->gameObject()->AddComponent<Animator>()->AddState(
            "Idle", AnimationClips::Bob(i == 0 ? 8.f : -8.f, 0.7f));
        arrow->gameObject()->SetActive(false);
    }
    frame->gameObject()->SetActive(false);
    m.selectionScrollObject = frame->gameObject();
}

void Stars(MakeoverScript& m, Transform* canvas) {
    const float width = 1360 * kStarBarScale;
    // The scaled bar is 571.2 wide, so its centre starts at -(210 + 285.6) + 250 = -245.6. MenuIn
    // moves it 250 to the left, to -495.6, which leaves its right edge 210 from the canvas edge.
    Image* bar = kit::UIImage("StarBar", canvas, "makeover/star_bar_7.svg", {-(210 + width / 2) + 250, -165},
                              {1360, 220}, kit::anchor::TopRight);
    bar->raycastTarget = false;
    bar->transform()->SetLocalScale({kStarBarScale, kStarBarScale, 1});
    for (int i = 0; i < kItems; ++i) {
        // Measured from the middle of the 1360 wide bar: star 0 sits at -540, star 6 at 540.
        const Vector2 at{140 + 180 * float(i) - 680, 15};
        kit::UIImage("StarSlot" + std::to_string(i), bar->transform(), "ui/star_unlit.svg", at, {140, 140})
            ->raycastTarget = false;
        Image* s =
            kit::UIImage("Star" + std::to_string(i), bar->transform(), "ui/star_lit.svg", at, {140, 140});
        s->raycastTarget = false;
        s->color = kStarDim;
        // The script lights the star at the selected item's index, so the order of this list must
        // follow the menu.
        m.star.push_back(s->gameObject());
    }
    bar->gameObject()->SetActive(false);
    m.starBar = bar->gameObject();
}

// A picker panel whose buttons are the children of its child 0 -> 0 -> 0.
GameObject* Picker(const std::string& name, Transform* canvas, Vector2 at, Vector2 anchor, float scale,
                   int count, float buttonScale,
                   const std::function<Button*(Transform*, int, Vector2)>& button) {
    Image* panel = kit::UIImage(name, canvas, "makeover/panel_options.svg", at, {740, 270}, anchor);
    panel->transform()->SetLocalScale({scale, scale, 1});
    RectTransform* view = kit::Stretch("View", panel->transform());
    RectTransform* viewport = kit::Stretch("Viewport", view);
    RectTransform* content = kit::Stretch("Content", viewport);
    for (int i = 0; i < count; ++i) {
        // Three buttons stand at -230, 0 and 230. Other counts use the closer spacing, from -260
        // in steps of 130, which centres a row of five.
        const float x = count == 3 ? 140 + 230 * float(i) - 370 : 110 + 130 * float(i) - 370;
        // The factory has to parent the button to the content it is given: PickerButton finds a
        // shape by its child position there.
        Button* b = button(content, i, {x, 15});
        b->transform()->SetLocalScale({buttonScale, buttonScale, 1});
        Ring(b);
    }
    return panel->gameObject();
}

void ShapePickers(MakeoverScript& m, Transform* canvas) {
    struct Kind {
        const char* name;
        const char* button;
        const char* thumb;
        Handler handler;
    };
    const Kind kinds[] = {
        {"EyeLineShapeObject", "LinerShape", "liner", &MakeoverScript::EyeLineShapeButtonPressed},
        {"EyeBrowShapeObject", "BrowShape", "brow", &MakeoverScript::EyeBrowShapeButtonPressed},
        {"EyeLashShapeObject", "LashShape", "lash", &MakeoverScript::EyeLashShapeButtonPressed}};
    GameObject* pickers[3];
    for (int k = 0; k < 3; ++k) {
        const Kind& kind = kinds[k];
        // Picker runs the lambda before it returns, so capturing `kind` by reference holds; the
        // handler kept by the button comes from Call, which copies what it needs.
        pickers[k] =
            Picker(kind.name, canvas, kPickerAt, kit::anchor::TopRight, kPickerScale, 3, 1,
                   [&](Transform* parent, int i, Vector2 at) {
                       const std::string n = std::to_string(i);
                       return kit::UIButton(kind.button + n, parent,
                                            std::string("makeover/thumb_") + kind.thumb + "_" + n + ".svg",
                                            at, {200, 200}, Call(m, kind.handler, i));
                   });
        // It bobs when its item's tool needs a shape first.
        auto* hint = pickers[k]->AddComponent<Animator>();
        hint->AddState("Hint", AnimationClips::Bob(14, 0.6f));
        hint->SetEnabled(false);
        pickers[k]->SetActive(false);
    }
    m.eyeLineShapeObject = pickers[0];
    m.eyeBrowShapeObject = pickers[1];
    m.eyeLashShapeObject = pickers[2];
    // One resting x serves the three pickers because they are built at the same spot.
    m.pickerRestX = pickers[0]->transform()->localPosition().x;
    // At rest a picker reaches 252 + 222 = 474 in from the right edge, so a slide of 600 takes it
    // off the canvas.
    m.pickerSlide = 600;
    // One slot for each menu item. The liner shapes come with item 0, the brow shapes with item 4
    // and the lash shapes with item 5; an empty slot means the item brings no picker.
    m.itemPickers.assign(7, {});
    m.itemPickers[0] = pickers[0];
    m.itemPickers[4] = pickers[1];
    m.itemPickers[5] = pickers[2];
}

void LensPanel(MakeoverScript& m, Transform* canvas) {
    // Its children are the lens buttons themselves; it waits 218 below its place.
    Image* panel = kit::UIImage("LensPanel", canvas, "makeover/panel_options.svg",
                                {0, kPanelRestY - kPanelRise}, {740, 270}, kit::anchor::Bottom);
    // The thumbnails are coloured once, here, so the girl must be chosen before the interface is
    // built.
    const int girl = GameManager::girl_color;
    for (int i = 0; i < MakeoverColours::kLenses; ++i) {
        Button* b = kit::UIButton("Lens" + std::to_string(i), panel->transform(), "makeover/thumb_lens.svg",
                                  {110 + 130 * float(i) - 370, 15}, {200, 200},
                                  Call(m, &MakeoverScript::EyeLensButtonPressed, i));
        b->GetComponent<Image>()->sprite =
            ArtSprite("makeover/thumb_lens.svg", 1, MakeoverColours::Lens(girl, i));
        b->transform()->SetLocalScale({0.65f, 0.65f, 1});
        b->interactable = false;
        Ring(b);
    }
    panel->gameObject()->SetActive(false);
    // Assigned by index, so the list must already have at least three entries. ItemReady wakes
    // this panel's direct children, which is why the lens buttons are not nested as in Picker.
    m.itemObjects[2] = panel->gameObject();
}

void HairPanel(MakeoverScript& m, Transform* canvas) {
    const ColourSubstitution colours = GirlLooks::Colours(GameManager::girl_color);
    GameObject* panel =
        Picker("HairPanel", canvas, {0, kPanelRestY - kPanelRise}, kit::anchor::Bottom, 1, 3, 1,
               [&](Transform* parent, int i, Vector2 at) {
                   const std::string n = std::to_string(i);
                   Button* b = kit::UIButton("HairStyle" + n, parent, "makeover/thumb_hair_" + n + ".svg", at,
                                             {200, 200}, Call(m, &MakeoverScript::HairButtonPressed, i));
                   b->GetComponent<Image>()->sprite =
                       ArtSprite("makeover/thumb_hair_" + n + ".svg", 1, colours);
                   b->interactable = false;
                   return b;
               });
    panel->SetActive(false);
    // The two lists grow together: extraItems[k] describes itemObjects[4 + k]. For hair to answer
    // to Item6, six items and two extra items must be in place before this.
    m.itemObjects.push_back(panel);
    // The last value marks it as a panel, which rises by a fixed step and has buttons to wake, so
    // the tag and resting height are not used for it.
    m.extraItems.push_back({"", 0, true});
}

void PopUp(MakeoverScript& m, Transform* canvas) {
    // The backdrop is created before the panel so that it lies behind it.
    RectTransform* root = kit::Stretch("PopUp", canvas);
    Image* backdrop = kit::UIImage("PopUpBackdrop", root, "ui/popup_backdrop.svg", {0, 0}, {0, 0});
    backdrop->rectTransform()->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    Image* panel = kit::UIImage("PopUpPanel", root, "ui/popup_panel.svg", {0, 0}, {1000, 760});
    // Starts at scale zero, so opening the pop-up has to scale the panel up as well as activate
    // the root.
    panel->transform()->SetLocalScale({0, 0, 1});
    Transform* p = panel->transform();
    kit::UIText("PopUpTitle", p, "Makeover Time!", {0, 288}, {620, 90}, 64, kit::colour::White);
    const char* icons[] = {"blush", "eyeshadow", "lipstick", "mascara"};
    for (int i = 0; i < 4; ++i) {
        Image* icon = kit::UIImage(std::string("PopUpIcon") + icons[i], p,
                                   std::string("makeover/item_") + icons[i] + ".svg",
                                   {-300 + 200 * float(i), -10}, {180, 180});
        icon->raycastTarget = false;
    }
    kit::UIText("PopUpText", p, "Drag the make-up onto her face!", {0, -200}, {760, 100}, 44,
                kit::colour::Plum);
    Button* close = kit::UIButton("PopUpCloseButton", p, "ui/btn_close.svg", {420, 250}, {200, 200},
                                  [self = Ref<MakeoverScript>(&m)] {
                                      if (self) self->PopUpClose();
                                  });
    close->transform()->SetLocalScale({0.7f, 0.7f, 1});
    root->gameObject()->SetActive(false);
    m.popUp = root->gameObject();
}

void Next(MakeoverScript& m, Transform* canvas) {
    Button* next = kit::UIButton("NextButton", canvas, "ui/btn_next.svg", {-180, 180}, {300, 300},
                                 Call(m, &MakeoverScript::NextButtonPressed, kMakeoverNextScene),
                                 kit::anchor::BottomRight);
    // Both states count: the photo button set up in BuildMakeoverScene appears when this one is
    // active and interactable.
    next->interactable = false;
    next->transform()->SetLocalScale({0.7f, 1, 1});
    Animate(next->gameObject(), "Bob", AnimationClips::Bob(10, 0.9f));
    next->gameObject()->SetActive(false);
    m.nextButton = next->gameObject();
}
} // namespace

// Later siblings draw over earlier ones, so the pop-up covers the menu, stars and panels. Needs
// the tools built first for the item list, and fills `nextButton`, which BuildMakeoverScene reads
// right after the call.
void BuildMakeoverInterface(MakeoverScript& m, Canvas& canvas, EnableDisableItems& lock) {
    Transform* root = canvas.transform();
    LensPanel(m, root);
    HairPanel(m, root);
    ShapePickers(m, root);
    Menu(m, root);
    Stars(m, root);
    Next(m, root);
    PopUp(m, root);
    SettingScript* panel = BuildSettingsPanel(root, SettingsLayout::Sprite);
    Button* settings = BuildSettingButton(root, panel);
    // Replaces the lock's list, leaving the settings button as its one entry.
    lock.buttons = {settings->gameObject()};
}

} // namespace game
