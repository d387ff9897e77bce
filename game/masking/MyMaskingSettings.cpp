/*
 * Supplies the scene editor with a fixed table that pairs a group title with the name of a
 * settings member, in the order they are shown. The table holds text only, so values have to be
 * reached by some other route.
 */
#include "game/masking/MyMaskingSettings.h"

namespace ImageMasking {

// The names are plain strings that the compiler can't check against the struct, so renaming,
// adding or moving a member means editing this table by hand.
const std::vector<MyMaskingSettings::Field>& MyMaskingSettings::EditorFields() {
    // Built on the first call and then shared, so the returned reference stays valid between
    // calls.
    static const std::vector<Field> fields = {
        {"Mouse or Touch", "enableTouch"},
        {"Mouse or Touch", "stopTouch"},
        {"Mouse or Touch", "isInitialAlphaZero"},
        {"Mouse or Touch", "paintLayerMask"},
        {"Brush Settings", "isFollowObject"},
        {"Brush Settings", "objectToFollow"},
        {"Brush Settings", "connectBrushStokes"},
        {"Brush Settings", "paintColor"},
        {"Brush Settings", "brushSize"},
        {"Brush Settings", "brushSizeMin"},
        {"Brush Settings", "brushSizeMax"},
        {"Brush Settings", "realTimeTexUpdate"},
        {"Brush Settings", "textureUpdateSpeed"},
        {"Brush Settings", "brushAlphaStrength"},
        {"Options", "drawMode"},
        {"Options", "useLockArea"},
        {"Options", "useMaskLayerOnly"},
        {"Options", "smoothenMaskEdges"},
        {"Options", "useThreshold"},
        {"Options", "paintThreshold"},
        {"Options", "getAreaSize"},
        {"Options", "canDrawOnBlack"},
        {"Options", "canvasSizeAdjust"},
        {"Custom Brushes", "customBrushes"},
        {"Custom Brushes", "selectedBrush"},
        {"Line Drawing", "previewLineCircle"},
        {"Line Drawing", "snapLinesToGrid"},
        {"Line Drawing", "gridResolution"},
        {"Overrides", "resolutionScaler"},
        {"Overrides", "overrideResolution"},
        {"Overrides", "overrideWidth"},
        {"Overrides", "overrideHeight"},
    };
    return fields;
}

} // namespace ImageMasking
