/*
 * Drives buttons and a toggle with simulated pointer input and checks clicks, selection and tint.
 * The fixture puts its controls at known points of the canvas, and listeners on the controls count
 * clicks or record values. A press, a move and a release are separate steps, so a case can change
 * position or state between them, while Tap stands for a whole click. Cases with subcases set up
 * one variation each and share the checks at the end.
 */
#include <stdexcept>

#include "UiFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"

using namespace engine;
using namespace uitest;

namespace {
// Two buttons side by side and a plain picture that is no control.
struct Buttons : UiFixture {
    Button* a = nullptr;
    Button* b = nullptr;
    Image* picture = nullptr;
    int aClicks = 0, bClicks = 0;
    // Screen points worked out from the layout: the canvas centre is (960, 540), so A at -200 has
    // its middle at x 760 and the picture at y 540 - 340 = 200. nowhere lies outside all three.
    Vector2 atA{760, 540}, atB{1160, 540}, atPicture{960, 200}, nowhere{50, 1000};
    Buttons() {
        a = ImageAt("A", canvasRect(), {-200, 0}, {200, 100})->gameObject()->AddComponent<Button>();
        b = ImageAt("B", canvasRect(), {200, 0}, {200, 100})->gameObject()->AddComponent<Button>();
        picture = ImageAt("picture", canvasRect(), {0, -340}, {300, 100});
        // The listeners capture this, so they count into this very object; a copy of the fixture
        // would not get its own counts.
        a->onClick.AddListener([this] { ++aClicks; });
        b->onClick.AddListener([this] { ++bClicks; });
    }
};
} // namespace

TEST_CASE("a button clicks on press and release over it, and only then") {
    Buttons f;
    f.Press(f.atA);
    CHECK(f.aClicks == 0); // not on the press
    f.Release(f.atA);
    CHECK(f.aClicks == 1);

    f.Press(f.atA);
    f.MoveTo(f.atB);
    // The press hit A and the release hit B, so neither button has both halves of a click.
    f.Release(f.atB);
    CHECK(f.aClicks == 1);
    CHECK(f.bClicks == 0);

    // The reverse case: a release over A means nothing when the press was elsewhere.
    f.Press(f.nowhere);
    f.MoveTo(f.atA);
    f.Release(f.atA);
    CHECK(f.aClicks == 1);

    // Leaving and coming back before the release still clicks: press and release hit it.
    f.Press(f.atA);
    f.MoveTo(f.nowhere);
    f.MoveTo(f.atA + Vector2(30, 0));
    f.Release(f.atA + Vector2(30, 0));
    CHECK(f.aClicks == 2);

    // A tap whose press and release arrive in the same frame.
    Input::QueueMouseDown(f.atB);
    // Both events wait in the queue for a single Frame, so they have to be handled in turn;
    // looking only at the pointer's state at the end of the frame would miss the tap.
    Input::QueueMouseUp(f.atB);
    f.Frame();
    CHECK(f.bClicks == 1);
}

TEST_CASE("an unusable button does not click") {
    Buttons f;
    SUBCASE("not interactable") {
        f.a->interactable = false;
    }
    SUBCASE("component disabled") {
        f.a->SetEnabled(false);
    }
    SUBCASE("inside a canvas group that is not interactable") {
        // The button's own flag stays true here; the group alone makes it unusable.
        f.a->gameObject()->AddComponent<CanvasGroup>()->interactable = false;
    }
    f.Tap(f.atA);
    CHECK(f.aClicks == 0);
    CHECK(f.a->CurrentTint() == f.a->colors.disabledColor);
}

TEST_CASE("a failing click handler logs an error and the next click works") {
    Buttons f;
    // Added after the counting listener, so each tap counts first and then throws. The exception
    // has to be caught while the click is handled, or it would end the test at the first Tap.
    f.a->onClick.AddListener([] { throw std::runtime_error("boom"); });
    LogCapture log;
    f.Tap(f.atA);
    CHECK(log.Contains(LogLevel::Error, "boom"));
    f.Tap(f.atA);
    CHECK(f.aClicks == 2);
}

TEST_CASE("a press selects a usable selectable; a press on anything else clears the selection") {
    Buttons f;
    CHECK(f.events().currentSelectedGameObject() == nullptr);
    f.Tap(f.atA);
    CHECK(f.events().currentSelectedGameObject() == f.a->gameObject());
    f.Tap(f.atB);
    CHECK(f.events().currentSelectedGameObject() == f.b->gameObject());

    SUBCASE("on no UI") {
        f.Press(f.nowhere);
    }
    SUBCASE("on UI that is no control") {
        f.Press(f.atPicture);
    }
    SUBCASE("on a control that is not interactable") {
        // An unusable control is not selected, yet the press still takes the selection away from
        // B.
        f.a->interactable = false;
        f.Press(f.atA);
    }
    CHECK(f.events().currentSelectedGameObject() == nullptr);
}

TEST_CASE("the colour tint follows the pressed state and targets the button's graphic") {
    Buttons f;
    Image* graphic = f.a->gameObject()->GetComponent<Image>();
    // Green is set to 0.5 so that a tint multiplied into the colour can be told from one that
    // replaces it.
    graphic->color = {1, 0.5f, 1, 1};
    f.Press(f.atA);
    CHECK(f.a->IsPressed());
    Color pressed = f.a->colors.pressedColor;
    CHECK(graphic->DrawColor() == Color(pressed.r, 0.5f * pressed.g, pressed.b, 1));
    f.Release(f.atA);
    CHECK_FALSE(f.a->IsPressed());
    CHECK(graphic->DrawColor() == Color(1, 0.5f, 1, 1)); // selected tint is white by default
    f.Press(f.atA);
    f.events().SetEnabled(false); // the event system going away lets go of the button
    CHECK_FALSE(f.a->IsPressed());
    // The disabled tint has alpha 0.5 by default, and it shows at once, without another press or
    // frame.
    f.a->interactable = false;
    CHECK(graphic->DrawColor().a == doctest::Approx(0.5f));
    f.a->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    // The group's alpha multiplies the tint's: 0.5 * 0.5 = 0.25.
    CHECK(graphic->DrawColor().a == doctest::Approx(0.25f));
}

TEST_CASE("a toggle flips on click and shows its mark only while on") {
    UiFixture f;
    Toggle* t = UiFixture::ImageAt("toggle", f.canvasRect(), {0, 0}, {100, 100})
                    ->gameObject()
                    ->AddComponent<Toggle>();
    // The mark is a child over the middle of the toggle, so the first tap at the centre lands on
    // the mark and still has to flip its parent.
    Image* mark = UiFixture::ImageAt("mark", t->transform(), {0, 0}, {60, 60});
    t->graphic = mark;
    std::vector<bool> seen;
    t->onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
    f.Tap({960, 540});
    // The toggle starts on, so the first click turns it off and the listener sees false before
    // true.
    CHECK_FALSE(t->isOn());
    CHECK_FALSE(mark->enabled());
    f.Tap({960, 540});
    CHECK(t->isOn());
    CHECK(mark->enabled());
    CHECK(seen == std::vector<bool>{false, true});
}
