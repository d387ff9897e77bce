#include "game/core/ScreenFader.h"

#include "engine/core/Math.h"
#include "engine/render/GUI.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Engine.h"
#include "engine/time/Time.h"

namespace game {

void ScreenFader::Awake() {
    instance = this;
}

void ScreenFader::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

void ScreenFader::OnGUI() {
    // Real time: a pause or an instruction pop-up that stops game time during the fade-in must
    // not leave the scene under a veil until it is closed.
    const float dt = engine::Time::unscaledDeltaTime();
    if (!WaitsForArt(dt)) a += FadingSpeed * float(FadingDirection) * dt;
    a = engine::Mathf::Clamp01(a);
    engine::Color c = engine::GUI::color();
    engine::GUI::SetColor({c.r, c.g, c.b, a});
    engine::GUI::SetDepth(Depth);
    engine::GUI::DrawTexture({0, 0, float(engine::Screen::width()), float(engine::Screen::height())},
                             FadingTexture);
}

bool ScreenFader::WaitsForArt(float dt) {
    if (FadingDirection >= 0) revealing = true; // a fade-out ends the first fade-in
    if (revealing) return false;
    // The first frame's step is always taken: no frame of this scene has been drawn before it.
    if (++framesFading == 1) return false;
    revealing = !engine::Engine::Get().ArtComing() || artWait >= kLongestArtWait;
    artWait += dt;
    return !revealing;
}

float ScreenFader::FadeInSecondsLeft() {
    const ScreenFader* f = instance.Get();
    if (!f || !(f->FadingSpeed > 0) || f->FadingDirection >= 0) return 0;
    return f->a / f->FadingSpeed;
}

engine::Texture2DPtr ScreenFader::BlackTexture() {
    static engine::Texture2DPtr black = [] {
        auto t = std::make_shared<engine::Texture2D>(1, 1);
        t->SetPixel32(0, 0, engine::PackRGBA(0, 0, 0, 255));
        t->name = "fade-black";
        return t;
    }();
    return black;
}

} // namespace game
