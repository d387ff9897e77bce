/*
 * Runs the physics step and the pointer queries over one registry of colliders. Step gathers the
 * boxes of the participating colliders, has the broad phase pair them, drops pairs that do not
 * count, and passes the rest in serial order to the contact tracker, whose events are delivered
 * last. Removal changes the registry's order, so results are ordered by serial, not by position.
 * The work lists are members reused between steps, while delivery uses local lists and handles
 * because callbacks may change the world.
 */
#include "engine/physics/PhysicsWorld2D.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Guarded.h"
#include "engine/physics/BroadPhase2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactTracker.h"

namespace engine {
namespace {
// True only when both shapes are circles and a gap separates them; otherwise the overlap of the
// boxes stands. Touching counts as contact: radii 1 and 2 at distance 3 compare 9 > 9, which is
// false.
bool CirclesApart(const Collider2D& a, const Collider2D& b) {
    Circle2D ca, cb;
    if (!a.WorldCircle(ca) || !b.WorldCircle(cb)) return false;
    Vector2 d = ca.center - cb.center;
    float r = ca.radius + cb.radius;
    return d.x * d.x + d.y * d.y > r * r;
}

// The behaviours of an object, as handles: a callback may add or remove components.
void BehavioursOf(const GameObject& go, std::vector<Ref<Behaviour>>& out) {
    out.clear();
    for (const auto& c : go.Components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) out.emplace_back(b);
}

void Deliver(ContactEvent::Kind kind, const Ref<GameObject>& receiver, const Ref<Collider2D>& other,
             std::vector<Ref<Behaviour>>& scratch) {
    GameObject* go = receiver.Get();
    if (!go || !go->activeInHierarchy() || !other) return;
    BehavioursOf(*go, scratch);
    for (const Ref<Behaviour>& ref : scratch) {
        // Looked up again for each behaviour, since an earlier callback in this loop may have
        // destroyed either side or disabled the behaviour.
        Behaviour* b = ref.Get();
        Collider2D* o = other.Get();
        if (!b || !o || !b->isActiveAndEnabled()) continue;
        switch (kind) {
        case ContactEvent::Kind::TriggerEnter:
            Guarded("OnTriggerEnter2D", [&] { b->OnTriggerEnter2D(*o); });
            break;
        case ContactEvent::Kind::TriggerStay:
            Guarded("OnTriggerStay2D", [&] { b->OnTriggerStay2D(*o); });
            break;
        case ContactEvent::Kind::TriggerExit:
            Guarded("OnTriggerExit2D", [&] { b->OnTriggerExit2D(*o); });
            break;
        case ContactEvent::Kind::CollisionEnter:
            Guarded("OnCollisionEnter2D", [&] { b->OnCollisionEnter2D(*o); });
            break;
        }
    }
}

// Nearer the camera is lower; a broken z sorts behind everything instead of breaking the sort.
float DepthOf(const Collider2D& c) {
    float z = c.transform()->position().z;
    return std::isnan(z) ? INFINITY : z;
}

// The world box of a collider that can take part now; false for one that cannot.
bool Participating(Collider2D& c, Bounds2D& box, bool& reported) {
    if (!c.isActiveAndEnabled()) return false;
    box = c.bounds();
    if (box.IsFinite()) return true;
    if (!reported) {
        Log::Warning("the collider on " + c.name() +
                     " has no finite bounds (check its transform); it is left out");
        // The flag belongs to the collider, so a bad transform logs one warning rather than one
        // per step.
        reported = true;
    }
    return false;
}
} // namespace

void PhysicsWorld2D::Register(Collider2D& c) {
    PhysicsWorld2D& w = *this;
    // Registering twice would leave a second entry that Unregister does not remove.
    if (c.registryIndex >= 0) return;
    c.registryIndex = int(w.colliders.size());
    if (++w.nextSerial == 0) ++w.nextSerial; // 0 never names a collider
    c.serial = w.nextSerial;
    w.colliders.push_back(&c);
}

void PhysicsWorld2D::Unregister(Collider2D& c) {
    PhysicsWorld2D& w = *this;
    if (c.registryIndex < 0) return;
    w.contacts.Remove(c);
    // The last collider moves into the freed slot instead of the rest shifting down. When c is
    // itself the last, last->registryIndex writes to c too, so the reset to -1 must come after.
    Collider2D* last = w.colliders.back();
    w.colliders[std::size_t(c.registryIndex)] = last;
    last->registryIndex = c.registryIndex;
    w.colliders.pop_back();
    c.registryIndex = -1;
}

void PhysicsWorld2D::Step() {
    PhysicsWorld2D& w = *this;
    w.live.clear();
    w.boxes.clear();
    for (Collider2D* c : w.colliders) {
        Bounds2D box;
        if (!Participating(*c, box, c->reportedBadBounds)) continue;
        // live and boxes must grow together: the indices the broad phase returns for boxes also
        // pick colliders from live.
        w.live.push_back(c);
        w.boxes.push_back(box);
    }
    w.candidates.clear();
    w.broadPhase.FindPairs(w.boxes, w.candidates);
    w.pairs.clear();
    for (auto [i, j] : w.candidates) {
        Collider2D* a = w.live[std::size_t(i)];
        Collider2D* b = w.live[std::size_t(j)];
        if (a->gameObject() == b->gameObject() || CirclesApart(*a, *b)) continue;
        // Registry order can differ from serial order: removing serial 1 from 1, 2, 3 leaves 3, 2,
        // so the pair arrives as (3, 2) and is turned round for the tracker's key.
        if (b->serial < a->serial) std::swap(a, b);
        w.pairs.emplace_back(a, b);
    }
    std::sort(w.pairs.begin(), w.pairs.end(),
              [](const ContactTracker::Pair& x, const ContactTracker::Pair& y) {
                  return x.first->serial != y.first->serial ? x.first->serial < y.first->serial
                                                            : x.second->serial < y.second->serial;
              });

    // Must outlive the delivery loop, as the exit events reach these objects through handles.
    std::vector<std::unique_ptr<GameObject>> standIns;
    w.events.clear();
    w.contacts.Update(w.pairs, w.events, standIns);
    // Taken out of the world while delivered, so a callback that steps physics itself
    // cannot change the list under this loop.
    std::vector<ContactEvent> events;
    events.swap(w.events);
    std::vector<Ref<Behaviour>> behaviours;
    for (const ContactEvent& e : events)
        for (int side = 0; side < 2; ++side)
            Deliver(e.kind, e.receiver[side], e.other[side], behaviours);
    // Cleared first, then swapped back, so the world regains the buffer's capacity but none of the
    // delivered events.
    events.clear();
    w.events.swap(events);
}

void PhysicsWorld2D::DispatchMouseDown() {
    if (!Input::GetMouseButtonDown(0)) return;
    Camera* camera = Camera::main();
    if (!camera) return;
    std::vector<Collider2D*> under = OverlapPointAll(camera->ScreenToWorld(Input::mousePosition()));
    Collider2D* hit = under.empty() ? nullptr : under.front();
    if (!hit || !hit->gameObject()) return;
    // Handles are collected before the first callback, since OnMouseDown may destroy the object or
    // its behaviours.
    std::vector<Ref<Behaviour>> behaviours;
    BehavioursOf(*hit->gameObject(), behaviours);
    for (const Ref<Behaviour>& ref : behaviours) {
        Behaviour* b = ref.Get();
        if (b && b->isActiveAndEnabled()) Guarded("OnMouseDown", [&] { b->OnMouseDown(); });
    }
}

std::vector<Collider2D*> PhysicsWorld2D::OverlapPointAll(Vector2 p) const {
    struct Hit {
        Collider2D* collider;
        float z;
    };
    std::vector<Hit> hits;
    for (Collider2D* c : colliders) {
        Bounds2D box;
        if (Participating(*c, box, c->reportedBadBounds) && box.Contains(p) && c->OverlapPoint(p))
            hits.push_back({c, DepthOf(*c)});
    }
    // At equal z, serial 9 comes before serial 4, so the result does not depend on registry order.
    std::sort(hits.begin(), hits.end(), [](const Hit& x, const Hit& y) {
        return x.z != y.z ? x.z < y.z : x.collider->serial > y.collider->serial;
    });
    std::vector<Collider2D*> out;
    out.reserve(hits.size());
    for (const Hit& h : hits)
        out.push_back(h.collider);
    return out;
}

std::size_t PhysicsWorld2D::ContactCount() const {
    return contacts.Size();
}

} // namespace engine
