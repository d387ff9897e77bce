/*
 * Exercises several small behaviours, each on objects built by hand: sound playback, the soap on
 * dirt patches, blinking eyes, butterfly spawning and animation events. The timed tests step the
 * engine a sixtieth of a second at a time and look at the state afterwards. The two sound tests
 * share a fixture whose recording backend lets them count what was played and stopped. Where a
 * delay is random, equal lower and upper bounds fix it so that frames can be counted.
 */
#include <doctest/doctest.h>

#include <memory>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "game/core/AnimatorScript.h"
#include "game/core/ButterflySpawnerScript.h"
#include "game/core/DestroyButterfly.h"
#include "game/core/EyeScript.h"
#include "game/core/PlaySoundScript.h"
#include "game/core/SoundManager.h"

using namespace engine;
using namespace game;

namespace {
std::shared_ptr<AudioClip> MakeClip(const std::string& name, float seconds = 1) {
    auto c = std::make_shared<AudioClip>();
    c->name = name;
    // Two values for each of 44100 steps a second, so a clip of one second holds 88200.
    c->samples.assign(std::size_t(seconds * 44100) * 2, 0.1f);
    return c;
}

struct SoundFixture {
    Engine e;
    RecordingAudioBackend& backend = Audio::SetBackend(std::make_unique<RecordingAudioBackend>());
    SoundManager* sm = nullptr;
    SoundFixture() {
        GameObject* go = GameObject::Create("SoundManager");
        sm = go->AddComponent<SoundManager>();
        auto* fx = go->AddComponent<AudioSource>();
        fx->playOnAwake = false;
        auto* loop = go->AddComponent<AudioSource>();
        loop->playOnAwake = false;
        loop->loop = true;
        // Looping is a setting of the source, so there are two: one repeats what it plays, the
        // other plays effects once.
        sm->effectSource = fx;
        sm->loopSource = loop;
    }
};
} // namespace

TEST_CASE(
    "sound service: effects overlap, a new loop replaces the old at once, stopping nothing is harmless") {
    SoundFixture f;
    f.sm->PlayEffect(MakeClip("pop"));
    f.sm->PlayEffect(MakeClip("pop"));
    CHECK(f.backend.Count(AudioRecord::Kind::OneShot, "pop") == 2);
    f.sm->PlayLoop(MakeClip("showerLoop"));
    f.sm->PlayLoop(MakeClip("soapLoop"));
    auto voices = f.backend.ActiveVoices();
    int loops = 0;
    // Effects may still be among the active voices, so only looping ones count; a leftover
    // showerLoop would make two.
    for (auto& v : voices)
        if (v.loop) {
            ++loops;
            CHECK(v.clip->name == "soapLoop");
        }
    CHECK(loops == 1);
    f.sm->StopLoop();
    // The second call finds nothing to stop and must leave the source as the first one did.
    f.sm->StopLoop();
    CHECK_FALSE(f.sm->loopSource->isPlaying());
    CHECK(f.sm->loopSource->clip == nullptr);
    f.sm->ChangeVolume(0.25f);
    CHECK(f.sm->effectSource->volume() == 0.25f);
    CHECK(f.sm->loopSource->volume() == 0.25f);
}

TEST_CASE("the soap restarts its loop when it leaves one dirt patch while still on another") {
    SoundFixture f;
    auto soapClip = MakeClip("soapLoop", 5);
    GameObject* soap = GameObject::Create("soap");
    soap->AddComponent<BoxCollider2D>()->isTrigger = true;
    auto* script = soap->AddComponent<PlaySoundScript>();
    script->soapSound = soapClip;
    GameObject* a = GameObject::Create("dirtA");
    a->tag = "dirt";
    a->AddComponent<BoxCollider2D>();
    GameObject* b = GameObject::Create("dirtB");
    b->tag = "dirt";
    b->AddComponent<BoxCollider2D>();
    // With B at 0.8, moving the soap to 1.2 puts it 1.2 from A but only 0.4 from B.
    b->transform()->SetPosition({0.8f, 0, 0});

    f.e.Frame(1.f / 60);
    CHECK(f.backend.Count(AudioRecord::Kind::Play, "soapLoop") == 1);
    soap->transform()->SetPosition({1.2f, 0, 0}); // off A, still on B
    f.e.Frame(1.f / 60);
    // Leaving A stops the sound although B is still touched. The contact with B then starts it
    // again, which shows as a second Play instead of one unbroken sound.
    CHECK(f.backend.Count(AudioRecord::Kind::Stop, "soapLoop") >= 1);
    f.e.Frame(1.f / 60);
    CHECK(f.backend.Count(AudioRecord::Kind::Play, "soapLoop") == 2);
    CHECK(script->IsSounding());
}

TEST_CASE("eyes blink for a quarter second at random intervals") {
    Engine e;
    Random::InitState(7);
    GameObject* lid = GameObject::Create("lid");
    auto* sr = lid->AddComponent<SpriteRenderer>();
    auto* eye = lid->AddComponent<EyeScript>();
    eye->IsSpriteBased = true;
    // Equal bounds turn the random pause into exactly 1 s, or 60 frames.
    eye->minDelay = eye->maxDelay = 1;
    e.Frame(1.f / 60);
    CHECK_FALSE(sr->enabled());
    int shownFrames = 0, firstShown = -1;
    for (int i = 0; i < 120; ++i) {
        e.Frame(1.f / 60);
        if (sr->enabled()) {
            ++shownFrames;
            if (firstShown < 0) firstShown = i;
        }
    }
    // One frame ran before the loop, so the 60th has index 59. A blink of 0.25 s is 15 frames, and
    // with another pause of 60 after it the next would come near frame 135, outside the 120
    // counted here.
    CHECK(firstShown == doctest::Approx(59).epsilon(0.05));
    CHECK(shownFrames == doctest::Approx(15).epsilon(0.15));
}

TEST_CASE("butterflies: an empty template list spawns nothing; a butterfly reaching the border is gone") {
    Engine e;
    Random::InitState(3);
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>();
    auto* spawner = cam->AddComponent<ButterflySpawnerScript>();
    spawner->minLeftDelay = spawner->maxLeftDelay = 0.5f;
    // Two seconds at a delay of 0.5 s give the spawner several turns with nothing to copy.
    for (int i = 0; i < 120; ++i)
        e.Frame(1.f / 60);
    CHECK(spawner->leftPlanes.empty());

    GameObject* templ = GameObject::Create("butterfly");
    templ->tag = "butterfly";
    templ->AddComponent<BoxCollider2D>();
    templ->transform()->SetPosition({-20, 0, 0});
    // The template itself stays inactive, so the spawned copy has to be switched on, as checked
    // below.
    templ->SetActive(false);
    spawner->leftPlanesToInstantiate.push_back(templ);
    // 40 frames are about 0.67 s, longer than the 0.5 s delay, so at least one copy is due.
    for (int i = 0; i < 40; ++i)
        e.Frame(1.f / 60);
    REQUIRE(spawner->leftPlanes.size() >= 1);
    GameObject* flying = spawner->leftPlanes[0].Get();
    REQUIRE(flying);
    CHECK(flying->activeSelf());
    CHECK(flying->transform()->position().x == doctest::Approx(-20));

    GameObject* border = GameObject::Create("border");
    border->AddComponent<BoxCollider2D>();
    border->AddComponent<DestroyButterfly>();
    // Another butterfly may spawn during the two frames below, so the count can end equal to this
    // instead of one lower.
    std::size_t before = spawner->leftPlanes.size();
    // A Ref turns empty when its object is destroyed, while the plain pointer would dangle, so the
    // check after the frames goes through gone.
    Ref<GameObject> gone = flying;
    flying->transform()->SetPosition({0, 0, 0});
    e.Frame(1.f / 60);
    e.Frame(1.f / 60);
    CHECK_FALSE(gone);
    CHECK(spawner->leftPlanes.size() <= before); // the one that hit the border left the list
    for (auto& r : spawner->leftPlanes)
        CHECK(r.Get() != nullptr);
}

TEST_CASE("an animation event for a particle the object does not hold ends that step with an error") {
    Engine e;
    LogCapture log;
    GameObject* go = GameObject::Create("tool");
    go->AddComponent<AnimatorScript>();
    // The object has no children, so the search for child index 3 fails. Only that event is lost:
    // the object still handles DisableCollider afterwards.
    go->SendMessage("PlayParticle");
    CHECK(log.Contains(LogLevel::Error, "child index 3"));
    go->AddComponent<BoxCollider2D>();
    go->SendMessage("DisableCollider");
    CHECK_FALSE(go->GetComponent<BoxCollider2D>()->enabled());
}
