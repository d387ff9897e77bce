/*
 * Scene builders get their ready-wired objects from these helpers, which build on one another:
 * TextButton puts a UIText label on a UIButton, which is a UIImage, which stands on a Rect.
 * Sprites and images resolve their drawings through Art, and clips come from one bank shared by
 * all scenes. The helpers return plain pointers so that the caller can go on adjusting the object.
 */
#include "game/core/SceneKit.h"

#include <memory>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/EventSystem.h"
#include "game/audio/SoundBank.h"
#include "game/core/CoverScreen.h"
#include "game/core/GameManager.h"
#include "game/core/ScreenFader.h"
#include "game/core/SoundManager.h"

namespace game::kit {

using namespace engine;

std::string Art(const std::string& relative) {
    return "art/" + relative;
}

Camera* MainCamera(Scene& scene, Color background) {
    GameObject* go = scene.CreateGameObject("Main Camera");
    go->tag = "MainCamera";
    // Set back from z 0, the plane the background sprite stands on.
    go->transform()->SetPosition({0, 0, -10});
    Camera* cam = go->AddComponent<Camera>();
    // Half the visible height, so the view is 10 world units high at every aspect.
    cam->orthographicSize = 5;
    cam->backgroundColor = background;
    return cam;
}

Canvas* UICanvas(Scene& scene, const std::string& name, int sortingOrder) {
    GameObject* go = scene.CreateGameObject(name);
    go->AddComponent<RectTransform>();
    Canvas* canvas = go->AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    // The scan makes a second canvas reuse the scene's EventSystem instead of adding another one.
    bool hasEvents = false;
    for (auto& o : scene.Objects())
        if (o->GetComponent<EventSystem>()) hasEvents = true;
    if (!hasEvents) scene.CreateGameObject("EventSystem")->AddComponent<EventSystem>();
    return canvas;
}

ScreenFader* Fader(Scene& scene) {
    ScreenFader* f = scene.CreateGameObject("ScreenFader")->AddComponent<ScreenFader>();
    f->FadingTexture = ScreenFader::BlackTexture();
    return f;
}

SoundManager* Sound(Scene& scene) {
    GameObject* go = scene.CreateGameObject("SoundManager");
    SoundManager* s = go->AddComponent<SoundManager>();
    // Two sources, so that starting or stopping the looped sound leaves the effects channel alone.
    AudioSource* effects = go->AddComponent<AudioSource>();
    effects->playOnAwake = false;
    AudioSource* loop = go->AddComponent<AudioSource>();
    loop->playOnAwake = false;
    loop->loop = true;
    s->effectSource = effects;
    s->loopSource = loop;
    s->buttonClick = Clip("click");
    return s;
}

GameManager* Manager(Scene& scene) {
    return scene.CreateGameObject("GameManager")->AddComponent<GameManager>();
}

SpriteRenderer* Sprite(const std::string& name, const std::string& artPath, Transform* parent,
                       Vector3 position, SortingLayer layer, int order, const ColourSubstitution& colours,
                       Vector2 pivot) {
    GameObject* go = GameObject::Create(name, parent);
    // The position is local, so under a parent it counts from that parent and not from the world's
    // origin.
    go->transform()->SetLocalPosition(position);
    SpriteRenderer* sr = go->AddComponent<SpriteRenderer>();
    sr->sprite = Assets::Sprite(Art(artPath), pivot, colours);
    sr->sortingLayer = layer;
    sr->sortingOrder = order;
    return sr;
}

SpriteRenderer* Background(const std::string& artPath) {
    // The Background layer with order -100 leaves room for other sprites on the same layer to be
    // drawn above it.
    SpriteRenderer* sr = Sprite("Background", artPath, nullptr, {0, 0, 0}, SortingLayer::Background, -100);
    sr->gameObject()->AddComponent<CoverScreen>();
    return sr;
}

RectTransform* Rect(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position,
                    Vector2 size, Vector2 pivot) {
    RectTransform* rt = GameObject::Create(name, parent)->AddComponent<RectTransform>();
    // Both anchors are the same point, so the size is the real size and does not change with the
    // parent's.
    rt->Set(anchor, anchor, pivot, position, size);
    return rt;
}

RectTransform* Stretch(const std::string& name, Transform* parent) {
    RectTransform* rt = GameObject::Create(name, parent)->AddComponent<RectTransform>();
    // With the anchors on opposite corners and a size of zero, the rectangle matches its parent
    // and follows it when it is resized.
    rt->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    return rt;
}

Image* UIImage(const std::string& name, Transform* parent, const std::string& artPath, Vector2 position,
               Vector2 size, Vector2 anchor, const ColourSubstitution& colours) {
    Image* img = Rect(name, parent, anchor, position, size)->gameObject()->AddComponent<Image>();
    // An empty path leaves the image without a sprite, for callers that want a plain area or set
    // the sprite later.
    if (!artPath.empty()) img->sprite = Assets::Sprite(Art(artPath), {0.5f, 0.5f}, colours);
    return img;
}

Button* UIButton(const std::string& name, Transform* parent, const std::string& artPath, Vector2 position,
                 Vector2 size, std::function<void()> onClick, Vector2 anchor) {
    Image* img = UIImage(name, parent, artPath, position, size, anchor);
    Button* b = img->gameObject()->AddComponent<Button>();
    b->targetGraphic = img;
    // An empty function is not added, because calling an empty std::function throws.
    if (onClick) b->onClick.AddListener(std::move(onClick));
    return b;
}

Text* UIText(const std::string& name, Transform* parent, const std::string& text, Vector2 position,
             Vector2 size, int fontSize, Color colour, TextAnchor alignment, Vector2 anchor) {
    Text* t = Rect(name, parent, anchor, position, size)->gameObject()->AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = colour;
    t->alignment = alignment;
    t->fontStyle = FontStyle::Bold;
    // Text takes no pointer hits, so a press on a button's label reaches the button beneath it.
    t->raycastTarget = false;
    return t;
}

Button* TextButton(const std::string& name, Transform* parent, const std::string& platePath,
                   const std::string& label, Vector2 position, Vector2 size, std::function<void()> onClick,
                   Vector2 anchor) {
    Button* b = UIButton(name, parent, platePath, position, size, std::move(onClick), anchor);
    // The label keeps inside the plate's rounded ends and its rim, where it fits or shrinks.
    const Vector2 inside{size.x - size.y * 0.6f, size.y * 0.8f};
    // A plate of 400 by 100 gives a label box of 340 by 80 and a font size of 42. Width is cut by
    // a share of the height because the rounded ends grow with the height.
    UIText(name + "Label", b->transform(), label, {0, 4}, inside, int(size.y * 0.42f), colour::White);
    return b;
}

namespace {
// The bank is built on the first call and then kept until the program exits, so every scene shares
// the same one.
SoundBank& Bank() {
    static std::unique_ptr<SoundBank> bank = std::make_unique<SoundBank>();
    return *bank;
}
} // namespace

AudioClipPtr Clip(const std::string& name) {
    return Bank().Get(name);
}
// Touching the bank is enough to have it constructed; later calls find it ready and do nothing
// more.
void PrepareSounds() {
    (void)Bank();
}

} // namespace game::kit
