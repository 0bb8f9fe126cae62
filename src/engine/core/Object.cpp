/*
 * Keeps the table of slots through which handles resolve. Constructors take a slot and a fresh
 * instance id, the destructor frees the slot for reuse, and the slot array is published to the
 * class for the inline lookup.
 */
#include "engine/core/Object.h"

#include <cassert>
#include <vector>

namespace engine {
namespace {

struct ObjectTable {
    std::vector<detail::ObjectSlot> slots{detail::ObjectSlot{}};  // slot 0 is never used
    std::vector<uint32_t> freeList;
    int nextInstanceId = 1;
    int liveCount = 0;
};

ObjectTable& Table() {
    static ObjectTable table;
    return table;
}

}  // namespace

Object::Object() { Register(); }

Object::Object(std::string objectName) : name(std::move(objectName)) { Register(); }

Object::Object(const Object& other) : name(other.name) { Register(); }

Object& Object::operator=(const Object& other) {
    name = other.name;
    return *this;
}

void Object::Register() {
    ObjectTable& table = Table();
    uint32_t index;
    if (!table.freeList.empty()) {
        index = table.freeList.back();
        table.freeList.pop_back();
    } else {
        index = static_cast<uint32_t>(table.slots.size());
        table.slots.push_back(Slot{});
        // push_back may have moved the slots, so the pointer that Resolve reads must be refreshed
        // along with the count.
        s_slots = table.slots.data();
        s_slotCount = static_cast<uint32_t>(table.slots.size());
    }
    Slot& slot = table.slots[index];
    slot.object = this;
    _handle = {index, slot.generation};
    _instanceId = table.nextInstanceId++;
    ++table.liveCount;
}

Object::~Object() {
    ObjectTable& table = Table();
    Slot& slot = table.slots[_handle.index];
    assert(slot.object == this);
    slot.object = nullptr;
    // A handle {3, 1} stops resolving once slot 3 moves to generation 2, even after the slot is
    // reused.
    ++slot.generation;
    table.freeList.push_back(_handle.index);
    --table.liveCount;
}

int Object::LiveObjectCount() { return Table().liveCount; }

}  // namespace engine
