#pragma once
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/CurrentInstance.h"
#include "engine/core/Math.h"
#include "engine/physics/Bounds2D.h"
#include "engine/physics/BroadPhase2D.h"
#include "engine/physics/ContactEvent.h"
#include "engine/physics/ContactTracker.h"

namespace engine {

class Collider2D;

// The 2D collider world of one engine (see Physics2D for what a step does): every collider
// registers here from attachment to destruction, and the contacts between steps live here.
class PhysicsWorld2D : public CurrentInstance<PhysicsWorld2D> {
  public:
    static constexpr const char* kWhat = "Physics2D used while no engine runs";

    void Step();
    void DispatchMouseDown();
    std::vector<Collider2D*> OverlapPointAll(Vector2 worldPoint) const;
    std::size_t ColliderCount() const { return colliders.size(); }
    std::size_t ContactCount() const;

    void Register(Collider2D& c);
    void Unregister(Collider2D& c);

  private:
    std::vector<Collider2D*> colliders; // a removal moves the last one into the hole
    std::uint32_t nextSerial = 0;
    ContactTracker contacts;
    BroadPhase2D broadPhase;
    // Scratch, kept so a step does not allocate once the scene has settled.
    std::vector<Collider2D*> live;
    std::vector<Bounds2D> boxes;
    std::vector<std::pair<int, int>> candidates;
    std::vector<ContactTracker::Pair> pairs;
    std::vector<ContactEvent> events;
};

} // namespace engine
