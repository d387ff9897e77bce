/*
 * Gives each live object a slot in a process-wide table and answers lookups by slot and
 * generation. Construction, including copying, takes a freed slot or appends one; destruction
 * raises the slot's generation and frees it for reuse.
 */
#include "engine/object/Object.h"

#include <vector>

namespace engine {
namespace {
struct Slot {
    Object* object = nullptr;
    // Starts at 1, because a Ref with generation 0 counts as empty.
    std::uint32_t generation = 1;
};
struct SlotTable {
    std::vector<Slot> slots;
    std::vector<std::uint32_t> freeSlots;
    std::size_t live = 0;
};
SlotTable& Table() {
    // Never destroyed: handles held by other statics may still be read at exit.
    static SlotTable* table = new SlotTable;
    return *table;
}
} // namespace

Object::Object() {
    Register();
}
Object::Object(const Object&) {
    Register();
}
Object& Object::operator=(const Object&) {
    return *this;
}

void Object::Register() {
    SlotTable& t = Table();
    if (!t.freeSlots.empty()) {
        slot = t.freeSlots.back();
        t.freeSlots.pop_back();
    } else {
        slot = std::uint32_t(t.slots.size());
        t.slots.emplace_back();
    }
    t.slots[slot].object = this;
    generation = t.slots[slot].generation;
    ++t.live;
}

Object::~Object() {
    SlotTable& t = Table();
    t.slots[slot].object = nullptr;
    ++t.slots[slot].generation; // every handle to this instance now reads empty
    t.freeSlots.push_back(slot);
    --t.live;
}

Object* Object::Lookup(std::uint32_t s, std::uint32_t g) {
    SlotTable& t = Table();
    if (s >= t.slots.size()) return nullptr;
    const Slot& entry = t.slots[s];
    // A handle (3, 1) fails once slot 3 has moved on to generation 2, even if another object lives
    // there.
    return entry.generation == g ? entry.object : nullptr;
}

std::size_t Object::LiveCount() {
    return Table().live;
}

} // namespace engine
