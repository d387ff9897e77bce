/*
 * Compares collision detection with slow but simple reference checks on pseudo-random layouts. The
 * first case runs the broad phase alone and expects the same index pairs as testing every box
 * against every other. The second runs whole engine frames: colliders report their contacts
 * through callbacks into a shared list, which must equal a set worked out from the colliders'
 * current bounds and circles. Both write a pair with the lower index first, so the sets can be
 * compared directly.
 */
#include <doctest/doctest.h>

#include <algorithm>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "ContactWorld.h"
#include "engine/physics/BroadPhase2D.h"

using namespace engine;

namespace {
using PairSet = std::set<std::pair<int, int>>;

// Starting j at i + 1 leaves out self-pairs and mirrored pairs, so FindPairs must also put the
// lower index first to match.
PairSet BruteForce(const std::vector<Bounds2D>& boxes) {
    PairSet out;
    for (int i = 0; i < int(boxes.size()); ++i)
        for (int j = i + 1; j < int(boxes.size()); ++j)
            if (boxes[std::size_t(i)].Intersects(boxes[std::size_t(j)])) out.insert({i, j});
    return out;
}

// Boxes on a grid snap so that edges and left sides coincide often; a few huge ones cover all.
std::vector<Bounds2D> Layout(int count, unsigned seed, float world, bool snapped) {
    // A fixed seed makes a failing layout repeatable with the same standard library; the
    // distributions may give other values in another one.
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> at(-world, world), extent(0.f, 2.f);
    std::vector<Bounds2D> boxes;
    for (int i = 0; i < count; ++i) {
        Vector2 c{at(rng), at(rng)}, size{extent(rng), extent(rng)};
        if (snapped) {
            c = {std::round(c.x), std::round(c.y)};
            // Extents from 0 to 2 round to 0, 1 or 2, so snapped layouts also hold boxes with no
            // width or height.
            size = {std::round(size.x), std::round(size.y)};
        }
        // Applied after the snap, so the width is not rounded. With 300 boxes this picks indices
        // 0, 97, 194 and 291.
        if (i % 97 == 0) size = {world * 3, 0.5f};
        boxes.emplace_back(c, size);
    }
    return boxes;
}
} // namespace

TEST_CASE("the sweep finds exactly the intersecting boxes a brute-force check finds") {
    struct Case {
        int count;
        unsigned seed;
        float world;
        bool snapped;
    };
    const Case cases[] = {{0, 1, 10, false},   {1, 2, 10, false}, {50, 3, 3, false},
                          {300, 4, 30, false}, {300, 5, 8, true}, {1000, 6, 60, false}};
    BroadPhase2D sweep; // reused, as physics reuses it from step to step
    for (const Case& c : cases) {
        CAPTURE(c.count);
        CAPTURE(c.seed);
        std::vector<Bounds2D> boxes = Layout(c.count, c.seed, c.world, c.snapped);
        std::vector<std::pair<int, int>> found;
        sweep.FindPairs(boxes, found);
        PairSet unique(found.begin(), found.end());
        CHECK(unique.size() == found.size()); // no pair twice
        CHECK(unique == BruteForce(boxes));
    }
}

namespace {
// Static because the engine calls the behaviours, which hold no reference to the running test; the
// case clears it before each frame.
std::vector<std::pair<int, int>>& Touching() {
    static std::vector<std::pair<int, int>> pairs;
    return pairs;
}
// Both sides of a contact hear the callback. Recording from the lower id alone gives one entry:
// when 3 meets 7, object 3 adds (3, 7) and object 7 adds nothing.
struct Numbered : Behaviour {
    int id = 0;
    void OnTriggerStay2D(Collider2D& other) override {
        int o = other.GetComponent<Numbered>()->id;
        if (id < o) Touching().emplace_back(id, o);
    }
};
} // namespace

TEST_CASE("physics steps report the same contacts as every collider tested against every other") {
    ContactWorld w;
    std::mt19937 rng(42);
    std::uniform_real_distribution<float> at(-12, 12), size(0.2f, 2.f), angle(0, 360), scale(0.5f, 2.f);
    std::vector<Collider2D*> colliders;
    for (int i = 0; i < 400; ++i) {
        GameObject* go = GameObject::Create("c" + std::to_string(i));
        // The language does not fix which argument is drawn first, so layouts may differ between
        // compilers. The expected set is worked out from the colliders themselves, so the
        // comparison still holds.
        go->transform()->SetPosition(Vector3(at(rng), at(rng), 0));
        go->transform()->SetLocalEulerZ(angle(rng));
        go->transform()->SetLocalScale(Vector3(scale(rng), scale(rng), 1));
        Collider2D* c;
        if (i % 3 == 0) {
            auto* circle = go->AddComponent<CircleCollider2D>();
            circle->radius = size(rng) / 2;
            c = circle;
        } else {
            auto* box = go->AddComponent<BoxCollider2D>();
            box->size = {size(rng), size(rng)};
            c = box;
        }
        // Triggers report a stay on each step they touch; solid pairs would be heard once, on
        // entering, and later steps would look empty.
        c->isTrigger = true;
        go->AddComponent<Numbered>()->id = i;
        colliders.push_back(c);
    }
    auto expected = [&] {
        PairSet out;
        for (int i = 0; i < int(colliders.size()); ++i)
            for (int j = i + 1; j < int(colliders.size()); ++j) {
                Collider2D* a = colliders[std::size_t(i)];
                Collider2D* b = colliders[std::size_t(j)];
                if (!a->isActiveAndEnabled() || !b->isActiveAndEnabled()) continue;
                if (!a->bounds().Intersects(b->bounds())) continue;
                Circle2D ca, cb;
                // Two circles need the finer distance test, since their boxes can overlap at the
                // corners while the circles stay apart. For other pairs overlapping bounds are
                // enough.
                if (a->WorldCircle(ca) && b->WorldCircle(cb) &&
                    Vector2::Distance(ca.center, cb.center) > ca.radius + cb.radius)
                    continue;
                out.insert({i, j});
            }
        return out;
    };
    for (int step = 0; step < 4; ++step) {
        CAPTURE(step);
        Touching().clear();
        w.Frame();
        PairSet got(Touching().begin(), Touching().end());
        CHECK(got.size() == Touching().size());
        // Worked out before the shuffle below, so it sees the same positions and switches as the
        // frame just run.
        PairSet want = expected();
        CHECK(want.size() > 50); // a layout dense enough to mean something
        CHECK(got == want);
        // Shuffle a third of the objects and switch some off before the next step.
        for (int i = step; i < 400; i += 3) {
            // The start index moves with the step, so the first three rounds move three different
            // thirds: 0, 3, 6..., then 1, 4, 7..., then 2, 5, 8...
            colliders[std::size_t(i)]->transform()->SetPosition(Vector3(at(rng), at(rng), 0));
            if (i % 7 == 0) colliders[std::size_t(i)]->SetEnabled(!colliders[std::size_t(i)]->enabled());
        }
    }
}
