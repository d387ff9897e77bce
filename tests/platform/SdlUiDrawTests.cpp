/*
 * Draws canvas images, text and OnGUI overlays through the SDL renderer and checks the pixels that
 * come out, the count of text pictures made and the draw commands of the last frame. Element sets
 * up UI objects, f.Draw or f.PixelAfterDraw produces a frame, and f.Pixel reads from that frame,
 * so a change to the scene shows after another draw. Text may be made at once or handed to a
 * worker; tests of the second path look at Pending, call FinishPending, then draw again. Screen
 * pixels read as 0xRRGGBB, while Texture2D pixels use the PackRGBA layout.
 */
#include <doctest/doctest.h>

#include <SDL.h>

#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/GUI.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/platform/RendererFixture.h"

using namespace engine;
using rendertest::RendererFixture;

namespace {
// A canvas on a 320x180 screen is 1920x1080 units, 1/6 px a unit.
template <class T> T* Element(const char* name, Vector2 pos, Vector2 size) {
    // Looked up by name, so a second element in the same test joins the canvas the first one made.
    GameObject* canvas = GameObject::Find("Canvas");
    if (!canvas) {
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
    }
    GameObject* go = GameObject::Create(name, canvas->transform());
    // Both anchors and the pivot sit in the middle, so pos is an offset from the canvas centre and
    // size is the full size. A size of {1200, 300} at {0, 0} gives 200x50 px: x 60..260, y
    // 65..115.
    go->AddComponent<RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
    return go->AddComponent<T>();
}
} // namespace

TEST_CASE("UI images draw over the world, filled images only their part") {
    RendererFixture f;
    // 600x300 units = 100x50 px at the centre: x 110..210, y 65..115.
    auto* img = Element<Image>("bar", {0, 0}, {600, 300});
    img->color = Color(1, 0, 0, 1);
    CHECK(f.PixelAfterDraw(120, 90) == 0xff0000);
    CHECK(f.Pixel(200, 90) == 0xff0000);
    img->type = Image::Type::Filled;
    img->fillMethod = Image::FillMethod::Horizontal;
    // Half of the 100 px stays, x 110..160: pixel 120 is still red and pixel 200 shows the
    // background.
    img->SetFillAmount(0.5f);
    CHECK(f.PixelAfterDraw(120, 90) == 0xff0000);
    CHECK(f.Pixel(200, 90) == 0x000000);
    img->SetFillAmount(0);
    CHECK(f.PixelAfterDraw(120, 90) == 0x000000);
}

TEST_CASE("text is drawn with the game's font in its colour, aligned in its rect") {
    RendererFixture f;
    REQUIRE(f.fonts->Available());
    auto* t = Element<Text>("label", {0, 0}, {1200, 300});
    t->text = "Petal";
    t->fontSize = 200;
    t->color = Color(0, 1, 0, 1);
    t->alignment = TextAnchor::MiddleLeft;
    f.Draw();
    // Counts pure green pixels in columns x0 to x1 - 1 of the last drawn frame. Blended glyph
    // edges have other values and are left out, so the checks ask for more than 20 pixels, not an
    // exact number.
    auto greenIn = [&](int x0, int x1) {
        int n = 0;
        for (int y = 65; y < 115; ++y)
            for (int x = x0; x < x1; ++x)
                n += f.Pixel(x, y) == 0x00ff00;
        return n;
    };
    // The rect spans x 60..260; left-aligned text starts at its left edge.
    CHECK(greenIn(60, 110) > 20);
    // Holds as long as the word is under 150 px wide; its font size on screen is about 33 px (200
    // / 6).
    CHECK(greenIn(210, 260) == 0);
    t->alignment = TextAnchor::MiddleRight;
    f.Draw();
    CHECK(greenIn(60, 110) == 0);
    CHECK(greenIn(210, 260) > 20);
    CHECK(f.fonts->MeasureWidth("Petal", 200, false) > f.fonts->MeasureWidth("Pet", 200, false));
}

TEST_CASE("draw order: world, canvases, OnGUI overlays by depth, then overlay canvases (ads) last") {
    RendererFixture f;
    auto* low = Element<Image>("low", {0, 0}, {600, 300});
    low->color = Color(1, 0, 0, 1);
    // One white pixel stretched over a rect takes on the GUI colour, so the same texture serves
    // both overlays.
    auto white = std::make_shared<Texture2D>(1, 1);
    white->SetPixel32(0, 0, PackRGBA(255, 255, 255, 255));
    white->Apply();
    GUI::BeginFrame();
    // Colour and depth are state that the next DrawTexture picks up, so they are set before it.
    // Green covers x 100..140 and blue x 130..170; pixel 135 lies in the shared strip.
    GUI::SetColor(Color(0, 1, 0, 1));
    GUI::SetDepth(5);
    GUI::DrawTexture({100, 80, 40, 20}, white); // top-left origin: x 100..140, y 80..100
    GUI::SetColor(Color(0, 0, 1, 1));
    GUI::SetDepth(1); // lower depth draws on top
    GUI::DrawTexture({130, 80, 40, 20}, white);
    CHECK(f.PixelAfterDraw(115, 90) == 0x00ff00); // the overlay over the canvas
    CHECK(f.Pixel(135, 90) == 0x0000ff);          // depth 1 over depth 5
    CHECK(f.Pixel(200, 90) == 0xff0000);          // the canvas where no overlay is

    GameObject* adRoot = GameObject::Create("AdCanvas");
    // An order of kOverlayCanvasOrder or more lifts a canvas from under the OnGUI overlays to
    // above them.
    adRoot->AddComponent<Canvas>()->sortingOrder = platform::SdlRenderer::kOverlayCanvasOrder + 1000;
    GameObject* ad = GameObject::Create("Ad", adRoot->transform());
    // Anchors at opposite corners with zero size stretch the ad over the whole screen, so the
    // corner pixel (5, 5) turns yellow too.
    ad->AddComponent<RectTransform>()->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    ad->AddComponent<Image>()->color = Color(1, 1, 0, 1);
    CHECK(f.PixelAfterDraw(115, 90) == 0xffff00);
    CHECK(f.Pixel(5, 5) == 0xffff00);
    // Overlays are recorded through static calls, not in the fixture, so they are dropped here
    // before another test draws.
    GUI::BeginFrame();
}

TEST_CASE("without the game's font one error is logged and text draws nothing, the rest still draws") {
    RendererFixture f;
    // Has to exist before the fonts are built, because the missing-font error is logged before any
    // text is drawn.
    LogCapture log;
    const std::string empty = std::string(PETAL_TEST_BIN_DIR) + "/no-fonts-here";
    f.fonts = std::make_unique<platform::SdlFonts>(f.video.Renderer(), empty);
    // The old renderer was built on the fonts object just replaced, so a new one is needed. The
    // engine and the camera take raw pointers to it and must be given the new one before anything
    // draws.
    f.renderer = std::make_unique<platform::SdlRenderer>(f.video, *f.textures, *f.art, *f.fonts);
    f.e.SetRenderer(f.renderer.get());
    Camera::SetOffscreenRenderer(f.renderer.get());
    CHECK_FALSE(f.fonts->Available());
    CHECK(log.Count("no game font found under " + empty) == 1);
    auto* t = Element<Text>("label", {0, 0}, {1200, 300});
    t->text = "Petal";
    t->fontSize = 200;
    t->color = Color(0, 1, 0, 1);
    // 700 units to the left is about 117 px, so this 20 px box is centred near x 43, clear of the
    // label's x 60..260.
    auto* img = Element<Image>("box", {-700, 0}, {120, 120});
    img->color = Color(1, 0, 0, 1);
    f.Draw();
    int green = 0;
    for (int y = 65; y < 115; ++y)
        for (int x = 60; x < 260; ++x)
            green += f.Pixel(x, y) == 0x00ff00;
    CHECK(green == 0);
    CHECK(f.Pixel(43, 90) == 0xff0000);
    CHECK(f.fonts->MeasureWidth("Petal", 200, false) == 0);
    // Still one error after a draw and a width measurement, so it is not repeated on each use.
    CHECK(log.Count("no game font found") == 1);
}

TEST_CASE("a line of text is rendered once, then reused while only its alpha changes") {
    RendererFixture f;
    REQUIRE(f.fonts->Available());
    auto* t = Element<Text>("label", {0, 0}, {1200, 300});
    t->text = "Petal";
    t->fontSize = 200;
    t->color = Color(0, 1, 0, 1);
    f.Draw();
    const auto renders = f.fonts->Renders();
    CHECK(renders == 1);
    for (int i = 0; i < 3; ++i)
        f.Draw();
    // Alpha is applied when the picture is copied to the screen, not when it is made, so the count
    // stays. Full green at half alpha over black is 255 x 0.5, about 128, hence 0x008000 below.
    t->color = Color(0, 1, 0, 0.5f); // a fade
    f.Draw();
    CHECK(f.fonts->Renders() == renders);
    int half = 0;
    for (int y = 65; y < 115; ++y)
        for (int x = 60; x < 260; ++x)
            half += f.Pixel(x, y) == 0x008000;
    CHECK(half > 20);
    t->color = Color(1, 0, 0, 1); // another colour is another picture
    f.Draw();
    CHECK(f.fonts->Renders() == renders + 1);
    t->text = "Salon";
    f.Draw();
    CHECK(f.fonts->Renders() == renders + 2);
}

TEST_CASE("a scene's lines of text stay through the next scene and go at the one after, unless drawn again") {
    RendererFixture f;
    REQUIRE(f.fonts->Available());
    auto scene = [&](std::vector<const char*> lines) {
        REQUIRE(f.e.LoadSceneNow("r"));
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        float y = 300;
        for (const char* line : lines) {
            GameObject* go = GameObject::Create(line, canvas->transform());
            // y drops before it is used, so the labels sit at 100, then -100. The step equals
            // their height, which keeps them from overlapping.
            go->AddComponent<RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, y -= 200},
                                                   {1600, 200});
            auto* t = go->AddComponent<Text>();
            t->text = line;
            t->fontSize = 120;
        }
        // The first draw may hand lines to the worker. Waiting and drawing again makes sure they
        // are both made and drawn in this scene, which is what keeps their pictures through the
        // next.
        f.Draw();
        f.fonts->FinishPending();
        f.Draw();
    };
    scene({"Spa"});
    scene({"Makeover"});
    const auto renders = f.fonts->Renders();
    scene({"Makeover", "Cupcake"}); // "Spa" goes, "Makeover" is drawn from before
    CHECK(f.fonts->Renders() == renders + 1);
    // One more picture for "Cupcake" and one for "Spa", which was last drawn in the first scene
    // and has to be made again.
    scene({"Spa"});
    CHECK(f.fonts->Renders() == renders + 2);
}

TEST_CASE(
    "under a fade a scene's texts, shown or hidden, are made on the worker and drawn as on the main thread") {
    RendererFixture f;
    REQUIRE(f.fonts->Available());
    auto* t = Element<Text>("label", {0, 0}, {1200, 300});
    t->text = "Petal";
    t->fontSize = 200;
    t->color = Color(0, 1, 0, 1);
    auto* hidden = Element<Text>("later", {0, 300}, {1200, 200});
    hidden->text = "Salon";
    // An inactive text is not drawn, yet it counts in Pending below: it is prepared early so that
    // showing it later needs no new picture.
    hidden->gameObject()->SetActive(false);
    // The same line made on the main thread, for comparison.
    platform::SdlFonts direct(f.video.Renderer());
    // 200 units at 1/6 px each is 33.3, so the label is made at 33 px. The later lookup in f.fonts
    // passes the same arguments to get the label's own picture.
    platform::SdlImage* reference = direct.Line("Petal", 33, false, {0, 255, 0, 255});
    REQUIRE(reference);

    // The nearly opaque fade is what sends the texts to the worker. BeginFrame further down drops
    // it, so later draws go the ordinary way.
    f.FadeOver(0.95f);
    f.renderer->DrawFrame(); // the scene's first frame: both texts go to the worker
    CHECK(f.fonts->Renders() == 0);
    CHECK(f.fonts->Pending() == 2);
    // Waits for the worker; without this the counts would depend on thread timing.
    f.renderer->FinishPending();
    CHECK(f.fonts->Pending() == 0);
    CHECK(f.fonts->Renders() == 2);

    GUI::BeginFrame();
    f.Draw();
    hidden->gameObject()->SetActive(true);
    f.Draw();
    CHECK(f.fonts->Renders() == 2); // nothing more to make
    platform::SdlImage* made = f.fonts->Line("Petal", 33, false, {0, 255, 0, 255});
    REQUIRE(made);
    // Equal sizes are required first, since the loop takes its row count and row length from a and
    // reads the same amount from b.
    REQUIRE(made->Width() == reference->Width());
    REQUIRE(made->Height() == reference->Height());
    const SDL_Surface* a = made->Pixels();
    const SDL_Surface* b = reference->Pixels();
    // The inner brackets turn this into a single bool, because doctest cannot take apart an
    // expression with &&.
    REQUIRE((a && b));
    int differing = 0;
    // Rows are compared one at a time, w x 4 bytes each, because pitch may be larger and the
    // padding does not matter. The result counts rows, not pixels.
    for (int y = 0; y < a->h; ++y)
        differing += std::memcmp(static_cast<const std::uint8_t*>(a->pixels) + y * a->pitch,
                                 static_cast<const std::uint8_t*>(b->pixels) + y * b->pitch,
                                 std::size_t(a->w) * 4) != 0;
    CHECK(differing == 0);
}

TEST_CASE("an ad that opens shows whole once its text is made; once showing, a changed text draws at once") {
    RendererFixture f;
    REQUIRE(f.fonts->Available());
    f.Draw(); // the scene's start is over
    GameObject* ad = GameObject::Create("TestAd");
    ad->AddComponent<RectTransform>();
    ad->AddComponent<Canvas>()->sortingOrder = platform::SdlRenderer::kOverlayCanvasOrder;
    GameObject* backdrop = GameObject::Create("AdBackdrop", ad->transform());
    backdrop->AddComponent<RectTransform>()->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // In bytes this is 51, 25.5 and 76.5, rounded up to 0x33, 0x1a and 0x4d: the 0x331a4d expected
    // once the ad shows.
    backdrop->AddComponent<Image>()->color = {0.2f, 0.1f, 0.3f, 1};
    GameObject* label = GameObject::Create("AdTitle", ad->transform());
    label->AddComponent<RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1200, 300});
    Text* t = label->AddComponent<Text>();
    t->text = "Reward in 3";
    t->fontSize = 120;

    // Neither the backdrop nor the title yet: the ad is not drawn half made.
    f.Draw();
    // The backdrop needs no text, yet it is held back together with the title.
    CHECK(f.Pixel(10, 10) == 0x000000);
    CHECK(f.fonts->Pending() == 1);
    f.renderer->FinishPending();
    f.Draw();
    CHECK(f.Pixel(10, 10) == 0x331a4d);
    const auto renders = f.fonts->Renders();
    // An equal number of commands after the text changes shows that the ad was drawn whole, not
    // held back while its new line was made.
    const auto commands = f.renderer->LastFrame().Commands().size();
    t->text = "Reward in 2";
    f.Draw();
    CHECK(f.fonts->Renders() == renders + 1);
    CHECK(f.fonts->Pending() == 0);
    CHECK(f.renderer->LastFrame().Commands().size() == commands);

    // A kept picture has a new ad in full straight away.
    engine::Destroy(ad);
    f.e.Frame(1.f / 60); // destroyed at the frame's end
    f.Draw();
    GameObject* next = GameObject::Create("NextAd");
    next->AddComponent<RectTransform>();
    next->AddComponent<Canvas>()->sortingOrder = platform::SdlRenderer::kOverlayCanvasOrder;
    GameObject* title = GameObject::Create("AdTitle", next->transform());
    title->AddComponent<RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1200, 300});
    title->AddComponent<Text>()->text = "Interstitial";
    // "Interstitial" has not been drawn before, so nothing pending afterwards means that it was
    // made within this frame.
    f.renderer->DrawFrame(true);
    CHECK(f.fonts->Pending() == 0);
    CHECK(f.renderer->LastFrame().Commands().size() == 2); // the clear and the title
}

TEST_CASE("a label scales with the pop-up that holds it, drawn from its picture at rest size") {
    RendererFixture f;
    REQUIRE(f.fonts->Available());
    auto* panel = Element<Image>("panel", {0, 0}, {1200, 600});
    // Zero alpha keeps the panel invisible; it is there to carry the scale to its child.
    panel->color = Color(0, 0, 0, 0);
    GameObject* label = GameObject::Create("label", panel->transform());
    label->AddComponent<RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1200, 300});
    auto* t = label->AddComponent<Text>();
    t->text = "Petal";
    t->fontSize = 200;
    t->alignment = TextAnchor::MiddleCenter;
    // Finds where the first picture copy of the last frame landed. With no such copy it returns an
    // empty rect, which the scale 0 check relies on.
    auto textCopy = [&]() -> SDL_Rect {
        for (const auto& c : f.renderer->LastFrame().Commands())
            if (c.kind == platform::SdlDrawCommand::Kind::Copy && c.image) return c.dst;
        return {};
    };
    f.Draw();
    const SDL_Rect rest = textCopy();
    // A zero width would let the ratio checks below pass with nothing drawn.
    REQUIRE(rest.w > 0);
    const auto renders = f.fonts->Renders();
    for (float s : {0.5f, 0.8f}) {
        panel->transform()->SetLocalScale({s, s, 1});
        f.Draw();
        const SDL_Rect scaled = textCopy();
        // Screen rects hold whole pixels, so 1 px of rounding is allowed: a width of 91 at scale
        // 0.5 is 45.5, and both 45 and 46 pass.
        CHECK(std::abs(scaled.w - int(std::lround(float(rest.w) * s))) <= 1);
        CHECK(std::abs(scaled.h - int(std::lround(float(rest.h) * s))) <= 1);
        // Still centred on the panel's centre.
        CHECK(std::abs((scaled.x + scaled.w / 2) - (rest.x + rest.w / 2)) <= 1);
    }
    CHECK(f.fonts->Renders() == renders); // no new picture while the scale animates
    panel->transform()->SetLocalScale({0, 0, 1});
    f.Draw();
    CHECK(textCopy().w == 0); // nothing shows at scale 0
}

TEST_CASE("under a fade a label that must shrink is fitted on the worker, with its lines, as the main thread "
          "fits it") {
    RendererFixture f;
    REQUIRE(f.fonts->Available());
    auto* t = Element<Text>("label", {0, 0}, {600, 300}); // 100 x 50 px
    t->text = "Petal Salon\nis free";
    t->fontSize = 200;
    t->minFontSize = 60;
    platform::SdlFonts direct(f.video.Renderer());
    // 1/6 is the canvas scale in px a unit; it must match what the renderer uses for the two fits
    // to be comparable.
    const TextFitRequest box = t->FitRequest(1.f / 6);
    const TextLayout expected = *direct.Fit(t->text, box);
    // If the text fitted at its full size, the test would not reach the shrinking it is about.
    REQUIRE(expected.shrunk);

    f.FadeOver(0.95f);
    f.renderer->DrawFrame();
    CHECK(f.fonts->Pending() == 1); // the fit, nothing made on the main thread
    CHECK(f.fonts->Renders() == 0);
    // Completes the fit and the line pictures that follow from it: Pending goes from 1 to 0 while
    // Renders goes from 0 to 2.
    f.renderer->FinishPending();
    CHECK(f.fonts->Pending() == 0);
    CHECK(f.fonts->Renders() == 2); // its two lines, from the worker
    const TextLayout& got = f.renderer->LayoutOf(*t);
    CHECK(got.fontSize == expected.fontSize);
    CHECK(got.lines == expected.lines);
    // With the fade gone the label is drawn from the worker's layout and pictures; a different fit
    // here would push Renders above 2.
    GUI::BeginFrame();
    f.Draw();
    CHECK(f.fonts->Renders() == 2);
}

TEST_CASE("a photo taken right after a frame whose ad was still being made has every picture in it") {
    RendererFixture f;
    REQUIRE(f.fonts->Available());
    f.Draw(); // the scene's start is over
    auto solid = [](int w, int h, std::uint32_t rgba) {
        auto t = std::make_shared<Texture2D>(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                t->SetPixel32(x, y, rgba);
        t->Apply();
        return t;
    };
    auto put = [](const char* name, Texture2DPtr t, Vector3 at) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->AddComponent<SpriteRenderer>()->sprite = Sprite::Create(std::move(t));
    };
    // A frame that copies a new texture and opens an ad whose title is not made yet.
    put("small", solid(64, 64, PackRGBA(255, 0, 0, 255)), {-7, 0, 0});
    GameObject* ad = GameObject::Create("TestAd");
    ad->AddComponent<RectTransform>();
    ad->AddComponent<Canvas>()->sortingOrder = platform::SdlRenderer::kOverlayCanvasOrder;
    GameObject* label = GameObject::Create("AdTitle", ad->transform());
    label->AddComponent<RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1200, 300});
    label->AddComponent<Text>()->text = "Reward in 3";
    f.Draw();
    // The ad must still be in the making when the photo is taken, or the case would not be tested.
    REQUIRE(f.fonts->Pending() == 1);

    // The photo's own large texture is copied for it, not left for a later frame.
    const std::uint32_t blue = PackRGBA(0, 0, 255, 255);
    put("large", solid(1000, 600, blue), {0, 0, 0});
    auto* cam = GameObject::Create("photo camera")->AddComponent<Camera>();
    cam->targetTexture = std::make_shared<Texture2D>(64, 64);
    REQUIRE(cam->Render());
    // The large sprite is centred on the origin, so it covers the middle of the photo; a texture
    // copy put off to a later frame would leave that texel without its blue.
    CHECK(cam->targetTexture->GetPixel32(32, 32) == blue);
}
