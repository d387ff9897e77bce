#pragma once

namespace engine {
class Scene;
}

namespace game {

class PhotoAlbum;

// The album's canvas in `scene`, hidden until opened: the grid with its back button, the photo
// view (card, previous/next, bin, keep-on-device), the delete question, the empty-album picture,
// and the signs the camera shows ("not kept", "album full" with a way into the album, "saved").
// Drawn over the scene's own canvases and pop-ups, under the grown-up check.
PhotoAlbum* BuildPhotoAlbum(engine::Scene& scene);

} // namespace game
