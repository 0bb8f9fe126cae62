#include "engine/core/Object.h"


#include <cassert>
#include <vector>

namespace engine {
namespace {

struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};

struct ObjectTable {
    std::vector<Slot> slots{Slot{}};  // slot 0 is never used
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
    ++slot.generation;
    table.freeList.push_back(_handle.index);
    --table.liveCount;
}

Object* Object::Resolve(ObjectHandle handle) {
    ObjectTable& table = Table();
    if (handle.index == 0 || handle.index >= table.slots.size()) return nullptr;
    const Slot& slot = table.slots[handle.index];
    return slot.generation == handle.generation ? slot.object : nullptr;
}

int Object::LiveObjectCount() { return Table().liveCount; }

}  // namespace engine
