#include "game/album/PrintTap.h"

#include "game/album/PhotoAlbum.h"
#include "game/core/GameManager.h"

namespace game {

void PrintTap::OnMouseDown() {
    // A pause panel or a grown-up check over the scene has the touch, and so does the album.
    if (GameManager::gamePaused || PhotoAlbum::IsOpen()) return;
    PhotoAlbum::Open(photoPath ? photoPath() : std::string());
}

} // namespace game
