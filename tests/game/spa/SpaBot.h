#pragma once
#include <functional>
#include <string>

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Selectable.h"
#include "tests/game/spa/SpaFixture.h"

// The spa's step as a number: 0 the instruction pop-up, 1 pimples, 2 hairs, 3 lather, 4 rinse,
// 5 cream, 6 slices on, 7 the clock, 8 slices off, 9 wash, 10 strip, 11 the next button and the
// exit; -1 during a hand-over.
inline int StepNumber(game::SpaScript& spa) {
    return int(spa.Step());
}

inline engine::GameObject* Child(engine::GameObject* go, int index) {
    if (!go || go->transform()->childCount() <= index) return nullptr;
    return go->transform()->GetChild(index)->gameObject();
}

inline float AlphaOf(const engine::Ref<engine::GameObject>& go) {
    auto* sr = go ? go->GetComponent<engine::SpriteRenderer>() : nullptr;
    return sr ? sr->color.a : -1;
}

// Plays the spa from wherever it stands, reading the live step off the spa: each tool
// is taken where it lies and its working part brought onto the step's next target, rubbed there
// for the gradual rules, then let go.
class SpaBot {
  public:
    explicit SpaBot(SpaFixture& fixture) : f(fixture) {}

    int actions = 0;

    // One action of the live step, or one frame of waiting when nothing can be done.
    void Act() {
        game::SpaScript& spa = f.Spa();
        if (f.held) f.ReleaseHere();
        if (game::GameManager::gamePaused) {
            if (SpaFixture::Active("CrossButton"))
                f.Tap("CrossButton");
            else
                f.Frame();
            return;
        }
        const int step = StepNumber(spa);
        if (step == 0) {
            if (SpaFixture::Interactable("PopUpCloseButton") &&
                SpaFixture::ScreenRectOf("PopUpCloseButton").width > 1)
                return Count(), f.Tap("PopUpCloseButton");
            return f.Frame();
        }
        if (step == 7) {
            if (SpaFixture::Interactable("SkipButton")) return Count(), f.Tap("SkipButton");
            return f.Frame();
        }
        if (step == 11) {
            if (SpaFixture::Interactable("NextButton")) return Count(), f.Tap("NextButton");
            return f.Frame();
        }
        if (step < 0 || spa.State().stop) return f.Frame();
        Count();
        switch (step) {
        case 1:
            return Drag(spa.pimpleRemover.Get(), Child(spa.pimpleRemover.Get(), 0), First(spa.pimples), 0);
        case 2:
            return Drag(spa.tweezer.Get(), Child(spa.tweezer.Get(), 0), First(spa.hairArea), 0);
        case 3:
            return Drag(spa.State().soapObject, spa.State().soapObject, First(spa.dirt), 400,
                        StillFirst(spa.dirt));
        case 4:
            return Drag(spa.shower.Get(), Child(spa.shower.Get(), 0), First(spa.dirt), 400,
                        StillFirst(spa.dirt));
        case 5:
            if (!spa.State().applyCream && !spa.CreamPots().empty())
                return Drag(spa.brush.Get(), Child(spa.brush.Get(), 1), Child(spa.CreamPots()[0].Get(), 0),
                            0);
            return Drag(spa.brush.Get(), Child(spa.brush.Get(), 1), Child(spa.face.Get(), 0), 60,
                        SameStep(5));
        case 6:
            if (spa.SlicesLeft().empty()) return f.Frame();
            return Drag(spa.SlicesLeft()[0].Get(), spa.SlicesLeft()[0].Get(), First(spa.cucumberArea), 0);
        case 8:
            if (spa.SlicesLeft().empty()) return f.Frame();
            f.Press(SpaFixture::Centre(spa.SlicesLeft()[0]));
            return f.ReleaseHere();
        case 9:
            return Drag(spa.shower.Get(), Child(spa.shower.Get(), 0), Child(spa.face.Get(), 0), 400,
                        SameStep(9));
        case 10:
            return Drag(spa.patti.Get(), spa.patti.Get(), Child(spa.face.Get(), 0), 0);
        }
        f.Frame();
    }

    // Acts until the step is reached (or the spa has been left); false when time runs out.
    bool PlayUntil(int wanted, float maxSeconds = 240) {
        const int maxFrames = int(maxSeconds * 60);
        const int start = engine::Time::frameCount();
        while (engine::Time::frameCount() - start < maxFrames) {
            if (f.e.ActiveSceneName() != "3. Spa Scene") return wanted > 11;
            if (StepNumber(f.Spa()) == wanted) return true;
            Act();
        }
        return false;
    }

    // Plays until the step is live: reached, and the hand free to pick.
    void PlayUntilLive(int wanted) {
        REQUIRE(PlayUntil(wanted));
        for (int i = 0; i < 600 && f.Spa().State().stop; ++i)
            f.Frame();
        REQUIRE_FALSE(f.Spa().State().stop);
    }

  private:
    void Count() { ++actions; }

    static engine::GameObject* First(const game::SpaScript::ObjectList& list) {
        return list.empty() ? nullptr : list.front().Get();
    }

    std::function<bool()> StillFirst(const game::SpaScript::ObjectList& list) {
        engine::GameObject* first = First(list);
        return [&list, first] { return First(list) == first; };
    }
    std::function<bool()> SameStep(int step) {
        return [this, step] { return StepNumber(f.Spa()) == step; };
    }

    // Takes `tool` where it lies, brings its working part onto `target` and, for a gradual rule,
    // rubs it there for up to `rubFrames` frames while `working` holds.
    void Drag(engine::GameObject* tool, engine::GameObject* work, engine::GameObject* target, int rubFrames,
              std::function<bool()> working = nullptr) {
        if (!tool || !work || !target) return f.Frame();
        game::SpaScript& spa = f.Spa();
        f.Press(SpaFixture::Centre(work));
        if (spa.State().selectedItem != tool) return f.ReleaseHere();
        // The pick may have reset a mirrored tool, so aim from where the part is now.
        engine::Vector3 aim =
            SpaFixture::WorldOf(f.pointer) + (SpaFixture::Centre(target) - SpaFixture::Centre(work));
        f.Glide(aim, 12);
        for (int i = 0; i < rubFrames && spa.State().selectedItem && working && working(); ++i)
            f.MoveTo(aim + engine::Vector3{i % 2 ? 0.25f : -0.25f, 0, 0});
        f.ReleaseHere();
    }

    SpaFixture& f;
};
