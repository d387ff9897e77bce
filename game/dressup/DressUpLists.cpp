#include "game/dressup/DressUpLists.h"

#include <memory>
#include <string>

#include "engine/animation/AnimationClips.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/SceneKit.h"
#include "game/dressup/DressUpCatalogue.h"
#include "game/dressup/DressUpScript.h"
#include "game/menus/rewarded/RewardedPopUps.h"

namespace game::dressup {

using namespace engine;

namespace {
// Four chips with their names show at a time, and the top of a fifth says there are more.
constexpr float kChip = 104;
constexpr float kChipStep = 142;
constexpr float kChipTop = 8;
// Scrolled to its end the list starts a little above a button, not on the tail of the name
// above it (which would peek out under the up arrow).
constexpr float kChipBottom = 8;
// A live list button pulses up to this size.
constexpr float kPulse = 1.08f;
// A name fits between the list's left edge and its scroll bar (16 wide, 6 in from the right),
// centred under its button, even at the top of its pulse; longer ones shrink to fit.
constexpr float kLabelWidth = (200 - 2 * (16 + 6)) / kPulse;
constexpr float kItem = 170;
constexpr float kItemStep = 190;

// A thumbnail: the item's own button drawing in her skin, or the part `thumb` (canvas pixels,
// y down) of the item's drawing.
SpritePtr Thumb(const Item& item) {
    if (!item.thumbArt.empty()) {
        ColourSubstitution colours = item.colours;
        const ColourSubstitution skin = SkinColours(GameManager::girl_color);
        for (const auto& [from, to] : skin.Pairs())
            colours.Add(from, to);
        return Assets::Sprite(kit::Art(item.thumbArt), {0.5f, 0.5f}, colours);
    }
    SpritePtr whole = Assets::Sprite(kit::Art(item.art), {0.5f, 0.5f}, item.colours);
    auto cut = std::make_shared<Sprite>(*whole);
    const float h = whole->texture ? float(whole->texture->Height()) : whole->rect.height;
    const Rect& r = item.thumb;
    cut->rect = {r.x, h - r.y - r.height, r.width, r.height};
    return cut;
}

Image* Fit(Image* img) {
    img->preserveAspect = true;
    return img;
}

RectTransform* Child(const std::string& name, Transform* parent) {
    return kit::Stretch(name, parent);
}

void Inset(RectTransform* rt, float left, float bottom, float right, float top) {
    rt->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {(left - right) / 2, (bottom - top) / 2},
            {-(left + right), -(bottom + top)});
}

// A bar with a handle; `vertical` bars run bottom to top. Visible bars get a track and handle.
Scrollbar* Bar(const std::string& name, Transform* parent, bool vertical, bool visible) {
    RectTransform* rt = kit::Stretch(name, parent);
    if (vertical)
        rt->Set({1, 0}, {1, 1}, {1, 0.5f}, {-6, 0}, {16, -60});
    else
        rt->Set({0, 0}, {1, 0}, {0.5f, 1}, {0, -2}, {-120, 10});
    if (visible) {
        Image* track = rt->gameObject()->AddComponent<Image>();
        track->color = {0.36f, 0.18f, 0.33f, 0.18f};
    }
    RectTransform* area = kit::Stretch("SlidingArea", rt);
    RectTransform* handle = kit::Stretch("Handle", area);
    if (visible) handle->gameObject()->AddComponent<Image>()->color = {0.91f, 0.34f, 0.56f, 1};
    auto* bar = rt->gameObject()->AddComponent<Scrollbar>();
    bar->handleRect = handle;
    bar->direction = vertical ? Scrollbar::Direction::BottomToTop : Scrollbar::Direction::LeftToRight;
    bar->interactable = false;
    if (visible) bar->targetGraphic = handle->gameObject()->GetComponent<Image>();
    return bar;
}

GameObject* Arrow(const std::string& name, Transform* parent, Vector2 anchor, Vector2 at, float degrees,
                  float size = 84) {
    Image* img = kit::UIImage(name, parent, "dressup/arrow.svg", at, {size, size}, anchor);
    img->raycastTarget = false;
    img->transform()->SetLocalEulerZ(degrees);
    img->gameObject()->AddComponent<Animator>()->AddState("Idle", AnimationClips::Pulse(1.18f, 0.7f));
    img->gameObject()->SetActive(false);
    return img->gameObject();
}

// The look of a list button at the scene's start: no press and no motion until the lists go live.
// A button that takes no press keeps its own colours: the one put on, or any while the lists
// move, is not greyed out.
void Idle(Button* button, float period) {
    button->interactable = false;
    button->colors.disabledColor = Color::white();
    auto* anim = button->gameObject()->AddComponent<Animator>();
    anim->AddState("Idle", AnimationClips::Pulse(kPulse, period));
    anim->SetEnabled(false);
}

std::function<void()> Handler(DressUpScript* script, Kind kind, int i) {
    Ref<DressUpScript> s(script);
    using Method = void (DressUpScript::*)(int);
    Method m = nullptr;
    switch (kind) {
    case Kind::Dress:
        m = &DressUpScript::DressButtonPressed;
        break;
    case Kind::Shirt:
        m = &DressUpScript::ShirtButtonPressed;
        break;
    case Kind::Skirt:
        m = &DressUpScript::SkirtButtonPressed;
        break;
    case Kind::Hair:
        m = &DressUpScript::HairButtonPressed;
        break;
    case Kind::Shoes:
        m = &DressUpScript::ShoesButtonPressed;
        break;
    case Kind::Purse:
        m = &DressUpScript::PurseButtonPressed;
        break;
    case Kind::Hat:
        m = &DressUpScript::HatButtonPressed;
        break;
    case Kind::Eye:
        m = &DressUpScript::EyeButtonPressed;
        break;
    case Kind::Blush:
        m = &DressUpScript::BlushPressed;
        break;
    case Kind::EyeShade:
        m = &DressUpScript::EyeShadePressed;
        break;
    case Kind::EyeBrow:
        m = &DressUpScript::EyeBrowPressed;
        break;
    case Kind::Background:
        return [s] {
            if (s) s->BackgroundButtonPressed();
        };
    }
    return [s, m, i] {
        if (s) (s.Get()->*m)(i);
    };
}
} // namespace

GameObject* BuildCategoryList(Transform* canvas, DressUpScript* script) {
    const auto& categories = Catalogue();
    // Docked top left under the banner strip, waiting one slide to the left of its place.
    // Under the exit buttons of the top-left corner, ending above the item list at every shape.
    Image* list = kit::UIImage("CategoryList", canvas, "dressup/panel_tall.svg",
                               {24 - DressUpScript::kCategorySlide, -140}, {236, 660}, kit::anchor::TopLeft);
    auto* listRect = dynamic_cast<RectTransform*>(list->transform());
    listRect->SetPivot({0, 1});
    listRect->SetAnchoredPosition({24 - DressUpScript::kCategorySlide, -140});

    RectTransform* view = Child("CategoryScroll", list->transform());
    Inset(view, 18, 38, 18, 38);
    RectTransform* viewport = Child("Viewport", view);
    viewport->gameObject()->AddComponent<RectMask2D>();
    viewport->gameObject()->AddComponent<Image>()->color = {1, 1, 1, 0};
    RectTransform* content =
        kit::Rect("Content", viewport, kit::anchor::Top, {0, 0},
                  {200, kChipStep * float(categories.size()) + kChipTop + kChipBottom}, {0.5f, 1});
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->viewport = viewport;
    scroll->content = content;
    scroll->horizontal = false;
    scroll->vertical = false;
    scroll->movementType = ScrollRect::MovementType::Clamped;

    Ref<DressUpScript> s(script);
    for (int c = 0; c < int(categories.size()); ++c) {
        const Category& cat = categories[std::size_t(c)];
        std::function<void()> press = cat.kind == Kind::Background ? Handler(script, Kind::Background, 0)
                                                                   : std::function<void()>([s, c] {
                                                                         if (s) s->ContentPressed(c);
                                                                     });
        Button* chip = kit::UIButton("Category" + std::to_string(c), content, "dressup/chip.svg",
                                     {0, -kChipTop - kChip / 2 - kChipStep * float(c)}, {kChip, kChip}, press,
                                     kit::anchor::Top);
        Image* icon = kit::UIImage("Icon", chip->transform(), "", {0, 4}, {76, 76});
        icon->sprite = Thumb(cat.items.front());
        icon->raycastTarget = false;
        Fit(icon);
        Text* label =
            kit::UIText("Label", chip->transform(), cat.label, {0, -kChip / 2 - 11}, {kLabelWidth, 28}, 24);
        label->raycastTarget = false;
        Image* ring = kit::UIImage("OpenRing", chip->transform(), "dressup/chosen_ring.svg", {0, 0},
                                   {kChip + 14, kChip + 14});
        ring->raycastTarget = false;
        ring->gameObject()->SetActive(false);
        Idle(chip, 0.9f + 0.07f * float(c % 4));
    }
    GameObject* unused = kit::Stretch("HorizontalBar", view)->gameObject();
    unused->SetActive(false);
    Scrollbar* bar = Bar("CategoryScrollbar", view, true, true);
    scroll->verticalScrollbar = bar;
    bar->SetValue(1);
    bar->onValueChanged.AddListener([s](float) {
        if (s) s->OnScrollValueChanged();
    });
    Arrow("CategoryArrowUp", list->transform(), kit::anchor::Top, {0, -19}, 0, 52);
    Arrow("CategoryArrowDown", list->transform(), kit::anchor::Bottom, {0, 19}, 180, 52);
    return list->gameObject();
}

GameObject* BuildItemList(Transform* canvas, DressUpScript* script, RewardedVideoScript* rewarded) {
    const auto& categories = Catalogue();
    Image* list = kit::UIImage("ItemList", canvas, "dressup/panel_wide.svg",
                               {0, 14 - DressUpScript::kItemSlide}, {1400, 240}, kit::anchor::Bottom);
    auto* listRect = dynamic_cast<RectTransform*>(list->transform());
    listRect->SetPivot({0.5f, 0});
    listRect->SetAnchoredPosition({0, 14 - DressUpScript::kItemSlide});

    RectTransform* view = Child("ItemScroll", list->transform());
    Inset(view, 70, 20, 70, 20);
    RectTransform* viewport = Child("Viewport", view);
    viewport->gameObject()->AddComponent<RectMask2D>();
    viewport->gameObject()->AddComponent<Image>()->color = {1, 1, 1, 0};
    RectTransform* panels = Child("Panels", viewport);
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->viewport = viewport;
    scroll->horizontal = false;
    scroll->vertical = false;
    scroll->movementType = ScrollRect::MovementType::Clamped;

    for (int c = 0; c < int(categories.size()); ++c) {
        const Category& cat = categories[std::size_t(c)];
        const bool backgroundPanel = cat.kind == Kind::Background;
        const int count = backgroundPanel ? 0 : int(cat.items.size());
        RectTransform* panel =
            kit::Rect(backgroundPanel ? std::string("BackgroundContent") : "Panel" + std::to_string(c),
                      panels, kit::anchor::Left, {0, 0}, {kItemStep * float(count) + 10, 190}, {0, 0.5f});
        if (cat.kind == Kind::Dress) panel->gameObject()->tag = "dress";
        for (int i = 0; i < count; ++i) {
            const Item& item = cat.items[std::size_t(i)];
            Button* b = kit::UIButton("Item" + std::to_string(i), panel, "",
                                      {10 + kItem / 2 + kItemStep * float(i), 0}, {kItem, kItem},
                                      Handler(script, cat.kind, i), kit::anchor::Left);
            auto* img = b->gameObject()->GetComponent<Image>();
            img->sprite = Thumb(item);
            Fit(img);
            Idle(b, 0.8f + 0.05f * float(i % 5));
            // A locked item shows in its own colours under its video badge.
            if (item.locked)
                BuildVideoAdButton("DressUpItem" + std::to_string(c) + "_" + std::to_string(i),
                                   b->transform(), rewarded, {0, 0}, {kItem, kItem});
        }
        if (count > 0) {
            // The panel's last child marks the item she wears; it is not an item button.
            Image* ring = kit::UIImage("ChosenRing", panel, "dressup/chosen_ring.svg", {10 + kItem / 2, 0},
                                       {kItem + 16, kItem + 16}, kit::anchor::Left);
            ring->raycastTarget = false;
            ring->gameObject()->SetActive(false);
        }
        panel->gameObject()->SetActive(false);
    }
    Scrollbar* bar = Bar("ItemScrollbar", view, false, true);
    scroll->horizontalScrollbar = bar;
    Scrollbar* arrows = Bar("ArrowScrollbar", view, false, false);
    Ref<Scrollbar> arrowBar(arrows);
    bar->onValueChanged.AddListener([arrowBar](float v) {
        if (arrowBar) arrowBar->SetValue(v);
    });
    Ref<DressUpScript> s(script);
    arrows->onValueChanged.AddListener([s](float) {
        if (s) s->OnScrollValueChangedForOption();
    });
    Arrow("ItemArrowRight", list->transform(), kit::anchor::Right, {-36, 0}, -90);
    Arrow("ItemArrowLeft", list->transform(), kit::anchor::Left, {36, 0}, 90);
    return list->gameObject();
}

} // namespace game::dressup
