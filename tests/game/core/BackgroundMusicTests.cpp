#include <doctest/doctest.h>

#include <string>

#include "engine/audio/AudioSource.h"
#include "game/core/BackgroundMusic.h"
#include "game/core/LoadingScene.h"
#include "game/menus/consent/ConcentAndPolicy.h"
#include "tests/game/menus/mainmenu/MainMenuFixture.h"

using namespace engine;
using namespace game;

namespace {
// The main menu past its entrance, with consent answered before so no question covers it.
struct Road : MainMenuFixture {
    Road() {
        StoredSettings::SetInt(ConcentAndPolicy::kConsentKey, 1);
        StoredSettings::SetInt("VideoAdButton0", 1); // the cupcake card unlocked
        OpenMenuAndWait();
    }
    // The volume the backend plays a piece's voice at, -1 when none plays it.
    float VoiceVolume(const std::string& clip) {
        for (const auto& v : audio.ActiveVoices())
            if (v.clip->name == clip) return v.volume;
        return -1;
    }
    AudioSource* Music() {
        GameObject* go = Object(BackgroundMusic::kObjectName);
        REQUIRE(go);
        return go->GetComponent<AudioSource>();
    }
    std::string Piece() {
        AudioSource* s = Music();
        return s && s->clip ? s->clip->name : std::string();
    }
    // Frames until `scene` is the active scene; what plays while the loading screen is up.
    std::string UntilScene(const std::string& scene, float seconds = 12) {
        std::string duringLoading;
        for (int i = 0; i < int(seconds * 60) && e.ActiveSceneName() != scene; ++i) {
            Frame();
            if (e.ActiveSceneName() == LoadingScene::kSceneName && duringLoading.empty())
                duringLoading = Piece();
        }
        REQUIRE(e.ActiveSceneName() == scene);
        Frames(2);
        return duringLoading;
    }
    // Play, a girl, an activity: the road a child takes, tap by tap.
    void ToActivitySelection() {
        Tap("PlayButton");
        CHECK(UntilScene(LoadingScene::SceneName(5)) == "music");
        CHECK(Piece() == "music");
        Seconds(1.5f);
        Tap("Girl0");
        CHECK(UntilScene(LoadingScene::SceneName(1)) == "music");
        CHECK(Piece() == "music");
        Seconds(1.5f);
    }
};
} // namespace

TEST_CASE("each activity plays its own piece; the menus share theirs and the loading screen keeps the last") {
    struct Case {
        const char* card;
        int scene;
        const char* piece;
    };
    const Case cases[] = {{"Activity2", 2, "spaMusic"},
                          {"Activity3", 3, "makeoverMusic"},
                          {"Activity4", 4, "dressUpMusic"},
                          {"Activity6", 6, "cupcakeMusic"}};
    for (const Case& c : cases) {
        CAPTURE(c.piece);
        Road f;
        CHECK(f.Piece() == "music");
        f.ToActivitySelection();
        CHECK(f.audio.Count(AudioRecord::Kind::Play, "music") == 1); // never restarted on the way
        f.Tap(c.card);
        CHECK(f.UntilScene(LoadingScene::SceneName(c.scene)) == "music");
        CHECK(f.Piece() == c.piece);
        CHECK(f.CountObjects(BackgroundMusic::kObjectName) == 1);
        CHECK(f.Music()->isPlaying());
        CHECK(f.audio.Count(AudioRecord::Kind::Play, c.piece) == 1);
        CHECK(f.audio.Count(AudioRecord::Kind::Stop, "music") == 1); // handed over, not left running
        CHECK(f.audio.ActiveVoices().size() >= 1);
        for (const auto& v : f.audio.ActiveVoices())
            CHECK(v.clip->name != "music");
    }
}

TEST_CASE("back from an activity the menus' piece takes over again; home from the pause panel restarts it") {
    Road f;
    f.ToActivitySelection();
    f.Tap("Activity3");
    f.UntilScene(LoadingScene::SceneName(3));
    REQUIRE(f.Piece() == "makeoverMusic");
    // The loading screen on to the activity selection, as the activity's own exit does.
    LoadingScene::LoadScene(1);
    CHECK(f.UntilScene(LoadingScene::SceneName(1)) == "makeoverMusic");
    CHECK(f.Piece() == "music");
    CHECK(f.audio.Count(AudioRecord::Kind::Play, "music") == 2);

    f.Tap("SettingButton");
    f.Tap("HomeButton");
    f.UntilScene(MainMenuFixture::kMenu);
    CHECK(f.CountObjects(BackgroundMusic::kObjectName) == 1);
    CHECK(f.Piece() == "music");
    CHECK(f.audio.Count(AudioRecord::Kind::Play, "music") == 3); // from the beginning, as every visit
}

TEST_CASE("music switched off stays silent through a change of piece and comes back on the new one") {
    Road f;
    f.Tap("SettingButton");
    f.Tap("MusicButton");
    f.Tap("CrossButton");
    CHECK(f.Music()->volume() == 0);
    f.ToActivitySelection();
    f.Tap("Activity2");
    f.UntilScene(LoadingScene::SceneName(2));
    REQUIRE(f.Piece() == "spaMusic");
    CHECK(f.Music()->volume() == 0);
    bool startedSilent = false;
    for (const AudioRecord& r : f.audio.Records())
        if (r.kind == AudioRecord::Kind::Play && r.clip == "spaMusic") startedSilent = r.volume == 0;
    CHECK(startedSilent);
    CHECK(f.Music()->isPlaying()); // off is silent, never stopped

    // The spa's pause panel switches it on again: the spa's piece comes back at full volume.
    f.Seconds(2);
    f.Tap("PopUpCloseButton");
    f.Seconds(2);
    f.Tap("SettingButton");
    f.Tap("MusicButton");
    CHECK(f.Music()->volume() == 1);
    CHECK(f.VoiceVolume("spaMusic") == 1);
}

TEST_CASE(
    "a scene opened on its own, without the menu's music object, asks for its piece and nothing breaks") {
    MenuFixture f;
    f.Open(LoadingScene::SceneName(2));
    CHECK(f.Object(BackgroundMusic::kObjectName) == nullptr);
    CHECK(f.audio.Count(AudioRecord::Kind::Play, "spaMusic") == 0);
    CHECK_FALSE(f.log.Contains(LogLevel::Error, ""));
}

TEST_CASE("a piece asked for while the music is muted (a full-screen ad) starts muted, its volume kept") {
    Road f;
    f.ToActivitySelection();
    f.Music()->SetMute(true); // what the full-screen ad does to the music object
    f.Tap("Activity4");
    f.UntilScene(LoadingScene::SceneName(4));
    REQUIRE(f.Piece() == "dressUpMusic");
    CHECK(f.Music()->volume() == 1);
    CHECK(f.VoiceVolume("dressUpMusic") == 0);
    f.Music()->SetMute(false);
    CHECK(f.VoiceVolume("dressUpMusic") == 1);
}
