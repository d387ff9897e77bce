/*
 * Exercises the pause panel and its sound, music, vibration and home controls in a small scene
 * built for these tests. SettingsFixture registers and opens that scene; the tests then tap
 * buttons by name and read back volumes, sprites and knob positions. The sound state is followed
 * through the switches in GameManager, the sound service's effect and loop sources, and the
 * scene's own audio sources. The switches outlive a scene load, so several tests set them and open
 * the scene again to see them applied at the start.
 */
#include <doctest/doctest.h>

#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/core/EnableDisableItems.h"
#include "game/core/LoadingScene.h"
#include "game/core/SceneKit.h"
#include "game/core/SoundManager.h"
#include "game/menus/settings/SettingScript.h"
#include "game/menus/settings/SettingsPanelBuilder.h"
#include "tests/game/menus/settings/MenuFixture.h"

using namespace engine;
using namespace game;

namespace {
// Builds a clip of 2000 zero samples at 1000 Hz in one channel, which is two seconds of silence.
// The name lets a source carry a recognisable clip without any asset file.
AudioClipPtr Silence(const std::string& name) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->sampleRate = 1000;
    clip->channels = 1;
    clip->samples.assign(2000, 0.f);
    return clip;
}

// Gives the object and its clip the same name, so a test can find the source by that name and read
// its volume.
AudioSource* Channel(const std::string& name, float volume) {
    AudioSource* a = GameObject::Create(name)->AddComponent<AudioSource>();
    a->clip = Silence(name);
    a->loop = true;
    a->SetVolume(volume);
    return a;
}

// A small scene with everything the panel reaches: the music, the sound service, an object's
// own channel, and a lock over two buttons of which one is hidden from the start.
void BuildFixture(Scene& s, SettingsLayout layout, bool withMusic) {
    kit::MainCamera(s);
    Canvas* canvas = kit::UICanvas(s);
    kit::Manager(s);
    kit::Sound(s);
    // The 0.6 differs from the volume of 1 that the music gets when the scene starts, so the tests
    // can tell which one is in force. Leaving the object out gives the scene used for the warning
    // test.
    if (withMusic) Channel("BGMusic", 0.6f);
    Channel("ToolSound", 1);
    Button* other =
        kit::UIButton("OtherButton", canvas->transform(), "ui/btn_play.svg", {0, -300}, {200, 200}, {});
    Button* hidden =
        kit::UIButton("HiddenButton", canvas->transform(), "ui/btn_next.svg", {300, -300}, {200, 200}, {});
    // Hidden before the lock is ever used, so that releasing the lock can be shown not to reveal
    // it.
    hidden->gameObject()->SetActive(false);
    SettingScript* panel = BuildSettingsPanel(canvas->transform(), layout);
    Button* open = BuildSettingButton(canvas->transform(), panel);
    auto* lock = s.CreateGameObject("Lock")->AddComponent<EnableDisableItems>();
    // The button that opens the panel is locked too, so it disappears with the others while the
    // panel is up.
    lock->buttons = {open->gameObject(), other->gameObject(), hidden->gameObject()};
}

struct SettingsFixture : MenuFixture {
    explicit SettingsFixture(SettingsLayout layout = SettingsLayout::SpriteKnob, bool withMusic = true) {
        // The layout and the music flag are captured by value because the builder runs again
        // whenever a test reopens the scene, long after the constructor's parameters are gone.
        e.RegisterScene("Pause Test", [layout, withMusic](Scene& s) { BuildFixture(s, layout, withMusic); });
        Open("Pause Test");
    }
    // Returns the first panel script found, or null if there is none; the scene builds just one.
    // Tests also call this while the panel is still closed.
    SettingScript* Panel() const {
        for (SettingScript* s : FindObjectsOfType<SettingScript>(true))
            return s;
        return nullptr;
    }
    SoundManager& Service() const { return *SoundManager::instance; }
    float Effect() const { return Service().effectSource->volume(); }
    float Loop() const { return Service().loopSource->volume(); }
    // The object must exist, but a missing Image or sprite gives an empty name, which then fails
    // the file name checks instead of crashing.
    static std::string SpriteOf(const std::string& name) {
        auto* image = Object(name)->GetComponent<Image>();
        return image && image->sprite ? image->sprite->name : "";
    }
    static float KnobX(const std::string& name) { return Object(name)->transform()->localPosition().x; }
};

// The length test comes first because the subtraction would wrap round for a string shorter than
// the tail. Comparing only the end ignores any folder in front, and still keeps "btn_sound.svg"
// apart from "btn_sound_off.svg".
bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}
} // namespace

TEST_CASE(
    "opening pauses the game and silences all but the music and the effect channel; closing undoes it") {
    SettingsFixture f;
    CHECK_FALSE(f.Active("SettingsPanel"));
    // Starts a loop before the pause, so there is something for the panel to silence and bring
    // back.
    f.Service().PlayLoop(Silence("shower"));

    f.Tap("SettingButton");
    CHECK(f.Active("SettingsPanel"));
    CHECK(Time::timeScale() == 0);
    CHECK(GameManager::gamePaused);
    CHECK_FALSE(f.Active("OtherButton"));
    CHECK_FALSE(f.Active("SettingButton"));
    CHECK(f.Volume("ToolSound") == 0);
    CHECK(f.Loop() == 0);
    // The effect channel stays up so that the panel's own buttons can still be heard.
    CHECK(f.Effect() == 1);
    CHECK(f.Volume("BGMusic") == 1); // the scene start set it to bgMusicVolume
    CHECK(f.Reports("GamePlay", "PauseClicked", "Pause Test Paused") == 1);

    f.Tap("CrossButton");
    CHECK_FALSE(f.Active("SettingsPanel"));
    CHECK(Time::timeScale() == 1);
    CHECK_FALSE(GameManager::gamePaused);
    CHECK(f.Active("OtherButton"));
    CHECK(f.Active("SettingButton"));
    CHECK_FALSE(f.Active("HiddenButton")); // hidden before the lock, hidden after it
    CHECK(f.Volume("ToolSound") == 1);
    CHECK(f.Loop() == 1);
    // The test never starts the loop again, so pausing must not have ended it for good.
    CHECK(f.Service().loopSource->isPlaying());
    CHECK(f.Reports("GamePlay", "ResumedFromPause", "Pause Test Resumed") == 1);
}

TEST_CASE("sound off and on while open: only the effect channel speaks until the panel closes") {
    SettingsFixture f;
    f.Tap("SettingButton");
    f.Tap("SoundButton");
    CHECK_FALSE(GameManager::soundState);
    // With the sound switched off even the effect channel goes quiet; the music has its own switch
    // and keeps its volume.
    CHECK(f.Effect() == 0);
    CHECK(f.Loop() == 0);
    CHECK(f.Volume("BGMusic") == 1);

    f.Tap("SoundButton");
    CHECK(GameManager::soundState);
    CHECK(f.Effect() == 1);
    // The count runs from the start of the test, so opening the panel and tapping the switch twice
    // gave one chime in all.
    CHECK(f.audio.Count(AudioRecord::Kind::OneShot, "chime") == 1);
    // Switching sound on does not lift the pause: the loop and the scene's channel wait at 0 until
    // the panel closes.
    CHECK(f.Loop() == 0);
    CHECK(f.Volume("ToolSound") == 0);

    f.Tap("CrossButton");
    CHECK(f.Effect() == 1);
    CHECK(f.Loop() == 1);
    CHECK(f.Volume("ToolSound") == 1);
}

TEST_CASE("sound off and closed: every channel but the music stays silent, also in the next scene") {
    SettingsFixture f;
    f.Tap("SettingButton");
    f.Tap("SoundButton");
    f.Tap("CrossButton");
    // Closing normally restores these channels, but here it must respect the switch and leave them
    // at 0.
    CHECK(f.Effect() == 0);
    CHECK(f.Loop() == 0);
    CHECK(f.Volume("ToolSound") == 0);
    CHECK(f.Volume("BGMusic") == 1);

    f.Open("Pause Test"); // a later scene applies the switch when it starts
    CHECK(f.Effect() == 0);
    CHECK(f.Loop() == 0);
    CHECK(f.Volume("ToolSound") == 0);
    CHECK(f.Volume("BGMusic") == 1);
    f.Tap("SettingButton");
    // The default layout shows the state twice, so both the sprite and the knob must come up in
    // the off state in the reopened scene.
    CHECK(EndsWith(f.SpriteOf("SoundButton"), "btn_sound_off.svg"));
    CHECK(f.KnobX("SoundButton") == SettingScript::kOffPosition.x);
}

TEST_CASE("music off keeps the music playing at 0; on again it comes back at bgMusicVolume") {
    SettingsFixture f;
    GameObject* music = f.Object("BGMusic");
    // The scene start has already raised the music to 1, so 0.6 is put back here to make the last
    // check tell a restored old volume from bgMusicVolume.
    music->GetComponent<AudioSource>()->SetVolume(0.6f);
    f.Tap("SettingButton");
    f.Tap("MusicButton");
    CHECK_FALSE(GameManager::musicState);
    CHECK(f.Volume(music) == 0);
    // The music is muted by volume rather than stopped, so it runs on unheard.
    CHECK(music->GetComponent<AudioSource>()->isPlaying());
    f.Tap("CrossButton");
    // Closing the panel brings back paused channels, but must not bring back music that the player
    // switched off.
    CHECK(f.Volume(music) == 0);
    f.Tap("SettingButton");
    f.Tap("MusicButton");
    CHECK(GameManager::musicState);
    CHECK(f.Volume(music) == 1); // not the 0.6 the scene had set
}

TEST_CASE("the vibration button shows entry 1 when vibration is on, entry 0 when off: the reverse of sound") {
    SettingsFixture f;
    f.Tap("SettingButton");
    CHECK(EndsWith(f.SpriteOf("VibrateButton"), "btn_vibration.svg"));
    CHECK(EndsWith(f.SpriteOf("SoundButton"), "btn_sound.svg"));
    f.Tap("VibrateButton");
    CHECK(GameManager::disableVibration);
    CHECK(EndsWith(f.SpriteOf("VibrateButton"), "btn_vibration_off.svg"));
    // Switching vibration off must not itself vibrate.
    CHECK(f.device.vibrationCount == 0);
    f.Tap("VibrateButton");
    CHECK_FALSE(GameManager::disableVibration);
    CHECK(EndsWith(f.SpriteOf("VibrateButton"), "btn_vibration.svg"));
    CHECK(f.device.vibrationCount == 1); // switching it on lets the player feel it

    // Changes the flag without a tap, so the sprite checked below comes from the panel reading the
    // flag and not from the button's handler.
    GameManager::disableVibration = true;
    f.Open("Pause Test");
    f.Tap("SettingButton");
    CHECK(EndsWith(f.SpriteOf("VibrateButton"), "btn_vibration_off.svg"));
}

TEST_CASE("switch layouts show the sound state by sprite, by knob position or both") {
    struct Case {
        SettingsLayout layout;
        bool sprite, knob;
    };
    const Case cases[] = {
        {SettingsLayout::Sprite, true, false},
        {SettingsLayout::Knob, false, true},
        {SettingsLayout::SpriteKnob, true, true},
    };
    for (const Case& c : cases) {
        CAPTURE(int(c.layout));
        SettingsFixture f(c.layout);
        SettingScript* panel = f.Panel();
        CHECK(panel->isSpriteBased == c.sprite);
        CHECK(panel->isBarBased == c.knob);
        f.Tap("SettingButton");
        for (const char* name : {"SoundButton", "MusicButton", "VibrateButton", "HomeButton", "CrossButton"})
            CHECK_MESSAGE(f.Active(name), name);
        // Starting values are kept because a layout without knobs must leave the position alone,
        // and one without sprites must leave the picture alone.
        const float startX = f.KnobX("MusicButton");
        const std::string startSprite = f.SpriteOf("MusicButton");
        if (c.knob) CHECK(startX == SettingScript::kOnPosition.x);
        if (c.sprite) {
            CHECK(EndsWith(startSprite, "btn_music.svg"));
            // resized to the drawing's own size when the scene started
            CHECK(f.Object("MusicButton")->GetComponent<Image>()->rectTransform()->sizeDelta() ==
                  Vector2(200, 200));
        }

        f.Tap("SoundButton");
        f.Tap("MusicButton");
        // Two switches have been tapped, yet the message is logged once, and only in the layouts
        // with a knob.
        CHECK(f.log.Count("here") == (c.knob ? 1 : 0));
        CHECK(f.KnobX("MusicButton") == (c.knob ? SettingScript::kOffPosition.x : startX));
        if (c.sprite)
            CHECK(EndsWith(f.SpriteOf("MusicButton"), "btn_music_off.svg"));
        else
            CHECK(f.SpriteOf("MusicButton") == startSprite);
        if (c.knob) CHECK(EndsWith(f.SpriteOf("MusicButtonBar"), "switch_bar_off.svg"));

        f.Tap("MusicButton");
        CHECK(GameManager::musicState);
        // A second tap brings the knob back to its on position; without a knob the button has
        // stayed where it started.
        CHECK(f.KnobX("MusicButton") == (c.knob ? SettingScript::kOnPosition.x : startX));
    }
}

TEST_CASE("slider layout: sound takes effect when the panel closes, music at once") {
    SettingsFixture f(SettingsLayout::Slider);
    // The fixture has already opened the scene once, so these values take effect through the
    // second opening below. They differ from each other so that a mix-up of sound and music would
    // show.
    GameManager::soundValue = 0.3f;
    GameManager::musicValue = 0.5f;
    f.Open("Pause Test");
    CHECK(f.Volume("ToolSound") == doctest::Approx(0.3f));
    CHECK(f.Effect() == doctest::Approx(0.3f));
    CHECK(f.Volume("BGMusic") == doctest::Approx(0.5f));

    f.Tap("SettingButton");
    Slider* sound = f.Object("SoundButton")->GetComponent<Slider>();
    Slider* music = f.Object("MusicButton")->GetComponent<Slider>();
    REQUIRE(sound);
    REQUIRE(music);
    CHECK(sound->value() == doctest::Approx(0.3f));
    CHECK(music->value() == doctest::Approx(0.5f));
    CHECK(f.Object("SoundButtonFill")->GetComponent<Image>()->fillAmount() == doctest::Approx(0.3f));

    // Setting the value from code has the same effect as the player moving the slider: the music
    // follows immediately, even while the game is paused.
    music->SetValue(0.2f);
    CHECK(f.Volume("BGMusic") == doctest::Approx(0.2f));
    CHECK(GameManager::musicValue == doctest::Approx(0.2f));
    sound->SetValue(0.9f);
    CHECK(GameManager::soundValue == doctest::Approx(0.9f));
    // The new 0.9 is only stored for now, since the scene's channels stay silent while the panel
    // is open.
    CHECK(f.Volume("ToolSound") == 0);

    f.Tap("CrossButton");
    // Closing applies the stored value to all three sound channels, so they come back at 0.9 and
    // not at the 0.3 they had before the pause.
    CHECK(f.Volume("ToolSound") == doctest::Approx(0.9f));
    CHECK(f.Effect() == doctest::Approx(0.9f));
    CHECK(f.Loop() == doctest::Approx(0.9f));
    CHECK(f.Volume("BGMusic") == doctest::Approx(0.2f));
}

TEST_CASE("home: arms the interstitial only online with showAds, unpauses and leaves for the main menu") {
    struct Case {
        bool online, showAds, armed;
    };
    // The ad is armed only when both conditions hold; each of the other rows switches off one of
    // them.
    const Case cases[] = {{true, true, true}, {false, true, false}, {true, false, false}};
    for (const Case& c : cases) {
        CAPTURE(c.online);
        CAPTURE(c.showAds);
        SettingsFixture f;
        f.Panel()->showAds = c.showAds;
        f.device.networkReachable = c.online;
        f.Tap("SettingButton");
        f.Tap("HomeButton");
        CHECK(GameManager::showAdsOnHome == c.armed);
        // Time must run again at once, because the first part of the leave sequence is counted in
        // game time and would never end at a scale of 0.
        CHECK(Time::timeScale() == 1);
        CHECK_FALSE(GameManager::gamePaused);
        // The panel stays visible while leaving, so its buttons are disabled to keep a further tap
        // from changing anything.
        for (const char* name : {"SoundButton", "MusicButton", "VibrateButton", "HomeButton", "CrossButton"})
            CHECK_FALSE_MESSAGE(f.Interactable(name), name);
        CHECK(f.Reports("GamePlay", "ReturnToMenuFromPause", "Pause Test ReturnedToMainMenu") == 1);
        // 0.8 s of game time, then the 0.8 s fade-out; the panel stays up until the load.
        f.Seconds(1.5f);
        CHECK(f.e.ActiveSceneName() == "Pause Test");
        CHECK(f.Active("SettingsPanel"));
        // This brings the total to 1.7 s, just past the 1.6 s that the wait and the fade take
        // together.
        f.Seconds(0.2f);
        CHECK(f.e.ActiveSceneName() == "LoadingScene");
        CHECK(LoadingScene::TargetSceneNumber() == 0);
    }
}

TEST_CASE("a scene without the music object starts the panel with a warning and no crash") {
    SettingsFixture f(SettingsLayout::SpriteKnob, false);
    CHECK_FALSE(f.Active("SettingsPanel"));
    CHECK(f.log.Contains(LogLevel::Warning, "no \"BGMusic\" object"));
    f.Tap("SettingButton");
    // With no music source to adjust, the switch must still record the player's choice.
    f.Tap("MusicButton");
    CHECK_FALSE(GameManager::musicState);
    f.Tap("CrossButton");
    CHECK_FALSE(f.Active("SettingsPanel"));
}
