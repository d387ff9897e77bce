#pragma once

namespace game {

// The parts of the game that have a piece of music of their own.
enum class MusicPiece { Menu, Spa, Makeover, DressUp, Cupcake };

// Which piece the app's music object ("BGMusic", installed by the main menu) plays. Each scene
// asks for its part's piece as it is built; the loading screen asks for none, so it keeps the
// piece that was playing. The music switch and volume act on the object's channel as before:
// a new piece plays at the volume the channel has.
class BackgroundMusic {
  public:
    static constexpr const char* kObjectName = "BGMusic";

    // The clip of a part's piece; the menus' is "music".
    static const char* ClipName(MusicPiece piece);
    // When the music already plays that piece (two menus in a row), nothing changes. Otherwise
    // the piece starts from its beginning and takes over from the last one in a crossfade.
    // Without a music object (a scene opened on its own) there is nothing to change.
    // A muted music object (a full-screen ad is up) starts the new piece muted.
    static void Play(MusicPiece piece);
};

} // namespace game
