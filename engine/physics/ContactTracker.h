#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactEvent.h"

namespace engine {

// Remembers which collider pairs touched at the last step and turns this step's pairs into
// enter/stay/exit and collision-enter events. It never calls game code: the events are
// delivered by Physics2D after the whole step has been worked out.
class ContactTracker {
  public:
    using Pair = std::pair<Collider2D*, Collider2D*>;

    // `pairs`: this step's overlapping pairs, the lower serial first, sorted by serials.
    // Exits come after every enter and stay of the step; `keepAlive` receives the stand-ins
    // for removed colliders that this step's exits refer to.
    void Update(const std::vector<Pair>& pairs, std::vector<ContactEvent>& out,
                std::vector<std::unique_ptr<GameObject>>& keepAlive);
    // The collider is going away: its contacts end now and their exits wait for the next
    // Update. A destroyed side is named to the other by a stand-in with its name, tag and
    // last bounds.
    void Remove(Collider2D& c);
    void Clear();
    std::size_t Size() const { return contacts.size(); }

  private:
    struct Contact {
        Ref<Collider2D> a, b;
        bool trigger = false;
        std::uint64_t seenStep = 0;
    };
    static std::uint64_t Key(std::uint32_t a, std::uint32_t b) { return (std::uint64_t(a) << 32) | b; }
    static ContactEvent Event(ContactEvent::Kind kind, Collider2D* a, Collider2D* b);
    static std::unique_ptr<GameObject> StandIn(const Collider2D& c);

    std::unordered_map<std::uint64_t, Contact> contacts;
    std::vector<std::pair<std::uint64_t, ContactEvent>> ended; // scratch, sorted by key
    std::vector<ContactEvent> pendingExits;
    std::vector<std::unique_ptr<GameObject>> standIns;
    std::uint64_t step = 0;
};

} // namespace engine
