#pragma once
#include <cstdint>

namespace game::synth {

// The instruments a piece of music is written for.
enum class Instrument : std::uint8_t { Mallet, Bell, Pluck, Pad, Bass, Brass, Kick, Snap, Shaker };

// Where a note is mixed: the room (reverb), the lead (the room plus two echoes), or dry
// (bass and kick: low end in a reverb only muddies a small speaker).
enum class Bus : std::uint8_t { Room, Lead, Dry };

struct NoteEvent {
    std::int64_t frame = 0; // from the start of the pass
    float midi = 60;
    float gate = 0.5f;     // seconds held
    float velocity = 0.8f; // how hard: shapes the tone
    float gain = 1;        // level in the mix
    float pan = 0;
    Instrument instrument = Instrument::Mallet;
    Bus bus = Bus::Room;
};

} // namespace game::synth
