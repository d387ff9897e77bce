#include <doctest/doctest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/core/LoadingScene.h"
#include "tests/game/spa/SpaBot.h"

using namespace engine;
using namespace game;

namespace {
// Presses, drags and releases anywhere and at any time: on the tools of every step (live or
// not), towards every kind of target, on the UI buttons (the pause panel's too), as taps shorter
// than a frame and as releases without a press. Only the two ways out of the scene, the panel's
// home button and the next button, are left to the bot.
class Monkey {
  public:
    Monkey(SpaFixture& fixture, unsigned seed) : f(fixture), rng(seed) {}

    int actions = 0; // presses (taps), drags and releases sent
    int presses = 0, drags = 0, releases = 0, picks = 0, pausedActions = 0, checks = 0, idleChecks = 0;
    int deepest = 0;
    std::string reachedAt; // "step@action" for each step the monkey brought about

    void Act() {
        const int kind = Pick(1000);
        if (GameManager::gamePaused) ++pausedActions;
        if (kind >= 920) return f.Frames(1 + Pick(20)); // a rest between actions
        ++actions;
        // The step's own tool is taken rarely enough that the spa lasts through all the actions.
        if (kind < 5)
            DragFrom(LiveToolPoint(), Pick(40));
        else if (kind < 300)
            Tap(RandomPoint());
        else if (kind < 450)
            DragFrom(RandomPoint());
        else if (kind < 600)
            DragFrom(ToolPoint());
        else if (kind < 700)
            QuickTap(kind < 680 ? ToolPoint() : RandomPoint());
        else if (kind < 800)
            LoneRelease();
        else
            TapButton();
    }

    // The scene's consistency after every action, once the pointer is up.
    void Check() {
        SpaScript& spa = f.Spa();
        ++checks;
        const int step = SpaStep(spa);
        if (step >= 0) {
            REQUIRE_MESSAGE(step >= lastStep, "step " << step << " after " << lastStep);
            REQUIRE_MESSAGE(step <= lastStep + 1, "step " << lastStep + 1 << " skipped, now " << step);
            if (step == lastStep + 1) {
                Finished(spa, lastStep);
                reachedAt += " " + std::to_string(step) + "@" + std::to_string(actions);
            }
            lastStep = step;
            if (step > deepest) deepest = step;
        }
        if (GameManager::gamePaused) return;
        REQUIRE_MESSAGE(spa.State().selectedItem == nullptr, "a tool held with no finger down");
        const bool chain = Tweens::Count() > 0 || f.e.Routines().RunningCount(&spa) > 0 ||
                           spa.IsInvoking("NextItem") || (spa.popUp && spa.popUp->activeSelf());
        if (chain) return;
        ++idleChecks;
        if (step != 11)
            REQUIRE_MESSAGE(!spa.State().stop, "stop left on with no chain running in step "
                                                   << step << " after " << presses
                                                   << " presses; last: " << last);
        for (GameObject* tool : Tools(spa))
            if (OnDragLayer(tool))
                REQUIRE_MESSAGE(MayStayOnDragLayer(spa, tool, step),
                                tool->name << " stuck on Drag_Layer in step " << step);
    }

  private:
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
    float Between(float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); }

    Vector2 RandomPoint() {
        for (;;) {
            Vector2 p{Between(0, float(Screen::width())), Between(0, float(Screen::height()))};
            if (!LeavesTheSpa(p)) return p;
        }
    }
    static bool LeavesTheSpa(Vector2 p) {
        for (const char* exit : {"HomeButton", "NextButton"})
            if (SpaFixture::Active(exit) && SpaFixture::ScreenRectOf(exit).Contains(p)) return true;
        return false;
    }

    // Any tool of the spa on the screen, live or not, taken by its middle or its working part.
    // (Tools that wait below the screen are out of a finger's reach; the strip, which no flag
    // gates, relies on that.)
    Vector2 ToolPoint() {
        SpaScript& spa = f.Spa();
        std::vector<GameObject*> parts;
        for (GameObject* tool : Tools(spa)) {
            parts.push_back(tool);
            if (Child(tool, 0)) parts.push_back(Child(tool, 0));
        }
        GameObject* part = parts[std::size_t(Pick(int(parts.size())))];
        Vector2 p = SpaFixture::ScreenOf(SpaFixture::Centre(part));
        const bool onScreen =
            p.x >= 0 && p.y >= 0 && p.x < float(Screen::width()) && p.y < float(Screen::height());
        return !onScreen || LeavesTheSpa(p) ? RandomPoint() : p;
    }

    // The working part of the step's own tool, where a player would take it.
    Vector2 LiveToolPoint() {
        SpaScript& spa = f.Spa();
        GameObject* part = nullptr;
        switch (SpaStep(spa)) {
        case 1:
            part = Child(spa.pimpleRemover.Get(), 0);
            break;
        case 2:
            part = Child(spa.tweezer.Get(), 0);
            break;
        case 3:
            part = spa.State().soapObject;
            break;
        case 4:
        case 9:
            part = Child(spa.shower.Get(), 0);
            break;
        case 5:
            part = Child(spa.brush.Get(), 1);
            break;
        case 6:
        case 8:
            part = spa.SlicesLeft().empty() ? nullptr : spa.SlicesLeft()[0].Get();
            break;
        case 10:
            part = spa.patti.Get();
            break;
        default:
            break;
        }
        return part ? SpaFixture::ScreenOf(SpaFixture::Centre(part)) : RandomPoint();
    }

    // Somewhere a tool might be brought: a target of any step, the face, or anywhere.
    Vector2 TargetPoint() {
        SpaScript& spa = f.Spa();
        std::vector<GameObject*> targets;
        for (const auto* list : {&spa.pimples, &spa.hairArea, &spa.dirt, &spa.cucumberArea})
            for (const auto& t : *list)
                targets.push_back(t.Get());
        for (const auto& pot : spa.CreamPots())
            targets.push_back(Child(pot.Get(), 0));
        targets.push_back(Child(spa.face.Get(), 0));
        if (Pick(4) == 0 || targets.empty()) return RandomPoint();
        Vector2 p = SpaFixture::ScreenOf(SpaFixture::Centre(targets[std::size_t(Pick(int(targets.size())))]));
        return p + Vector2{Between(-40, 40), Between(-40, 40)};
    }

    std::string last;
    void Tap(Vector2 p) {
        last = "tap";
        f.PressAt(p);
        ++presses;
        Picked();
        f.Frames(Pick(3));
        Release();
    }
    void QuickTap(Vector2 p) {
        last = "quick tap";
        Input::QueueMouseDown(p);
        Input::QueueMouseUp(p);
        f.Frame();
        ++presses, ++releases;
        Check();
    }
    // A press, one to three legs of movement (the first towards a target), a rub of up to
    // `rubFrames` frames there, sometimes a rest, and the release.
    void DragFrom(Vector2 from, int rubFrames = 0) {
        last = "drag";
        f.PressAt(from);
        ++presses, ++drags;
        Picked();
        const int legs = 1 + Pick(3);
        for (int leg = 0; leg < legs; ++leg) {
            Vector2 start = f.pointer,
                    to = leg == 0 ? TargetPoint() : f.pointer + Vector2{Between(-60, 60), Between(-60, 60)};
            const int frames = 1 + Pick(leg == 0 ? 20 : 12);
            for (int i = 1; i <= frames; ++i)
                f.MoveToScreen(start + (to - start) * (float(i) / float(frames)));
        }
        const Vector2 at = f.pointer;
        for (int i = 0; i < rubFrames; ++i)
            f.MoveToScreen(at + Vector2{i % 2 ? 20.f : -20.f, Between(-8, 8)});
        if (Pick(3) == 0) f.Frames(Pick(20)); // sometimes the finger rests
        Release();
    }
    void LoneRelease() {
        Input::QueueMouseUp(RandomPoint());
        f.Frame();
        ++releases;
        Check();
    }
    void TapButton() {
        static const char* kButtons[] = {"SettingButton", "CrossButton", "PopUpCloseButton", "SkipButton",
                                         "SoundButton",   "MusicButton", "VibrateButton"};
        // A paused game is mostly resumed, as a player would.
        const char* name =
            GameManager::gamePaused && Pick(2) ? "CrossButton" : kButtons[Pick(int(std::size(kButtons)))];
        Tap(SpaFixture::Active(name) ? SpaFixture::ScreenRectOf(name).center() : RandomPoint());
    }
    void Release() {
        f.ReleaseHere();
        ++releases;
        f.Frame();
        Check();
    }
    void Picked() {
        if (f.Spa().State().selectedItem) ++picks;
    }

    static std::vector<GameObject*> Tools(SpaScript& spa) {
        std::vector<GameObject*> tools;
        for (GameObject* t : {Retired(spa, 0), spa.tweezer.Get(), Retired(spa, 1), spa.shower.Get(),
                              spa.brush.Get(), spa.patti.Get()})
            if (t) tools.push_back(t);
        for (GameObject* slice : {GameObject::Find("Cucumber0"), GameObject::Find("Cucumber1")})
            if (slice) tools.push_back(slice);
        return tools;
    }
    // The remover and the soap bar stay in the scene when the spa lets go of them.
    static GameObject* Retired(SpaScript&, int which) {
        return GameObject::Find(which == 0 ? "pimpleRemover" : "soap");
    }

    static bool OnDragLayer(GameObject* tool) {
        for (SpriteRenderer* sr : tool->GetComponentsInChildren<SpriteRenderer>(true))
            if (sr->sortingLayer == SortingLayer::DragLayer) return true;
        return false;
    }
    // The tools the rules leave on the drag layer: the remover and the tweezer where a hit put
    // them (until their next pick), the brush after its step, the strip on the face.
    static bool MayStayOnDragLayer(SpaScript& spa, GameObject* tool, int step) {
        SpaScript::Snapshot s = spa.State();
        const Vector3 at = tool->transform()->position();
        if (tool->name == "pimpleRemover") return step == 1 && !(at == s.pimpleRemoverPosition);
        if (tool->name == "tweezer") return step == 2 && !(at == s.tweezerPosition);
        if (tool->name == "brush") return step >= 6;
        if (tool->name == "patti") return s.pattiBool || !tool->activeSelf();
        return false;
    }

    // What a step leaves behind when the next one begins.
    void Finished(SpaScript& spa, int step) {
        switch (step) {
        case 1:
            CHECK(spa.pimples.empty());
            break;
        case 2:
            CHECK(spa.hairArea.empty());
            break;
        case 3:
            for (const auto& foam : spa.soapFoam)
                CHECK(AlphaOf(foam) == 1);
            break;
        case 4:
            CHECK(spa.dirt.empty());
            break;
        case 5:
            CHECK(AlphaOf(spa.faceCream) == 1);
            break;
        case 6:
            CHECK(spa.cucumberArea.empty());
            break;
        case 8:
            CHECK(spa.SlicesLeft().empty());
            break;
        case 9:
            CHECK(AlphaOf(spa.faceCream) == 0);
            break;
        default:
            break;
        }
    }

    SpaFixture& f;
    std::mt19937 rng;
    int lastStep = 0;
};
} // namespace

TEST_CASE("20,000 random presses, drags and releases keep the spa consistent; then a bot finishes it") {
    SpaFixture f;
    f.Open();
    Monkey monkey(f, 20261222);
    while (monkey.actions < 20000 && f.e.ActiveSceneName() == "3. Spa Scene")
        monkey.Act();
    REQUIRE(f.e.ActiveSceneName() == "3. Spa Scene");
    MESSAGE("monkey: " << monkey.actions << " actions: " << monkey.presses << " presses (" << monkey.drags
                       << " of them drags), " << monkey.releases << " releases, " << monkey.picks
                       << " picks, " << monkey.pausedActions
                       << " actions while paused; steps reached at actions" << monkey.reachedAt
                       << "; reached step " << monkey.deepest << "; " << monkey.checks << " checks, "
                       << monkey.idleChecks << " while idle; " << Time::frameCount() << " frames");
    CHECK(monkey.idleChecks > 100);
    CHECK_FALSE(f.log.Contains(LogLevel::Error, ""));

    SpaBot bot(f);
    if (f.held) f.ReleaseHere();
    CHECK(bot.PlayUntil(12, 400));
    for (int i = 0; i < 10 && f.e.ActiveSceneName() != LoadingScene::kSceneName; ++i)
        f.Frame();
    CHECK(f.e.ActiveSceneName() == LoadingScene::kSceneName);
    CHECK(LoadingScene::TargetSceneNumber() == 1);
    MESSAGE("bot: " << bot.actions << " actions to finish from step " << monkey.deepest);
    CHECK_FALSE(f.log.Contains(LogLevel::Error, ""));
}
