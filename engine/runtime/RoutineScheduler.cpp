/*
 * Drives coroutines as stacks of handles, one stack per started sequence, the innermost child on
 * top. Start, Step and Wake all decide when a sequence may go on and hand it to Advance, which
 * resumes the top handle until it parks, fails or leaves the stack empty. Entries are marked dead
 * first and leave the list only in Compact, which does nothing while the stepping count is above
 * zero, so a loop over the list keeps its indices. Every wait is read from the promise on top of
 * the stack.
 */
#include "engine/runtime/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/object/Behaviour.h"

namespace engine {

// Carries wake-ups from outside events back to the scheduler. It holds a plain reference, so it
// must not be used after the scheduler is gone; the scheduler keeps the shared pointer and drops
// it first.
class RoutineScheduler::Waker final : public RoutineWaker {
  public:
    explicit Waker(RoutineScheduler& s) : scheduler(s) {}
    void Wake(std::uint64_t sequence, std::uint64_t park) override { scheduler.Wake(sequence, park); }

  private:
    RoutineScheduler& scheduler;
};

RoutineScheduler::RoutineScheduler() : waker(std::make_shared<Waker>(*this)) {}

RoutineScheduler::~RoutineScheduler() {
    // Dropped before the frames are destroyed, so a token used while Clear runs their destructors
    // no longer leads back here.
    waker.reset();
    Clear();
}

void RoutineScheduler::Push(Entry& e, Routine::Handle h) {
    // Each handle on the stack gets the entry's own id, so a wake meant for a nested child finds
    // the whole sequence.
    h.promise().wake = {waker, e.id, 0};
    e.stack.push_back(h);
}

// Ends a sequence without resuming it. Frames go from the innermost child outwards, the reverse of
// how they were pushed. A coroutine may not be destroyed while it executes, so a running one is
// only marked, and Advance calls Kill again when the resume returns.
void RoutineScheduler::Kill(Entry& e) {
    e.dead = true;
    if (e.running) return; // destroyed once its current resume returns
    for (auto it = e.stack.rbegin(); it != e.stack.rend(); ++it)
        it->destroy();
    e.stack.clear();
}

std::uint64_t RoutineScheduler::Start(Behaviour* owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return 0;
    auto entry = std::make_unique<Entry>();
    entry->id = nextId++;
    entry->owner = owner;
    entry->ownerAddress = owner;
    Push(*entry, h);
    // The entry is owned through a unique_ptr, so this reference stays good when the vector grows
    // during Advance.
    Entry& e = *entry;
    entries.push_back(std::move(entry));
    std::uint64_t id = e.id;
    Advance(e);
    return e.dead ? 0 : id;
}

// Runs a sequence as far as it can go now. If A waits on child B, B is pushed and resumed in the
// same call, and when B is done it is popped and A goes on, all without a frame passing.
void RoutineScheduler::Advance(Entry& e) {
    while (!e.dead && !e.stack.empty()) {
        Routine::Handle h = e.stack.back();
        e.running = true;
        h.resume();
        e.running = false;
        if (e.dead) { // stopped from inside its own step
            Kill(e);
            return;
        }
        if (h.done()) {
            if (h.promise().error) {
                try {
                    std::rethrow_exception(h.promise().error);
                } catch (const std::exception& ex) {
                    Log::Error(std::string("timed sequence stopped: ") + ex.what());
                } catch (...) {
                    Log::Error("timed sequence stopped by an unknown error");
                }
                // A failure ends the whole stack: the error is logged, not passed to the parent
                // that waited on the child.
                Kill(e);
                return;
            }
            h.destroy();
            e.stack.pop_back();
            continue; // the parent, if any, goes on at once
        }
        WaitState& w = h.promise().wait;
        if (w.kind == WaitKind::Child) {
            // The handle moves from the promise to the stack, which now owns it. An empty child is
            // not pushed, and the parent is resumed at once.
            Routine::Handle child = std::exchange(h.promise().child, {});
            w.kind = WaitKind::None;
            if (child) Push(e, child);
            continue;
        }
        // Step compares this with its own frame, so a sequence that has already moved in this
        // frame, by Start or Wake, is not moved again and loses no waiting time.
        e.suspendedFrame = currentFrame;
        return;
    }
    if (e.stack.empty()) e.dead = true;
}

void RoutineScheduler::Step(int frame, float deltaTime, float unscaledDeltaTime) {
    currentFrame = frame;
    ++stepping;
    std::size_t count = entries.size(); // sequences started during this step wait a frame
    for (std::size_t i = 0; i < count; ++i) {
        Entry& e = *entries[i];
        if (e.dead) continue;
        // The address tells a sequence that never had an owner (null, left to run) from one whose
        // owner is gone (address set, Ref now empty).
        if (e.ownerAddress && !e.owner) {
            Kill(e);
            continue;
        }
        if (e.suspendedFrame == frame) continue;
        WaitState& w = e.stack.back().promise().wait;
        bool ready = false;
        switch (w.kind) {
        case WaitKind::None:
        case WaitKind::Frame:
        case WaitKind::Child:
            ready = true;
            break;
        case WaitKind::Woken:
            break;
        case WaitKind::GameSeconds:
            // A wait of 0.5 with steps of 0.2 leaves 0.3, then 0.1, then -0.1, so it ends on the
            // third step; the overshoot is not carried into the next wait.
            w.remaining -= deltaTime;
            ready = w.remaining <= 0;
            break;
        case WaitKind::RealSeconds:
            w.remaining -= unscaledDeltaTime;
            ready = w.remaining <= 0;
            break;
        case WaitKind::Until:
            try {
                // An empty condition counts as met.
                ready = !w.until || w.until();
            } catch (const std::exception& ex) {
                Log::Error(std::string("timed sequence stopped: ") + ex.what());
                Kill(e);
                continue;
            }
            break;
        }
        if (ready) Advance(e);
    }
    --stepping;
    Compact();
}

void RoutineScheduler::Wake(std::uint64_t id, std::uint64_t park) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        Entry& e = *entries[i];
        if (e.id != id) continue;
        if (e.dead || e.stack.empty()) return;
        Routine::promise_type& top = e.stack.back().promise();
        // The park number must match the current wait, so a late token from an earlier wait does
        // not end this one. Setting the kind to None below makes a second wake with the same token
        // do nothing.
        if (top.wait.kind != WaitKind::Woken || top.parks != park) return;
        top.wait.kind = WaitKind::None;
        if (e.ownerAddress && !e.owner) {
            Kill(e);
        } else if (!e.running) {
            ++stepping; // the entry list may grow while it runs; it is tidied below
            Advance(e);
            --stepping;
        }
        // (a running one, woken from inside its own step, goes on at the next Step)
        Compact();
        // Compact may have freed the entry, so nothing may touch it from here on.
        return;
    }
}

void RoutineScheduler::Compact() {
    if (stepping > 0) return;
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [](const std::unique_ptr<Entry>& e) { return e->dead && !e->running; }),
                  entries.end());
}

// Leaves the dead entry in the list for a later Compact, so it does not shift the indices of a
// Step in progress.
void RoutineScheduler::Stop(std::uint64_t id) {
    for (auto& e : entries)
        if (e->id == id && !e->dead) Kill(*e);
}

// Matches the stored address, so it works even when the Ref no longer resolves; a null owner stops
// the sequences started without one.
void RoutineScheduler::StopAll(const Behaviour* owner) {
    for (auto& e : entries)
        if (e->ownerAddress == owner && !e->dead) Kill(*e);
}

void RoutineScheduler::Clear() {
    for (auto& e : entries)
        Kill(*e);
    Compact();
}

// Dead entries can linger until the next Compact, so the list's size would count too many.
std::size_t RoutineScheduler::RunningCount() const {
    std::size_t n = 0;
    for (auto& e : entries)
        n += e->dead ? 0 : 1;
    return n;
}

std::size_t RoutineScheduler::RunningCount(const Behaviour* owner) const {
    std::size_t n = 0;
    for (auto& e : entries)
        n += (!e->dead && e->ownerAddress == owner) ? 1 : 0;
    return n;
}

} // namespace engine
