#include "game/album/CameraScript.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/object/MethodTable.h"
#include "engine/render/ImageEncoder.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/WorkerPool.h"
#include "engine/services/Application.h"
#include "engine/services/AtomicFile.h"
#include "engine/services/DataFolder.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/activity/WhileAlive.h"
#include "game/album/PhotoAlbum.h"
#include "game/album/PhotoStore.h"
#include "game/core/GameManager.h"
#include "game/core/SoundManager.h"

namespace game {

using namespace engine;
using activity::WhileAlive;

CameraScript::~CameraScript() {
    if (writer) writer->WaitIdle();
}

void CameraScript::Start() {
    myCamera = gameObject()->GetComponent<Camera>();
    PrepareTarget();
}

void CameraScript::PrepareTarget() {
    // Made before the press, where nobody waits: a fresh picture's memory costs its first
    // touch (milliseconds for a capture's), which the frame of the photo then need not pay.
    if (captureWidth > 0 && captureHeight > 0 && !spareTarget)
        spareTarget = std::make_shared<Texture2D>(captureWidth, captureHeight);
}

void CameraScript::Update() {
    if (printFrame >= 0 && Time::frameCount() > printFrame) ShowPrint();
    if (writer && writesPending > 0) writer->Poll();
}

void CameraScript::ShowPrint() {
    printFrame = -1;
    ScreenShotEffect();
}

void CameraScript::OnDestroy() {
    // The file is finished; what came of it has no scene left to show in (a failure is logged).
    if (writer) writer->WaitIdle();
}

void CameraScript::FinishWriting() {
    if (!writer) return;
    writer->WaitIdle();
    writer->Poll();
}

const std::string& CameraScript::lastPhotoPath() {
    if (writesPending > 0) FinishWriting();
    return savedPhoto;
}

void CameraScript::TakeScreenShot() {
    // A full album takes no more: the camera says so and offers the album, where room is made.
    if (PhotoStore* album = PhotoStore::Default(); album && album->Prepare() && album->IsFull()) {
        Log::Message("photo: the album is full (" + std::to_string(PhotoStore::kMaxPhotos) +
                     " photos); none is taken");
        PhotoAlbum::ShowSign(PhotoAlbum::Sign::Full);
        return;
    }
    // A print still to come goes up before this photo replaces it.
    if (printFrame >= 0) ShowPrint();
    if (Flash)
        if (auto* a = Flash->GetComponent<Animator>()) a->Play("FlashAnimation");
    // Only what was on screen comes back after the picture: a control the scene had put away
    // (the replay button during the finish) stays away.
    shownBeforePhoto.clear();
    for (Ref<GameObject>& go : hideObjects)
        if (go && go->activeSelf()) {
            shownBeforePhoto.push_back(go);
            go->SetActive(false);
        }
    if (captureWidth <= 0 || captureHeight <= 0) {
        Log::Warning("photo: the capture size " + std::to_string(captureWidth) + "x" +
                     std::to_string(captureHeight) + " is empty; it is taken at 16x9");
        captureWidth = std::max(captureWidth, 16);
        captureHeight = std::max(captureHeight, 9);
    }
    if (spareTarget && spareTarget->Width() == captureWidth && spareTarget->Height() == captureHeight)
        renderTexture = std::move(spareTarget);
    else
        renderTexture = std::make_shared<Texture2D>(captureWidth, captureHeight);
    spareTarget = nullptr;
    renderTexture->name = "PhotoTarget";
    if (myCamera) {
        myCamera->targetTexture = renderTexture;
        if (!myCamera->Render()) Log::Warning("photo: the camera could not render; the print stays blank");
        myCamera->targetTexture = nullptr;
    } else {
        Log::Warning("photo: no camera on " + gameObject()->name + "; the print stays blank");
    }
    // The target becomes the photo: opaque RGB, colour kept and what alpha it had dropped. A
    // capture painted opaque is left as it is, so the picture drawn from it stays current.
    std::vector<std::uint8_t>& rgba = renderTexture->RawData();
    std::size_t alpha = 3;
    while (alpha < rgba.size() && rgba[alpha] == 0xff)
        alpha += 4;
    if (alpha < rgba.size()) {
        for (; alpha < rgba.size(); alpha += 4)
            rgba[alpha] = 0xff;
        renderTexture->Apply();
    }
    photoTexture = std::move(renderTexture);
    photoTexture->name = "Photo";
    SavePhoto(photoTexture);
    if (SoundManager::instance) SoundManager::instance->PlayEffect(CameraPicClickSound);
    if (forClicking) forClicking->interactable = false;
    // The print comes in the next frame, under the flash's white: the frame of the press has
    // the capture to paint, the next one the print.
    printFrame = Time::frameCount();
}

void CameraScript::SavePhoto(Texture2DPtr picture) {
    if (folder.empty() && Application::PersistentDataPath().empty()) {
        Log::Warning("photo: no data folder; the photo is not saved");
        savedPhoto.clear();
        PhotoAlbum::ShowSign(PhotoAlbum::Sign::NotKept);
        return;
    }
    PrepareFolder(std::to_string(captureWidth) + "x" + std::to_string(captureHeight));
    // The job reads only what it is given here: the engine's state stays on the main thread.
    struct Result {
        std::string path;
        int next = 0;
    };
    auto result = std::make_shared<Result>();
    auto work = [result, picture = std::shared_ptr<const Texture2D>(std::move(picture)),
                 encoder = ImageEncoder::Installed(), format = format, folder = folder, first = counter] {
        const std::vector<std::uint8_t> bytes = PhotoBytes(*picture, format, encoder);
        result->next = first;
        if (bytes.empty()) {
            Log::Warning("photo: no bytes to write; the photo is not saved");
            return;
        }
        const std::string_view data(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        const std::string size = std::to_string(picture->Width()) + "x" + std::to_string(picture->Height());
        for (int attempt = 0; attempt < 100; ++attempt) {
            const std::string path = FreeName(folder, size, Extension(format), result->next);
            // Whole or not at all, and never over a photo that is there: the player's work.
            std::string error;
            switch (AtomicFile::WriteNew(path, data, error)) {
            case AtomicFile::Outcome::Written:
                result->path = path;
                return;
            case AtomicFile::Outcome::AlreadyThere:
                continue; // taken since FreeName looked (another game on the same folder)
            case AtomicFile::Outcome::Failed:
                Log::Error("photo: could not save " + path + ": " + error +
                           "; the print stays in the frame only");
                return;
            }
        }
        Log::Error("photo: every name tried in " + folder + " was taken; the photo is not saved");
    };
    Ref<CameraScript> self(this);
    auto done = [self, result] {
        if (!self) return;
        --self->writesPending;
        self->counter = std::max(self->counter, result->next);
        // The player's own copy on the device is the album's to offer, behind the grown-up
        // check: a photo leaves the app.
        self->savedPhoto = result->path;
        if (result->path.empty()) PhotoAlbum::ShowSign(PhotoAlbum::Sign::NotKept);
    };
    // One at a time, so photos taken in a row get their numbers in order.
    if (!writer) writer = std::make_unique<WorkerPool>(1);
    ++writesPending;
    writer->Submit(std::move(work), std::move(done));
    // Without threads (the browser) the photo is written in the frame that takes it, as before.
    if (!WorkerPool::kThreads) FinishWriting();
}

void CameraScript::PrepareFolder(const std::string& size) {
    if (!folder.empty()) return;
    // Absolute, because the folder helpers take a relative path under the data folder itself.
    std::error_code ec;
    const std::filesystem::path data = std::filesystem::absolute(Application::PersistentDataPath(), ec);
    folder = (ec ? Application::PersistentDataPath() : data.lexically_normal().string()) + "/screenshots";
    if (!DataFolder::CreateDirectory(folder)) Log::Warning("photo: cannot create the folder " + folder);
    AtomicFile::RemoveStaleTemps(folder);
    counter = int(DataFolder::ListFiles(folder, "screen_" + size + "*." + Extension(format)).size());
}

std::string CameraScript::FreeName(const std::string& folder, const std::string& size, const char* extension,
                                   int& number) {
    // The count of photos is not a free number once one from the middle was deleted: skip
    // every name that is taken.
    std::string name;
    for (int skipped = 0; skipped <= kMaxSkippedNames && number < INT_MAX; ++skipped) {
        name = folder + "/screen_" + size + "_" + std::to_string(number++) + "." + extension;
        std::error_code ec;
        if (!std::filesystem::exists(std::filesystem::symlink_status(name, ec))) break;
    }
    return name;
}

std::string CameraScript::UniqueFilename(int width, int height) {
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    PrepareFolder(size);
    return FreeName(folder, size, Extension(format), counter);
}

const char* CameraScript::Extension(Format format) {
    switch (format) {
    case Format::RAW:
        return "raw";
    case Format::JPG:
        return "jpg";
    case Format::PNG:
        return "png";
    case Format::PPM:
        return "ppm";
    }
    return "raw";
}

std::vector<std::uint8_t> CameraScript::PhotoBytes(const Texture2D& picture, Format format) {
    const bool encoded = format == Format::PNG || format == Format::JPG;
    return PhotoBytes(picture, format, encoded ? ImageEncoder::Installed() : nullptr);
}

std::vector<std::uint8_t> CameraScript::PhotoBytes(const Texture2D& picture, Format format,
                                                   ImageEncoder* encoder) {
    if (format == Format::PNG || format == Format::JPG) {
        if (!encoder) {
            Log::Error(std::string("photo: no image encoder is installed; cannot write ") +
                       Extension(format));
            return {};
        }
        return format == Format::PNG ? encoder->EncodeToPNG(picture) : encoder->EncodeToJPG(picture, 75);
    }
    std::vector<std::uint8_t> bytes;
    if (format == Format::PPM) {
        const std::string header =
            "P6\n" + std::to_string(picture.Width()) + " " + std::to_string(picture.Height()) + "\n255\n";
        bytes.assign(header.begin(), header.end());
    }
    const auto& rgba = picture.GetRawTextureData();
    bytes.reserve(bytes.size() + rgba.size() / 4 * 3);
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4)
        bytes.insert(bytes.end(), {rgba[i], rgba[i + 1], rgba[i + 2]});
    return bytes;
}

void CameraScript::ScreenShotEffect() {
    GameObject* print = GameObject::Create("Print");
    auto* sr = print->AddComponent<SpriteRenderer>();
    auto sprite = std::make_shared<Sprite>();
    sprite->name = "Photo";
    sprite->texture = photoTexture;
    sprite->rect = {0, 0, float(captureWidth), float(captureHeight)};
    sprite->pivot = {0.5f, 0.5f};
    sprite->pixelsPerUnit = 100;
    sr->sprite = sprite;
    sr->sortingLayer = SortingLayer::DefaultLayer;
    sr->sortingOrder = 1000;
    if (!frame) {
        Log::Warning("photo: no frame for the print");
        return;
    }
    // A print still on its way out comes back to the middle for the new one.
    Tweens::Kill(frame->transform());
    StopAllCoroutines();
    frame->transform()->SetLocalPosition({0, 0, 0});
    frame->SetActive(true);
    print->transform()->SetParent(frame->transform());
    // The frame rides with the view, so the print sits at the frame's own origin.
    print->transform()->SetLocalPosition({0, 0, 0});
    print->transform()->SetLocalScale({1, 1, 1});
    print->transform()->SetLocalEulerZ(0);
    Tweens::Scale(frame->transform(), 0.65f, GameManager::gameSpeed);
    Tweens::RotateZ(frame->transform(), 15, GameManager::gameSpeed)
        .OnComplete(WhileAlive(this, [](CameraScript& s) {
            for (Ref<GameObject>& go : s.shownBeforePhoto)
                if (go && go->name != "CameraButton") go->SetActive(true);
            s.shownBeforePhoto.clear();
            if (s.settingButton)
                if (auto* b = s.settingButton->GetComponent<Button>()) b->interactable = true;
            if (s.onPhotoEnd)
                s.onPhotoEnd();
            else
                Log::Warning("photo: nothing to end the photo with");
            s.StartCoroutine(s.PutPrintAway());
        }));
}

Routine CameraScript::PutPrintAway() {
    // A photo is a moment: the print is looked at, then slides down out of the view, so it
    // never stays over her.
    co_await Wait(printShownSeconds);
    if (!frame) co_return;
    Transform* t = frame->transform();
    Tweens::LocalMove(t, {1.5f, -12, 0}, GameManager::gameSpeed * 1.4f);
    Tweens::RotateZ(t, 40, GameManager::gameSpeed * 1.4f);
    Ref<GameObject> f = frame;
    Ref<CameraScript> self(this);
    Tweens::Scale(t, 0.3f, GameManager::gameSpeed * 1.4f).OnComplete([f, self] {
        if (self) self->PrepareTarget(); // for the next photo
        if (!f) return;
        f->SetActive(false);
        f->transform()->SetLocalPosition({0, 0, 0});
        f->transform()->SetLocalScale({1, 1, 1});
        f->transform()->SetLocalEulerZ(0);
    });
}

bool CameraScript::CallMethod(std::string_view name, const int* arg) {
    static const MethodTable<CameraScript> table{{"TakeScreenShot", &CameraScript::TakeScreenShot}};
    return table.Call(*this, name, arg);
}

} // namespace game
