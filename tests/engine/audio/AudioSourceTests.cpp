/*
 * Drives AudioSource against a backend that records requests instead of making sound. AudioWorld
 * supplies the engine, a loaded scene and the backend; time moves only when a test runs frames of
 * 1/60 s. The tests look at two things: the records, which tell what was asked for and how often,
 * and the active voices, which tell what would be heard now. The backend is shared through Audio,
 * so a test that replaces it takes it away from every source.
 */
#include <doctest/doctest.h>

#include <cmath>
#include <functional>

#include "AudioWorld.h"
#include "engine/core/Log.h"

using namespace engine;
using Kind = AudioRecord::Kind;

TEST_CASE("a source's clip is recorded with its source and settings, and stops sounding after its length") {
    AudioWorld w;
    AudioSource* s = w.Source("pimpleRemover", SilentClip("pop", 0.5f));
    s->SetVolume(0.8f);
    // One frame runs before Play so that the recorded time is 1/60 and can be told from a zero
    // that was never set.
    w.engine.Frame(1.f / 60);
    s->Play();
    REQUIRE(w.backend.Records().size() == 1);
    const AudioRecord& r = w.backend.Records()[0];
    CHECK(r.kind == Kind::Play);
    CHECK(r.clip == "pop");
    CHECK(r.source == "pimpleRemover");
    CHECK(r.volume == doctest::Approx(0.8f));
    CHECK_FALSE(r.loop);
    CHECK(r.time == doctest::Approx(1.f / 60));
    CHECK(s->isPlaying());
    // 0.5 s at 60 frames a second: silent from the 30th frame on.
    CHECK(w.FramesUntil([&] { return !s->isPlaying(); }) == 30);
    CHECK(w.backend.ActiveVoices().empty());
    s->Stop(); // a clip that has ended is not stopped again
    CHECK(w.backend.Count(Kind::Stop) == 0);
}

TEST_CASE("a loop sounds past its length until stopped; Play restarts it on the same source") {
    AudioWorld w;
    AudioSource* loop = w.Source("SoundManager", SilentClip("shower", 0.2f), true);
    loop->Play();
    // 120 frames are 2 s, ten times the clip's length; -1 says that the loop never fell silent in
    // that time.
    CHECK(w.FramesUntil([&] { return !loop->isPlaying(); }, 120) == -1);
    loop->Play();
    CHECK(w.backend.Count(Kind::Play, "shower") == 2);
    CHECK(w.backend.Count(Kind::Stop, "shower") == 1); // the first voice made way for the second
    CHECK(w.backend.ActiveVoices().size() == 1);
    loop->Stop();
    CHECK_FALSE(loop->isPlaying());
    // One stop came from the restart, the other from the Stop call.
    CHECK(w.backend.Count(Kind::Stop, "shower") == 2);
    // The last record is that stop, and it still carries the voice's loop setting.
    CHECK(w.backend.Records().back().loop);
}

TEST_CASE("one-shots overlap each other and the clip, and follow the source's volume and mute live") {
    AudioWorld w;
    AudioSource* s = w.Source("SoundManager", SilentClip("soap", 2.f), true);
    s->Play();
    s->SetVolume(0.5f);
    AudioClipPtr click = SilentClip("click", 0.1f);
    s->PlayOneShot(click);
    s->PlayOneShot(click, 0.5f);
    // Voices are listed in the order they were started: the loop, the click at full scale, the
    // click at half scale.
    auto voices = w.backend.ActiveVoices();
    REQUIRE(voices.size() == 3);
    CHECK(voices[1].oneShot);
    CHECK(voices[1].volume == doctest::Approx(0.5f));
    // A one-shot's own scale multiplies the source's volume: 0.5 * 0.5 = 0.25.
    CHECK(voices[2].volume == doctest::Approx(0.25f));

    // With the earlier records gone, the count below covers this one change: one volume record for
    // each of the three voices.
    w.backend.ClearRecords();
    s->SetVolume(1.f);
    CHECK(w.backend.Count(Kind::Volume) == 3);
    CHECK(w.backend.ActiveVoices()[2].volume == doctest::Approx(0.5f));
    // Mute brings the voices to zero but leaves the source's volume alone, so unmuting returns the
    // loop to 1.
    s->SetMute(true);
    for (const auto& v : w.backend.ActiveVoices())
        CHECK(v.volume == 0.f);
    s->SetMute(false);
    CHECK(w.backend.ActiveVoices()[0].volume == doctest::Approx(1.f));

    // After the clicks have ended, volume changes reach only the loop.
    w.FramesUntil([] { return false; }, 10);
    // The 10 frames take about 0.17 s, longer than the 0.1 s clicks, so just the loop is left to
    // receive the change.
    w.backend.ClearRecords();
    s->SetVolume(0);
    CHECK(w.backend.Count(Kind::Volume) == 1);
    // Volume zero is silence, not a stop.
    CHECK(s->isPlaying());
}

TEST_CASE("disabling, hiding or destroying a source stops everything it plays") {
    struct Way {
        const char* how;
        std::function<void(AudioSource&)> apply;
    };
    const Way ways[] = {
        {"disabled", [](AudioSource& s) { s.SetEnabled(false); }},
        {"object hidden", [](AudioSource& s) { s.gameObject()->SetActive(false); }},
        {"source destroyed", [](AudioSource& s) { Destroy(&s); }},
        {"object destroyed", [](AudioSource& s) { Destroy(s.gameObject()); }},
    };
    for (const Way& way : ways) {
        CAPTURE(way.how);
        // A new world for each way starts the stop count at zero.
        AudioWorld w;
        AudioSource* s = w.Source("tool", SilentClip("rub", 5.f), true);
        s->Play();
        s->PlayOneShot(SilentClip("click", 1.f));
        way.apply(*s);
        // The checks wait one frame, so a way that takes effect during the frame counts too. Both
        // clips last far longer than that and cannot have ended by themselves.
        w.engine.Frame(1.f / 60);
        CHECK(w.backend.ActiveVoices().empty());
        // One stop for the loop and one for the click, with neither stopped twice.
        CHECK(w.backend.Count(Kind::Stop) == 2);
    }
}

TEST_CASE("play on awake starts the clip whenever the source is enabled") {
    AudioWorld w;
    AudioClipPtr music = SilentClip("tune", 30.f);
    // The builder runs inside LoadSceneNow and captures music by reference, so music has to live
    // until then.
    w.engine.RegisterScene("Menu", [&](Scene& s) {
        auto* bg = s.CreateGameObject("BGMusic")->AddComponent<AudioSource>();
        bg->clip = music; // wired after AddComponent, as scene builders do
        bg->loop = true;
        s.CreateGameObject("mute")->AddComponent<AudioSource>(); // no clip: nothing to play
    });
    w.engine.LoadSceneNow("Menu");
    // The builder never sets playOnAwake, so this relies on its being on by default;
    // AudioWorld::Source turns it off.
    CHECK(w.backend.Count(Kind::Play) == 1);
    AudioSource* bg = GameObject::Find("BGMusic")->GetComponent<AudioSource>();
    CHECK(bg->isPlaying());
    bg->SetEnabled(false);
    bg->SetEnabled(true);
    // Disabling ended the first voice and enabling began a second, which leaves a single one
    // sounding.
    CHECK(w.backend.Count(Kind::Play, "tune") == 2);
    CHECK(w.backend.ActiveVoices().size() == 1);
}

TEST_CASE("a paused clip holds its place") {
    AudioWorld w;
    AudioSource* s = w.Source("clock", SilentClip("tick", 0.5f));
    s->Play();
    // 15 frames are 0.25 s, half of the clip.
    w.FramesUntil([] { return false; }, 15);
    s->Pause();
    CHECK_FALSE(s->isPlaying());
    // The pause lasts 1 s, longer than the whole clip, so a position that kept running would have
    // reached the end.
    w.FramesUntil([] { return false; }, 60);
    s->UnPause();
    CHECK(s->isPlaying());
    CHECK(w.backend.Count(Kind::Pause) == 1);
    CHECK(w.backend.Count(Kind::Resume) == 1);
    // The remaining quarter second, give or take a frame of rounding in the summed frame times.
    int rest = w.FramesUntil([&] { return !s->isPlaying(); });
    CHECK(rest >= 15);
    CHECK(rest <= 16);
}

TEST_CASE("a clone plays voices of its own") {
    AudioWorld w;
    AudioSource* original = w.Source("butterfly", SilentClip("flap", 5.f), true);
    // Set after creation, so it does not start the original, which needs the Play below. The clone
    // copies the flag and starts on its own.
    original->playOnAwake = true;
    original->SetVolume(0.3f);
    original->Play();
    GameObject* copy = Instantiate(*original->gameObject());
    AudioSource* clone = copy->GetComponent<AudioSource>();
    CHECK(clone->volume() == doctest::Approx(0.3f));
    CHECK(w.backend.ActiveVoices().size() == 2);
    // Destroying the original must end its own voice and leave the clone's, so the two cannot
    // share one.
    Destroy(original->gameObject());
    w.engine.Frame(1.f / 60);
    CHECK(clone->isPlaying());
    CHECK(w.backend.ActiveVoices().size() == 1);
    CHECK(w.backend.ActiveVoices()[0].source == "butterfly(Clone)");
}

TEST_CASE("bad requests and a missing backend leave sources silent and the game running") {
    AudioWorld w;
    LogCapture log;
    AudioSource* s = w.Source("tool", SilentClip("rub", 1.f));

    // NAN is refused with a warning and the old volume stays, so it never reaches the backend.
    s->SetVolume(NAN);
    CHECK(s->volume() == 1.f);
    CHECK(log.Contains(LogLevel::Warning, "volume"));
    s->SetVolume(3);
    CHECK(s->volume() == 1.f);
    s->PlayOneShot(nullptr); // an effect without a clip plays nothing and says nothing
    CHECK(w.backend.Records().empty());

    // A disabled source answers Play with a warning and sends no request.
    s->SetEnabled(false);
    s->Play();
    CHECK(log.Contains(LogLevel::Warning, "cannot play"));
    CHECK(w.backend.Records().empty());
    // Enabling starts nothing here, because AudioWorld::Source switched playOnAwake off.
    s->SetEnabled(true);

    Audio::SetBackend(nullptr); // w.backend goes with it
    s->Play();
    s->PlayOneShot(s->clip);
    s->SetVolume(0.5f);
    // Without a backend the calls above are accepted, but no voice comes of them.
    CHECK_FALSE(s->isPlaying());
    s->Stop();

    // Voices started on one backend are never stopped through another.
    Audio::SetBackend(std::make_unique<RecordingAudioBackend>());
    s->Play();
    RecordingAudioBackend& other = Audio::SetBackend(std::make_unique<RecordingAudioBackend>());
    // Three looping voices make it likely that the number the source remembers is in use here as
    // well. The source must therefore notice that the backend changed and not go by the number
    // alone.
    for (int i = 0; i < 3; ++i)
        other.PlayVoice(s->clip, 1, true, "other"); // the same voice numbers
    CHECK_FALSE(s->isPlaying());
    s->Stop();
    CHECK(other.Count(Kind::Stop) == 0);
    Audio::SetBackend(nullptr);
    CHECK(Audio::backend() == nullptr);
    s->Play();
    CHECK_FALSE(s->isPlaying());
}
