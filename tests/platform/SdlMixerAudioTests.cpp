#include <doctest/doctest.h>

#include <SDL.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "platform/sdl/SdlMixerAudio.h"

using namespace engine;

namespace {
AudioClipPtr Tone(float seconds) {
    auto c = std::make_shared<AudioClip>();
    c->name = "tone";
    c->channels = 1;
    c->sampleRate = 22050;
    c->samples.assign(std::size_t(float(c->sampleRate) * seconds), 0.1f);
    return c;
}
} // namespace

TEST_CASE("the mixer plays overlapping voices on channels of their own and stops one at a time") {
    // The dummy driver is a device that plays into nothing, so this runs on any machine.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    REQUIRE(SDL_Init(0) == 0);
    {
        platform::SdlMixerAudio mixer;
        REQUIRE(mixer.Open());
        auto clip = Tone(5);
        VoiceId loop = mixer.PlayVoice(clip, 0.5f, true, "Music");
        std::vector<VoiceId> shots;
        for (int i = 0; i < 20; ++i)
            shots.push_back(mixer.PlayOneShot(clip, 1, "fx"));
        REQUIRE(loop != 0);
        for (VoiceId v : shots)
            CHECK(mixer.IsVoicePlaying(v));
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
        CHECK(log.Count("no audio device") == 1);
        CHECK(mixer.PlayOneShot(Tone(1), 1, "fx") == 0);
    }
    SDL_Quit();
    unsetenv("SDL_AUDIODRIVER");
}
