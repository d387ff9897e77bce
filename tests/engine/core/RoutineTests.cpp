/*
 * Checks sequences written as coroutines, and calls made by name, both at once and after a delay.
 * A Sequencer behaviour notes each step it reaches, and the tests drive the engine frame by frame
 * and compare the notes with the frames spent. Starting a sequence runs it up to its first wait
 * inside the call; later parts run only when a frame resumes them. Game time and real time are
 * told apart by setting the time scale to 0.
 */
#include <doctest/doctest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {
struct Sequencer : Behaviour {
    std::vector<std::string> steps;
    // Points to a number outside the behaviour, so the count can still be read after the behaviour
    // is destroyed. It must be set before Touches starts.
    int* counter = nullptr;

    Routine Leave() {
        steps.push_back("begin");
        co_await Wait(0.5f);
        steps.push_back("after game wait");
        co_await WaitRealtime(0.5f);
        steps.push_back("after real wait");
        co_await Child();
        steps.push_back("end");
    }
    Routine Child() {
        steps.push_back("child");
        co_await NextFrame();
        steps.push_back("child done");
    }
    Routine Touches() {
        // Never ends by itself, so a count that stands still proves that the sequence was stopped
        // from outside.
        while (true) {
            ++*counter;
            co_await NextFrame();
        }
    }
    void Ping() { steps.push_back("ping"); }
    void Take(int v) { steps.push_back("take " + std::to_string(v)); }
    bool CallMethod(std::string_view name, const int* arg) override {
        // One table serves all instances and is built on the first call. Methods with no argument
        // and with one int can both be listed.
        static const MethodTable<Sequencer> table{{"Ping", &Sequencer::Ping}, {"Take", &Sequencer::Take}};
        return table.Call(*this, name, arg);
    }
};

Sequencer* MakeSequencer(Engine& e) {
    e.RegisterScene("S", [](Scene& s) { s.CreateGameObject("seq")->AddComponent<Sequencer>(); });
    e.LoadSceneNow("S");
    return GameObject::Find("seq")->GetComponent<Sequencer>();
}

// Returns how many frames it took, counting from 1, or -1 when the limit runs out. The list is
// searched after each frame, so a step noted before the call gives 1.
int FramesUntil(Engine& e, const std::vector<std::string>& steps, const std::string& what, int limit = 1000) {
    for (int i = 1; i <= limit; ++i) {
        e.Frame(1.f / 60);
        for (auto& s : steps)
            if (s == what) return i;
    }
    return -1;
}
} // namespace

TEST_CASE("a sequence runs to its first wait at once; game waits freeze at time scale 0, real waits do not") {
    Engine e;
    Sequencer* s = MakeSequencer(e);
    s->StartCoroutine(s->Leave());
    CHECK(s->steps == std::vector<std::string>{"begin"});
    Time::SetTimeScale(0);
    for (int i = 0; i < 120; ++i)
        e.Frame(1.f / 60);
    CHECK(s->steps.size() == 1); // two real seconds passed, no game time
    Time::SetTimeScale(1);
    int f = FramesUntil(e, s->steps, "after game wait");
    // 0.5 s at 60 frames a second is 30 frames. doctest's tolerance here is about 0.05 * 31, so 29
    // to 31 pass.
    CHECK(f == doctest::Approx(30).epsilon(0.05));
    Time::SetTimeScale(0); // the real-time wait runs on
    f = FramesUntil(e, s->steps, "after real wait");
    CHECK(f == doctest::Approx(30).epsilon(0.05));
    CHECK(s->steps.back() == "child"); // the child started in the same step
    Time::SetTimeScale(1);
    f = FramesUntil(e, s->steps, "end");
    // The child's wait ends in the next frame, and the parent goes on to "end" in that same frame
    // without waiting for another.
    CHECK(f == 1);
    CHECK(s->steps == std::vector<std::string>{"begin", "after game wait", "after real wait", "child",
                                               "child done", "end"});
    CHECK(e.Routines().RunningCount() == 0);
}

TEST_CASE("sequences of a destroyed or deactivated behaviour never resume; StopAllCoroutines stops them") {
    Engine e;
    Sequencer* s = MakeSequencer(e);
    int ticks = 0;
    s->counter = &ticks;
    s->StartCoroutine(s->Touches());
    e.Frame(1.f / 60);
    // One tick inside StartCoroutine and one from the frame.
    CHECK(ticks == 2);
    s->StopAllCoroutines();
    e.Frame(1.f / 60);
    CHECK(ticks == 2);

    s->StartCoroutine(s->Touches());
    s->gameObject()->SetActive(false);
    e.Frame(1.f / 60);
    // The start itself made the third tick; switching the object off stopped the sequence before
    // the frame could add a fourth.
    CHECK(ticks == 3);
    s->gameObject()->SetActive(true);

    s->StartCoroutine(s->Touches());
    Destroy(s->gameObject());
    e.Frame(1.f / 60); // the sequence still runs in the frame of the destroy request
    // Taken after the frame that carries out the destroy, so only ticks made later would count as
    // a failure.
    int seen = ticks;
    e.Frame(1.f / 60); // the behaviour is gone now; resuming would touch freed memory (ASan)
    e.Frame(1.f / 60);
    CHECK(ticks == seen);
    CHECK(e.Routines().RunningCount() == 0);
}

TEST_CASE("delayed calls and named messages go through the class table; unknown names do nothing") {
    Engine e;
    LogCapture log;
    Sequencer* s = MakeSequencer(e);
    s->Invoke("Ping", 0.5f);
    CHECK(s->IsInvoking("Ping"));
    // 29 frames are about 0.483 s, just short of the delay.
    for (int i = 0; i < 29; ++i)
        e.Frame(1.f / 60);
    CHECK(s->steps.empty());
    e.Frame(1.f / 60);
    // Thirty frames of 1/60 make 0.5 s only up to rounding, so the check comes one frame later.
    e.Frame(1.f / 60);
    CHECK(s->steps == std::vector<std::string>{"ping"});
    CHECK_FALSE(s->IsInvoking("Ping"));

    s->Invoke("Ping", 0.1f);
    s->CancelInvoke("Ping");
    // 0.1 s is 6 frames; 20 leave ample time for a call that was not really cancelled.
    for (int i = 0; i < 20; ++i)
        e.Frame(1.f / 60);
    CHECK(s->steps.size() == 1);

    CHECK(s->gameObject()->SendMessage("Take", 7));
    CHECK(s->gameObject()->SendMessage("Ping"));
    CHECK_FALSE(s->gameObject()->SendMessage("Nobody"));
    // A delayed call to an unknown name is not an error: it leaves a message in the log and the
    // steps as they were.
    s->Invoke("Nobody", 0);
    e.Frame(1.f / 60);
    CHECK(s->steps == std::vector<std::string>{"ping", "take 7", "ping"});
    CHECK(log.Contains(LogLevel::Message, "\"Nobody\" has no receiver"));
}
