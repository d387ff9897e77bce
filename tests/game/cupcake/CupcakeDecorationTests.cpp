/*
 * Plays the cupcake scene by tapping objects by name or by sending a handler its message directly,
 * then checks what is shown, pressable, playing and logged. Road builds the nine presses from the
 * cup to the last tick, Play taps the first few of them to bring a new fixture to a given step,
 * and Snapshot turns the scene into a string so that two moments can be compared for a change. The
 * presses depend on the ones before them, so a case has to play the road from its start.
 */
#include <doctest/doctest.h>

#include <functional>
#include <string>
#include <vector>

#include "CupcakeFixture.h"
#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/ScreenFader.h"

using namespace caketest;

namespace {
// Leaves z out, and lets y alone take a wider tolerance for objects that keep bouncing around
// their place.
bool Near(Vector3 a, Vector3 b, float yTolerance = 1e-3f) {
    return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) <= yTolerance;
}
constexpr float kHop = 0.101f; // the guests bounce on the spot
int Errors(const CupcakeFixture& f) {
    int n = 0;
    for (const auto& [level, text] : f.log.Lines())
        n += level == LogLevel::Error;
    return n;
}
Vector3 At(CupcakeFixture& f, const char* name) {
    return f.Object(name)->transform()->position();
}
// A reference that is not set counts as not playing, so the check fails instead of crashing.
bool Playing(const Ref<ParticleSystem>& ps) {
    return ps && ps->isPlaying();
}
bool Animated(CupcakeFixture& f, const std::string& control) {
    return f.Object(control)->GetComponent<Animator>()->enabled();
}
// Calls the handler by name without a tap, so hidden buttons and disabled colliders do not stand
// in the way.
void Send(CupcakeFixture& f, const char* method) {
    f.deco->gameObject()->SendMessage(method);
}
void Send(CupcakeFixture& f, const char* method, int arg) {
    f.deco->gameObject()->SendMessage(method, arg);
}

// The player's road through the steps, each entry one press and the message that press sends;
// panels take a second to slide in.
struct Press {
    const char* what;
    std::function<void(CupcakeFixture&)> tap;
    std::function<void(CupcakeFixture&)> message;
};
// Positions matter: 0 cup, 1 tick, 2 cake colour, 3 to 5 creams, 6 tick, 7 decoration, 8 tick. The
// tests use them as plain numbers, so inserting or moving an entry shifts their steps. The lambdas
// capture by value because they outlive this call.
std::vector<Press> Road(int cup, int cake, int decoration) {
    const std::string c = std::to_string(cake);
    // A negative argument selects the message without one, so Road cannot send an index of -1; a
    // test that needs that calls Send itself.
    auto send = [](const char* method, int arg = -1) {
        return [method, arg](CupcakeFixture& f) { arg < 0 ? Send(f, method) : Send(f, method, arg); };
    };
    return {
        {"a cup", [cup](CupcakeFixture& f) { f.Tap("Cup" + std::to_string(cup)); },
         send("CupSelection", cup)},
        {"tick 1", [](CupcakeFixture& f) { f.Tap("TickButton", 1.1f); }, send("TickButton")},
        {"a cake colour", [c](CupcakeFixture& f) { f.Tap("Cake" + c); }, send("CakeColorSelection", cake)},
        {"the first cream", [c](CupcakeFixture& f) { f.Tap("Cream" + c + "_0"); }, send("CreamSelection")},
        {"the second cream", [c](CupcakeFixture& f) { f.Tap("Cream" + c + "_1"); }, send("CreamSelection")},
        {"the last cream", [c](CupcakeFixture& f) { f.Tap("Cream" + c + "_2"); }, send("CreamSelection")},
        {"tick 2", [](CupcakeFixture& f) { f.Tap("TickButton2", 1.1f); }, send("TickButton2")},
        {"a decoration",
         [decoration](CupcakeFixture& f) { f.Tap("Decoration" + std::to_string(decoration)); },
         send("CakeDecoration", decoration)},
        {"tick 3", [](CupcakeFixture& f) { f.Tap("TickButton3"); }, send("TickButton3")},
    };
}
// upTo is exclusive: 3 taps entries 0, 1 and 2 and stops with the cake colour chosen and no cream
// laid.
void Play(CupcakeFixture& f, const std::vector<Press>& road, std::size_t upTo) {
    f.Seconds(1.1f); // the cup panel slides in
    for (std::size_t i = 0; i < upTo; ++i)
        road[i].tap(f);
}

// Everything a press could change: what is shown, what is pressable, the step counters and
// list lengths, the effects that play, the sounds.
std::string Snapshot(CupcakeFixture& f) {
    std::string s;
    // Hidden objects are walked too, and activeSelf reads the object's own flag, so a change
    // beneath a hidden parent still shows in the string.
    for (GameObject* go : f.e.AllObjects()) {
        s += go->name + (go->activeSelf() ? "+" : "-");
        if (auto* c = go->GetComponent<Collider2D>()) s += c->enabled() ? "c" : "_";
        if (auto* ps = go->GetComponent<ParticleSystem>()) s += ps->isPlaying() ? "p" : "_";
        s += ' ';
    }
    CupCakeDeco& d = *f.deco;
    for (int set = 0; set < 6; ++set)
        s += std::to_string(d.CreamLayers(set)->size()) + "/" + std::to_string(d.CreamTargets(set)->size()) +
             " ";
    s += std::to_string(d.previousCup) + " " + std::to_string(d.index3) + " " + std::to_string(d.index5) +
         " " + std::to_string(f.audio.Count(AudioRecord::Kind::OneShot));
    return s;
}
} // namespace

// The choices 4, 2 and 7 differ, so a handler that used another step's index would fail here.
TEST_CASE(
    "cup, cake colour, three creams and a decoration, then the guests and back to scene 1 after 3.5 s") {
    CupcakeFixture f;
    CHECK_FALSE(Input::multiTouchEnabled());
    f.Seconds(1.1f);
    CHECK(Near(At(f, "Cupgrid"), CupCakeDeco::kCupgridPlace));
    CHECK(f.Shown("Title0"));
    CHECK(f.deco->Step() == CupcakeStep::Cup);
    CHECK(f.Shown("CupDefault"));
    CHECK_FALSE(f.Shown("TickButton"));

    f.Tap("Cup4");
    CHECK(f.Shown("CupPicture4"));
    CHECK_FALSE(f.Shown("CupDefault"));
    CHECK(f.Shown("TickButton"));
    // Tapped without the panel wait, so the checks below see the scene right after the press,
    // before the next panel has slid in.
    f.Tap("TickButton");
    CHECK(Playing(f.deco->EndTaskPS));
    CHECK_FALSE(f.Shown("TickButton"));
    CHECK_FALSE(f.Shown("Cupgrid"));
    f.Seconds(1.1f);
    CHECK(Near(At(f, "gridCake"), CupCakeDeco::kGridCakePlace));
    CHECK(f.Shown("Title1"));
    CHECK(f.deco->Step() == CupcakeStep::Cake);

    f.Tap("Cake2");
    CHECK(f.Shown("CakePicture2"));
    CHECK_FALSE(f.Shown("gridCake"));
    CHECK(f.Shown("Creamgrid"));
    CHECK(f.deco->index5 == 2);
    CHECK(f.deco->Step() == CupcakeStep::Cream);
    f.Frame();
    CHECK(f.Shown("Title2"));
    CHECK_FALSE(f.Shown("Title1"));
    CHECK(f.Shown("Cream2_0"));
    CHECK_FALSE(f.Shown("Cream1_0")); // only the chosen colour's bags
    for (int layer = 0; layer < 3; ++layer) {
        CAPTURE(layer);
        f.Tap("Cream2_" + std::to_string(layer));
        CHECK(f.Shown("CreamLayer2_" + std::to_string(layer)));
        CHECK(f.Shown("TickButton2") == (layer == 2));
    }
    f.Tap("TickButton2");
    CHECK(Playing(f.deco->taskComplete));
    CHECK_FALSE(f.Shown("TickButton2"));
    CHECK_FALSE(f.Shown("Creamgrid"));
    f.Seconds(1.1f);
    CHECK(Near(At(f, "DecoGrid"), CupCakeDeco::kDecoGridPlace));
    CHECK(f.deco->Step() == CupcakeStep::Decoration);
    CHECK(f.Shown("Title3"));

    f.Tap("Decoration7");
    CHECK(f.Shown("DecorationPicture7"));
    CHECK(f.Shown("TickButton3"));
    f.Tap("TickButton3");
    for (const char* gone : {"Cupgrid", "Creamgrid", "DecoGrid", "TickButton2", "TickButton3"})
        CHECK_FALSE(f.Shown(gone));
    CHECK(f.Shown("NextButton"));
    CHECK(f.Shown("DoneTitle"));
    CHECK(f.deco->Step() == CupcakeStep::Done);

    f.Tap("NextButton"); // two frames from the press
    CHECK_FALSE(f.Shown("NextButton"));
    CHECK_FALSE(f.Shown("SettingButton"));
    CHECK(Playing(f.deco->my_particle));
    CHECK(f.deco->Step() == CupcakeStep::Guests);
    CHECK_FALSE(f.Shown("DoneTitle"));
    f.Seconds(1.1f);
    CHECK(Near(At(f, "char_1"), CupCakeDeco::kChar1Place, kHop));
    CHECK(Near(At(f, "char_2"), CupCakeDeco::kChar2Place, kHop));
    f.Seconds(2.2f); // 3.33 s since the press
    // direction is -1 before the fade-out and 1 once it runs, so this check and the next place its
    // start between 3.33 s and 3.58 s after the press.
    CHECK(ScreenFader::instance->direction() == -1);
    f.Seconds(0.25f); // 3.58 s: the fade-out has started
    CHECK(ScreenFader::instance->direction() == 1);
    f.Seconds(0.6f); // 4.18 s: still fading
    CHECK(f.e.ActiveSceneName() == "CakeDecoration");
    f.Seconds(0.2f); // past 3.5 + 0.8
    CHECK(f.e.ActiveSceneName() == LoadingScene::kSceneName);
    CHECK(LoadingScene::TargetSceneNumber() == 1);
    CHECK_FALSE(GameManager::showAds); // the cupcake never arms an interstitial

    // These are totals for the whole visit, so a sound played once too often in an earlier step
    // also fails here.
    CHECK(f.Played("pop") == 2);
    CHECK(f.Played("pluck") == 3);
    CHECK(f.Played("sparkle") == 1);
    CHECK(f.Played("chime") == 3);
    CHECK(f.Played("fanfare") == 1);
    CHECK(Errors(f) == 0); // also: every drawing the scene names is in the art folder
}

TEST_CASE("with the pause panel open every choice and tick is ignored, and works again once it closes") {
    const std::vector<Press> road = Road(1, 3, 2);
    // Steps 4 and 5 are left out: they send the same CreamSelection message as step 3.
    for (std::size_t step : {0u, 1u, 2u, 3u, 6u, 7u, 8u}) {
        CAPTURE(road[step].what);
        CupcakeFixture f;
        Play(f, road, step);
        f.Tap("SettingButton");
        REQUIRE(GameManager::gamePaused);
        // Taken after the panel has opened, so the panel's own changes are on both sides of the
        // comparison.
        const std::string before = Snapshot(f);
        // The lock hides the ticks while the panel is open, so a tick is called as its button
        // would call it; a control under the panel still takes the tap.
        const bool tick = step == 1 || step == 6 || step == 8;
        if (!tick) road[step].tap(f);
        // Sent in addition to the tap, so the handler itself has to refuse while paused and cannot
        // pass merely because something stopped the finger.
        road[step].message(f);
        f.Frame();
        CHECK(Snapshot(f) == before);

        f.Tap("CrossButton");
        REQUIRE_FALSE(GameManager::gamePaused);
        // Closing the panel changes the scene by itself. Measured against the earlier snapshot,
        // the last check could pass even if the press did nothing.
        const std::string closed = Snapshot(f);
        road[step].tap(f);
        CHECK(Snapshot(f) != closed);
    }
}

TEST_CASE("the next button still works while the game is paused") {
    const std::vector<Press> road = Road(0, 0, 0);
    CupcakeFixture f;
    Play(f, road, road.size());
    // Sets the flag alone, without opening the settings panel.
    GameManager::gamePaused = true;
    Send(f, "NextButtonPressed");
    CHECK_FALSE(f.Shown("NextButton"));
    CHECK(Playing(f.deco->my_particle));
    // Covers the 3.5 s before the fade-out and the 0.8 s of the fade, 4.3 s together.
    f.Seconds(4.5f);
    CHECK(f.e.ActiveSceneName() == LoadingScene::kSceneName);
}

TEST_CASE(
    "choosing the same cup or decoration twice keeps it shown, pressable and animated; another replaces it") {
    struct Kind {
        const char* control;
        const char* picture;
        const char* method;
        std::size_t stepsBefore; // presses of the road before this step
    };
    const Kind kinds[] = {{"Cup", "CupPicture", "CupSelection", 0},
                          {"Decoration", "DecorationPicture", "CakeDecoration", 7}};
    for (const Kind& k : kinds) {
        CAPTURE(k.control);
        CupcakeFixture f;
        // With 7 the road runs through tick 2, so the decoration panel has slid in; with 0 Play
        // just waits for the cup panel.
        Play(f, Road(0, 0, 0), k.stepsBefore);
        const std::string c = k.control, p = k.picture;
        f.Tap(c + "2");
        CHECK_FALSE(f.Pressable(c + "2"));
        CHECK_FALSE(Animated(f, c + "2"));
        f.Tap(c + "2"); // a control at rest takes no tap
        CHECK_FALSE(f.Pressable(c + "2"));
        // The message gets past the disabled collider and makes 2 both the old choice and the new
        // one. The control must come back to life, yet its picture must stay on show.
        Send(f, k.method, 2);
        CHECK(f.Shown(p + "2"));
        CHECK(f.Pressable(c + "2"));
        CHECK(Animated(f, c + "2"));

        f.Tap(c + "4");
        CHECK_FALSE(f.Shown(p + "2"));
        CHECK(f.Shown(p + "4"));
        CHECK(f.Pressable(c + "2"));
        CHECK(Animated(f, c + "2"));
        CHECK_FALSE(f.Pressable(c + "4"));
        CHECK_FALSE(Animated(f, c + "4"));
        CHECK(f.deco->previousCup == 4);
    }
}

// Both steps keep their last choice in previousCup, and it is not cleared between them. After cup
// 5, the first decoration therefore hides decoration picture 5 and wakes decoration control 5.
TEST_CASE("the first decoration takes the chosen cup's index as the decoration it replaces") {
    CupcakeFixture f;
    Play(f, Road(5, 1, 1), 7);
    REQUIRE(f.deco->previousCup == 5);
    // Stand-ins for a decoration 5 that was on show and at rest, so the hand-over shows.
    f.Object("DecorationPicture5")->SetActive(true);
    f.Object("Decoration5")->GetComponent<Collider2D>()->SetEnabled(false);
    f.Object("Decoration5")->GetComponent<Animator>()->SetEnabled(false);
    f.Tap("Decoration1");
    CHECK(f.Shown("DecorationPicture1"));
    CHECK_FALSE(f.Shown("DecorationPicture5"));
    CHECK(f.Pressable("Decoration5"));
    CHECK(Animated(f, "Decoration5"));
}

TEST_CASE("each cake colour's cream takes exactly its three taps in order, and tick 2 comes on the last") {
    for (int cake = 0; cake < 6; ++cake) {
        CAPTURE(cake);
        // A new scene for each colour, as the presses use up the set's lists.
        CupcakeFixture f;
        Play(f, Road(0, cake, 0), 3);
        const std::string set = std::to_string(cake);
        for (int other = 0; other < 6; ++other)
            CHECK(f.Shown("Cream" + std::to_string(other) + "_0") == (other == cake));
        // A bag whose turn has not come takes no press.
        f.Tap("Cream" + set + "_2");
        CHECK_FALSE(f.Shown("CreamLayer" + set + "_2"));
        for (int layer = 0; layer < 3; ++layer) {
            const std::string bag = "Cream" + set + "_" + std::to_string(layer);
            CHECK(f.Pressable(bag));
            CHECK_FALSE(f.Shown("TickButton2"));
            f.Tap(bag);
            CHECK_FALSE(f.Pressable(bag));
            // Layers pile up: after the tap for layer 1, layers 0 and 1 are shown and 2 is not.
            for (int shown = 0; shown < 3; ++shown)
                CHECK(f.Shown("CreamLayer" + set + "_" + std::to_string(shown)) == (shown <= layer));
        }
        CHECK(f.Shown("TickButton2"));
        // The third press leaves both lists empty and index3 back at 0, so the set has nothing
        // left for a fourth.
        CHECK(f.deco->CreamTargets(cake)->empty());
        CHECK(f.deco->CreamLayers(cake)->empty());
        CHECK(f.deco->index3 == 0);
    }
}

TEST_CASE("a cake colour without a cream set leaves the cream step without effect") {
    CupcakeFixture f;
    Play(f, Road(0, 0, 0), 2);
    // A seventh colour picture: a scene with more colours than cream sets.
    GameObject* extra = GameObject::Create("CakePicture6", f.Object("Cupcake")->transform());
    extra->SetActive(false);
    // Makes index 6 valid for CakeSelection while the cream sets still end at 5. Without it the
    // handler would stop with an index error and never reach the cream step.
    f.deco->CakeSelection.push_back(extra);
    Send(f, "CakeColorSelection", 6);
    f.Frame();
    CHECK(f.deco->index5 == 6);
    CHECK(f.Shown("Creamgrid"));
    const std::string before = Snapshot(f);
    // Four messages, one more than a full set takes.
    for (int i = 0; i < 4; ++i)
        Send(f, "CreamSelection");
    f.Frame();
    CHECK(Snapshot(f) == before);
    CHECK_FALSE(f.Shown("TickButton2"));
    CHECK(Errors(f) == 0);
}

TEST_CASE("an index outside a list ends the handler at that step with an error line") {
    struct Case {
        const char* method;
        int index;
        std::size_t stepsBefore;
        const char* hiddenFirst; // what the handler's first step hid before it failed, if anything
        // What a later step of the handler would have changed.
        std::function<bool(CupcakeFixture&)> untouched;
        const char* error;
    };
    // The indexes miss in different ways: 9 is well past six cups, -1 is below zero, and 6 is just
    // past the last of six colours.
    const Case cases[] = {
        {"CupSelection", 9, 1, "CupPicture3", [](CupcakeFixture& f) { return !f.Pressable("Cup3"); },
         "index 9 outside Cup of size 6"},
        {"CakeDecoration", -1, 8, "DecorationPicture4",
         [](CupcakeFixture& f) { return !f.Pressable("Decoration4"); },
         "index -1 outside DecorationGrid of size 9"},
        {"CakeColorSelection", 6, 2, nullptr, [](CupcakeFixture& f) { return f.Shown("gridCake"); },
         "index 6 outside CakeSelection of size 6"},
    };
    for (const Case& c : cases) {
        CAPTURE(c.method);
        CupcakeFixture f;
        // One road serves all three cases: 1 press leaves cup 3 chosen, 8 leave decoration 4
        // chosen, and 2 stop before a cake colour is picked.
        Play(f, Road(3, 0, 4), c.stepsBefore);
        const int previous = f.deco->previousCup;
        Send(f, c.method, c.index);
        CHECK(f.log.Contains(LogLevel::Error, c.error));
        // The old picture is hidden before the bad index is used, so the failure leaves it hidden
        // while its control stays at rest.
        if (c.hiddenFirst) CHECK_FALSE(f.Shown(c.hiddenFirst));
        CHECK(c.untouched(f));
        CHECK(f.deco->previousCup == previous);
        // 0 fits all three cases: the road's colour is 0, and the failed colour choice must not
        // have stored 6.
        CHECK(f.deco->index5 == 0);
        CHECK(f.e.ActiveSceneName() == "CakeDecoration");
    }
}
