#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/input/Input.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RaycastHit.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/EventSystem.h"
#include "game/masking/BrushSettings.h"
#include "game/masking/MaskRaster.h"
#include "game/masking/MyMaskingSettings.h"

namespace ImageMasking {

using onAlphaChange = std::function<void(float precentage)>;
using AreaWasPainted =
    std::function<void(int fullArea, int filledArea, float percentageFilled, engine::Vector3 point)>;

// The paint canvas: a mesh whose material shows a texture the canvas made itself, painted
// from the pointer through a byte buffer. With a picture in the material the picture becomes
// the clearing image, and stamps reveal or hide it by writing alpha only. Adding the canvas
// adds a mesh filter and a mesh renderer to its object; the mesh collider that rays need is
// the scene's to add.
class MyMasking : public engine::Behaviour, public MyMaskingSettings {
  public:
    static constexpr int kFingerSlots = 20;

    MyMasking();
    MyMasking(const MyMasking& other);
    MyMasking& operator=(const MyMasking&) = delete;
    ~MyMasking() override;

    void OnAttached() override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Set-up, clears and exports.
    void InitializeEverything();
    void ClearImage() { ClearImage(false); }
    void ClearImage(bool updateUndoBuffer);
    void ClearImageWithImage();
    void ClearImageWithAlphaZero();
    void ReadClearingImage();
    void ReadCurrentCustomBrush();
    // A new texture of the canvas at screen resolution; the caller owns it.
    engine::Texture2DPtr GetCanvasAsTexture();
    // A new texture of the screen area the canvas mesh covers, rendered by the canvas' camera.
    engine::Texture2DPtr GetScreenshot();
    void SetCanvasImage(engine::Texture2DPtr newTexture);

    // Stamps and lines.
    void DrawCircle(int x, int y);
    void DrawPatternCircle(int, int) {}
    void DrawPoint(int x, int y);
    void DrawPoint(int pixel);
    void DrawLine(int startX, int startY, int endX, int endY);
    void DrawLine(engine::Vector2 start, engine::Vector2 end);
    void EraseWithImage(int x, int y);
    int SnapToGrid(int val) const;
    engine::Vector3 PixelToWorld(int x, int y) const;

    // Pointer painting.
    void DrawShapeLinePreview(int x, int y);
    void SetBrushSize(int newSize);
    void SetPaintColor(Color32 newColor);
    void SetBrushAlphaStrength(float val) { brushAlphaStrength = val; }
    void SetDrawModeLine() { drawMode = DrawMode::ShapeLines; }
    void SetDrawModeBrush() { drawMode = DrawMode::Default; }
    void SetDrawModeFill() { drawMode = DrawMode::FloodFill; }
    void SetDrawModeShapes() { drawMode = DrawMode::CustomBrush; }
    void SetDrawModePattern() { drawMode = DrawMode::Pattern; }
    void SetDrawModeEraser() { drawMode = DrawMode::Eraser; }

    // Raised with every 30th stamp (see MaskRaster::TransparentShare); connect to subscribe,
    // disconnect the returned connection to unsubscribe.
    engine::Signal<float> OnPrecentageAlphaChange;
    // Subscribable for scenes that ask for it; nothing raises it.
    engine::Signal<int, int, float, engine::Vector3> AreaPaintedEvent;

    // Read-only views of the run-time state, for the makeover and for tests.
    int TexWidth() const { return raster.Width(); }
    int TexHeight() const { return raster.Height(); }
    const std::vector<std::uint8_t>& Pixels() const { return raster.Pixels(); }
    const std::vector<std::uint8_t>& ClearPixels() const { return raster.ClearPixels(); }
    const std::vector<std::uint8_t>& LockMaskPixels() const { return raster.LockMaskPixels(); }
    const engine::Texture2DPtr& DrawingTexture() const { return drawingTexture; }
    bool UsingClearingImage() const { return usingClearingImage; }
    int GridSize() const { return gridSize; }
    int CheckAlphaValue() const { return raster.checkAlphaValue; }
    std::array<int, 4> BrushDerivatives() const {
        return {brushSizeX1, brushSizeXbrushSize, brushSizeX4, brushSizeDiv4};
    }
    bool HaveStartedLine() const { return haveStartedLine; }
    engine::Vector2 PixelUV() const { return pixelUV; }
    engine::Vector2 PixelUVOld() const { return pixelUVOld; }
    engine::Ref<engine::GameObject> PreviewLineCircleStart() const { return previewLineCircleStart; }
    engine::Ref<engine::GameObject> PreviewLineCircleEnd() const { return previewLineCircleEnd; }

  private:
    void StartupValidation();
    void UpdateTexture();
    void UpdateLineModePreviewObjects();
    void TouchPaint();
    void MousePaint();
    void DrawCustomBrush(int px, int py);
    void DrawLineWithBrush(engine::Vector2 start, engine::Vector2 end);
    void DrawLineWithPattern(engine::Vector2, engine::Vector2) {}
    void EraseWithImageLine(engine::Vector2 start, engine::Vector2 end);
    void CheckAlphaPrecentage() { raster.CheckAlphaPrecentage(); }
    void HidePreview();
    // A ray through a screen point against this canvas' collider, on the layers it paints.
    bool CastAt(engine::Vector2 screenPoint);
    engine::Vector2 HitPixel() const;
    engine::Material* CanvasMaterial() const;
    BrushSettings Brush() const;
    void BindRaster();
    std::string Where() const;

    // Fixed values.
    const std::string targetTexture = "_MainTex";
    const engine::FilterMode filterMode = engine::FilterMode::Point;
    const Color32 clearColor{255, 255, 255, 255};
    const float scaleAdjust = 1;
    static constexpr int BASE_WIDTH = 800;
    static constexpr int BASE_HEIGHT = 480;

    int brushSizeX1 = 48;
    int brushSizeXbrushSize = 576;
    int brushSizeX4 = 2304;
    int brushSizeDiv4 = 6;
    float nextTextureUpdate = 0;

    MaskRaster raster;
    bool usingClearingImage = false;

    engine::Ref<engine::GameObject> previewLineCircleStart;
    engine::Ref<engine::GameObject> previewLineCircleEnd;
    bool haveStartedLine = false;
    int firstClickX = 0;
    int firstClickY = 0;
    int gridSize = 10;

    bool wasTouching = false;
    bool wentOutside = false;
    engine::Vector2 pixelUV;
    engine::Vector2 pixelUVOld;
    std::vector<engine::Vector2> pixelUVs = std::vector<engine::Vector2>(kFingerSlots);
    std::vector<engine::Vector2> pixelUVOlds = std::vector<engine::Vector2>(kFingerSlots);
    engine::Touch touch;
    int i = 0;

    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::MeshRenderer> myRenderer;
    engine::Ref<engine::EventSystem> eventSystem;
    engine::Ref<engine::LineRenderer> lineRenderer;
    engine::Texture2DPtr drawingTexture;
    engine::RaycastHit hit;

    // A clone gets its companions copied with the object, so it must not add its own.
    bool companionsCopied = false;
};

} // namespace ImageMasking
