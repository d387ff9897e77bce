// Painting through the pointer path: mouse, followed object, touch, line mode, suppression.
#include <doctest/doctest.h>

#include "CanvasScene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/masking/CanvasMath.h"
#include "game/masking/MaskRaster.h"

using namespace canvastest;
using ImageMasking::BrushSettings;
using ImageMasking::DrawMode;
using ImageMasking::MaskRaster;

namespace {

// The makeover's canvas: the picture hidden at start, revealed where painted.
SceneOptions Revealing(std::function<void(MyMasking&)> more = {}) {
    // The configure hook runs while the scene loads, after this function has returned, so it holds
    // its own copy of more. That callback runs last and can override the settings made here.
    SceneOptions o;
    o.lineRenderer = true;
    o.configure = [more](MyMasking& c, Scene&) {
        c.isInitialAlphaZero = true;
        c.paintColor = {10, 20, 30, 255};
        // Calling an empty std::function throws, and the default argument is empty.
        if (more) more(c);
    };
    return o;
}

// What the canvas should hold after the given stamps, made directly on a raster.
struct Expected {
    // Rebuilds the revealing canvas's starting state, then takes the stamps a test expects. With
    // paint alpha 255 a stamp writes the picture's own alpha whatever was there before, so
    // repeated or reordered stamps leave the same pixels: a comparison proves which pixels were
    // covered, not in what order.
    MaskRaster raster;
    BrushSettings brush;
    // The clearing image has to be set before it is copied, and alpha is zeroed last so that the
    // picture's colours stay under transparent pixels. The size matches the default 100 x 50
    // picture. Brush values are read here once, so a later change on the canvas is not followed.
    explicit Expected(const CanvasScene& f) {
        raster.Resize(100, 50);
        raster.SetClearPixels(f.picture->GetRawTextureData());
        raster.CopyClearingImage();
        raster.ZeroAlpha();
        brush.brushSize = f.canvas->brushSize;
        brush.brushSizeDiv4 = f.canvas->BrushDerivatives()[3];
        // Must stay equal to the paint colour set in Revealing.
        brush.paintColor = {10, 20, 30, 255};
    }
    void Stamp(int x, int y) { raster.DrawCircle(x, y, brush); }
    void Line(int x0, int y0, int x1, int y1) { raster.DrawLine(x0, y0, x1, y1, brush); }
};

} // namespace

TEST_CASE("a mouse stroke stamps under the pointer and joins the stamps, then uploads once a frame") {
    CanvasScene f(Revealing());
    // The version goes up with each upload, so differences from this value count uploads.
    const std::uint64_t before = f.canvas->DrawingTexture()->Version();
    f.Press(CanvasScene::At(20, 20));
    CHECK(f.canvas->DrawingTexture()->Version() == before + 1);
    f.MoveTo(CanvasScene::At(40, 20));
    f.Release(CanvasScene::At(40, 20));
    Expected x(f);
    x.Stamp(20, 20);
    x.Stamp(40, 20);
    x.Line(20, 20, 40, 20);
    CHECK(f.canvas->Pixels() == x.raster.Pixels());
    CHECK(f.canvas->DrawingTexture()->GetRawTextureData() == f.canvas->Pixels());
    // The press frame and the move frame upload once each. The release at an unchanged position
    // adds none.
    CHECK(f.canvas->DrawingTexture()->Version() == before + 2);
    CHECK_FALSE(f.canvas->textureNeedsUpdate);
    // Idle frames upload nothing.
    f.Frame();
    f.Frame();
    CHECK(f.canvas->DrawingTexture()->Version() == before + 2);
}

TEST_CASE("a followed object paints under itself only while the button is held") {
    CanvasScene f(Revealing([](MyMasking& c) {
        c.isFollowObject = true;
        // Without joining, the two painted spots stand alone, and a mark at either can only come
        // from the object being there.
        c.connectBrushStokes = false;
    }));
    f.canvas->objectToFollow = f.tip;
    f.tip->transform()->SetPosition(CanvasScene::WorldAt(30, 25));
    // The object is already over the canvas, but no button is down yet.
    f.Frame();
    CHECK_FALSE(f.Painted(30, 25));
    // The press serves just to hold the button down; the painted position comes from the object.
    f.Press(CanvasScene::Outside()); // the pointer is nowhere near the canvas
    CHECK(f.Painted(30, 25));
    f.tip->transform()->SetPosition(CanvasScene::WorldAt(60, 25));
    f.Frame();
    CHECK(f.Painted(60, 25));
    f.Release(CanvasScene::Outside());
    f.tip->transform()->SetPosition(CanvasScene::WorldAt(90, 25));
    f.Frame();
    f.Frame();
    CHECK_FALSE(f.Painted(90, 25));
}

TEST_CASE("a press on the UI paints nothing while the pointer is over it or the control stays selected") {
    SceneOptions o = Revealing();
    // Replaces Revealing's hook completely, because the button needs the scene, so the starting
    // settings have to be repeated here.
    o.configure = [](MyMasking& c, Scene& s) {
        c.isInitialAlphaZero = true;
        c.paintColor = {10, 20, 30, 255};
        GameObject* ui = s.CreateGameObject("Canvas");
        ui->AddComponent<Canvas>();
        // 300 canvas units at 720/1080 scale: screen 540..740 x 260..460, canvas pixels 36..63 x 11..38.
        auto* rect = GameObject::Create("Button", ui->transform())->AddComponent<RectTransform>();
        rect->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 300});
        rect->gameObject()->AddComponent<Image>();
        rect->gameObject()->AddComponent<Button>();
    };
    CanvasScene f(o);
    f.Frame();
    f.Press(CanvasScene::At(50, 25));
    f.MoveTo(CanvasScene::At(55, 25));
    CHECK_FALSE(f.Painted(50, 25));
    CHECK_FALSE(f.Painted(55, 25));
    // Off the button but with it still selected.
    f.MoveTo(CanvasScene::At(90, 25));
    // Pixel 90 is at screen x = 280 + 90.5 * 7.2 = 931.6, well right of the button's edge at 740,
    // so the lasting selection is what holds the paint back.
    CHECK_FALSE(f.Painted(90, 25));
    f.Release(CanvasScene::At(90, 25));
    // A press on no UI clears the selection and paints.
    f.Press(CanvasScene::At(10, 45));
    CHECK(f.Painted(10, 45));
}

TEST_CASE("a drag that leaves the canvas and comes back draws no line across the gap") {
    CanvasScene f(Revealing());
    f.Press(CanvasScene::At(10, 25));
    f.MoveTo(CanvasScene::Outside());
    f.MoveTo(CanvasScene::At(90, 25));
    f.Release(CanvasScene::At(90, 25));
    Expected x(f);
    x.Stamp(10, 25);
    x.Stamp(90, 25);
    CHECK(f.canvas->Pixels() == x.raster.Pixels());
    // This pixel lies halfway between the stamps, 40 pixels from each, where a joining line would
    // pass.
    CHECK_FALSE(f.Painted(50, 25));
}

TEST_CASE("two fingers paint two independent strokes; fingers 20 and up are ignored") {
    CanvasScene f(Revealing([](MyMasking& c) { c.enableTouch = true; }));
    Input::QueueTouchDown(0, CanvasScene::At(10, 10));
    Input::QueueTouchDown(1, CanvasScene::At(10, 40));
    // Finger 25 presses and drags over the canvas just like the others, so its missing marks come
    // from its number and not from its position.
    Input::QueueTouchDown(25, CanvasScene::At(80, 25));
    f.Frame();
    Input::QueueTouchMove(0, CanvasScene::At(40, 10));
    Input::QueueTouchMove(1, CanvasScene::At(40, 40));
    Input::QueueTouchMove(25, CanvasScene::At(90, 25));
    f.Frame();
    Input::QueueTouchUp(0, CanvasScene::At(40, 10));
    Input::QueueTouchUp(1, CanvasScene::At(40, 40));
    Input::QueueTouchUp(25, CanvasScene::At(90, 25));
    f.Frame();
    f.Frame();
    // Each finger joins its own points, giving two level lines on rows 10 and 40. A join point
    // shared between fingers would add slanted lines, such as one from (10, 40) to (40, 10).
    Expected x(f);
    x.Stamp(10, 10);
    x.Stamp(10, 40);
    x.Stamp(40, 10);
    x.Line(10, 10, 40, 10);
    x.Stamp(40, 40);
    x.Line(10, 40, 40, 40);
    CHECK(f.canvas->Pixels() == x.raster.Pixels());
    CHECK_FALSE(f.Painted(80, 25));
}

TEST_CASE("a stopped canvas is frozen: no painting, no upload, join points kept") {
    CanvasScene f(Revealing());
    f.Press(CanvasScene::At(20, 20));
    f.Release(CanvasScene::At(20, 20));
    // A copy, because the comparison after the frozen stroke needs the pixels as they were.
    const std::vector<std::uint8_t> pixels = f.canvas->Pixels();
    const std::uint64_t version = f.canvas->DrawingTexture()->Version();
    const Vector2 joint = f.canvas->PixelUV();
    f.canvas->stopTouch = true;
    // Leaves an upload pending on purpose: the frozen canvas must neither carry it out nor drop
    // it.
    f.canvas->textureNeedsUpdate = true;
    f.Press(CanvasScene::At(60, 30));
    f.MoveTo(CanvasScene::At(80, 30));
    f.Release(CanvasScene::At(80, 30));
    CHECK(f.canvas->Pixels() == pixels);
    CHECK(f.canvas->DrawingTexture()->Version() == version);
    // The join point must not follow the pointer to (60, 30) or (80, 30) while the canvas is
    // stopped.
    CHECK(f.canvas->PixelUV() == joint);
    f.canvas->stopTouch = false;
    f.Frame();
    // The flag set before the freeze is honoured by the first frame after it, with no new paint
    // needed.
    CHECK(f.canvas->DrawingTexture()->Version() == version + 1);
}

TEST_CASE("uploads are throttled when real-time updates are off") {
    CanvasScene f(Revealing([](MyMasking& c) {
        c.realTimeTexUpdate = false;
        c.connectBrushStokes = false;
    }));
    const std::uint64_t version = f.canvas->DrawingTexture()->Version();
    f.Press(CanvasScene::At(20, 20)); // game time 1/60: past 0, uploads, next at 0.1 + 1/60
    int uploads = 1;
    CHECK(f.canvas->DrawingTexture()->Version() == version + 1);
    // The press is frame 1 at 1/60 s, so the next upload falls due at 7/60 s. The one after that
    // is due no earlier than 13/60 s, beyond the last frame at 12/60 s, which leaves two uploads
    // in total.
    for (int frame = 0; frame < 11; ++frame)
        f.MoveTo(CanvasScene::At(21 + frame, 20));
    // 12 painting frames in 0.2 s: one upload at the start, one after 0.1 s.
    ++uploads;
    CHECK(f.canvas->DrawingTexture()->Version() == version + std::uint64_t(uploads));
    // The frames after the second upload have painted too, and their pixels are still waiting.
    CHECK(f.canvas->textureNeedsUpdate);
}

TEST_CASE("mouse line mode: a preview while dragging, and a line a quarter brush longer at each end") {
    SceneOptions o = Revealing([](MyMasking& c) { c.drawMode = DrawMode::ShapeLines; });
    // Copied first so that the new hook can call the old one; the assignment below replaces what
    // o.configure holds.
    auto base = o.configure;
    o.configure = [base](MyMasking& c, Scene& s) {
        base(c, s);
        GameObject* marker = s.CreateGameObject("Marker");
        marker->AddComponent<SpriteRenderer>();
        c.previewLineCircle = marker;
    };
    CanvasScene f(o);
    LineRenderer* line = f.canvas->GetComponent<LineRenderer>();
    REQUIRE(line);
    REQUIRE(f.canvas->PreviewLineCircleStart());
    // Outside a gesture the preview's points are parked at 99999 on each axis, and the checks
    // after the release expect them back there.
    CHECK(line->GetPosition(0) == Vector3{99999, 99999, 99999});

    f.Press(CanvasScene::AtCorner(10, 10));
    CHECK(f.canvas->HaveStartedLine());
    // Pixel 10 of 100 across 10 units is -5 + 1 = -4, and pixel 10 of 50 across 5 units is -2.5 +
    // 1 = -1.5.
    CHECK(f.canvas->PreviewLineCircleStart()->transform()->position() == Vector3{-4, -1.5f, 0});
    CHECK(line->GetPosition(1) == Vector3{99999, 99999, 99999}); // the end shows from the next frame
    f.MoveTo(CanvasScene::AtCorner(50, 10));
    CHECK(line->GetPosition(1) == f.canvas->PixelToWorld(50, 10));
    CHECK(f.canvas->PreviewLineCircleEnd()->transform()->position() == f.canvas->PixelToWorld(50, 10));
    f.Release(CanvasScene::AtCorner(50, 10));

    CHECK_FALSE(f.canvas->HaveStartedLine());
    CHECK(line->GetPosition(0) == Vector3{99999, 99999, 99999});
    CHECK(f.canvas->PreviewLineCircleEnd()->transform()->position() == Vector3{99999, 99999, 99999});
    Expected x(f);
    // The drag ran from x = 10 to x = 50. A quarter of the brush is 6 pixels here, so the drawn
    // line runs from 4 to 56.
    x.Line(4, 10, 56, 10);
    CHECK(f.canvas->Pixels() == x.raster.Pixels());

    // The preview takes a new colour at once.
    f.canvas->SetPaintColor({255, 0, 0, 128});
    const Color red = Color::FromBytes(255, 0, 0, 128);
    CHECK(line->startColor == red);
    CHECK(line->endColor == red);
    CHECK(f.canvas->PreviewLineCircleStart()->GetComponent<SpriteRenderer>()->color == red);
    CHECK(f.canvas->PreviewLineCircleEnd()->GetComponent<SpriteRenderer>()->color == red);
    f.canvas->SetBrushSize(10);
    // The preview is as wide as the brush's diameter, twice the size of 10, and changes without a
    // frame in between.
    CHECK(line->startWidth == 20.0f);
    CHECK(f.canvas->PreviewLineCircleEnd()->transform()->localScale() == Vector3{8, 8, 8});
}

TEST_CASE("touch line mode: the same gesture draws from the first to the last point; it ends with the last "
          "finger") {
    CanvasScene f(Revealing([](MyMasking& c) {
        c.enableTouch = true;
        c.drawMode = DrawMode::ShapeLines;
    }));
    Input::QueueTouchDown(0, CanvasScene::At(10, 10));
    f.Frame();
    // The second finger arrives in the same frame in which the first one moves, so both are read
    // while one line is being dragged.
    Input::QueueTouchDown(1, CanvasScene::At(30, 40));
    Input::QueueTouchMove(0, CanvasScene::At(50, 10));
    f.Frame();
    Input::QueueTouchUp(1, CanvasScene::At(30, 40));
    f.Frame();
    f.Frame();
    CHECK(f.canvas->HaveStartedLine()); // one finger still down
    Input::QueueTouchUp(0, CanvasScene::At(50, 10));
    f.Frame();
    f.Frame();
    CHECK_FALSE(f.canvas->HaveStartedLine());
    Expected x(f);
    // Finger 1 moved the preview's end; the line ends where the last finger read was.
    x.Line(10, 10, 50, 10);
    CHECK(f.canvas->Pixels() == x.raster.Pixels());
}

TEST_CASE("MaskingHandler keeps 0 until the canvas' 30th stamp, and listens only while enabled") {
    // Joining strokes would add the stamps of a line to the count. Without it, each held frame
    // makes exactly one stamp.
    CanvasScene f(Revealing([](MyMasking& c) { c.connectBrushStokes = false; }));
    CHECK(f.log.Contains(LogLevel::Message, "Enable"));
    f.Press(CanvasScene::At(50, 25));
    for (int stamp = 2; stamp <= 29; ++stamp)
        f.Frame(); // held: one stamp a frame
    CHECK(f.handler->value == 0.0f);
    // The countdown starts at 30, so 29 stamps leave 1 and the next stamp raises the measure.
    CHECK(f.canvas->CheckAlphaValue() == 1);
    f.Frame();
    std::int64_t transparent = 0;
    for (std::size_t k = 3; k < f.canvas->Pixels().size(); k += 4)
        transparent += f.canvas->Pixels()[k] == 0;
    // The canvas has 100 x 50 = 5000 pixels in 20000 bytes, and twice the transparent count minus
    // 5000 is transparent minus opaque. With 4500 transparent pixels that is 4000, a share of 80.
    const float expected = ImageMasking::TransparentShareValue(2 * transparent - 5000, 20000);
    CHECK(f.handler->value == expected);
    CHECK(f.handler->value < 100.0f);
    // A single painted spot leaves more than half of the canvas transparent, so the share stays
    // above zero.
    CHECK(f.handler->value > 0.0f);

    f.handler->SetEnabled(false);
    CHECK(f.log.Contains(LogLevel::Message, "disable"));
    CHECK(f.canvas->OnPrecentageAlphaChange.Count() == 0);
    f.handler->value = 0; // as the makeover resets it
    // The button is still held from the first press, so these moves make another 30 stamps, enough
    // for the canvas to reach its next measure while the handler isn't subscribed.
    for (int stamp = 0; stamp < 30; ++stamp)
        f.MoveTo(CanvasScene::At(10 + stamp, 10));
    CHECK(f.handler->value == 0.0f);
    f.handler->SetEnabled(true);
    // Exactly one listener shows that enabling again doesn't subscribe twice.
    CHECK(f.canvas->OnPrecentageAlphaChange.Count() == 1);
}

TEST_CASE("20 canvases of 512 x 512 on screen, one painting: only that one uploads") {
    Engine e;
    Screen::SetSize(1280, 720);
    std::vector<MyMasking*> canvases;
    e.RegisterScene("many", [&](Scene& s) {
        GameObject* c = s.CreateGameObject("Main Camera");
        c->tag = "MainCamera";
        c->AddComponent<Camera>();
        s.CreateGameObject("EventSystem")->AddComponent<EventSystem>();
        for (int k = 0; k < 20; ++k) {
            GameObject* go = s.CreateGameObject("Canvas " + std::to_string(k));
            // A 5 x 4 grid of 3 x 2 unit quads over the view.
            go->transform()->SetPosition({-7.5f + 3.5f * float(k % 5), -3.6f + 2.4f * float(k / 5), 0});
            // Has to come before the mesh and material lines: they fetch a MeshFilter and a
            // MeshRenderer that nothing here adds separately.
            MyMasking* m = go->AddComponent<MyMasking>();
            m->isInitialAlphaZero = true;
            m->paintColor = {0, 0, 0, 255};
            go->GetComponent<MeshFilter>()->mesh = Mesh::Quad(3, 2);
            auto material = std::make_shared<Material>();
            material->SetTexture("_MainTex", Picture(512, 512));
            go->GetComponent<MeshRenderer>()->material = material;
            go->AddComponent<MeshCollider>();
            canvases.push_back(m);
        }
    });
    REQUIRE(e.LoadSceneNow("many"));
    // One frame runs before the versions are noted, so uploads made while starting up aren't
    // counted.
    e.Frame(1.f / 60);
    std::vector<std::uint64_t> versions;
    for (MyMasking* m : canvases)
        versions.push_back(m->DrawingTexture()->Version());
    Camera* camera = Camera::main();
    // Canvas 7 is in column 2, row 1 of the grid, centred at (-0.5, -1.2). Gaps of 0.5 and 0.4
    // units separate the quads, so the pointer can't be over two of them.
    const Vector2 over7 = camera->WorldToScreenPoint(canvases[7]->transform()->position());
    Input::QueueMouseDown(over7);
    e.Frame(1.f / 60);
    for (int k = 0; k < 5; ++k) {
        // The pointer drifts at most 16 pixels to the right, while the quad extends 108 pixels
        // from its centre, so the whole stroke stays on canvas 7.
        Input::QueueMouseMove(over7 + Vector2(4.f * float(k), 2));
        e.Frame(1.f / 60);
    }
    Input::QueueMouseUp(over7);
    e.Frame(1.f / 60);
    for (int k = 0; k < 20; ++k) {
        CAPTURE(k);
        // Six uploads are the press frame plus five move frames; the release adds none.
        CHECK(canvases[std::size_t(k)]->DrawingTexture()->Version() - versions[std::size_t(k)] ==
              (k == 7 ? 6u : 0u));
    }
}
