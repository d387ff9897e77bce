#include "engine/physics/ContactTracker.h"

#include <algorithm>

#include "engine/physics/BoxCollider2D.h"

namespace engine {

ContactEvent ContactTracker::Event(ContactEvent::Kind kind, Collider2D* a, Collider2D* b) {
    ContactEvent e;
    e.kind = kind;
    e.receiver[0] = a ? a->gameObject() : nullptr;
    e.other[0] = b;
    e.receiver[1] = b ? b->gameObject() : nullptr;
    e.other[1] = a;
    return e;
}

void ContactTracker::Update(const std::vector<Pair>& pairs, std::vector<ContactEvent>& out,
                            std::vector<std::unique_ptr<GameObject>>& keepAlive) {
    using K = ContactEvent::Kind;
    ++step;
    ended.clear();
    for (const auto& [a, b] : pairs) {
        // Serials 3 and 7 give 3 * 2^32 + 7, so ordering by key means ordering by the first
        // serial, then the second. The lower serial must come first, or the same pair could get a
        // second entry.
        const std::uint64_t key = Key(a->serial, b->serial);
        const bool trigger = a->isTrigger || b->isTrigger;
        auto [it, fresh] = contacts.try_emplace(key);
        Contact& c = it->second;
        if (fresh) {
            ++a->contactCount;
            ++b->contactCount;
        } else if (c.trigger != trigger) {
            // A trigger flag changed mid-contact: the old kind of contact ends, the new begins.
            if (c.trigger) ended.emplace_back(key, Event(K::TriggerExit, a, b));
            // Makes the block below send the enter event of the new kind; the map entry stays, so
            // the contact counts are left alone.
            fresh = true;
        }
        if (fresh) {
            c.a = a;
            c.b = b;
            c.trigger = trigger;
            out.push_back(Event(trigger ? K::TriggerEnter : K::CollisionEnter, a, b));
        }
        c.seenStep = step;
        if (trigger) out.push_back(Event(K::TriggerStay, a, b));
    }
    for (auto it = contacts.begin(); it != contacts.end();) {
        Contact& c = it->second;
        if (c.seenStep == step) {
            ++it;
            continue;
        }
        Collider2D* a = c.a.Get();
        Collider2D* b = c.b.Get();
        if (a) --a->contactCount;
        if (b) --b->contactCount;
        if (c.trigger) ended.emplace_back(it->first, Event(K::TriggerExit, a, b));
        it = contacts.erase(it);
    }
    // The map's order is arbitrary; exits go out in the same pair order as everything else.
    std::stable_sort(ended.begin(), ended.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    for (auto& e : ended)
        out.push_back(std::move(e.second));
    for (auto& e : pendingExits)
        out.push_back(std::move(e));
    pendingExits.clear();
    for (auto& s : standIns)
        keepAlive.push_back(std::move(s));
    standIns.clear();
}

std::unique_ptr<GameObject> ContactTracker::StandIn(const Collider2D& c) {
    auto go = std::make_unique<GameObject>(c.name());
    if (c.gameObject()) go->tag = c.gameObject()->tag;
    Bounds2D last = c.lastBounds;
    go->transform()->SetPosition(last.center());
    auto box = std::make_unique<BoxCollider2D>();
    // The new object has no parent and keeps the default scale of 1, so the world size works as
    // the local size. A removed circle is also represented by a box.
    box->size = last.size();
    box->isTrigger = c.isTrigger;
    go->AttachComponent(std::move(box)); // not in a scene, so it stays out of physics
    return go;
}

void ContactTracker::Remove(Collider2D& gone) {
    if (gone.contactCount == 0) return;
    GameObject* standIn = nullptr;
    for (auto it = contacts.begin(); it != contacts.end();) {
        const std::uint32_t hi = std::uint32_t(it->first >> 32), lo = std::uint32_t(it->first);
        if (hi != gone.serial && lo != gone.serial) {
            ++it;
            continue;
        }
        Contact& c = it->second;
        // The partner is the side whose half of the key does not match: with serial 7 leaving the
        // pair (3, 7), lo matches and the partner is c.a.
        Collider2D* partner = hi == gone.serial ? c.b.Get() : c.a.Get();
        if (partner) --partner->contactCount;
        // Collision contacts have no exit event, so they end silently here.
        if (c.trigger && partner) {
            if (!standIn) {
                standIns.push_back(StandIn(gone));
                standIn = standIns.back().get();
            }
            ContactEvent e;
            e.kind = ContactEvent::Kind::TriggerExit;
            e.receiver[0] = partner->gameObject();
            e.other[0] = standIn->GetComponent<Collider2D>();
            e.receiver[1] = gone.gameObject(); // heard only if the object outlives its collider
            e.other[1] = partner;
            pendingExits.push_back(std::move(e));
        }
        it = contacts.erase(it);
    }
    gone.contactCount = 0;
}

void ContactTracker::Clear() {
    contacts.clear();
    ended.clear();
    pendingExits.clear();
    standIns.clear();
}

} // namespace engine
