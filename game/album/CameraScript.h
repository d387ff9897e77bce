#pragma once
#include <cstdint>
#include <functional>
#include <memory>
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
#include "engine/runtime/WorkerPool.h"
#include "engine/ui/Button.h"

namespace engine {
class ImageEncoder;
} // namespace engine

namespace game {

// The photo of the dressed girl (and of the finished makeover and cupcake): a flash, the
// controls hidden, the camera's view rendered off screen and kept as a print that lands tilted
// in the photo frame. The picture is also saved: in `folder` when the scene sets one (the
// scenes give the album's, "<data>/photos"), else under the data folder's "/screenshots".
// A full album takes no photo and says so; a photo that cannot be kept is shown anyway, with
// a sign. Sits on the camera whose view it takes.
//
// The capture is made in the frame of the press and its print comes in the next one, under the
// flash; the file is encoded and written on a worker
// thread, and what came of it (kept, or the sign) is taken in on the main loop in a later
// frame. A photo being written when the scene ends is finished on the way out.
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
    // Runs at the end of the effect: what the activity does once its photo is taken (the
    // dress-up's TaskComplete; nothing for the makeover's and the cupcake's).
    std::function<void()> onPhotoEnd;

    ~CameraScript() override;

    void Start() override;
    // Takes in the result of a photo written meanwhile.
    void Update() override;
    // Waits for a photo still being written: leaving the scene never loses it.
    void OnDestroy() override;

    void TakeScreenShot();
    std::string UniqueFilename(int width, int height);
    void ScreenShotEffect();

    // The file's bytes for the picture in `format`, PNG and JPEG through `encoder` (the
    // installed one when not given; pass it in off the main thread).
    static std::vector<std::uint8_t> PhotoBytes(const engine::Texture2D& picture, Format format);
    static std::vector<std::uint8_t> PhotoBytes(const engine::Texture2D& picture, Format format,
                                                engine::ImageEncoder* encoder);
    static const char* Extension(Format format);
    // The off-screen target of the capture that is running (none between captures).
    const engine::Texture2DPtr& currentRenderTarget() const { return renderTexture; }
    // The file of the last photo kept; empty when the last one could not be written. Waits for
    // a photo still being written.
    const std::string& lastPhotoPath();
    // From the press until what came of its file has been taken in.
    bool PhotoWriting() const { return writesPending > 0; }
    // Blocks until the photos being written are on disk and takes their results in.
    void FinishWriting();
    // From the capture until the print has gone out of the view.
    bool PrintShowing() const { return frame && frame->activeSelf(); }

    bool CallMethod(std::string_view name, const int* arg) override;

  private:
    // Hands the picture to the writer: encoded and written under a free name on a worker; a
    // failed write is logged there and shown with the sign once it is taken in.
    void SavePhoto(engine::Texture2DPtr picture);
    // The folder photos go to, made when it is not there yet (then counting the photos of `size`).
    void PrepareFolder(const std::string& size);
    // The first name from `number` on with nothing at it; moves `number` past it.
    static std::string FreeName(const std::string& folder, const std::string& size, const char* extension,
                                int& number);
    static constexpr int kMaxSkippedNames = 10000;
    engine::Routine PutPrintAway();
    // Makes the next capture's target ahead of its press.
    void PrepareTarget();
    // Puts the last capture's print in the frame (the frame after the press).
    void ShowPrint();

    engine::Texture2DPtr renderTexture;
    engine::Texture2DPtr spareTarget; // blank, at the capture size
    int counter = 0;
    engine::Ref<engine::Camera> myCamera;
    std::vector<engine::Ref<engine::GameObject>> shownBeforePhoto;
    std::string savedPhoto;
    std::unique_ptr<engine::WorkerPool> writer;
    int writesPending = 0;
    int printFrame = -1; // the frame of a capture whose print is still to come
};

} // namespace game
