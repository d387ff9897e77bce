#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {

class Behaviour;

// Runs the timed sequences of every behaviour. A sequence whose behaviour is destroyed
// (or whose object is deactivated, which stops them) is dropped without resuming. A sequence
// parked on an outside event (a tween's end) resumes the moment it is woken, inside the
// step that woke it.
class RoutineScheduler {
  public:
    RoutineScheduler();
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine up to its first wait; returns an id for Stop (0 if it already ended).
    std::uint64_t Start(Behaviour* owner, Routine routine);
    void Step(int frame, float deltaTime, float unscaledDeltaTime);
    void Stop(std::uint64_t id);
    void StopAll(const Behaviour* owner);
    void Clear();
    std::size_t RunningCount() const;
    std::size_t RunningCount(const Behaviour* owner) const;

  private:
    struct Entry {
        std::uint64_t id = 0;
        Ref<Behaviour> owner;
        const Behaviour* ownerAddress = nullptr;
        std::vector<Routine::Handle> stack;
        int suspendedFrame = -1;
        bool dead = false;
        bool running = false;
    };
    class Waker;
    void Push(Entry& e, Routine::Handle h);
    void Advance(Entry& e);
    void Wake(std::uint64_t id, std::uint64_t park);
    void Kill(Entry& e);
    void Compact();

    std::vector<std::unique_ptr<Entry>> entries;
    std::shared_ptr<Waker> waker; // tokens hold it weakly, so they go inert with the scheduler
    std::uint64_t nextId = 1;
    int currentFrame = 0;
    int stepping = 0;
};

} // namespace engine
