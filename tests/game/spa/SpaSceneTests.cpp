/*
 * Drives the whole spa scene frame by frame through the SpaFixture and checks how it is set up and
 * when it accepts input. The cases follow one order: the scene fades in, the instruction pop-up
 * stops game time, its close button starts the first step, and then tools react to presses. Two
 * flags gate input along the way, timeScale and the script's stop state, while
 * GameManager::gamePaused freezes a running step. The last case builds a scene with most pieces
 * left out and expects warnings in the log.
 */
#include <doctest/doctest.h>

#include <map>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "game/core/SceneKit.h"
#include "game/core/ScreenFader.h"
#include "tests/game/spa/SpaBot.h"

using namespace engine;
using namespace game;

namespace {
// Counts the events whose name matches and whose parameter map is exactly the one given pair. An
// event that carries a further parameter is not counted, so a result of 1 also pins down the
// event's contents.
int Reports(SpaFixture& f, const std::string& name, const std::string& key, const std::string& value) {
    int n = 0;
    for (auto& ev : f.analytics.events)
        if (ev.name == name && ev.parameters == std::map<std::string, std::string>{{key, value}}) ++n;
    return n;
}
} // namespace

TEST_CASE("the spa scene carries the names the driver uses, paired target lists, and reports itself once") {
    SpaFixture f;
    f.Open();
    SpaScript& spa = f.Spa();
    for (const char* name :
         {"pimpleRemover", "tweezer", "soap", "shower", "brush", "patti", "PopUpCloseButton", "Pimple0",
          "Pimple3", "Hair0", "Hair3", "Dirt0", "Dirt4", "CucumberArea0", "CucumberArea1", "Cucumber0",
          "Cucumber1", "CreamPot0", "CreamPot2"})
        CHECK_MESSAGE(GameObject::Find(name), name);
    // These lists are paired by index: a patch and its foam share one position, as do a hair and
    // its indicator. A scene edit that changes one list has to change the other in the same place.
    CHECK(spa.dirt.size() == spa.soapFoam.size());
    CHECK(spa.hairArea.size() == spa.eyeHairIndicator.size());
    CHECK(spa.brushSprite.size() == 3);
    CHECK(spa.faceCreamSprite.size() == 3);
    // The tag says from which side the tweezer comes, so a hair must carry one of the two.
    for (const auto& hair : spa.hairArea)
        CHECK((hair->CompareTag("leftHair") || hair->CompareTag("rightHair")));
    for (const auto& patch : spa.dirt)
        CHECK(patch->CompareTag("dirt"));
    CHECK(Child(spa.face.Get(), 0)->CompareTag("faceCollider"));
    CHECK_FALSE(spa.skipButton->activeSelf());
    CHECK_FALSE(spa.nextButton->activeSelf());
    CHECK_FALSE(spa.settingButton->activeSelf()); // locked away until the pop-up closes
    CHECK(Reports(f, "GamePlay", "GameScene", "3. Spa Scene") == 1);
}

TEST_CASE("the face and the blink follow girl_color") {
    for (int girl = 0; girl < 5; ++girl) {
        CAPTURE(girl);
        SpaFixture f(girl);
        f.Open();
        SpaScript& spa = f.Spa();
        CHECK(spa.face->GetComponent<SpriteRenderer>()->sprite == spa.face_sprite[std::size_t(girl)]);
        CHECK(spa.blink->GetComponent<SpriteRenderer>()->sprite == spa.blink_sprite[std::size_t(girl)]);
        // Neighbouring girls must have different sprites, otherwise the two checks above could
        // pass with one picture used for all five. The modulo closes the ring: girl 4 is compared
        // with girl 0.
        CHECK(spa.face_sprite[std::size_t(girl)] != spa.face_sprite[std::size_t((girl + 1) % 5)]);
    }
}

TEST_CASE("the instruction pop-up stops game time once the scene has faded in, until its close button") {
    SpaFixture f;
    f.Open();
    SpaScript& spa = f.Spa();
    int frames = 0;
    // The cap of 300 frames, five seconds at 60 frames a second, ends the loop if time never
    // stops; the REQUIRE after it then reports the failure instead of the test hanging.
    while (Time::timeScale() != 0 && frames < 300) {
        f.Frame();
        ++frames;
    }
    REQUIRE(Time::timeScale() == 0);
    CHECK(ScreenFader::instance->alpha() == doctest::Approx(0.f).epsilon(0.02));
    // Approx scales its epsilon by one plus the larger value, so 0.05 around 1.25 accepts roughly
    // 1.14 to 1.38 seconds, which is 69 to 82 frames.
    CHECK(frames / 60.f == doctest::Approx(1.25f).epsilon(0.05));
    CHECK(spa.popUp->transform()->GetChild(1)->localScale().x == doctest::Approx(0.8f));
    // The stop has to hold by itself: three further seconds of frames must not set time going
    // again.
    f.Seconds(3);
    CHECK(Time::timeScale() == 0);
    // Nothing can be picked yet, the remover waits below the screen and nothing moves.
    f.Press(SpaFixture::Centre(spa.brush));
    CHECK(spa.State().selectedItem == nullptr);
    f.ReleaseHere();
    f.Tap("PopUpCloseButton");
    CHECK(Time::timeScale() == 1);
    // Closing restarts time at once, but stop stays set while the first tool rises. It is clear
    // again after the 1.05 seconds below, and only then is step 1 live.
    CHECK(spa.State().stop);
    f.Seconds(1.05f);
    CHECK_FALSE(spa.popUp->activeSelf());
    CHECK(spa.settingButton->activeSelf());
    CHECK(spa.pimpleRemover->transform()->position().y == doctest::Approx(-4.6f).epsilon(0.02)); // it bobs
    CHECK_FALSE(spa.State().stop);
    CHECK(SpaStep(spa) == 1);
}

// Covers the opposite order to the case above: the close comes before the pop-up has stopped time.
// If the growing animation went on to its end regardless, it would set timeScale to 0 with no
// button left to undo it.
TEST_CASE("a close pressed while the pop-up still grows never lets time stop afterwards") {
    SpaFixture f;
    f.Open();
    SpaScript& spa = f.Spa();
    Transform* panel = spa.popUp->transform()->GetChild(1);
    // The panel ends at a scale of 0.8, so 0.4 catches it half grown, while timeScale is still 1.
    while (panel->localScale().x < 0.4f)
        f.Frame();
    REQUIRE(Time::timeScale() == 1);
    f.Tap("PopUpCloseButton");
    // Two seconds run well past the moment, about 1.25 seconds after opening, at which an
    // undisturbed pop-up stops time.
    f.Seconds(2);
    CHECK(Time::timeScale() == 1);
    CHECK_FALSE(spa.popUp->activeSelf());
    CHECK_FALSE(spa.State().stop);
}

TEST_CASE("only the live step's tool reacts to a press; the settings panel pauses the spa") {
    SpaFixture f;
    f.Open();
    SpaBot bot(f);
    SpaScript& spa = f.Spa();
    bot.PlayUntilLive(1);
    // The brush stands on the counter from the start but belongs to step 5.
    f.Press(SpaFixture::Centre(spa.brush));
    CHECK(spa.State().selectedItem == nullptr);
    CHECK_FALSE(spa.State().stop);
    f.ReleaseHere();

    // A hit starts the remover's chain; the panel freezes it where it is.
    f.Press(SpaFixture::Centre(Child(spa.pimpleRemover.Get(), 0)));
    // Reaching the pimple is enough to start the chain; the release that follows is not what
    // triggers it.
    f.Glide(SpaFixture::Centre(spa.pimples[1]), 12);
    f.ReleaseHere();
    // The pimple leaves the list only when the chain ends, so a size of 4 here proves that the
    // panel opens in the middle of it.
    REQUIRE(spa.pimples.size() == 4);
    f.Tap("SettingButton");
    CHECK(GameManager::gamePaused);
    // Position and scale are sampled after the panel has opened and compared without a tolerance,
    // so a chain that merely slowed down would fail.
    const Vector3 frozen = spa.pimpleRemover->transform()->position();
    const float pimpleScale = spa.pimples[1]->transform()->localScale().x;
    f.Seconds(2);
    CHECK(spa.pimpleRemover->transform()->position() == frozen);
    CHECK(spa.pimples[1]->transform()->localScale().x == pimpleScale);
    CHECK(spa.pimples.size() == 4);
    f.Tap("CrossButton");
    CHECK_FALSE(GameManager::gamePaused);
    // The chain resumes from where it was frozen rather than starting over or being dropped:
    // within 1.6 seconds the list goes from 4 to 3 and stop is cleared.
    f.Seconds(1.6f);
    CHECK(spa.pimples.size() == 3);
    CHECK_FALSE(spa.State().stop);

    // While paused a press picks nothing, even on the live tool.
    f.Tap("SettingButton");
    f.Press(SpaFixture::Centre(spa.pimpleRemover));
    CHECK(spa.State().selectedItem == nullptr);
    f.ReleaseHere();
    f.Tap("CrossButton");
    f.Press(SpaFixture::Centre(Child(spa.pimpleRemover.Get(), 0)));
    CHECK(spa.State().selectedItem == spa.pimpleRemover.Get());
    f.ReleaseHere();
}

TEST_CASE(
    "a spa scene that lacks pieces warns and goes on: no pop-up, no girl sprites, no remover, no foam") {
    // Girl 7 lies beyond the indices 0 to 4 that the sprite test covers, so the lookup must end in
    // a warning and not in a read past the list.
    SpaFixture f(7);
    f.e.RegisterScene("Sparse Spa", [](Scene& s) {
        Camera* cam = kit::MainCamera(s);
        cam->orthographicSize = 6;
        SpaScript* spa = cam->gameObject()->AddComponent<SpaScript>();
        GameObject* face = s.CreateGameObject("Face");
        face->AddComponent<SpriteRenderer>();
        // The collider is created as the face's first child because it is looked up as child 0.
        GameObject* faceCollider = GameObject::Create("FaceCollider", face->transform());
        faceCollider->AddComponent<BoxCollider2D>()->size = {6, 7};
        spa->face = face;
        GameObject* tweezer = s.CreateGameObject("tweezer");
        tweezer->transform()->SetPosition({4.5f, -8, 0});
        tweezer->AddComponent<BoxCollider2D>();
        spa->tweezer = tweezer;
        GameObject* patch = s.CreateGameObject("Dirt0");
        patch->AddComponent<BoxCollider2D>()->isTrigger = true;
        spa->dirt = {patch};
        kit::Manager(s);
        kit::Sound(s);
    });
    REQUIRE(f.e.LoadSceneNow("Sparse Spa"));
    f.Frame();
    SpaScript& spa = f.Spa();
    CHECK(f.log.Contains(LogLevel::Warning, "instruction pop-up is missing"));
    CHECK(f.log.Contains(LogLevel::Warning, "no face sprite for girl 7"));
    f.Seconds(0.6f);
    CHECK_FALSE(spa.State().stop); // the remover's rise took its time without a remover
    CHECK(f.log.Contains(LogLevel::Warning, "object of the sequence is missing"));
    CHECK_FALSE(f.log.Contains(LogLevel::Error, ""));
}
