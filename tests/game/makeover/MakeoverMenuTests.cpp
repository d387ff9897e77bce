/*
 * Drives the makeover scene frame by frame and checks how its pop-up, scrolling menu, trays and
 * tools take turns. MakeoverFixture loads the scene, feeds pointer input and waits on conditions;
 * the tests then compare State() and Step() with what the scene objects show. Order matters
 * throughout: the pop-up has to close before the menu comes in, and a chosen item has to arrive
 * before its tools can be taken. Some tests call ContentPressed directly to see its immediate
 * effect, while others tap the real buttons so that the interface's own blocking is exercised too.
 */
#include <doctest/doctest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Scrollbar.h"
#include "game/menus/selection/GirlLooks.h"
#include "tests/game/makeover/MakeoverFixture.h"

using namespace engine;
using namespace game;

namespace {
// The tolerance is absolute and inclusive. The default suits positions at rest; checks on trays
// that have just left pass 0.01 instead.
bool Near(float a, float b, float tolerance = 1e-3f) {
    return std::fabs(a - b) <= tolerance;
}
// A null object or one without an Animator counts as not animating, so a false result alone does
// not prove that the object exists.
bool Animating(GameObject* go) {
    auto* a = go ? go->GetComponent<Animator>() : nullptr;
    return a && a->enabled();
}
// Under the scroll object, child 0 holds the scrollbar, child 1 is the up arrow and child 2 the
// down arrow. Reordering these children in the scene breaks the tests that use them.
GameObject* MenuChild(MakeoverScript& m, int i) {
    return MakeoverFixture::Child(m.selectionScrollObject.Get(), i);
}
Scrollbar* MenuBar(MakeoverScript& m) {
    return MakeoverFixture::Child(MenuChild(m, 0), 2)->GetComponent<Scrollbar>();
}
} // namespace

TEST_CASE("the makeover starts locked behind its pop-up, which stops time once in, and reports itself once") {
    MakeoverFixture f;
    f.Open();
    MakeoverScript& m = f.M();
    CHECK(m.popUp->activeSelf());
    CHECK_FALSE(m.selectionScrollObject->activeSelf());
    CHECK_FALSE(GameObject::Find("SettingButton")); // locked away until the pop-up closes
    // The snapshot is held by value and taken before the pop-up closes, so the checks on it
    // describe the opening state. Later checks call State() again.
    MakeoverScript::Snapshot s = m.State();
    CHECK(s.firstTime);
    CHECK(s.applyBlush);
    CHECK(s.eyebrowShapeSelected);
    CHECK_FALSE(s.eyelineShapeSelected);
    CHECK(s.gridPreviousIndex == std::vector<int>(5, 0));
    // Dressed before the first frame: the lips and the girl's own hair are known.
    CHECK(s.lipObject == m.lipObjects[0].Get());
    CHECK(s.defaultHair == m.defaultHairObject[0].Get());
    // Until counts frames rather than game time, so the wait still ends once time has stopped: 4
    // seconds is at most 240 frames.
    CHECK(f.Until([] { return Time::timeScale() == 0; }, 4));
    CHECK(m.popUp->transform()->GetChild(1)->localScale().x == doctest::Approx(1));
    int reports = 0;
    // Each comparison adds 0 or 1. The whole parameter map must match, so an event with an extra
    // parameter would not be counted.
    for (auto& ev : f.analytics.events)
        reports += ev.name == "GamePlay" &&
                   ev.parameters == std::map<std::string, std::string>{{"GameScene", "MakeUp Scene"}};
    CHECK(reports == 1);

    f.Tap("PopUpCloseButton");
    CHECK(Time::timeScale() == 1);
    REQUIRE(f.Until([&] { return m.State().content == 7; }));
    CHECK_FALSE(m.popUp->activeSelf());
    CHECK(m.starBar->activeSelf());
    CHECK(GameObject::Find("SettingButton"));
    REQUIRE(m.star.size() == 7);
    for (int i = 0; i < 7; ++i)
        CHECK_FALSE(MakeoverFixture::White(MakeoverFixture::StarColour(m, i)));
    CHECK(MakeoverFixture::Interactable(GameObject::Find("Item0")));
    CHECK(m.objectsToDrag.empty());
}

TEST_CASE("each girl's face, dress, eyes and hair follow the girl picked on the selection screen") {
    for (int girl = 0; girl < GirlLooks::kCount; ++girl) {
        CAPTURE(girl);
        // A new fixture for each girl, because its constructor sets girl_color and that has to
        // happen before Open loads the scene.
        MakeoverFixture f(girl);
        f.Open();
        MakeoverScript& m = f.M();
        CHECK(m.face->GetComponent<SpriteRenderer>()->sprite == m.faceSprite[std::size_t(girl)]);
        CHECK(m.dress->GetComponent<SpriteRenderer>()->sprite == m.dressSprite[std::size_t(girl)]);
        CHECK(m.leftEye->GetComponent<SpriteRenderer>()->sprite == m.DefaultLensSprite[std::size_t(girl)]);
        for (int g = 0; g < GirlLooks::kCount; ++g)
            CHECK(m.defaultHairObject[std::size_t(g)]->activeSelf() == (g == girl));
        // An index equal to the size is one past the last sprite, so no lip colour is selected
        // yet.
        CHECK(m.State().lipSprite == m.lipColor1Sprite.size());
    }
}

TEST_CASE("pressing the lens item first raises its panel by 218 and makes its buttons pressable, nothing "
          "draggable") {
    MakeoverFixture f;
    f.OpenMenu();
    MakeoverScript& m = f.M();
    GameObject* panel = m.itemObjects[2].Get();
    // Read before Bring, which returns only after the panel has finished moving; the rise of 218
    // is measured from here.
    const float y = panel->transform()->localPosition().y;
    f.Bring(2);
    CHECK(panel->activeSelf());
    CHECK(Near(panel->transform()->localPosition().y, y + 218));
    CHECK(m.objectsToDrag.empty());
    for (Transform* lens : panel->transform()->Children())
        CHECK(MakeoverFixture::Interactable(lens->gameObject()));
    CHECK_FALSE(MakeoverFixture::Interactable(GameObject::Find("Item2")));
    CHECK(MakeoverFixture::Interactable(GameObject::Find("Item1")));
}

TEST_CASE("from the blush to the lipsticks: the brush and its tray leave first, then the stand comes and its "
          "lipsticks go live; while trays move no button is pressable and no tool can be taken") {
    MakeoverFixture f;
    f.OpenMenu();
    MakeoverScript& m = f.M();
    f.Bring(0);
    GameObject* brush = m.blushBrush.Get();
    GameObject* blushTray = m.itemObjects[0].Get();
    GameObject* stand = m.itemObjects[3].Get();
    CHECK(Near(MakeoverFixture::Pos(brush).x, 1.45f));
    CHECK(Near(MakeoverFixture::Pos(blushTray).y, -5.7f));
    REQUIRE(m.objectsToDrag.size() == 1);

    // Called directly, with no frame in between, so the next checks show that the tools and
    // buttons are locked within the call itself.
    m.ContentPressed(3);
    CHECK(m.objectsToDrag.empty());
    for (int i = 0; i < 7; ++i)
        CHECK_FALSE(MakeoverFixture::Interactable(GameObject::Find("Item" + std::to_string(i))));
    f.Take(brush); // a press on the leaving brush takes nothing
    CHECK(m.State().selectedItem == nullptr);
    f.Release();
    // Take and Release have already used two frames, about 0.033 s at 60 frames a second. Stopping
    // 0.05 s short therefore lands just before the brush's exit ends, and the next 0.1 s carries
    // past it.
    f.Seconds(GameManager::gameSpeed - 0.05f);
    CHECK(brush->activeSelf());
    CHECK_FALSE(stand->activeSelf());
    f.Seconds(0.1f);
    CHECK(Near(MakeoverFixture::Pos(brush).x, 15, 0.01f));
    CHECK(Near(MakeoverFixture::Pos(blushTray).y, -8, 0.01f));
    CHECK_FALSE(brush->activeSelf());
    CHECK_FALSE(blushTray->activeSelf());
    CHECK(stand->activeSelf());
    CHECK(m.objectsToDrag.empty());
    REQUIRE(f.Until([&] { return !m.State().stop; }));
    CHECK(Near(MakeoverFixture::Pos(stand).y, -5.4f));
    CHECK(m.objectsToDrag.size() == 4);
    for (const auto& t : m.objectsToDrag)
        CHECK(t->CompareTag("lipstickItem"));
    CHECK(m.State().previousIndex == 3);
    CHECK_FALSE(MakeoverFixture::Interactable(GameObject::Find("Item3")));
    CHECK(MakeoverFixture::Interactable(GameObject::Find("Item0")));

    // Leaving the lipsticks: the stand slides down out of sight like the other trays, then hides.
    m.ContentPressed(1);
    f.Seconds(GameManager::gameSpeed * 0.5f);
    CHECK(stand->activeSelf());
    // Halfway from -5.4 to -8 is -6.7, so this bound shows the stand sliding during the exit
    // rather than jumping at its end.
    CHECK(MakeoverFixture::Pos(stand).y < -6.5f);
    f.Seconds(GameManager::gameSpeed * 0.5f + 0.05f);
    CHECK(Near(MakeoverFixture::Pos(stand).y, -8, 0.01f));
    REQUIRE(f.Until([&] { return !m.State().stop; }));
    CHECK_FALSE(stand->activeSelf());
    CHECK(m.objectsToDrag.size() == 1);
    CHECK(m.objectsToDrag[0].Get() == m.makeBrush.Get());
}

TEST_CASE("the menu's opening scroll goes down and back up in small steps, ends at the top with scrolling on "
          "and arrows shown; the arrows follow the bar") {
    MakeoverFixture f;
    f.OpenMenu();
    MakeoverScript& m = f.M();
    // Starting from the bar's present value keeps the first frame's difference from counting as a
    // false jump.
    float lowest = 1, last = MenuBar(m)->value(), biggestStep = 0;
    for (int frame = 0; frame < 6 * 60 && !MenuChild(m, 2)->activeSelf(); ++frame) {
        f.Frame();
        const float v = MenuBar(m)->value();
        lowest = std::min(lowest, v);
        biggestStep = std::max(biggestStep, std::fabs(v - last));
        last = v;
    }
    // The loop also ends after 360 frames, so this tells a finished scroll from a timeout.
    REQUIRE(MenuChild(m, 2)->activeSelf());
    CHECK(lowest < 0.15f);
    // At 0.05 a frame, a full run from 1 to 0 needs at least 20 frames.
    CHECK(biggestStep <= 0.05f);
    CHECK(MenuBar(m)->value() == doctest::Approx(1));
    CHECK(MenuChild(m, 1)->activeSelf());

    struct Case {
        float value;
        bool upMoves, downMoves;
    };
    // A value of 1 is the top of the list and 0 the bottom, so at either end the arrow pointing
    // past it stops.
    const Case cases[] = {{0.5f, true, true}, {0, true, false}, {1, false, true}};
    for (const Case& c : cases) {
        CAPTURE(c.value);
        // Both arrows are enlarged first; without that, a scale of 1 afterwards would not show
        // that anything had reset it.
        MenuChild(m, 1)->transform()->SetLocalScale({1.3f, 1.3f, 1});
        MenuChild(m, 2)->transform()->SetLocalScale({1.3f, 1.3f, 1});
        // No frame runs before the checks, so the arrows have to respond to the value change
        // itself.
        MenuBar(m)->SetValue(c.value);
        CHECK(Animating(MenuChild(m, 1)) == c.upMoves);
        CHECK(Animating(MenuChild(m, 2)) == c.downMoves);
        // The arrow that stops goes back to its own size.
        if (!c.upMoves) CHECK(MenuChild(m, 1)->transform()->localScale().x == doctest::Approx(1));
        if (!c.downMoves) CHECK(MenuChild(m, 2)->transform()->localScale().x == doctest::Approx(1));
    }
}

TEST_CASE("a press the scene has no item for, or that comes during the opening scroll while a tray moves, "
          "leaves the menu usable") {
    MakeoverFixture f;
    f.OpenMenu();
    MakeoverScript& m = f.M();
    // Items run from 0 to 6. Had this press set stop, no tray would arrive to clear it.
    m.ContentPressed(9);
    CHECK(f.log.Contains("no item 9"));
    CHECK_FALSE(m.State().stop);
    CHECK(MakeoverFixture::Interactable(GameObject::Find("Item0")));
    // The first item is chosen while the menu still shows itself off: when that scroll ends, the
    // chosen item's button stays off.
    m.ContentPressed(0);
    REQUIRE(f.Until([&] { return MenuChild(m, 2)->activeSelf(); }, 5));
    f.Frame();
    CHECK_FALSE(MakeoverFixture::Interactable(GameObject::Find("Item0")));
    CHECK(MakeoverFixture::Interactable(GameObject::Find("Item1")));
}

TEST_CASE("the makeover's step follows the player through the real buttons: the pop-up, the menu, an item "
          "coming, the item, a tool held and let go, the next item") {
    MakeoverFixture f;
    f.Open();
    MakeoverScript& m = f.M();
    CHECK(m.Step() == MakeoverStep::PopUp);
    f.Seconds(2);
    f.Tap("PopUpCloseButton");
    CHECK(m.Step() == MakeoverStep::PopUp); // the menu is still sliding in
    REQUIRE(f.Until([&] { return m.Step() == MakeoverStep::Menu; }));
    CHECK(m.State().firstTime);
    // Reaching the Menu step is not enough for the tap below; the button must also have become
    // pressable.
    REQUIRE(f.Until([&] { return MakeoverFixture::Interactable(GameObject::Find("Item0")); }, 8));

    f.Tap("Item0");
    CHECK(m.Step() == MakeoverStep::Moving);
    CHECK_FALSE(m.State().firstTime);
    GameObject* brush = m.blushBrush.Get();
    f.Take(brush); // on its way in: nothing to take yet
    CHECK(m.Step() == MakeoverStep::Moving);
    CHECK_FALSE(m.State().selectedItem);
    f.Release();
    REQUIRE(f.Until([&] { return m.Step() == MakeoverStep::Item; }));
    CHECK(m.State().previousIndex == 0);

    const Vector3 rest = MakeoverFixture::Pos(brush);
    f.Take(brush);
    CHECK(m.Step() == MakeoverStep::Drawing);
    CHECK(m.State().selectedItem == brush);
    // The flag that marks moving trays is also set while a tool is held, so Step() is what tells
    // the two apart.
    CHECK(m.State().stop);
    f.MoveTo(rest + Vector3{0.5f, 0.5f, 0});
    // Only a change is checked: the tip follows the pointer, so the brush's own position keeps its
    // offset from it.
    CHECK_FALSE(Near(MakeoverFixture::Pos(brush).x, rest.x));
    f.Release();
    CHECK(m.Step() == MakeoverStep::Item);
    // Letting go puts the brush back at once, within the single frame that Release runs.
    CHECK(Near(MakeoverFixture::Pos(brush).x, rest.x));
    CHECK(Near(MakeoverFixture::Pos(brush).y, rest.y));

    f.Tap("Item1");
    CHECK(m.Step() == MakeoverStep::Moving);
    REQUIRE(f.Until([&] { return m.Step() == MakeoverStep::Item; }));
    CHECK(m.State().previousIndex == 1);
    REQUIRE(m.objectsToDrag.size() == 1);
    CHECK(m.objectsToDrag[0].Get() == m.makeBrush.Get());
}
