#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/object/Guarded.h"
#include "engine/runtime/Engine.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
struct TweenLists {
    std::vector<std::unique_ptr<Tween>> running;
    std::vector<std::unique_ptr<Tween>> added; // made since the last step began
    bool stepping = false;
};

TweenLists& Lists() {
    static TweenLists lists;
    return lists;
}

bool IsLive(const Tween& t) {
    return t.IsRunning() && t.TargetAlive();
}

// Kill with completion runs game code, which may add tweens or kill others; work from a
// snapshot so the lists are never walked while they change.
template <class Match> int KillWhere(Match match, bool complete) {
    TweenLists& lists = Lists();
    std::vector<Tween*> hits;
    for (auto* list : {&lists.running, &lists.added})
        for (auto& t : *list)
            if (IsLive(*t) && match(*t)) hits.push_back(t.get());
    for (Tween* t : hits)
        if (!Guarded("tween kill", [&] { t->Kill(complete); })) t->Kill();
    return int(hits.size());
}
} // namespace

void TweenManager::Install(Engine& engine) {
    TweenLists& lists = Lists();
    lists.running.clear();
    lists.added.clear();
    lists.stepping = false;
    engine.AddStep(Engine::Step::Tweens, [] { Step(); });
}

Tween& TweenManager::Add(std::unique_ptr<Tween> tween) {
    Tween& t = *tween;
    Lists().added.push_back(std::move(tween));
    return t;
}

void TweenManager::Step() {
    TweenLists& lists = Lists();
    if (lists.stepping) {
        Log::Error("tween step entered from inside itself; skipped");
        return;
    }
    lists.stepping = true;
    for (auto& t : lists.added)
        lists.running.push_back(std::move(t));
    lists.added.clear();
    for (auto& t : lists.running) {
        Tween& tween = *t;
        if (!tween.IsRunning()) continue;
        float dt = tween.UsesUnscaledTime() ? Time::unscaledDeltaTime : Time::deltaTime;
        if (!Guarded("tween", [&] { tween.Advance(dt); })) tween.Kill();
    }
    auto& running = lists.running;
    running.erase(std::remove_if(running.begin(), running.end(), [](auto& t) { return !t->IsRunning(); }),
                  running.end());
    lists.stepping = false;
}

int TweenManager::KillAll(bool complete) {
    return KillWhere([](const Tween&) { return true; }, complete);
}

int TweenManager::Kill(const Object* target, bool complete) {
    if (!target) return 0;
    return KillWhere([target](const Tween& t) { return t.IsOn(*target); }, complete);
}

int TweenManager::Kill(int id, bool complete) {
    return KillWhere([id](const Tween& t) { return t.HasId(id); }, complete);
}

int TweenManager::Kill(const std::string& id, bool complete) {
    return KillWhere([&id](const Tween& t) { return t.HasId(id); }, complete);
}

bool TweenManager::IsTweening(const Object* target) {
    if (!target) return false;
    TweenLists& lists = Lists();
    for (auto* list : {&lists.running, &lists.added})
        for (auto& t : *list)
            if (IsLive(*t) && t->IsOn(*target)) return true;
    return false;
}

std::size_t TweenManager::Count() {
    TweenLists& lists = Lists();
    std::size_t n = 0;
    for (auto* list : {&lists.running, &lists.added})
        for (auto& t : *list)
            if (IsLive(*t)) ++n;
    return n;
}

} // namespace engine
