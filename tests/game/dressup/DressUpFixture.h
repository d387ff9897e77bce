#pragma once
#include <doctest/doctest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "../menus/selection/SelectionFixture.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/camera/Camera.h"
#include "engine/runtime/WorkerPool.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/dressup/DressUpScript.h"

namespace dresstest {

using namespace engine;
using namespace game;

constexpr int kDressUp = 4;

// The dress-up scene on the game's own scene list, with its data folder in a fresh temp dir.
// The workers' results (the album's pictures) are waited for after every Update, as a headless
// run waits for them between frames: what a frame shows does not depend on how fast they are.
struct DressUpFixture : seltest::SelectionFixture {
    std::filesystem::path data;
    // Off: the workers run beside the frames, as in a window.
    bool waitForWorkers = true;

    DressUpFixture() {
        // The drawings at their real sizes, so the camera's view draws what she wears.
        Assets::SetRoot(PETAL_ASSET_DIR);
        data = std::filesystem::temp_directory_path() / ("petal_dressup_" + std::to_string(::getpid()));
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        Application::DefaultServices().dataFolder = data.string();
        Application::DefaultServices().ClearRecords();
        e.AddStep(Engine::Step::AfterUpdate, [this] {
            if (waitForWorkers) WorkerPool::FinishAllPending();
        });
    }
    ~DressUpFixture() { std::filesystem::remove_all(data); }

    DressUpScript* Script() {
        auto* s = Camera::main()->gameObject()->GetComponent<DressUpScript>();
        REQUIRE(s);
        return s;
    }
    // Opens the scene, closes the intro and waits for the category list to go live.
    DressUpScript* Live() {
        Open(kDressUp);
        Seconds(0.7f);
        Tap("PopUpOkButton");
        Seconds(1.6f);
        DressUpScript* s = Script();
        CAPTURE(Time::timeScale());
        CAPTURE(GameManager::gamePaused);
        CAPTURE(Shown("IntroPopUp"));
        REQUIRE(s->content.size() == 12);
        return s;
    }
    // Opens category `c` as its button would and waits for its panel to become usable.
    void OpenCategory(int c, float seconds = 3.5f) {
        Script()->ContentPressed(c);
        Seconds(seconds);
    }
    bool Animated(const std::string& name) { return Get<Animator>(name)->enabled(); }

    static Rect RectOf(GameObject* go) {
        REQUIRE(go);
        auto* rect = dynamic_cast<RectTransform*>(go->transform());
        REQUIRE(rect);
        return rect->ScreenRect();
    }
    // A press and release on the middle of a UI object, as a finger would.
    void TapOn(GameObject* go) {
        const Vector2 at = RectOf(go).center();
        Input::QueueMouseDown(at);
        Frame();
        Input::QueueMouseUp(at);
        Frame();
    }
    void Drag(Vector2 from, Vector2 to, int frames = 12) {
        Input::QueueMouseDown(from);
        Frame();
        for (int i = 1; i <= frames; ++i) {
            Input::QueueMouseMove(from + (to - from) * (float(i) / float(frames)));
            Frame();
        }
        Frame(8); // held still a moment, so a list stops where the finger does
        Input::QueueMouseUp(to);
        Frame();
    }
    GameObject* CategoryButton(int c) {
        DressUpScript* s = Script();
        REQUIRE(c < int(s->content.size()));
        return s->content[std::size_t(c)].Get();
    }
    // Drags the category list, as a finger would, until category button `c` is wholly in view.
    void ScrollCategoriesTo(int c) {
        GameObject* view = Object("CategoryScroll")->transform()->GetChild(0)->gameObject();
        for (int drag = 0; drag < 10; ++drag) {
            const Rect v = RectOf(view), b = RectOf(CategoryButton(c));
            if (b.y >= v.y && b.yMax() <= v.yMax()) return;
            const Vector2 from = v.center();
            const float dy = std::clamp(v.center().y - b.center().y, -v.height / 2, v.height / 2);
            Drag(from, {from.x, from.y + dy});
            Seconds(0.4f);
        }
        FAIL("category " << c << " never came into view");
    }
    // Opens category `c` through its button once the list lets it be pressed, and waits until
    // its items take presses (the rooms control instead shows its next room).
    void OpenThroughButton(int c) {
        DressUpScript* s = Script();
        REQUIRE(Until([&] { return CategoryButton(c)->GetComponent<Selectable>()->IsInteractable(); }, 8));
        ScrollCategoriesTo(c);
        TapOn(CategoryButton(c));
        if (c == DressUpScript::kBackgroundCategory) {
            REQUIRE(Until([&] { return s->openCategory() == c; }, 2));
            Seconds(0.2f);
            return;
        }
        REQUIRE(Until(
            [&] {
                return s->openCategory() == c && !s->dressUpContent.empty() &&
                       s->dressUpContent[0]->GetComponent<Selectable>()->IsInteractable();
            },
            6));
    }
    template <class Pred> bool Until(Pred done, float seconds) {
        for (int i = 0; i < int(seconds * 60) && !done(); ++i)
            Frame();
        return done();
    }
    // The object of that name under the open panel (names repeat from panel to panel).
    GameObject* OpenItem(int i) {
        DressUpScript* s = Script();
        REQUIRE(i < int(s->dressUpContent.size()));
        return s->dressUpContent[std::size_t(i)].Get();
    }
};

} // namespace dresstest
