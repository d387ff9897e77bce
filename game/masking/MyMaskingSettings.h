#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/Texture2D.h"
#include "game/masking/Color32.h"
#include "game/masking/DrawMode.h"

namespace ImageMasking {

// The paint canvas' scene-set values, in the order and under the group titles the scene
// editor shows them. Kept apart from the canvas' run-time state so that a cloned canvas
// copies exactly these.
struct MyMaskingSettings {
    // "Mouse or Touch"
    bool enableTouch = false;
    bool stopTouch = false;
    bool isInitialAlphaZero = false;
    std::uint32_t paintLayerMask = 1;

    // "Brush Settings"
    bool isFollowObject = false;
    engine::Ref<engine::GameObject> objectToFollow;
    bool connectBrushStokes = true;
    Color32 paintColor{0, 0, 0, 0};
    int brushSize = 24;
    int brushSizeMin = 1;
    int brushSizeMax = 64;
    bool realTimeTexUpdate = true;
    float textureUpdateSpeed = 0.1f;
    float brushAlphaStrength = 0.01f;

    // "Options"
    DrawMode drawMode = DrawMode::Default;
    bool useLockArea = false;
    bool useMaskLayerOnly = false;
    bool smoothenMaskEdges = false;
    bool useThreshold = false;
    std::uint8_t paintThreshold = 128;
    bool getAreaSize = false;
    bool canDrawOnBlack = true;
    engine::Vector2 canvasSizeAdjust{0, 0};

    // "Custom Brushes"
    std::vector<engine::Texture2DPtr> customBrushes;
    int selectedBrush = 0;

    // "Line Drawing"
    engine::Ref<engine::GameObject> previewLineCircle;
    bool snapLinesToGrid = false;
    int gridResolution = 128;

    // "Overrides"
    float resolutionScaler = 1;
    bool overrideResolution = false;
    int overrideWidth = 1024;
    int overrideHeight = 768;

    // Not shown in the editor: a pending upload of the buffer.
    bool textureNeedsUpdate = false;

    struct Field {
        std::string_view group;
        std::string_view name;
    };
    // Every editor field with its group title, in declaration order.
    static const std::vector<Field>& EditorFields();
};

} // namespace ImageMasking
