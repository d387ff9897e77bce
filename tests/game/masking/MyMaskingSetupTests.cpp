// Canvas set-up, validation messages, clears, exports and teardown.
#include <doctest/doctest.h>

#include <cstring>
#include <memory>
#include <string>

#include "CanvasScene.h"
#include "engine/camera/Camera.h"
#include "game/masking/MyMaskingSettings.h"

using namespace canvastest;
using ImageMasking::Color32;
using ImageMasking::DrawMode;

// Checks a masking canvas from set-up to teardown through what callers can observe: sizes, pixel
// buffers, the texture shown by the material and logged messages. A test usually fills a
// SceneOptions, whose configure callback changes the canvas settings before set-up, then builds a
// CanvasScene, so the results of set-up can be read straight afterwards. Later tests paint first
// and then clear, initialise again, swap the picture, export or destroy. Two copies of the pixels
// matter throughout, the canvas buffer that strokes change and the drawing texture on display, and
// the checks tell which of them a call has updated.
TEST_CASE("a new canvas has the documented defaults under their group titles") {
    const ImageMasking::MyMaskingSettings s;
    CHECK_FALSE(s.enableTouch);
    CHECK_FALSE(s.stopTouch);
    CHECK_FALSE(s.isInitialAlphaZero);
    CHECK(s.paintLayerMask == 1u);
    CHECK_FALSE(s.isFollowObject);
    CHECK_FALSE(s.objectToFollow);
    CHECK(s.connectBrushStokes);
    CHECK(s.paintColor == Color32{0, 0, 0, 0});
    CHECK(s.brushSize == 24);
    CHECK(s.brushSizeMin == 1);
    CHECK(s.brushSizeMax == 64);
    CHECK(s.realTimeTexUpdate);
    CHECK(s.textureUpdateSpeed == 0.1f);
    CHECK(s.brushAlphaStrength == 0.01f);
    CHECK(s.drawMode == DrawMode::Default);
    CHECK_FALSE(s.useLockArea);
    CHECK_FALSE(s.useMaskLayerOnly);
    CHECK_FALSE(s.smoothenMaskEdges);
    CHECK_FALSE(s.useThreshold);
    CHECK(s.paintThreshold == 128);
    CHECK_FALSE(s.getAreaSize);
    CHECK(s.canDrawOnBlack);
    CHECK(s.canvasSizeAdjust == Vector2{0, 0});
    CHECK(s.customBrushes.empty());
    CHECK(s.selectedBrush == 0);
    CHECK_FALSE(s.previewLineCircle);
    CHECK_FALSE(s.snapLinesToGrid);
    CHECK(s.gridResolution == 128);
    CHECK(s.resolutionScaler == 1.0f);
    CHECK_FALSE(s.overrideResolution);
    CHECK(s.overrideWidth == 1024);
    CHECK(s.overrideHeight == 768);
    CHECK_FALSE(s.textureNeedsUpdate);
    // The numeric values are pinned as well as the names, so inserting a mode before these two
    // fails here.
    CHECK(int(DrawMode::Eraser) == 5);
    CHECK(int(DrawMode::ShapeLines) == 4);

    std::vector<std::string_view> groups;
    // Only neighbouring repeats are merged, so a group whose fields are split by another group
    // would appear twice in the list and fail the comparison.
    for (const auto& f : ImageMasking::MyMaskingSettings::EditorFields())
        if (groups.empty() || groups.back() != f.group) groups.push_back(f.group);
    CHECK(groups == std::vector<std::string_view>{"Mouse or Touch", "Brush Settings", "Options",
                                                  "Custom Brushes", "Line Drawing", "Overrides"});
    CHECK(ImageMasking::MyMaskingSettings::EditorFields().size() == 32);
}

// The filter and renderer are counted rather than merely looked up, because the clone already
// carries copies of both and setting it up must not add a second pair. Brush size 7 differs from
// the default 24, so finding it on the clone proves a copy and not a fresh default.
TEST_CASE("adding a canvas adds its mesh filter and renderer; a clone copies settings, not buffers") {
    CanvasScene f;
    GameObject* paint = f.canvas->gameObject();
    CHECK(paint->GetComponents<MeshFilter>().size() == 1);
    CHECK(paint->GetComponents<MeshRenderer>().size() == 1);
    f.canvas->brushSize = 7;
    GameObject* copy = Instantiate(*paint);
    CHECK(copy->GetComponents<MeshFilter>().size() == 1);
    CHECK(copy->GetComponents<MeshRenderer>().size() == 1);
    MyMasking* clone = copy->GetComponent<MyMasking>();
    CHECK(clone->brushSize == 7);
    // The clone set itself up on its own texture.
    CHECK(clone->DrawingTexture() != f.canvas->DrawingTexture());
}

TEST_CASE("set-up without a picture: screen-sized, opaque white, no clearing image") {
    SceneOptions o;
    // A width of 0 gives the scene no picture, so the size has to come from the screen, here
    // 1280x720.
    o.pictureWidth = 0;
    o.configure = [](MyMasking& c, Scene&) { c.canvasSizeAdjust = {10, 20}; };
    CanvasScene f(o);
    // The adjustment is scaled by screen height / 480 = 1.5.
    CHECK(f.canvas->TexWidth() == 1280 + 15);
    // The height works like the width: 20 * 1.5 = 30 is added to 720, giving 750 rows.
    CHECK(f.canvas->TexHeight() == 720 + 30);
    CHECK_FALSE(f.canvas->UsingClearingImage());
    CHECK(f.canvas->ClearPixels().empty());
    CHECK(f.canvas->Pixels() == std::vector<std::uint8_t>(std::size_t(1295) * 750 * 4, 255));
    CHECK(f.material->mainTexture() == f.canvas->DrawingTexture());
    CHECK(f.canvas->DrawingTexture()->filterMode == FilterMode::Point);
    CHECK(f.canvas->DrawingTexture()->wrapMode == WrapMode::Clamp);
    CHECK(f.canvas->DrawingTexture()->GetRawTextureData() == f.canvas->Pixels());
    // Initialising again scales the adjustment again, but the material now shows the canvas'
    // own texture, which from then on sets the size and becomes the clearing image.
    const std::vector<std::uint8_t> shown = f.canvas->DrawingTexture()->GetRawTextureData();
    f.canvas->InitializeEverything();
    // The first set-up stored the scaled 15 and 30 back into the setting, so the second multiplies
    // those by 1.5 again. The width still stays 1295, because the texture now decides it and the
    // adjustment is not added.
    CHECK(f.canvas->canvasSizeAdjust.x == doctest::Approx(22.5));
    CHECK(f.canvas->canvasSizeAdjust.y == doctest::Approx(45));
    CHECK(f.canvas->TexWidth() == 1295);
    CHECK(f.canvas->UsingClearingImage());
    CHECK(f.canvas->ClearPixels() == shown);
}

TEST_CASE("set-up with a picture takes its size and contents, whatever the overrides") {
    for (const bool alphaZero : {false, true}) {
        CAPTURE(alphaZero);
        SceneOptions o;
        o.pictureWidth = 256;
        o.pictureHeight = 128;
        o.configure = [alphaZero](MyMasking& c, Scene&) {
            c.overrideResolution = true;
            c.overrideWidth = 64;
            c.isInitialAlphaZero = alphaZero;
        };
        CanvasScene f(o);
        CHECK(f.canvas->TexWidth() == 256);
        CHECK(f.canvas->TexHeight() == 128);
        CHECK(f.canvas->UsingClearingImage());
        // The clearing image keeps the picture's own alpha in both passes of the loop;
        // isInitialAlphaZero affects only the canvas buffer and the drawing texture checked
        // further down.
        CHECK(f.canvas->ClearPixels() == f.picture->GetRawTextureData());
        CHECK(f.log.Contains(LogLevel::Warning,
                             "overrideResolution is not used, when canvas texture is assiged to "
                             "material, we need to use the texture size"));
        // Pixels are four bytes with alpha last, so the loop starts at byte 3 and steps by 4,
        // leaving the colour bytes as the picture has them.
        std::vector<std::uint8_t> expected = f.picture->GetRawTextureData();
        if (alphaZero)
            for (std::size_t i = 3; i < expected.size(); i += 4)
                expected[i] = 0;
        CHECK(f.canvas->Pixels() == expected);
        CHECK(f.canvas->DrawingTexture()->GetRawTextureData() == expected);
        CHECK(f.material->mainTexture() == f.canvas->DrawingTexture());
    }
}

TEST_CASE("start-up validation: messages, levels and the clamped values") {
    struct Case {
        const char* what;
        std::function<void(SceneOptions&)> set;
        LogLevel level;
        std::string text;
    };
    // Turns a function that needs only the canvas into one that sets scene options. Both lambdas
    // capture fn by value because they are called after this helper has returned, when a reference
    // to its parameter would dangle.
    const auto canvas = [](std::function<void(MyMasking&)> fn) {
        return [fn](SceneOptions& o) { o.configure = [fn](MyMasking& c, Scene&) { fn(c); }; };
    };
    const Case cases[] = {
        {"no event system", [](SceneOptions& o) { o.eventSystem = false; }, LogLevel::Error,
         "\"EventSystem\""},
        {"no camera", [](SceneOptions& o) { o.camera = false; }, LogLevel::Error, "main camera"},
        {"no texture slot", [](SceneOptions& o) { o.materialSlots = {"_Other"}; }, LogLevel::Error,
         "Fatal error: Current shader doesn't have a property: '_MainTex'"},
        {"area size", canvas([](MyMasking& c) { c.getAreaSize = true; }), LogLevel::Warning,
         "getAreaSize is enabled, but both useThreshold or useMaskLayerOnly are not enabled, getAreaSize "
         "might "
         "not work"},
        {"no layer", canvas([](MyMasking& c) { c.paintLayerMask = 0; }), LogLevel::Warning,
         "paintLayerMask is set to 'nothing', assign same layer where the drawing canvas is"},
        {"scaler with override", canvas([](MyMasking& c) {
             // The message needs both settings: a scaler other than 1 and an active override.
             c.overrideResolution = true;
             c.resolutionScaler = 2;
         }),
         LogLevel::Warning,
         "Cannot use resolutionScaler with OverrideResolution, setting resolutionScaler to default (1)"},
        {"joined strokes", [](SceneOptions&) {}, LogLevel::Warning,
         "Custom mesh used, but connectBrushStokes is enabled, it can cause problems on the mesh borders "
         "wrapping"},
        {"no collider", [](SceneOptions& o) { o.collider = false; }, LogLevel::Error,
         "mesh collider is missing"},
        {"no mesh", [](SceneOptions& o) { o.mesh = false; }, LogLevel::Warning, "will not be visible"},
        {"huge brush", canvas([](MyMasking& c) { c.brushSize = 5000; }), LogLevel::Warning, "brushSize 5000"},
        {"negative size",
         [](SceneOptions& o) {
             o.pictureWidth = 0;
             // The adjustment is scaled before it is added: -5000 * 1.5 = -7500, and 1280 - 7500
             // gives the -6220 in the message. The height gets 0 and stays 720.
             o.configure = [](MyMasking& c, Scene&) { c.canvasSizeAdjust = {-5000, 0}; };
         },
         LogLevel::Warning, "Canvas size -6220x720 is out of range, clamping into 1..16384"},
        {"no brushes", canvas([](MyMasking& c) { c.drawMode = DrawMode::CustomBrush; }), LogLevel::Warning,
         "customBrushes is empty"},
        {"brush index", canvas([](MyMasking& c) {
             c.drawMode = DrawMode::CustomBrush;
             // One brush makes 0 the only valid index, so 3 is reported together with the list's
             // size of 1.
             c.customBrushes = {Picture(4, 4)};
             c.selectedBrush = 3;
         }),
         LogLevel::Warning, "selectedBrush 3 is outside customBrushes (1)"},
    };
    // A new scene is built for each case, since the messages come from set-up. The check asks only
    // that the expected message is present, so a case may log others too.
    for (const Case& c : cases) {
        CAPTURE(c.what);
        SceneOptions o;
        c.set(o);
        CanvasScene f(o);
        CHECK(f.log.Contains(c.level, c.text));
    }
}

TEST_CASE("override sizes: 9000 is clamped twice with both messages, 2 quietly becomes 4") {
    // An empty list of messages is itself an expectation: the case must then stay silent at that
    // level, which the count of lines below enforces.
    struct Case {
        int width, height;
        int texWidth, texHeight;
        std::vector<std::string> warnings, errors;
    };
    const Case cases[] = {
        {9000,
         300,
         4096,
         300,
         {"Invalid overrideWidth:9000"},
         {"overrideWidth or overrideWidth is invalid - clamping to 4 or 4096"}},
        {2, 300, 4, 300, {}, {}},
        {300, -5, 300, 4, {"Invalid overrideHeight:-5"}, {}},
        {300, 5000, 300, 4096, {}, {"overrideWidth or overrideWidth is invalid - clamping to 4 or 4096"}},
    };
    for (const Case& c : cases) {
        CAPTURE(c.width);
        CAPTURE(c.height);
        SceneOptions o;
        o.pictureWidth = 0;
        o.configure = [&c](MyMasking& m, Scene&) {
            m.overrideResolution = true;
            m.overrideWidth = c.width;
            m.overrideHeight = c.height;
        };
        CanvasScene f(o);
        CHECK(f.canvas->TexWidth() == c.texWidth);
        CHECK(f.canvas->TexHeight() == c.texHeight);
        // Counts the lines that mention either override, so an unexpected extra message fails too.
        // Width 9000 must give exactly 2 lines, width 2 none. The size error names overrideWidth
        // even when the height is at fault, as with 300x5000, and the search still finds it.
        int sizeLines = 0;
        for (const auto& line : f.log.Lines())
            if (line.second.find("overrideWidth") != std::string::npos ||
                line.second.find("overrideHeight") != std::string::npos)
                ++sizeLines;
        CHECK(sizeLines == int(c.warnings.size() + c.errors.size()));
        for (const auto& w : c.warnings)
            CHECK(f.log.Contains(LogLevel::Warning, w));
        for (const auto& e : c.errors)
            CHECK(f.log.Contains(LogLevel::Error, e));
    }
    // The warning on the width comes before the error of the size step.
    SceneOptions o;
    o.pictureWidth = 0;
    o.configure = [](MyMasking& m, Scene&) {
        m.overrideResolution = true;
        m.overrideWidth = 9000;
    };
    CanvasScene f(o);
    // -1 means not found. The warning is compared in full and the error by its start, since rfind
    // with position 0 matches only at the beginning of the line. Once warningAt is known to be at
    // least 0, errorAt > warningAt also proves that the error was logged.
    int warningAt = -1, errorAt = -1;
    for (int k = 0; k < int(f.log.Lines().size()); ++k) {
        if (f.log.Lines()[std::size_t(k)].second == "Invalid overrideWidth:9000") warningAt = k;
        if (f.log.Lines()[std::size_t(k)].second.rfind("overrideWidth or overrideWidth", 0) == 0) errorAt = k;
    }
    CHECK(warningAt >= 0);
    CHECK(errorAt > warningAt);
}

// The grid size is the canvas width divided by gridResolution, cut towards zero: 1000 / 128 = 7,
// 1000 / 10 = 100, 1000 / -3 = -333. A resolution of 0 gives 0 instead of a division by zero. Zero
// and negative resolutions are warned about. The height of 20 plays no part.
TEST_CASE("grid size and brush derivatives after set-up") {
    struct Case {
        int gridResolution, gridSize;
        bool warned;
    };
    const Case cases[] = {{128, 7, false}, {0, 0, true}, {10, 100, false}, {-3, -333, true}};
    for (const Case& c : cases) {
        CAPTURE(c.gridResolution);
        SceneOptions o;
        o.pictureWidth = 1000;
        o.pictureHeight = 20;
        o.configure = [&c](MyMasking& m, Scene&) {
            m.gridResolution = c.gridResolution;
            m.brushSize = 10;
        };
        CanvasScene f(o);
        CHECK(f.canvas->GridSize() == c.gridSize);
        CHECK(f.log.Contains(LogLevel::Warning, "gridResolution") == c.warned);
        // Set-up leaves the spacing at the default size's 6.
        CHECK(f.canvas->BrushDerivatives() == std::array<int, 4>{20, 100, 400, 6});
        // Changing the resolution after set-up must not alter snapping, which uses the stored grid
        // size. For the case with grid 100, 19 snaps to 0; a size recomputed from 128 would be 7
        // and give 14.
        f.canvas->gridResolution = 128;
        CHECK(f.canvas->SnapToGrid(19) == (c.gridSize == 0 ? 0 : (19 / c.gridSize) * c.gridSize));
    }
    CanvasScene f;
    f.canvas->SetBrushSize(0);
    CHECK(f.canvas->brushSize == 1);
    // The four values are twice the size, its square, four times the square and a quarter of the
    // size in whole numbers, so size 1 gives a spacing of 0. Unlike set-up, SetBrushSize refreshes
    // the spacing too.
    CHECK(f.canvas->BrushDerivatives() == std::array<int, 4>{2, 1, 4, 0});
    f.canvas->SetBrushSize(5000);
    // The setter's upper limit is 999, not the default brushSizeMax of 64; 999 / 4 then gives the
    // spacing 249.
    CHECK(f.canvas->brushSize == 999);
    CHECK(f.canvas->BrushDerivatives() == std::array<int, 4>{1998, 998001, 3992004, 249});
}

TEST_CASE("clears: with and without a clearing image") {
    CanvasScene f;
    const auto& picture = f.picture->GetRawTextureData();
    f.canvas->paintColor.a = 0;
    f.canvas->DrawCircle(50, 25);
    // Without this the clear could pass by doing nothing, because the buffer would still equal the
    // picture.
    REQUIRE(f.canvas->Pixels() != picture);
    f.canvas->textureNeedsUpdate = true;
    f.canvas->ClearImage(true);
    CHECK(f.canvas->Pixels() == picture);
    // Clearing with true brings the texture up to date at once, without waiting for a frame. After
    // the clear with false only the buffer is checked.
    CHECK(f.canvas->DrawingTexture()->GetRawTextureData() == picture);
    CHECK(f.canvas->textureNeedsUpdate); // left as it was
    f.canvas->DrawCircle(50, 25);
    f.canvas->ClearImage(false);
    CHECK(f.canvas->Pixels() == picture);

    f.canvas->ClearImageWithAlphaZero();
    for (std::size_t k = 0; k < picture.size(); ++k)
        REQUIRE(f.canvas->Pixels()[k] == (k % 4 == 3 ? 0 : picture[k]));

    // Without a clearing image: white, and zeroing alpha works on the canvas' own buffer.
    SceneOptions o;
    o.pictureWidth = 0;
    CanvasScene plain(o);
    plain.canvas->DrawCircle(10, 10);
    plain.canvas->ClearImage();
    CHECK(plain.canvas->Pixels() == std::vector<std::uint8_t>(plain.canvas->Pixels().size(), 255));
    plain.canvas->ClearImageWithAlphaZero();
    CHECK(plain.canvas->Pixels()[0] == 255);
    CHECK(plain.canvas->Pixels()[3] == 0);
    // Zeroing alpha also reaches the texture at once, as no frame runs between the call and this
    // comparison.
    CHECK(plain.canvas->DrawingTexture()->GetRawTextureData() == plain.canvas->Pixels());
}

TEST_CASE("initialising again without a new picture reads the canvas' own texture first") {
    CanvasScene f;
    f.canvas->paintColor.a = 0;
    f.canvas->DrawCircle(50, 25);
    f.canvas->textureNeedsUpdate = true;
    f.Frame(); // uploads the painted buffer
    // This must be a copy, because the texture it is read from is destroyed by the set-up below.
    const std::vector<std::uint8_t> shown = f.canvas->DrawingTexture()->GetRawTextureData();
    // A weak pointer does not keep the texture alive, so its expiry shows that neither the canvas
    // nor the material still holds the old one.
    std::weak_ptr<Texture2D> old = f.canvas->DrawingTexture();
    f.canvas->InitializeEverything();
    CHECK(old.expired());
    // The painted stroke is now part of the clearing image, so the original picture is no longer
    // what a clear restores.
    CHECK(f.canvas->ClearPixels() == shown);
    CHECK(f.canvas->Pixels() == shown);
    CHECK(f.material->mainTexture() == f.canvas->DrawingTexture());
}

TEST_CASE("SetCanvasImage resizes the canvas to the new picture; a missing picture changes nothing") {
    CanvasScene f;
    const Texture2DPtr other = Picture(40, 30, 200);
    f.canvas->SetCanvasImage(other);
    CHECK(f.canvas->TexWidth() == 40);
    CHECK(f.canvas->TexHeight() == 30);
    CHECK(f.canvas->ClearPixels() == other->GetRawTextureData());
    CHECK(f.canvas->Pixels().size() == 40u * 30 * 4);
    CHECK(f.material->mainTexture() == f.canvas->DrawingTexture());
    f.canvas->SetCanvasImage(nullptr);
    CHECK(f.log.Contains(LogLevel::Warning, "SetCanvasImage needs a picture"));
    CHECK(f.canvas->TexWidth() == 40);
}

TEST_CASE("exports: the canvas as a texture at screen resolution, and the screen area it covers") {
    CanvasScene f;
    f.canvas->paintColor.a = 0;
    f.canvas->DrawCircle(20, 20);
    const Texture2DPtr same = f.canvas->GetCanvasAsTexture();
    CHECK(same->Width() == 100);
    // The circle has not been uploaded by a frame, so this match shows that the export takes the
    // painted buffer.
    CHECK(same->GetRawTextureData() == f.canvas->Pixels());

    // With a scaler of 2 the export is half the size, every second pixel, never past a buffer.
    f.canvas->resolutionScaler = 2;
    const Texture2DPtr half = f.canvas->GetCanvasAsTexture();
    REQUIRE(half->Width() == 50);
    REQUIRE(half->Height() == 25);
    for (int y = 0; y < 25; ++y)
        for (int x = 0; x < 50; ++x) {
            std::uint32_t c;
            // Export pixel (x, y) comes from canvas pixel (2x, 2y) in rows of 100; (3, 2) reads
            // pixel 6 + 400 = 406, at byte 1624. The last one, (49, 24), reads pixel 4898 of 5000.
            // memcpy avoids reading a byte buffer through a 32-bit pointer.
            std::memcpy(&c, &f.canvas->Pixels()[std::size_t((2 * x + 2 * y * 100) * 4)], 4);
            REQUIRE(half->GetPixel32(x, y) == c);
        }

    // A renderer that paints every screen pixel with its own coordinates.
    struct Coordinates : OffscreenRenderer {
        // Screen coordinates exceed one byte, so blue carries the high bits of x. A pixel in the
        // cropped shot then tells which screen pixel it was taken from.
        bool RenderCamera(const Camera&, Texture2D& target) override {
            for (int y = 0; y < target.Height(); ++y)
                for (int x = 0; x < target.Width(); ++x)
                    target.SetPixel32(x, y,
                                      PackRGBA(std::uint8_t(x), std::uint8_t(y), std::uint8_t(x >> 8), 255));
            return true;
        }
    } renderer;
    Camera::SetOffscreenRenderer(&renderer);
    const Texture2DPtr shot = f.canvas->GetScreenshot();
    // The camera holds a plain pointer to a local object, so it is reset before the REQUIREs: a
    // failing one leaves the test by exception and would leave the pointer dangling.
    Camera::SetOffscreenRenderer(nullptr);
    REQUIRE(shot->Width() == 720);
    REQUIRE(shot->Height() == 360);
    // The covered area starts at screen pixel (280, 180), and 280 splits into 24 in red and 1 in
    // blue. The last pixel is (280 + 719, 180 + 359) = (999, 539), with 999 >> 8 = 3.
    CHECK(shot->GetPixel32(0, 0) == PackRGBA(280 & 255, 180, 1, 255));
    CHECK(shot->GetPixel32(719, 359) == PackRGBA(999 & 255, 539 & 255, 3, 255));
    // Taking the shot must leave the camera without a target texture, or later frames would go on
    // rendering into it.
    CHECK(f.camera->targetTexture == nullptr);
}

TEST_CASE("teardown releases the canvas texture and leaves the material without it") {
    CanvasScene f;
    std::weak_ptr<Texture2D> made = f.canvas->DrawingTexture();
    Destroy(f.canvas->gameObject());
    // The checks wait for a frame after Destroy, so they hold even if the object is removed only
    // when the frame runs.
    f.Frame();
    CHECK(made.expired());
    CHECK(f.material->mainTexture() == nullptr);
}
