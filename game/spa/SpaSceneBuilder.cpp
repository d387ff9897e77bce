#include "game/spa/SpaSceneBuilder.h"

#include "engine/camera/Camera.h"
#include "engine/scene/Scene.h"
#include "game/core/BackgroundMusic.h"
#include "game/core/EnableDisableItems.h"
#include "game/core/SceneKit.h"
#include "game/spa/SpaArt.h"
#include "game/spa/SpaFaceBuilder.h"
#include "game/spa/SpaInterfaceBuilder.h"
#include "game/spa/SpaLayout.h"
#include "game/spa/SpaScript.h"
#include "game/spa/SpaToolsBuilder.h"

namespace game {

using namespace engine;

namespace {
// The clock counts 30 ticks from 0:30 (no minute taken off first); four ticks a second make it
// a short, lively wait of 7.5 s, and the skip button comes after 2.5 s. The minute hand goes
// round once in those 7.5 s, so it is back at twelve when the clock rings.
constexpr int kMaxMinute = 0;
constexpr float kTimerSpeed = 0.25f;
constexpr float kMinuteHandSpeed = 360 / (30 * kTimerSpeed);

void Settings(SpaScript& spa) {
    spa.minX = spa::kShowerMinX;
    spa.maxX = spa::kShowerMaxX;
    spa.maxMinute = kMaxMinute;
    spa.timerSpeed = kTimerSpeed;
    spa.minuteHandSpeed = kMinuteHandSpeed;
    spa.test = 10;
}

void Sounds(SpaScript& spa) {
    spa.pimpleRemoveSound = kit::Clip("pop");
    spa.hairPluckSound = kit::Clip("pluck");
    spa.placementSound = kit::Clip("whoosh");
    spa.completeSound = kit::Clip("sparkle");
    spa.taskCompleteSound = kit::Clip("chime");
    spa.endSound = kit::Clip("fanfare");
    spa.tickSound = kit::Clip("tick");
    spa.ringSound = kit::Clip("ring");
    spa.showerSound = kit::Clip("showerLoop");
    spa.soapSound = kit::Clip("soapLoop");
}
} // namespace

void BuildSpaScene(Scene& scene) {
    Camera* camera = kit::MainCamera(scene);
    camera->orthographicSize = spa::kOrthographicSize;
    SpaScript* spa = camera->gameObject()->AddComponent<SpaScript>();
    Settings(*spa);
    Sounds(*spa);

    kit::Background("spa/bg_spa.svg");
    // In front of the girl and behind the tools: it hides the close-up's cut edge.
    spa::Place("Counter", "spa/spa_counter.svg", nullptr, {0, -4.85f, 0}, SortingLayer::DefaultLayer,
               spa::kCounterOrder);
    BuildSpaFace(*spa);
    BuildSpaTools(*spa);

    Canvas* canvas = kit::UICanvas(scene);
    EnableDisableItems* lock =
        scene.CreateGameObject("EnableDisableItems")->AddComponent<EnableDisableItems>();
    lock->disableMultiTouch = true;
    BuildSpaInterface(*spa, *canvas, *lock);

    kit::Manager(scene);
    kit::Sound(scene);
    BackgroundMusic::Play(MusicPiece::Spa);
    kit::Fader(scene);
}

} // namespace game
