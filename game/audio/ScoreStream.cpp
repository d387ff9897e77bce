/*
 * Turns a score into stereo sound block by block. Read hands out the finished block and has
 * another made when it is used up. Each new block first starts the notes that fall in it, then
 * mixes the sounding voices into the room or dry bus, adds the lead's echoes and the reverb, and
 * limits the result. The position, the pass and the ringing voices carry over, so blocks have to
 * be rendered in order.
 */
#include "game/audio/ScoreStream.h"

#include "game/audio/Mastering.h"
#include "game/audio/SynthConstants.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace game::synth {

namespace {
// How far the reverb and the dry bus sit in the mix (as the loop that came before had them).
constexpr float kWet = 0.3f;
constexpr float kDryLevel = 0.45f;

// Constant-power panning, scaled so that the centre keeps its level: pan 0 gives gain on both
// sides, pan 1 gives 1.414 times gain on the right and nothing on the left.
void PanGains(float pan, float gain, float& left, float& right) {
    float angle = (std::clamp(pan, -1.f, 1.f) + 1.f) * 0.25f * pi;
    left = gain * std::cos(angle) * 1.41421356f;
    right = gain * std::sin(angle) * 1.41421356f;
}
} // namespace

ScoreStream::ScoreStream(PassFunction p, float g)
    : passFunction(p), gain(g), lead(kBlock, 0.f), note(kBlock, 0.f), block(2 * kBlock, 0.f) {}

void ScoreStream::NextPass() {
    // This needs the old score's length, so it comes before the new score replaces it; the first
    // call leaves the start at 0.
    if (pass >= 0) passStart += score.passFrames;
    ++pass;
    score = passFunction(pass, nullptr);
    nextNote = 0;
}

void ScoreStream::StartNotes(std::int64_t blockEnd) {
    for (;;) {
        if (nextNote == score.events.size()) {
            // A pass without length would never reach blockEnd and the loop would not end, so it
            // stops the search.
            if (passStart + score.passFrames >= blockEnd || score.passFrames <= 0) return;
            NextPass();
            continue;
        }
        const NoteEvent& e = score.events[nextNote];
        std::int64_t at = passStart + e.frame;
        if (at >= blockEnd) return;
        ++nextNote;
        Sounding s;
        s.voice = NoteVoice::Make(e, noise, kit);
        if (!s.voice) continue;
        // With position 512, a note at 600 gets offset 88 and renders 168 frames in this block;
        // one that is already late starts at 0.
        s.offset = int(std::clamp<std::int64_t>(at - position, 0, kBlock - 1));
        s.bus = e.bus;
        PanGains(e.pan, e.gain, s.left, s.right);
        sounding.push_back(std::move(s));
    }
}

void ScoreStream::RenderBlock() {
    if (!started) {
        started = true;
        kit = DrumKit::Make();
        NextPass();
        // The echoes' delays follow the piece's beat.
        echoShort = std::max(1, int(score.framesPerBeat * 0.75));
        echoLong = std::max(echoShort + 1, int(score.framesPerBeat * 1.5));
        // One slot more than the long delay, so the oldest sample needed is still there after the
        // newest is written.
        echo.assign(std::size_t(echoLong) + 1, 0.f);
    }
    StartNotes(position + kBlock);
    std::fill(room.Data(), room.Data() + 2 * kBlock, 0.f);
    std::fill(dry.Data(), dry.Data() + 2 * kBlock, 0.f);
    std::fill(lead.begin(), lead.end(), 0.f);
    std::size_t voiceBytes = 0;
    for (auto it = sounding.begin(); it != sounding.end();) {
        Sounding& s = *it;
        int n = kBlock - s.offset;
        bool alive = s.voice->Render(note.data(), n);
        float* target = (s.bus == Bus::Dry ? dry : room).Data() + 2 * s.offset;
        for (int i = 0; i < n; ++i) {
            target[2 * i] += s.left * note[std::size_t(i)];
            target[2 * i + 1] += s.right * note[std::size_t(i)];
        }
        if (s.bus == Bus::Lead) {
            float mono = 0.5f * (s.left + s.right);
            for (int i = 0; i < n; ++i)
                lead[std::size_t(s.offset + i)] += mono * note[std::size_t(i)];
        }
        // A voice that lives on fills the next block from its start.
        s.offset = 0;
        if (alive) {
            voiceBytes += s.voice->Bytes();
            ++it;
        } else {
            it = sounding.erase(it);
        }
    }
    float shortLeft, shortRight, longLeft, longRight;
    PanGains(0.7f, 0.28f, shortLeft, shortRight);
    PanGains(-0.7f, 0.13f, longLeft, longRight);
    const std::size_t echoSize = echo.size();
    for (int i = 0; i < kBlock; ++i) {
        // Only the lead goes in, not the echoes, so neither echo feeds back into itself.
        echo[echoAt] = lead[std::size_t(i)];
        float a = echo[(echoAt + echoSize - std::size_t(echoShort)) % echoSize];
        float b = echo[(echoAt + echoSize - std::size_t(echoLong)) % echoSize];
        echoAt = (echoAt + 1) % echoSize;
        room.Left(i) += shortLeft * a + longLeft * b;
        room.Right(i) += shortRight * a + longRight * b;
    }
    reverb.Apply(room, kWet);
    for (int i = 0; i < 2 * kBlock; ++i)
        block[std::size_t(i)] = gain * (room.Data()[i] + kDryLevel * dry.Data()[i]);
    Mastering::SoftLimit(block.data(), block.size());
    position += kBlock;
    blockRead = 0;
    // Published as one atomic so that ResidentBytes need not walk containers that may be changing.
    bytes.store(sizeof(*this) + voiceBytes + score.events.capacity() * sizeof(NoteEvent) +
                    (kit.kick.size() + kit.snap.size() + kit.shaker.size() + echo.size()) * sizeof(float) +
                    sounding.capacity() * sizeof(Sounding),
                std::memory_order_relaxed);
}

void ScoreStream::Read(float* out, int frames) {
    while (frames > 0) {
        if (blockRead == kBlock) RenderBlock();
        int n = std::min(frames, kBlock - blockRead);
        std::memcpy(out, block.data() + 2 * std::size_t(blockRead), 2 * std::size_t(n) * sizeof(float));
        out += 2 * n;
        frames -= n;
        blockRead += n;
    }
}

} // namespace game::synth
