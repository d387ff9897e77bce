#pragma once
#include <functional>

#include "engine/core/Math.h"

namespace engine {
class Scene;
class Transform;
} // namespace engine

namespace game {

class CameraScript;

// Where an activity's photo looks and where its camera button sits.
struct PhotoCameraSetup {
    engine::Vector3 lookAt; // the photo's centre, world units
    float size = 4;         // half the photo's height, world units
    engine::Color background{1, 0.93f, 0.96f, 1};
    engine::Vector2 buttonAt; // canvas units from the anchor
    engine::Vector2 buttonAnchor{1, 0};
    float buttonSize = 180;
    // The activity is finished: the camera button is in while this holds.
    std::function<bool()> shownWhen;
};

// The album's end of a camera: its photos go into the album's folder and a press on the print
// opens the album on that photo.
void ConnectCameraToAlbum(CameraScript& camera);

// The photo of a finished makeover or cupcake, the same kind as the dress-up's: a capture camera
// on the subject, the flash, the print in its frame riding with the view, a "CameraButton" that
// comes in when the activity is finished (one photo a visit), and the album behind the print.
CameraScript* BuildActivityCamera(engine::Scene& scene, engine::Transform* ui, const PhotoCameraSetup& setup);

} // namespace game
