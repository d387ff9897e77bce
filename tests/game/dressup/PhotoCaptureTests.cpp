/*
 * Takes photos in the live dress-up scene, by tapping the camera button or calling TakeScreenShot,
 * then checks the picture, the saved file and the print in the frame. The fake renderer gives each
 * capture its own shade of blue, so a pixel read later from a texture, a file or a print tells
 * which capture made it. PhotoFixture installs that renderer before the scene starts and takes it
 * out again at the end. The tests of file names, photo bytes and the vibration switch take no
 * photo.
 */
#include <doctest/doctest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "DressUpFixture.h"
#include "engine/camera/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/services/DataFolder.h"
#include "game/album/CameraScript.h"

using namespace dresstest;

namespace {
// Paints every picture one colour (its blue one step up each time) and notes which of the
// objects to hide were visible then.
struct FakeCameraRenderer : OffscreenRenderer {
    std::vector<Ref<GameObject>> watched;
    int renders = 0;
    // Adds up over all renders, one for each watched object found active, so 0 after a capture
    // means that nothing on the hide list was showing when the picture was drawn.
    int visibleWhileRendering = 0;
    bool RenderCamera(const Camera&, Texture2D& target) override {
        // Counted before painting, so the first picture gets blue 40 + 10 * 1 = 50, the second 60
        // and the third 70.
        ++renders;
        for (auto& go : watched)
            if (go && go->activeInHierarchy()) ++visibleWhileRendering;
        // Alpha is painted as 0, so an alpha of 255 in a finished photo was put there by the
        // capture, not by the renderer.
        for (int y = 0; y < target.Height(); ++y)
            for (int x = 0; x < target.Width(); ++x)
                target.SetPixel32(x, y, PackRGBA(200, 100, std::uint8_t(40 + 10 * renders), 0));
        return true;
    }
};

struct PhotoFixture : DressUpFixture {
    FakeCameraRenderer renderer;
    CameraScript* photo = nullptr;
    PhotoFixture() {
        Camera::SetOffscreenRenderer(&renderer);
        Live();
        photo = Get<CameraScript>("PhotoCamera");
        // PPM is a short text header followed by plain RGB, so the tests can work out the file's
        // exact size and look up single bytes.
        photo->format = CameraScript::Format::PPM;
        renderer.watched = photo->hideObjects;
    }
    // Camera was given the address of a member, so it has to let go before that member is
    // destroyed; the base fixture is torn down later still.
    ~PhotoFixture() { Camera::SetOffscreenRenderer(nullptr); }
    // The scene keeps its photos in the album's folder.
    std::filesystem::path Shots() const { return data / "photos"; }
};

// A file that cannot be opened reads as empty, so a missing photo shows up as a wrong size.
std::vector<char> Read(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}
} // namespace

TEST_CASE("a photo: controls hidden while rendering, target gone after, a print tilted in the frame, saved") {
    PhotoFixture f;
    f.Tap("CameraButton");
    CHECK(f.renderer.renders == 1);
    CHECK(f.renderer.visibleWhileRendering == 0);
    CHECK_FALSE(f.photo->currentRenderTarget());
    REQUIRE(f.photo->photoTexture);
    CHECK(f.photo->photoTexture->GetPixel32(3, 4) == PackRGBA(200, 100, 50, 255));
    CHECK(f.audio.Count(AudioRecord::Kind::OneShot, "shutter") == 1);
    // The button stays off after a photo, which is why the second capture below calls
    // TakeScreenShot directly.
    CHECK_FALSE(f.Interactable("CameraButton"));

    const std::vector<char> file = Read(f.Shots() / "screen_960x540_0.ppm");
    const std::string header = "P6\n960 540\n255\n";
    // 15 header bytes and 960 * 540 * 3 = 1,555,200 colour bytes make 1,555,215. A wrong size has
    // to stop the test here, because the next lines index into the file.
    REQUIRE(file.size() == header.size() + 960u * 540u * 3u);
    CHECK(std::string(file.begin(), file.begin() + long(header.size())) == header);
    // The cast matters where plain char is signed: 200 would read as -56.
    CHECK(std::uint8_t(file[header.size()]) == 200);
    CHECK(std::uint8_t(file[header.size() + 2]) == 50);
    // It stays in the game: a photo goes to the player's device only from the album, once a
    // grown-up has said yes.
    CHECK(Application::DefaultServices().savedToDevice.empty());

    f.Seconds(0.6f);
    GameObject* frame = f.Object("PhotoFrame");
    CHECK(frame->activeInHierarchy());
    CHECK(frame->transform()->childCount() == 1);
    CHECK(frame->transform()->localScale().x == doctest::Approx(0.65f));
    CHECK(frame->transform()->localEulerZ() == doctest::Approx(15));
    for (const char* back : {"CategoryList", "ItemList", "SettingButton", "HomeButton"})
        CHECK(f.Shown(back));
    CHECK_FALSE(f.Shown("CameraButton"));
    CHECK(Application::DefaultServices().vibrationCount == 1);
    CHECK(f.audio.Count(AudioRecord::Kind::OneShot, "chime") >= 1);
    CHECK(f.Get<ParticleSystem>("endPS")->isPlaying());

    // A second capture: a second print in the same frame, the next file number.
    f.photo->TakeScreenShot();
    f.Seconds(0.6f);
    CHECK(frame->transform()->childCount() == 2);
    // The frame ends in the same pose as after the first print. A pose that built up from one
    // photo to the next would give 0.65 * 0.65 = 0.4225 and 30 degrees here.
    CHECK(frame->transform()->localScale().x == doctest::Approx(0.65f));
    CHECK(frame->transform()->localEulerZ() == doctest::Approx(15));
    CHECK(std::filesystem::exists(f.Shots() / "screen_960x540_1.ppm"));
    CHECK_FALSE(f.photo->currentRenderTarget());
}

TEST_CASE("photos in a row each keep a picture of their own, after the print has gone and while it shows") {
    PhotoFixture f;
    f.Tap("CameraButton");
    std::vector<Texture2DPtr> taken{f.photo->photoTexture};
    // Long enough for the first print to land, stay up for its full time and go, so the second
    // capture starts with an empty frame and the third follows it with no frame in between.
    f.Seconds(0.6f + f.photo->printShownSeconds + 1.f);
    REQUIRE_FALSE(f.photo->PrintShowing());
    f.photo->TakeScreenShot();
    taken.push_back(f.photo->photoTexture);
    f.photo->TakeScreenShot();
    taken.push_back(f.photo->photoTexture);
    for (std::size_t i = 0; i < taken.size(); ++i) {
        CAPTURE(i);
        REQUIRE(taken[i]);
        CHECK(taken[i]->Width() == 960);
        // Expects blue 50, 60 and 70 in order. If captures shared one texture, the earlier entries
        // would show the blue of the latest.
        CHECK(taken[i]->GetPixel32(3, 4) == PackRGBA(200, 100, std::uint8_t(50 + 10 * i), 255));
        CHECK(taken[i]->GetPixel32(959, 539) == PackRGBA(200, 100, std::uint8_t(50 + 10 * i), 255));
    }
}

TEST_CASE("the print comes in the frame after the press, and one still to come goes up before the next") {
    PhotoFixture f;
    GameObject* frame = f.Object("PhotoFrame");
    f.photo->TakeScreenShot();
    CHECK(f.renderer.renders == 1);
    CHECK(f.audio.Count(AudioRecord::Kind::OneShot, "shutter") == 1);
    CHECK_FALSE(f.photo->PrintShowing()); // the flash alone in the frame of the press
    f.Frame(1);
    REQUIRE(f.photo->PrintShowing());
    CHECK(frame->transform()->childCount() == 1);
    // Two presses in one frame: two prints, each with its own picture.
    f.photo->TakeScreenShot();
    f.photo->TakeScreenShot();
    f.Frame(1);
    // One print from the first press and two from this frame; none replaces another.
    REQUIRE(frame->transform()->childCount() == 3);
    // Gives the blue of a print's corner pixel, which PackRGBA keeps in bits 16 to 23, or -1 when
    // the child has no sprite to show. The children are expected in the order the photos were
    // taken.
    auto shownBlue = [&](int child) {
        auto* sr = frame->transform()->GetChild(child)->gameObject()->GetComponent<SpriteRenderer>();
        return sr && sr->sprite ? int(sr->sprite->texture->GetPixel32(0, 0) >> 16 & 0xff) : -1;
    };
    CHECK(shownBlue(0) == 50);
    CHECK(shownBlue(1) == 60);
    CHECK(shownBlue(2) == 70);
}

TEST_CASE("photo file names count the matching files already there; a folder set in the scene is kept") {
    PhotoFixture f;
    // A camera without a folder of its own works out the data folder's "/screenshots".
    CameraScript* counted = f.photo->gameObject()->AddComponent<CameraScript>();
    counted->format = CameraScript::Format::PPM;
    const std::filesystem::path shots = f.data / "screenshots";
    std::filesystem::create_directories(shots);
    // Only two of these match both the size and the extension, so the next number is 2. It comes
    // from the count, not from the highest number in use, which would give 8.
    for (const char* name :
         {"screen_960x540_0.ppm", "screen_960x540_7.ppm", "screen_960x540_0.png", "screen_100x100_0.ppm"})
        std::ofstream(shots / name) << "x";
    CHECK(counted->UniqueFilename(960, 540) ==
          (std::filesystem::absolute(f.data).lexically_normal() / "screenshots" / "screen_960x540_2.ppm")
              .string());
    // Nothing was saved under the name ending in 2, yet the second call moves on to 3: the camera
    // keeps its own running number once it has counted.
    CHECK(counted->UniqueFilename(960, 540).substr(counted->folder.size()) == "/screen_960x540_3.ppm");

    CameraScript* other = f.photo->gameObject()->AddComponent<CameraScript>();
    other->folder = (f.data / "elsewhere").string();
    other->format = CameraScript::Format::JPG;
    CHECK(other->UniqueFilename(320, 180) == other->folder + "/screen_320x180_0.jpg");
    // Asking for a name does not create the folder.
    CHECK_FALSE(std::filesystem::exists(f.data / "elsewhere"));
}

TEST_CASE("raw photo bytes are the picture's RGB; PPM puts its header in front") {
    Texture2D picture(2, 1);
    picture.SetPixel32(0, 0, PackRGBA(1, 2, 3, 255));
    picture.SetPixel32(1, 0, PackRGBA(4, 5, 6, 255));
    // Two pixels give six bytes: alpha is dropped, and red, green and blue follow each other with
    // no padding.
    const std::vector<std::uint8_t> raw = CameraScript::PhotoBytes(picture, CameraScript::Format::RAW);
    CHECK(raw == std::vector<std::uint8_t>{1, 2, 3, 4, 5, 6});
    const std::vector<std::uint8_t> ppm = CameraScript::PhotoBytes(picture, CameraScript::Format::PPM);
    const std::string header = "P6\n2 1\n255\n";
    REQUIRE(ppm.size() == header.size() + 6);
    CHECK(std::string(ppm.begin(), ppm.begin() + long(header.size())) == header);
}

// TaskComplete is called directly, so no picture is rendered and the plain fixture without the
// fake renderer is enough.
TEST_CASE("with vibration switched off the end of the photo plays only its sound and sparkles") {
    DressUpFixture f;
    f.Live();
    GameManager::disableVibration = true;
    f.Script()->TaskComplete();
    CHECK(Application::DefaultServices().vibrationCount == 0);
    CHECK(f.audio.Count(AudioRecord::Kind::OneShot, "chime") == 1);
    CHECK(f.Get<ParticleSystem>("endPS")->isPlaying());
}
