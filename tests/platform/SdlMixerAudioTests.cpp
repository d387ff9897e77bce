/*
 * Drives SdlMixerAudio against SDL's dummy audio driver, and against a driver name that does not
 * exist, to check voices without real sound. Tone makes clips with their samples in memory, while
 * Streamed makes clips that open a CountingTone, whose shared counter framesRead shows how far the
 * mixer has read. In each test the driver variable is set before SDL starts, and the mixer lives
 * in an inner block so that it is destroyed before SDL_Quit.
 */
#include <doctest/doctest.h>

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "engine/core/Log.h"
#include "platform/sdl/device/SdlMixerAudio.h"

using namespace engine;

namespace {
AudioClipPtr Tone(float seconds) {
    auto c = std::make_shared<AudioClip>();
    c->name = "tone";
    c->channels = 1;
    c->sampleRate = 22050;
    // One sample per frame, all of the same value: Tone(1) holds 22050 of them, Tone(5) 110250.
    c->samples.assign(std::size_t(float(c->sampleRate) * seconds), 0.1f);
    return c;
}
// A quiet tone that counts the frames the mixer has asked of it.
std::atomic<long long> framesRead{0};
struct CountingTone : AudioStream {
    // Kept between calls so that one block of the wave carries on where the last one ended.
    double phase = 0;
    void Read(float* out, int frames) override {
        // Frames are interleaved stereo, so out must have room for 2 * frames floats.
        for (int i = 0; i < frames; ++i, phase += 0.0627)
            out[2 * i] = out[2 * i + 1] = 0.1f * float(std::sin(phase));
        // Atomic because the test polls the counter while the mixer reads the stream on another
        // thread.
        framesRead += frames;
    }
};

AudioClipPtr Streamed() {
    auto c = std::make_shared<AudioClip>();
    c->name = "piece";
    c->streamFrames = 44100 * 60;
    c->fadeSeconds = 0.05f;
    // Every call opens a fresh stream, so playing the clip again starts at phase 0.
    c->openStream = [] { return std::make_unique<CountingTone>(); };
    return c;
}
} // namespace

TEST_CASE("a streamed clip plays through the music hook beside the channels, until it is stopped") {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    REQUIRE(SDL_Init(0) == 0);
    {
        platform::SdlMixerAudio mixer;
        REQUIRE(mixer.Open());
        // The counter is global and outlives the streams, so it starts from zero here.
        framesRead = 0;
        VoiceId music = mixer.PlayVoice(Streamed(), 0.8f, true, "BGMusic");
        VoiceId effect = mixer.PlayOneShot(Tone(1), 1, "fx");
        REQUIRE(music != 0);
        CHECK(music != effect);
        CHECK(mixer.IsVoicePlaying(music));
        CHECK(mixer.IsVoicePlaying(effect));
        // The dummy device pulls at the pace of a real one; the worker reads the stream ahead.
        for (int i = 0; i < 100 && framesRead < 44100; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // The loop above gives up after 100 sleeps of 10 ms, so a stalled stream fails here
        // instead of hanging.
        CHECK(framesRead >= 44100);
        mixer.SetVoiceVolume(music, 0);
        CHECK(mixer.IsVoicePlaying(music)); // silent, not stopped
        mixer.StopVoice(music);
        // The voice counts as ended at once, although the clip has a fade of 0.05 seconds.
        CHECK_FALSE(mixer.IsVoicePlaying(music));
        CHECK(mixer.IsVoicePlaying(effect)); // stopping the music leaves the channels alone
        VoiceId again = mixer.PlayVoice(Streamed(), 1, true, "BGMusic");
        CHECK(again > effect);
        CHECK(mixer.IsVoicePlaying(again));
    }
    SDL_Quit();
    unsetenv("SDL_AUDIODRIVER");
}

TEST_CASE("the mixer plays overlapping voices on channels of their own and stops one at a time") {
    // The dummy driver is a device that plays into nothing, so this runs on any machine.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    REQUIRE(SDL_Init(0) == 0);
    {
        platform::SdlMixerAudio mixer;
        REQUIRE(mixer.Open());
        // Five seconds long, so that no shot ends by itself while the checks run.
        auto clip = Tone(5);
        VoiceId loop = mixer.PlayVoice(clip, 0.5f, true, "Music");
        std::vector<VoiceId> shots;
        for (int i = 0; i < 20; ++i)
            shots.push_back(mixer.PlayOneShot(clip, 1, "fx"));
        REQUIRE(loop != 0);
        for (VoiceId v : shots)
            CHECK(mixer.IsVoicePlaying(v));
        // One loop and 20 shots make 21 voices; stopping this one leaves the 20 that the channel
        // count below relies on. The paused loop still holds its channel.
        mixer.StopVoice(shots[3]);
        CHECK_FALSE(mixer.IsVoicePlaying(shots[3]));
        CHECK(mixer.IsVoicePlaying(shots[4]));
        CHECK(mixer.IsVoicePlaying(loop));
        mixer.SetVoicePaused(loop, true);
        CHECK(mixer.IsVoicePlaying(loop)); // paused is still on
        mixer.SetVoiceVolume(loop, 2.f);   // clamped, never an error
        // 32 channels: with 20 in use, 12 more fit, then one is refused with a warning.
        LogCapture log;
        int started = 0;
        for (int i = 0; i < 13; ++i)
            started += mixer.PlayOneShot(clip, 1, "fx") != 0;
        CHECK(started == 12);
        CHECK(log.Contains(LogLevel::Warning, "every sound channel is busy"));
        CHECK(mixer.PlayVoice(nullptr, 1, false, "x") == 0);
        CHECK_FALSE(mixer.IsVoicePlaying(987654));
    }
    SDL_Quit();
    unsetenv("SDL_AUDIODRIVER");
}

TEST_CASE("without an audio device the mixer logs once and stays silent") {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    REQUIRE(SDL_Init(0) == 0);
    {
        LogCapture log;
        platform::SdlMixerAudio mixer;
        CHECK_FALSE(mixer.Open());
        CHECK_FALSE(mixer.Open());
        // Two failed calls to Open, one log entry.
        CHECK(log.Count("no audio device") == 1);
        CHECK(mixer.PlayOneShot(Tone(1), 1, "fx") == 0);
    }
    SDL_Quit();
    unsetenv("SDL_AUDIODRIVER");
}
