#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/camera/Camera.h"
#include "engine/core/Math.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"

namespace game {

// The photo of the dressed girl: a flash, the controls hidden, the camera's view rendered off
// screen and kept as a print that lands tilted in the photo frame. The picture is also saved
// under the data folder's "/screenshots". Sits on the camera whose view it takes.
class CameraScript : public engine::Behaviour {
  public:
    enum class Format { RAW = 0, JPG = 1, PNG = 2, PPM = 3 };

    int captureWidth = 0;
    int captureHeight = 0;
    std::vector<engine::Ref<engine::GameObject>> hideObjects;
    engine::Ref<engine::GameObject> frame;
    bool optimizeForManyScreenshots = true;
    Format format = Format::PPM;
    std::string folder;
    engine::AudioClipPtr CameraPicClickSound;
    engine::Texture2DPtr photoTexture;
    engine::Ref<engine::Button> forClicking;
    engine::Ref<engine::GameObject> Flash;
    engine::Ref<engine::GameObject> settingButton;
    // How long the print stays in view before it slides away.
    float printShownSeconds = 2.5f;

    void Start() override;

    void TakeScreenShot();
    std::string UniqueFilename(int width, int height);
    void ScreenShotEffect();

    // The file's bytes for the picture in `format`.
    static std::vector<std::uint8_t> PhotoBytes(const engine::Texture2D& picture, Format format);
    static const char* Extension(Format format);
    // The off-screen target of the capture that is running (none between captures).
    const engine::Texture2DPtr& currentRenderTarget() const { return renderTexture; }

    bool CallMethod(std::string_view name, const int* arg) override;

  private:
    // Writes the picture under a free name; a failed write is logged and the game goes on.
    void SavePhoto();
    static constexpr int kMaxSkippedNames = 10000;
    engine::Routine PutPrintAway();

    engine::Rect rect;
    engine::Texture2DPtr renderTexture;
    engine::Texture2DPtr screenShot;
    int counter = 0;
    engine::Ref<engine::Camera> myCamera;
    std::vector<engine::Ref<engine::GameObject>> shownBeforePhoto;
};

} // namespace game
