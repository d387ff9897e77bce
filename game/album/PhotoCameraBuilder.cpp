/*
 * Sets up a capture camera for an activity and joins it to the album. BuildActivityCamera makes
 * the camera, the framed print, the button and the flash, and gives them to the CameraScript;
 * ConnectCameraToAlbum then directs the photos into the store's folder and makes the print
 * pressable. The frame must be set before that second step, which otherwise stops after the
 * folder.
 */
#include "game/album/PhotoCameraBuilder.h"

#include "engine/animation/AnimationClips.h"
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Scene.h"
#include "game/album/CameraButtonCue.h"
#include "game/album/CameraScript.h"
#include "game/album/FollowView.h"
#include "game/album/PhotoAlbumBuilder.h"
#include "game/album/PhotoStore.h"
#include "game/album/PrintTap.h"
#include "game/core/SceneKit.h"

namespace game {

using namespace engine;

namespace {
// The photo frame's drawing: 1040 x 720, its window's centre 310 from the top.
constexpr Vector2 kFramePixels{1040, 720};
// Measured downwards from the top edge. Both the sprite's pivot and the collider's offset come
// from it.
constexpr float kWindowFromTop = 310;
} // namespace

void ConnectCameraToAlbum(CameraScript& camera) {
    // Without a store the camera keeps the folder it already had.
    if (PhotoStore* store = PhotoStore::Default()) camera.folder = store->Folder();
    if (!camera.frame) return;
    auto* box = camera.frame->AddComponent<BoxCollider2D>();
    box->isTrigger = true;
    box->size = {kFramePixels.x / 100, kFramePixels.y / 100};
    // The frame's origin is its window's centre, not its own, so the box has to move. With 100
    // pixels to a unit it is 10.4 x 7.2, and (310 - 360) / 100 puts it 0.5 below the origin.
    box->offset = {0, (kWindowFromTop - kFramePixels.y / 2) / 100};
    Ref<CameraScript> from(&camera);
    // The path is asked for when the callback runs, so it is that of the latest photo and not of
    // whatever existed at build time. A camera that is gone gives an empty path.
    camera.frame->AddComponent<PrintTap>()->photoPath = [from] {
        return from ? from->lastPhotoPath() : std::string();
    };
}

CameraScript* BuildActivityCamera(Scene& scene, Transform* ui, const PhotoCameraSetup& setup) {
    GameObject* rig = scene.CreateGameObject("PhotoCamera");
    rig->transform()->SetPosition({setup.lookAt.x, setup.lookAt.y, -10});
    Camera* lens = rig->AddComponent<Camera>();
    lens->orthographicSize = setup.size;
    lens->backgroundColor = setup.background;
    auto* photo = rig->AddComponent<CameraScript>();
    // The same 960 x 540 as the window in the frame's drawing, so the photo fills it without
    // stretching.
    photo->captureWidth = 960;
    photo->captureHeight = 540;
    photo->format = CameraScript::Format::PNG;
    photo->CameraPicClickSound = kit::Clip("shutter");
    // Nothing of the dress-up's ending here: the print is the moment.
    photo->onPhotoEnd = [] {};

    // The print looks the same on every activity: the frame scales with the main view as the
    // dress-up's does at its full view.
    GameObject* mount = scene.CreateGameObject("PhotoMount");
    const Camera* main = Camera::main();
    // With a main view of size 5 the reference is 7.25. The same 5 stands in when there is no main
    // camera.
    mount->AddComponent<FollowView>()->referenceSize = (main ? main->orthographicSize : 5) * 1.45f;
    // The pivot is counted from the bottom, so 1 - 310 / 720, about 0.57, puts the window's centre
    // on the mount.
    SpriteRenderer* frame =
        kit::Sprite("PhotoFrame", "dressup/photo_frame.svg", mount->transform(), {0, 0, 0},
                    SortingLayer::DefaultLayer, 999, {}, {0.5f, 1 - kWindowFromTop / kFramePixels.y});
    frame->gameObject()->SetActive(false);
    photo->frame = frame->gameObject();

    Button* button = kit::UIButton("CameraButton", ui, "dressup/btn_camera.svg", setup.buttonAt,
                                   {setup.buttonSize, setup.buttonSize}, nullptr, setup.buttonAnchor);
    button->gameObject()->AddComponent<Animator>()->AddState("Idle", AnimationClips::Pulse(1.06f, 1.4f));
    Ref<CameraScript> self(photo);
    button->onClick.AddListener([self] {
        if (self) self->TakeScreenShot();
    });
    // Starts hidden; the cue set up below gets the button together with the condition for showing
    // it.
    button->gameObject()->SetActive(false);
    photo->forClicking = button;
    // Listed here so that the button is not in the way while the photo is taken.
    photo->hideObjects.push_back(button->gameObject());
    auto* cue = rig->AddComponent<CameraButtonCue>();
    cue->button = button;
    cue->shownWhen = setup.shownWhen;

    Image* flash = kit::UIImage("Flash", ui, "", {0, 0}, {0, 0});
    flash->rectTransform()->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    flash->color = {1, 1, 1, 0};
    flash->raycastTarget = false;
    auto* flashAnim = flash->gameObject()->AddComponent<Animator>();
    // The resting state holds the white sheet at zero alpha, and the flash runs from full white to
    // clear in 0.6 seconds. The sheet takes no raycasts, so it never blocks the screen it covers.
    flashAnim->AddState("Idle", AnimationClips::Fade(0, 0, 0.1f));
    flashAnim->AddState("FlashAnimation", AnimationClips::Fade(1, 0, 0.6f));
    photo->Flash = flash->gameObject();

    ConnectCameraToAlbum(*photo);
    BuildPhotoAlbum(scene);
    return photo;
}

} // namespace game
