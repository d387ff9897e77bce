/*
 * Runs four graphic tweens side by side in one engine, three lasting 0.5 s and a fill lasting 1 s,
 * so that two frames finish the short ones while the fill is still under way for the destroy
 * check.
 */
#include <doctest/doctest.h>

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/engine/tween/TweenFixture.h"

using namespace engine;
using tweentest::TweenFixture;

TEST_CASE_FIXTURE(TweenFixture,
                  "sprites, images and texts fade and tint; images fill; destroyed ones end silently") {
    auto sprite = Make("sprite")->gameObject()->AddComponent<SpriteRenderer>();
    auto image = Make("image")->gameObject()->AddComponent<Image>();
    auto text = Make("text")->gameObject()->AddComponent<Text>();
    auto garment = Make("dress")->gameObject()->AddComponent<Image>();
    image->color = Color(0.8f, 0.8f, 0.8f, 1);
    garment->type = Image::Type::Filled;
    garment->SetFillAmount(0);
    int completions = 0;
    auto count = [&] { ++completions; };
    Tweens::Fade(sprite, 0.3f, 0.5f).OnComplete(count);
    Tweens::ColorTo(image, Color::white(), 0.5f).OnComplete(count);
    Tweens::Fade(text, 0, 0.5f).OnComplete(count);
    Tweens::Fill(garment, 1, 1).OnComplete(count);

    e.Frame(0.25f);
    // A quarter of the fill's second has passed, and with no ease set it follows out-quad: 1 -
    // 0.75 * 0.75 = 0.4375.
    CHECK(garment->fillAmount() == doctest::Approx(Ease::OutQuad(0.25f)));
    CHECK(Tweens::IsTweening(image->gameObject()));
    e.Frame(0.25f);
    CHECK(sprite->color == Color(1, 1, 1, 0.3f));
    CHECK(image->color == Color::white());
    CHECK(text->color.a == 0);
    CHECK(completions == 3);

    Destroy(garment->gameObject());
    e.Frame(0.25f);
    // Takes the time past the fill's full second, where a tween still alive would have raised the
    // count to 4.
    e.Frame(0.5f);
    CHECK(completions == 3);
    CHECK(Tweens::Count() == 0);
}
