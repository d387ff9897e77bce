#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Texture2D.h"

namespace game {

// The full-screen fade of each scene: every scene opens covered and fades in; a
// leave-scene sequence turns it to fade out. It fades on real time, so stopping game time
// (a pause, a pop-up, a full-screen ad) never holds a scene half covered. The first fade-in
// starts once what the scene shows is drawn, so lifting it never waits for art.
class ScreenFader : public engine::Behaviour {
  public:
    static inline engine::Ref<ScreenFader> instance;
    engine::Texture2DPtr FadingTexture;
    float FadingSpeed = 0.8f; // alpha per real second
    // The scene's first fade-in waits while its art is still being made (a phone's browser
    // makes it on the main thread, a frame's share at a time), at most this long.
    static constexpr float kLongestArtWait = 2;

    void Awake() override;
    void OnDestroy() override;
    void OnGUI() override;

    // 1 starts the fade-out, -1 the fade-in.
    void sceneLoaded(int direction) { FadingDirection = direction; }

    float alpha() const { return a; }
    int direction() const { return FadingDirection; }

    // Seconds until the scene's fade-in is through: 0 without a fader, or when it is not
    // fading in.
    static float FadeInSecondsLeft();

    // A 1x1 black texture for scenes to use as FadingTexture.
    static engine::Texture2DPtr BlackTexture();

  private:
    // Whether this frame's step of the first fade-in is held back for the scene's art.
    bool WaitsForArt(float dt);

    float a = 1;
    int framesFading = 0;
    float artWait = 0;
    bool revealing = false; // the fade-in no longer waits for art
    int Depth = -1000;
    int FadingDirection = -1;
};

} // namespace game
