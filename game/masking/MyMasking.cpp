/*
 * Turns mouse or touch input into paint on a mesh and shows the result through a material texture.
 * Awake gathers the camera, renderer and event system, checks the settings and then builds the
 * canvas, a step that SetCanvasImage repeats for a new picture. Update casts a ray at the mesh,
 * converts the hit to a canvas pixel and has the raster stamp there. Stamps change only the
 * raster's bytes and raise textureNeedsUpdate; a later upload copies the whole buffer into the
 * drawing texture, so pixels and screen may differ for a while.
 */
#include "game/masking/MyMasking.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/render/MeshCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Ray.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/time/Time.h"
#include "game/masking/BrushSizes.h"
#include "game/masking/CanvasMath.h"

namespace ImageMasking {

using engine::Log;
using engine::Vector2;
using engine::Vector3;

namespace {

// Where the line preview's points and markers wait while no line is drawn.
constexpr Vector3 kHidden{99999, 99999, 99999};
// Canvas sides beyond this come only from broken settings; they would not fit in memory.
constexpr int kMaxCanvasSide = 16384;

int Truncated(float v) {
    return TruncateToInt(v);
}

std::string Str(int v) {
    return std::to_string(v);
}

} // namespace

// Both constructors must call BindRaster, because the raster's callbacks hold a pointer to the
// object they were made for.
MyMasking::MyMasking() {
    BindRaster();
}

// Copies the behaviour and the settings only; pixels, textures and stroke state are left to their
// defaults and get built by the copy's own Awake. The flag keeps OnAttached from adding a mesh
// filter and a renderer.
MyMasking::MyMasking(const MyMasking& other) : Behaviour(other), MyMaskingSettings(other) {
    BindRaster();
    companionsCopied = true;
}

MyMasking::~MyMasking() = default;

// Routes the raster's measurements to the signal. The second callback stops the raster's stamp
// count while nobody is connected, so the share is not computed for no listener.
void MyMasking::BindRaster() {
    raster.onAlphaMeasured = [this](float value) { OnPrecentageAlphaChange.Emit(value); };
    raster.listening = [this] { return OnPrecentageAlphaChange.Count() > 0; };
}

std::string MyMasking::Where() const {
    return " (" + name() + ")";
}

void MyMasking::OnAttached() {
    // The companions come first: outside a scene build, attaching runs Awake at once.
    if (!companionsCopied) {
        if (!GetComponent<engine::MeshFilter>()) gameObject()->AddComponent<engine::MeshFilter>();
        if (!GetComponent<engine::MeshRenderer>()) gameObject()->AddComponent<engine::MeshRenderer>();
    }
    Behaviour::OnAttached();
}

// Gives null when the renderer is gone or has no material, so callers test the result before
// touching the texture slot.
engine::Material* MyMasking::CanvasMaterial() const {
    engine::MeshRenderer* r = myRenderer.Get();
    return r && r->material ? r->material.get() : nullptr;
}

void MyMasking::Awake() {
    cam = engine::Camera::main();
    // Must be set before the two calls at the end of Awake: both reach the material through this
    // reference.
    myRenderer = GetComponent<engine::MeshRenderer>();
    engine::GameObject* events = engine::GameObject::Find("EventSystem");
    if (events) eventSystem = events->GetComponent<engine::EventSystem>();
    if (!eventSystem) {
        Log::Error("The scene object \"EventSystem\" is missing from the scene; the UI will have problems" +
                   Where());
    }
    // Runs before the set-up because it corrects override sizes and resolutionScaler, which the
    // set-up then reads. Its other findings are only logged, and start-up goes on.
    StartupValidation();
    InitializeEverything();
}

void MyMasking::StartupValidation() {
    if (!cam) {
        Log::Error("No main camera found: exactly one active camera marked as the main camera is needed" +
                   Where());
    }
    engine::Material* material = CanvasMaterial();
    if (!material || !material->HasProperty(targetTexture)) {
        Log::Error("Fatal error: Current shader doesn't have a property: '" + targetTexture + "'");
    }
    if (getAreaSize && (!useThreshold || !useMaskLayerOnly)) {
        Log::Warning("getAreaSize is enabled, but both useThreshold or useMaskLayerOnly are not enabled, "
                     "getAreaSize might not work");
    }
    // A mask of 0 stops all pointer painting, since CastAt demands the lowest bit.
    if (paintLayerMask == 0) {
        Log::Warning("paintLayerMask is set to 'nothing', assign same layer where the drawing canvas is");
    }
    if (overrideResolution) {
        // A wider limit than the one in the set-up, which clamps again to 4..4096: a width of 6000
        // passes here unchanged and still gives a canvas 4096 wide.
        if (overrideWidth < 0 || overrideWidth > 8192) {
            Log::Warning("Invalid overrideWidth:" + Str(overrideWidth));
            overrideWidth = std::clamp(overrideWidth, 1, 8192);
        }
        if (overrideHeight < 0 || overrideHeight > 8192) {
            Log::Warning("Invalid overrideHeight:" + Str(overrideHeight));
            overrideHeight = std::clamp(overrideHeight, 1, 8192);
        }
        // Preview widths and the exported size are divided by the scaler. Left at 0.5, a canvas
        // overridden to 1024 would be exported at 2048.
        if (resolutionScaler != 1) {
            Log::Warning("Cannot use resolutionScaler with OverrideResolution, setting resolutionScaler to "
                         "default (1)");
            resolutionScaler = 1;
        }
    }
}

// Builds or rebuilds everything that depends on the settings, the screen or the material's
// picture. It runs more than once in a canvas' life, so each step has to cope with what an earlier
// run left behind. Painted pixels do not survive it, as the raster is resized and cleared.
void MyMasking::InitializeEverything() {
    // 1. The line preview starts hidden.
    lineRenderer = GetComponent<engine::LineRenderer>();
    if (engine::LineRenderer* line = lineRenderer.Get()) {
        if (line->positionCount() < 2) line->SetPositionCount(2);
        line->SetPosition(0, kHidden);
        line->SetPosition(1, kHidden);
    }
    if (engine::GameObject* marker = previewLineCircle.Get()) {
        // Clones are made only while missing; a repeated set-up reuses them instead of leaving
        // more markers in the scene.
        if (!previewLineCircleStart) previewLineCircleStart = engine::Instantiate(*marker);
        if (!previewLineCircleEnd) previewLineCircleEnd = engine::Instantiate(*marker);
        previewLineCircleStart->transform()->SetPosition(kHidden);
        previewLineCircleEnd->transform()->SetPosition(kHidden);
    }
    UpdateLineModePreviewObjects();

    // 2. Brush derivatives; the line spacing keeps its value until SetBrushSize.
    if (brushSize < BrushSizes::kMinSize || brushSize > BrushSizes::kMaxSize) {
        const int clamped = std::clamp(brushSize, BrushSizes::kMinSize, BrushSizes::kMaxSize);
        Log::Warning("brushSize " + Str(brushSize) + " is outside 1..999, using " + Str(clamped) + Where());
        brushSize = clamped;
    }
    // For a brushSize of 10 these become 20, 100 and 400.
    brushSizeX1 = brushSize * 2;
    brushSizeXbrushSize = brushSize * brushSize;
    brushSizeX4 = brushSizeXbrushSize * 4;
    // Repeated because the clamp above may have changed the brush size from which line width and
    // marker scale are computed.
    UpdateLineModePreviewObjects();

    // 3. Scaled again on every call, as scenes that re-initialise expect.
    const float adjustScale =
        scaleAdjust * static_cast<float>(engine::Screen::height()) * (1.0f / BASE_HEIGHT);
    // The result is stored back, so the factor compounds: at a factor of 1.5 an x of 10 is 15
    // after the first set-up and 22.5 after the second. It affects the canvas size only when
    // neither an override nor a picture decides it.
    canvasSizeAdjust = canvasSizeAdjust * adjustScale;

    // 4.
    pixelUVs.assign(kFingerSlots, Vector2{});
    pixelUVOlds.assign(kFingerSlots, Vector2{});

    // 5, 6.
    if (connectBrushStokes) {
        Log::Warning("Custom mesh used, but connectBrushStokes is enabled, it can cause problems on the mesh "
                     "borders wrapping");
    }
    if (!GetComponent<engine::MeshCollider>()) {
        Log::Error("The mesh collider is missing; rays will not reach the canvas object" + Where());
    }
    engine::MeshFilter* filter = GetComponent<engine::MeshFilter>();
    if (!filter || !filter->mesh) {
        Log::Warning("The mesh or its mesh filter is missing; the canvas object will not be visible" +
                     Where());
    }

    // 7. Canvas size.
    int width, height;
    // The size chosen here is provisional: a picture in the material, or a clearing image kept
    // from before, replaces it below.
    if (overrideResolution) {
        if (overrideHeight < 0 || overrideHeight > 4096 || overrideWidth < 0 || overrideWidth > 4096) {
            Log::Error("overrideWidth or overrideWidth is invalid - clamping to 4 or 4096");
        }
        width = std::clamp(overrideWidth, 4, 4096);
        height = std::clamp(overrideHeight, 4, 4096);
    } else {
        // With a scaler of 0.5, a screen 1080 wide and an adjustment of 10, the canvas is 550
        // wide.
        width =
            Truncated(resolutionScaler * static_cast<float>(engine::Screen::width()) + canvasSizeAdjust.x);
        height =
            Truncated(resolutionScaler * static_cast<float>(engine::Screen::height()) + canvasSizeAdjust.y);
        if (width < 1 || height < 1 || width > kMaxCanvasSide || height > kMaxCanvasSide) {
            Log::Warning("Canvas size " + Str(width) + "x" + Str(height) +
                         " is out of range, clamping into 1.." + Str(kMaxCanvasSide) + Where());
            width = std::clamp(width, 1, kMaxCanvasSide);
            height = std::clamp(height, 1, kMaxCanvasSide);
        }
    }

    // 8. Texture and buffers. The old texture is only released here, never cleared: when
    // the material's picture is this canvas' own texture (a repeated set-up without a new
    // picture) it is read as the clearing image before the material lets go of it.
    engine::Material* material = CanvasMaterial();
    const bool hasSlot = material && material->HasProperty(targetTexture);
    const engine::Texture2DPtr picture = hasSlot ? material->GetTexture(targetTexture) : nullptr;
    // The flag is never lowered in this function, so a canvas that once had a picture keeps
    // clearing to an image, even when a later set-up finds the slot empty.
    if (picture || usingClearingImage) {
        usingClearingImage = true;
        if (overrideResolution) {
            Log::Warning(
                "overrideResolution is not used, when canvas texture is assiged to material, we need to "
                "use the texture size");
        }
        // Without a picture now, the canvas keeps its size and its clearing image.
        std::vector<std::uint8_t> keptClearing = picture ? std::vector<std::uint8_t>() : raster.ClearPixels();
        if (picture) {
            width = picture->Width();
            height = picture->Height();
        } else {
            width = raster.Width();
            height = raster.Height();
        }
        // Resize drops the raster's clearing image, which is why the bytes to keep were copied out
        // first.
        raster.Resize(width, height);
        drawingTexture = std::make_shared<engine::Texture2D>(width, height);
        drawingTexture->name = name() + " canvas";
        if (picture) {
            // Reads the picture from the material itself, so it has to run before the slot is
            // given the new drawing texture. After the swap it would read the blank canvas
            // instead.
            ReadClearingImage();
        } else if (!raster.SetClearPixels(std::move(keptClearing))) {
            Log::Warning("The canvas has no picture to take its clearing image from" + Where());
        }
        if (hasSlot) material->SetTexture(targetTexture, drawingTexture);
    } else {
        raster.Resize(width, height);
        drawingTexture = std::make_shared<engine::Texture2D>(width, height);
        drawingTexture->name = name() + " canvas";
        if (hasSlot) material->SetTexture(targetTexture, drawingTexture);
    }

    // 9 to 12.
    drawingTexture->filterMode = filterMode;
    // Clamping keeps filtered edge pixels from mixing with those of the opposite border.
    drawingTexture->wrapMode = engine::WrapMode::Clamp;
    // Has to follow Resize, which discards the lock mask.
    if (useLockArea) raster.AllocateLockMask();
    if (gridResolution <= 0) {
        Log::Warning("gridResolution " + Str(gridResolution) +
                     " is not a number of grid cells; snapped line points all go to 0" + Where());
    }
    // Cell size in canvas pixels by whole-number division: a width of 1024 with 128 cells gives 8.
    // The test avoids a division by zero, and a resolution above the width also gives 0.
    gridSize = gridResolution != 0 ? raster.Width() / gridResolution : 0;
    if (drawMode == DrawMode::CustomBrush) ReadCurrentCustomBrush();

    // 13, 14.
    ClearImage(false);
    if (isInitialAlphaZero) ClearImageWithAlphaZero();
}

// Brings the preview line and both end markers into step with the current colour and brush size.
// It has to be called after either changes. Missing objects are skipped, so a canvas without a
// line renderer or markers works too.
void MyMasking::UpdateLineModePreviewObjects() {
    // A scaler of 0 or below would make the preview infinitely large.
    const float scaler = resolutionScaler > 0 ? resolutionScaler : 1.0f;
    const engine::Color colour = paintColor.ToColor();
    if (engine::LineRenderer* line = lineRenderer.Get()) {
        line->SetColor(colour);
        // A brushSize of 20 at a scaler of 0.5 gives a line width of 80 and, below, a marker scale
        // of 32.
        line->SetWidth(static_cast<float>(brushSize) * 2 / scaler);
    }
    const float markerScale = static_cast<float>(brushSize) * 0.8f / scaler;
    for (const engine::Ref<engine::GameObject>& marker : {previewLineCircleEnd, previewLineCircleStart}) {
        engine::GameObject* m = marker.Get();
        if (!m) continue;
        if (auto* sprite = m->GetComponent<engine::SpriteRenderer>()) sprite->color = colour;
        m->transform()->SetLocalScale({markerScale, markerScale, markerScale});
    }
}

// Fills the raster's clearing image from the material's current picture. The raster must already
// have its final size, because it accepts only a buffer of exactly width * height * 4 bytes. The
// zeroed buffer made here is the fallback when no picture can be read.
void MyMasking::ReadClearingImage() {
    engine::Material* material = CanvasMaterial();
    const engine::Texture2DPtr picture =
        material && material->HasProperty(targetTexture) ? material->GetTexture(targetTexture) : nullptr;
    const int width = raster.Width(), height = raster.Height();
    std::vector<std::uint8_t> bytes(std::size_t(width) * std::size_t(height) * 4, 0);
    if (!picture) {
        Log::Warning("The material has no picture to take as the clearing image" + Where());
    } else if (!picture->isReadable()) {
        Log::Error("The canvas picture '" + picture->name +
                   "' cannot be read; the canvas starts transparent" + Where());
    } else if (picture->Width() == width && picture->Height() == height) {
        bytes = picture->GetRawTextureData();
    } else {
        // The canvas took its size from an earlier picture: keep the part that overlaps.
        Log::Warning("The canvas picture is " + Str(picture->Width()) + "x" + Str(picture->Height()) +
                     ", the canvas " + Str(width) + "x" + Str(height) + Where());
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const std::uint32_t c = picture->GetPixel32(x, y);
                // Copies one whole pixel of four bytes. On a canvas 100 wide, pixel (3, 2) starts
                // at byte (2 * 100 + 3) * 4 = 812.
                std::memcpy(&bytes[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4], &c, 4);
            }
    }
    // The upload comes before the move in the next statement, which hands the buffer to the
    // raster.
    if (drawingTexture && drawingTexture->LoadRawTextureData(bytes)) drawingTexture->Apply();
    raster.SetClearPixels(std::move(bytes));
}

// Loads the image behind selectedBrush into the raster. The stamps use that loaded copy, so
// changing selectedBrush or the list has no effect until this runs again. Each failing case
// installs an empty brush, so that the previously loaded one does not go on painting.
void MyMasking::ReadCurrentCustomBrush() {
    if (customBrushes.empty()) {
        Log::Warning("customBrushes is empty; custom-brush stamps draw nothing" + Where());
        raster.SetCustomBrush(0, 0, {});
        return;
    }
    if (selectedBrush < 0 || selectedBrush >= int(customBrushes.size())) {
        Log::Warning("selectedBrush " + Str(selectedBrush) + " is outside customBrushes (" +
                     Str(int(customBrushes.size())) + "); custom-brush stamps draw nothing" + Where());
        raster.SetCustomBrush(0, 0, {});
        return;
    }
    const engine::Texture2DPtr& brush = customBrushes[std::size_t(selectedBrush)];
    if (!brush || !brush->isReadable()) {
        Log::Warning("Custom brush " + Str(selectedBrush) + " has no readable picture" + Where());
        raster.SetCustomBrush(0, 0, {});
        return;
    }
    raster.SetCustomBrush(*brush);
}

// Returns the canvas to its starting look and uploads it at once. The parameter is ignored.
void MyMasking::ClearImage(bool /*updateUndoBuffer*/) {
    if (usingClearingImage) {
        ClearImageWithImage();
        return;
    }
    // Uses the colour from the settings, whereas erasing without a clearing image restores the
    // raster's own opaque white.
    raster.FillWithColor({clearColor.r, clearColor.g, clearColor.b, clearColor.a});
    UpdateTexture();
}

// Uploads directly and leaves textureNeedsUpdate alone, so an upload that was already pending
// still happens later and sends the same bytes again.
void MyMasking::ClearImageWithImage() {
    raster.CopyClearingImage();
    if (drawingTexture && drawingTexture->LoadRawTextureData(raster.Pixels())) drawingTexture->Apply();
}

void MyMasking::ClearImageWithAlphaZero() {
    // Sized from the canvas buffer, so a canvas without a clearing image can do it too.
    raster.ZeroAlpha();
    if (drawingTexture && drawingTexture->LoadRawTextureData(raster.Pixels())) drawingTexture->Apply();
}

// Sends the whole buffer, however small the change. Lowering the flag marks all stamps made so far
// as covered by this upload.
void MyMasking::UpdateTexture() {
    textureNeedsUpdate = false;
    if (drawingTexture && drawingTexture->LoadRawTextureData(raster.Pixels())) drawingTexture->Apply();
}

// Returns a new texture each time, filled from the raster rather than from the drawing texture, so
// it includes stamps still waiting for their upload.
engine::Texture2DPtr MyMasking::GetCanvasAsTexture() {
    float scaler = resolutionScaler;
    // Written as a negated comparison so that NaN is caught along with 0 and negative values.
    // Infinity needs its own test, since dividing by it would give an empty export.
    if (!(scaler > 0) || !std::isfinite(scaler)) {
        Log::Warning("resolutionScaler must be above 0; exporting the canvas at its own size" + Where());
        scaler = 1;
    }
    const int width = raster.Width(), height = raster.Height();
    // Dividing undoes the scaling applied at set-up: a canvas 540 wide at a scaler of 0.5 comes
    // out 1080 wide.
    const int outW = std::clamp(Truncated(static_cast<float>(width) / scaler), 0, kMaxCanvasSide);
    const int outH = std::clamp(Truncated(static_cast<float>(height) / scaler), 0, kMaxCanvasSide);
    auto texture = std::make_shared<engine::Texture2D>(outW, outH);
    if (outW == width && outH == height) {
        texture->LoadRawTextureData(raster.Pixels());
    } else if (outW > 0 && outH > 0) {
        // A scaled canvas is exported at screen resolution, point-sampled like the canvas draws.
        std::vector<std::uint8_t>& out = texture->RawData();
        const std::uint8_t* in = raster.Pixels().data();
        for (int y = 0; y < outH; ++y) {
            // Whole-number division keeps the source row below height: with 540 rows exported as
            // 1080, output row 1079 reads row 539. Columns work the same way.
            const std::int64_t sy = std::int64_t(y) * height / outH;
            for (int x = 0; x < outW; ++x) {
                const std::int64_t sx = std::int64_t(x) * width / outW;
                std::memcpy(&out[(std::size_t(y) * std::size_t(outW) + std::size_t(x)) * 4],
                            in + (sy * width + sx) * 4, 4);
            }
        }
    }
    texture->Apply();
    return texture;
}

// Renders the camera into a texture of its own, then cuts out the rectangle the canvas covers on
// screen. Whatever else the camera draws over the canvas is therefore in the picture. When the
// camera or a mesh with four vertices is missing, the result is an empty texture, not null.
engine::Texture2DPtr MyMasking::GetScreenshot() {
    engine::Camera* camera = cam.Get();
    engine::MeshFilter* filter = GetComponent<engine::MeshFilter>();
    if (!camera || !filter || !filter->mesh || filter->mesh->vertices.size() < 4) {
        Log::Warning("GetScreenshot needs the main camera and the canvas mesh" + Where());
        return std::make_shared<engine::Texture2D>(0, 0);
    }
    auto frame = std::make_shared<engine::Texture2D>(camera->PixelWidth(), camera->PixelHeight());
    const engine::Texture2DPtr saved = camera->targetTexture;
    camera->targetTexture = frame;
    camera->Render();
    // Puts the earlier target back; otherwise the camera would go on rendering into the temporary
    // frame.
    camera->targetTexture = saved;

    const std::vector<Vector3>& v = filter->mesh->vertices;
    const Vector3 p0 = camera->WorldToScreenPoint(transform()->TransformPoint(v[0]));
    const Vector3 p2 = camera->WorldToScreenPoint(transform()->TransformPoint(v[2]));
    const Vector3 p3 = camera->WorldToScreenPoint(transform()->TransformPoint(v[3]));
    // Relies on the vertex order of the mesh: 0 is the lower left corner, 2 the upper right, and 3
    // lies on the lower edge. With vertex 0 at (100, 50), vertex 2 at (500, 350) and vertex 3 at
    // height 50, the shot is 400 by 300. A mirrored canvas gives a negative difference, which the
    // clamp turns into an empty shot.
    const int w = std::clamp(Truncated(p2.x - p0.x), 0, kMaxCanvasSide);
    const int h = std::clamp(Truncated(p2.y - p3.y), 0, kMaxCanvasSide);
    auto shot = std::make_shared<engine::Texture2D>(w, h);
    const int left = Truncated(p0.x), bottom = Truncated(p0.y);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            shot->SetPixel32(x, y, frame->GetPixel32(left + x, bottom + y));
    shot->Apply();
    return shot;
}

void MyMasking::SetCanvasImage(engine::Texture2DPtr newTexture) {
    engine::Material* material = CanvasMaterial();
    if (!newTexture || !material || !material->HasProperty(targetTexture)) {
        Log::Warning("SetCanvasImage needs a picture and a material to put it in; the canvas is unchanged" +
                     Where());
        return;
    }
    // Placing the picture in the slot is how it reaches the set-up, which finds it there, takes
    // its size and uses it as the clearing image. The drawing texture then replaces it in the
    // material.
    material->SetTexture(targetTexture, std::move(newTexture));
    InitializeEverything();
}

void MyMasking::OnDestroy() {
    // The texture this canvas made goes with it; the picture it replaced is not put back.
    if (drawingTexture) {
        engine::Material* material = CanvasMaterial();
        // Empties the slot only while it still holds this canvas' texture, so a texture set there
        // by other code stays.
        if (material && material->GetTexture(targetTexture) == drawingTexture) {
            material->SetTexture(targetTexture, nullptr);
        }
        drawingTexture.reset();
    }
    // Also drops the clearing image and the lock mask, leaving a raster of size 0.
    raster.Resize(0, 0);
}

// A snapshot taken for each stamp or line, so a changed setting applies from the next call on and
// cannot change halfway through a line. The custom brush image is not part of it.
BrushSettings MyMasking::Brush() const {
    BrushSettings b;
    b.brushSize = brushSize;
    b.brushSizeDiv4 = brushSizeDiv4;
    b.paintColor = {paintColor.r, paintColor.g, paintColor.b, paintColor.a};
    b.brushAlphaStrength = brushAlphaStrength;
    b.useLockArea = useLockArea;
    return b;
}

// Like the wrappers below, it changes only the raster. A caller outside the pointer code has to
// raise textureNeedsUpdate or call UpdateTexture before the stamp shows.
void MyMasking::DrawCircle(int x, int y) {
    raster.DrawCircle(x, y, Brush());
}
void MyMasking::DrawCustomBrush(int px, int py) {
    raster.DrawCustomBrush(px, py, Brush());
}
void MyMasking::DrawPoint(int x, int y) {
    raster.DrawPoint(x, y, Brush());
}
void MyMasking::DrawPoint(int pixel) {
    raster.DrawPoint(pixel, Brush());
}
void MyMasking::EraseWithImage(int x, int y) {
    raster.EraseWithImage(x, y, Brush());
}

void MyMasking::DrawLine(int startX, int startY, int endX, int endY) {
    raster.DrawLine(startX, startY, endX, endY, Brush());
}

void MyMasking::DrawLine(Vector2 start, Vector2 end) {
    DrawLine(Truncated(start.x), Truncated(start.y), Truncated(end.x), Truncated(end.y));
}

void MyMasking::DrawLineWithBrush(Vector2 start, Vector2 end) {
    raster.DrawLineWithBrush(Truncated(start.x), Truncated(start.y), Truncated(end.x), Truncated(end.y),
                             Brush());
}

void MyMasking::EraseWithImageLine(Vector2 start, Vector2 end) {
    raster.EraseWithImageLine(Truncated(start.x), Truncated(start.y), Truncated(end.x), Truncated(end.y),
                              Brush());
}

int MyMasking::SnapToGrid(int val) const {
    // The namespace is spelled out because the member of the same name hides the free function.
    // Both axes share one cell size, which comes from the canvas width.
    return ImageMasking::SnapToGrid(val, gridSize);
}

// Places the line preview over a canvas pixel, using the renderer's bounds. Without a renderer the
// bounds are empty; z is always 0.
Vector3 MyMasking::PixelToWorld(int x, int y) const {
    const engine::MeshRenderer* r = myRenderer.Get();
    const engine::Rect bounds = r ? r->bounds() : engine::Rect{};
    return {PixelToWorldAxis(x, raster.Width(), bounds.width),
            PixelToWorldAxis(y, raster.Height(), bounds.height), 0};
}

// Sets the size and its derived values together, including brushSizeDiv4, the line spacing that
// the set-up leaves alone. The size is taken from BrushSizes rather than from the argument, so it
// agrees with the other values.
void MyMasking::SetBrushSize(int newSize) {
    const BrushSizes sizes = BrushSizes::For(newSize);
    brushSizeX1 = sizes.brushSizeX1;
    brushSizeXbrushSize = sizes.brushSizeXbrushSize;
    brushSize = sizes.brushSize;
    brushSizeX4 = sizes.brushSizeX4;
    brushSizeDiv4 = sizes.brushSizeDiv4;
    UpdateLineModePreviewObjects();
}

// Affects later stamps and the preview; pixels already painted keep their colour.
void MyMasking::SetPaintColor(Color32 newColor) {
    paintColor = newColor;
    UpdateLineModePreviewObjects();
}

// ---- Pointer painting -------------------------------------------------------------------

void MyMasking::Update() {
    // Holds back a pending upload as well; the flag stays raised and the upload follows once touch
    // is allowed again.
    if (stopTouch) return;
    if (enableTouch) {
        TouchPaint();
    } else {
        MousePaint();
    }
    // Limits how often the full buffer is sent. With textureUpdateSpeed at 0.1, stamps from
    // several frames are gathered into at most about ten uploads a second, while realTimeTexUpdate
    // sends them in the same frame.
    if (textureNeedsUpdate && (realTimeTexUpdate || engine::Time::time() > nextTextureUpdate)) {
        nextTextureUpdate = engine::Time::time() + textureUpdateSpeed;
        UpdateTexture();
    }
}

// On success the hit member holds the result, which HitPixel reads. HitPixel is therefore
// meaningful only straight after a call that returned true, before another cast overwrites it.
bool MyMasking::CastAt(Vector2 screenPoint) {
    engine::Camera* camera = cam.Get();
    engine::MeshCollider* collider = GetComponent<engine::MeshCollider>();
    if (!camera || !collider) return false;
    // The engine puts every object on the first layer, so the mask either admits the canvas
    // or nothing. The ray is cast against this canvas only: overlapping canvases (one per
    // make-up colour) would otherwise take each other's texture coordinates.
    if ((paintLayerMask & 1u) == 0) return false;
    return collider->Raycast(camera->ScreenPointToRay(screenPoint), hit);
}

// A coordinate of 0.5 on a canvas 1024 wide gives 512. A coordinate of exactly 1 gives 1024, one
// past the last column, which the raster tolerates.
Vector2 MyMasking::HitPixel() const {
    return {hit.textureCoord.x * static_cast<float>(raster.Width()),
            hit.textureCoord.y * static_cast<float>(raster.Height())};
}

void MyMasking::MousePaint() {
    if (engine::EventSystem* events = eventSystem.Get()) {
        // Pointing at the UI, or having a UI object selected, skips all mouse handling for the
        // frame, including the button release.
        if (events->IsPointerOverGameObject() || events->currentSelectedGameObject()) return;
    }
    engine::Camera* camera = cam.Get();
    if (!camera) return;
    Vector2 aim = engine::Input::mousePosition();
    // The followed object takes the place of the cursor, but the mouse button still decides when
    // paint is laid down.
    if (isFollowObject) {
        engine::GameObject* followed = objectToFollow.Get();
        if (!followed) return;
        aim = camera->WorldToScreenPoint(followed->transform()->position());
    }
    const bool pressed = engine::Input::GetMouseButtonDown(0);
    if (pressed && useLockArea && !CastAt(aim)) return;

    if (engine::Input::GetMouseButton(0)) {
        if (!CastAt(aim)) {
            wentOutside = true;
            return;
        }
        // The old position must be saved before the new hit overwrites it; the two are the ends of
        // the joining line below.
        pixelUVOld = pixelUV;
        pixelUV = HitPixel();
        // Back from outside the canvas: a new joint starts here, no line across the gap.
        if (wentOutside) {
            pixelUVOld = pixelUV;
            wentOutside = false;
        }
        const int x = Truncated(pixelUV.x), y = Truncated(pixelUV.y);
        switch (drawMode) {
        case DrawMode::ShapeLines:
            // Dragging in this mode moves only the preview. The line enters the pixels when the
            // button is released.
            DrawShapeLinePreview(snapLinesToGrid ? SnapToGrid(x) : x, snapLinesToGrid ? SnapToGrid(y) : y);
            break;
        case DrawMode::CustomBrush:
            DrawCustomBrush(x, y);
            break;
        case DrawMode::Default:
            DrawCircle(x, y);
            break;
        default:
            break;
        }
        textureNeedsUpdate = true;
    }

    // A new stroke is not joined to the end of the previous one.
    if (pressed) {
        if (!CastAt(aim)) return;
        // If the last stroke ended at (10, 10) and this press hits (50, 50), the block above left
        // the old position at (10, 10). Moving it to (50, 50) shrinks the joining line to a single
        // point.
        pixelUVOld = pixelUV;
    }

    // The stamps of two frames can lie far apart, and this line fills the gap. The flag may still
    // be raised from an earlier frame while an upload waits; both positions are then equal and the
    // line covers one point.
    if (connectBrushStokes && textureNeedsUpdate) {
        if (drawMode == DrawMode::Default) {
            DrawLine(pixelUVOld, pixelUV);
        } else if (drawMode == DrawMode::CustomBrush) {
            DrawLineWithBrush(pixelUVOld, pixelUV);
        }
        pixelUVOld = pixelUV;
        textureNeedsUpdate = true;
    }

    // pixelUV still holds the last hit, so releasing the button off the canvas ends the line at
    // the last point that was on it.
    if (engine::Input::GetMouseButtonUp(0) && drawMode == DrawMode::ShapeLines) {
        haveStartedLine = false;
        HidePreview();
        // The mouse line reaches a quarter brush past both ends of the drag.
        const Vector2 along = pixelUV - Vector2(float(firstClickX), float(firstClickY));
        const float length = along.Magnitude();
        // With a brushSize of 20, a drag from (100, 100) to (200, 100) gives e = (5, 0), and the
        // line runs from 95 to 205. A click without a drag has no direction; the length test
        // avoids dividing by zero and leaves e at zero.
        const Vector2 e =
            length > 1e-5f ? along / length * (static_cast<float>(brushSize) * 0.25f) : Vector2{};
        const int ex = Truncated(e.x), ey = Truncated(e.y);
        int endX = Truncated(pixelUV.x) + ex, endY = Truncated(pixelUV.y) + ey;
        if (snapLinesToGrid) {
            endX = SnapToGrid(endX);
            endY = SnapToGrid(endY);
        }
        DrawLine(firstClickX - ex, firstClickY - ey, endX, endY);
        textureNeedsUpdate = true;
    }
}

void MyMasking::TouchPaint() {
    const std::vector<engine::Touch>& touches = engine::Input::touches();
    if (engine::EventSystem* events = eventSystem.Get()) {
        for (const engine::Touch& t : touches)
            if (events->IsPointerOverGameObject(t.fingerId)) return;
        if (events->currentSelectedGameObject()) return;
    }
    for (i = 0; i < int(touches.size()); ++i) {
        const engine::Touch& current = touches[std::size_t(i)];
        // Only fingers 0..19 have slots; further fingers do not paint.
        if (current.fingerId < 0 || current.fingerId >= kFingerSlots) continue;
        // Kept in a member because the end of a line is handled in a frame without touches, where
        // this finger's id is still needed to find the last position.
        touch = current;
        const std::size_t f = std::size_t(touch.fingerId);
        const bool began = touch.phase == engine::TouchPhase::Began;
        if (began) {
            wasTouching = true;
            if (useLockArea) {
                if (!CastAt(touch.position)) {
                    wentOutside = true;
                    return;
                }
                pixelUVs[f] = HitPixel();
                if (wentOutside) {
                    pixelUVOlds[f] = pixelUVs[f];
                    wentOutside = false;
                }
            }
        }
        if ((began || touch.phase == engine::TouchPhase::Moved) && CastAt(touch.position)) {
            // Positions move on only when the ray hits, so a finger off the canvas keeps its last
            // point on it.
            pixelUVOlds[f] = pixelUVs[f];
            pixelUVs[f] = HitPixel();
            const int x = Truncated(pixelUVs[f].x), y = Truncated(pixelUVs[f].y);
            switch (drawMode) {
            case DrawMode::Default:
                DrawCircle(x, y);
                break;
            case DrawMode::CustomBrush:
                DrawCustomBrush(x, y);
                break;
            case DrawMode::ShapeLines:
                DrawShapeLinePreview(snapLinesToGrid ? SnapToGrid(x) : x,
                                     snapLinesToGrid ? SnapToGrid(y) : y);
                break;
            default:
                break;
            }
            textureNeedsUpdate = true;
        }
        // A finger id is used again after lifting, so its slot still holds the previous stroke's
        // end. Setting both positions equal keeps the new stroke from being joined to it.
        if (began) pixelUVOlds[f] = pixelUVs[f];
        // The flag is shared by all fingers, so one that rests can get here because another
        // painted. Its two positions are equal by then, and the line is one point.
        if (connectBrushStokes && textureNeedsUpdate) {
            if (drawMode == DrawMode::Default) {
                DrawLine(pixelUVOlds[f], pixelUVs[f]);
            } else if (drawMode == DrawMode::CustomBrush) {
                DrawLineWithBrush(pixelUVOlds[f], pixelUVs[f]);
            }
            pixelUVOlds[f] = pixelUVs[f];
            textureNeedsUpdate = true;
        }
    }

    // Line mode ends only when no finger remains; the touch line has no end extension.
    if (wasTouching && touches.empty()) {
        wasTouching = false;
        if (drawMode == DrawMode::ShapeLines) {
            HidePreview();
            haveStartedLine = false;
            const Vector2 last = pixelUVs[std::size_t(touch.fingerId)];
            int endX = Truncated(last.x), endY = Truncated(last.y);
            if (snapLinesToGrid) {
                endX = SnapToGrid(endX);
                endY = SnapToGrid(endY);
            }
            DrawLine(firstClickX, firstClickY, endX, endY);
            textureNeedsUpdate = true;
        }
    }
}

// Moves the preview far away rather than disabling it, so the next drag only has to set positions.
// The line needs two points before index 1 can be set.
void MyMasking::HidePreview() {
    if (engine::LineRenderer* line = lineRenderer.Get()) {
        if (line->positionCount() < 2) line->SetPositionCount(2);
        line->SetPosition(0, kHidden);
        line->SetPosition(1, kHidden);
    }
    if (engine::GameObject* m = previewLineCircleStart.Get()) m->transform()->SetPosition(kHidden);
    if (engine::GameObject* m = previewLineCircleEnd.Get()) m->transform()->SetPosition(kHidden);
}

// The first call of a drag fixes the start and remembers it in canvas pixels for the final line;
// later calls move the other end. The release code lowers haveStartedLine, without which the next
// drag would keep the old start. Callers pass coordinates already snapped to the grid where that
// is wanted.
void MyMasking::DrawShapeLinePreview(int x, int y) {
    const Vector3 p = PixelToWorld(x, y);
    engine::LineRenderer* line = lineRenderer.Get();
    if (line && line->positionCount() < 2) line->SetPositionCount(2);
    if (!haveStartedLine) {
        haveStartedLine = true;
        firstClickX = x;
        firstClickY = y;
        if (line) line->SetPosition(0, p);
        if (engine::GameObject* m = previewLineCircleStart.Get()) m->transform()->SetPosition(p);
    } else {
        if (line) line->SetPosition(1, p);
        if (engine::GameObject* m = previewLineCircleEnd.Get()) m->transform()->SetPosition(p);
    }
}

} // namespace ImageMasking
