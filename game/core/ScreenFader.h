#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Texture2D.h"

namespace game {

// The full-screen fade of each scene: every scene opens covered and fades in; a
// leave-scene sequence turns it to fade out. It fades on real time, so stopping game time
// (a pause, a pop-up, a full-screen ad) never holds a scene half covered.
class ScreenFader : public engine::Behaviour {
  public:
    static inline engine::Ref<ScreenFader> instance;
    engine::Texture2DPtr FadingTexture;
    float FadingSpeed = 0.8f; // alpha per real second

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
    float a = 1;
    int Depth = -1000;
    int FadingDirection = -1;
};

} // namespace game
