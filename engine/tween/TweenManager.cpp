/*
 * New tweens wait in `added` until Step moves them to `running`, advances them and erases the
 * ended ones. Kills and queries walk both lists without removing anything, so a killed tween stays
 * allocated until Step next sweeps. Game code reached from a step or a kill may call back into
 * kills and queries, but not into Step.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/Assert.h"
#include "engine/object/Guarded.h"

namespace engine {
namespace {
// A tween may still be marked running after its target has died; kills and queries pass over it.
bool IsLive(const TweenInstance& t) {
    return t.IsRunning() && t.TargetAlive();
}
} // namespace

TweenManager::TweenManager() = default;
TweenManager::~TweenManager() = default;

// Kill with completion runs game code, which may add tweens or kill others; work from a
// snapshot so the lists are never walked while they change.
template <class Match> int TweenManager::KillWhere(Match match, bool complete) {
    std::vector<Ref<TweenInstance>> hits;
    for (auto* list : {&running, &added})
        for (auto& t : *list)
            if (IsLive(*t) && match(*t)) hits.emplace_back(t.get());
    for (const Ref<TweenInstance>& ref : hits) {
        TweenInstance* t = ref.Get();
        if (!t || !t->IsRunning()) continue; // ended already, by an earlier one's completion
        // A completion that fails must still leave the tween ended, hence the plain kill.
        if (!Guarded("tween kill", [&] { t->Kill(complete); })) t->Kill();
    }
    // Counts the matches, so one that was ended by an earlier match's completion is included.
    return int(hits.size());
}

bool TweenManager::IsWaitingToStart(const TweenInstance& tween) const {
    for (auto& t : added)
        if (t.get() == &tween) return true;
    return false;
}

void TweenManager::Step(float deltaTime, float unscaledDeltaTime) {
    ENGINE_ASSERT(!stepping, "the tween step was entered from inside itself");
    stepping = true;
    // Counted before anything is stepped: a tween with readyFromStep 8 sits out step 7 and runs in
    // step 8.
    ++steps;
    for (auto& t : added)
        running.push_back(std::move(t));
    // The moved-from pointers are null and must go before game code can walk this list.
    added.clear();
    // By index: a completion may add tweens, which go to `added`, never to this list.
    for (std::size_t i = 0; i < running.size(); ++i) {
        TweenInstance& tween = *running[i];
        if (!tween.IsRunning() || tween.held || tween.readyFromStep > steps) continue;
        float dt = tween.UsesUnscaledTime() ? unscaledDeltaTime : deltaTime;
        // A tween that fails is ended, so it does not fail again every frame.
        if (!Guarded("tween", [&] { tween.Step(dt); })) tween.Kill();
    }
    running.erase(std::remove_if(running.begin(), running.end(), [](auto& t) { return !t->IsRunning(); }),
                  running.end());
    stepping = false;
}

int TweenManager::KillAll(bool complete) {
    return KillWhere([](const TweenInstance&) { return true; }, complete);
}

int TweenManager::Kill(const Object* target, bool complete) {
    // No target matches nothing; it does not mean every tween.
    if (!target) return 0;
    return KillWhere([target](const TweenInstance& t) { return t.IsOn(*target); }, complete);
}

int TweenManager::Kill(int id, bool complete) {
    return KillWhere([id](const TweenInstance& t) { return t.HasId(id); }, complete);
}

int TweenManager::Kill(const std::string& id, bool complete) {
    return KillWhere([&id](const TweenInstance& t) { return t.HasId(id); }, complete);
}

bool TweenManager::IsTweening(const Object* target) const {
    if (!target) return false;
    for (auto* list : {&running, &added})
        for (auto& t : *list)
            if (IsLive(*t) && t->IsOn(*target)) return true;
    return false;
}

std::size_t TweenManager::Count() const {
    std::size_t n = 0;
    for (auto* list : {&running, &added})
        for (auto& t : *list)
            if (IsLive(*t)) ++n;
    return n;
}

} // namespace engine
