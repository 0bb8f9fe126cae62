#pragma once

#include <cstdint>
#include <string>

namespace engine {

// A slot in the object table: the handle that Ref resolves through.
struct ObjectHandle {
    uint32_t index = 0;       // 0 is "none"
    uint32_t generation = 0;  // bumped when the slot is freed, so stale handles resolve to nothing

    bool operator==(const ObjectHandle&) const = default;
};

class Object;

namespace detail {
struct ObjectSlot {
    Object* object = nullptr;
    uint32_t generation = 1;  // bumped when the slot is freed, so stale handles resolve to nothing
};
}  // namespace detail

// Base of everything the engine manages: scene objects, components and assets.
// Main thread only.
class Object {
public:
    Object();
    explicit Object(std::string objectName);
    // A copy is a new object: it gets its own identity and handle, only the name is copied.
    Object(const Object& other);
    Object& operator=(const Object& other);
    virtual ~Object();

    std::string name;

    int GetInstanceID() const { return _instanceId; }
    ObjectHandle GetHandle() const { return _handle; }
    // True once Destroy has been requested (the object still exists until the end of the frame).
    bool IsDestroyRequested() const { return _destroyRequested; }

    // Resolves a handle to a live object, or nullptr. Inline: handles are resolved all over every
    // frame.
    static Object* Resolve(ObjectHandle handle) {
        if (handle.index == 0 || handle.index >= s_slotCount) return nullptr;
        const Slot& slot = s_slots[handle.index];
        return slot.generation == handle.generation ? slot.object : nullptr;
    }
    static int LiveObjectCount();

protected:
    void MarkDestroyRequested() { _destroyRequested = true; }
    friend class World;

private:
    using Slot = detail::ObjectSlot;
    // The object table's slots, kept in step with the table in Object.cpp.
    static inline const Slot* s_slots = nullptr;
    static inline uint32_t s_slotCount = 0;

    void Register();
    int _instanceId = 0;
    ObjectHandle _handle;
    bool _destroyRequested = false;
};

}  // namespace engine
