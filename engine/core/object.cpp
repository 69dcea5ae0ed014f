/*
 * Hands out the slots that handles resolve through: a constructor takes a slot and enters its
 * object there, and the destructor empties the slot, raises its generation and returns it for
 * reuse.
 */
#include "engine/core/object.h"

#include <vector>

namespace rexo {

struct SlotTable {
    std::vector<Object::Slot> slots;
    std::vector<uint32_t> free;
    size_t live = 0;

    uint32_t take() {
        if (free.empty()) {
            slots.emplace_back();
            // Growing may move the storage, so the pointer and count that resolve reads are
            // renewed here; reusing a slot changes neither.
            Object::slots_ = slots.data();
            Object::slotCount_ = static_cast<uint32_t>(slots.size());
            return Object::slotCount_ - 1;
        }
        uint32_t slot = free.back();
        free.pop_back();
        return slot;
    }
};

namespace {

// Never destroyed: handles held by static objects may still resolve while the program exits.
SlotTable& table() {
    static SlotTable& t = *new SlotTable;
    return t;
}

}  // namespace

Object::Object() {
    SlotTable& t = table();
    slot_ = t.take();
    t.slots[slot_].object = this;
    generation_ = t.slots[slot_].generation;
    ++t.live;
}

Object::~Object() {
    SlotTable& t = table();
    t.slots[slot_].object = nullptr;
    ++t.slots[slot_].generation;
    t.free.push_back(slot_);
    --t.live;
}

size_t Object::liveCount() {
    return table().live;
}

}  // namespace rexo
