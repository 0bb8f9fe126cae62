#pragma once

#include "util/PooledObject.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

// The scene's object pool: one pool per template. Instantiate hands out the first idle instance
// (growing the pool by exactly one when none is idle); Destroy parks a registered instance,
// lets the engine destroy any other scene object and ignores the rest. When a level starts
// loading every instance in use comes back. Tables are keyed by engine handles, which are
// never reused for another object.
class ObjectPooler : public engine::Behaviour {
public:
    class ObjectPool {
    public:
        ObjectPool() = default;
        ObjectPool(engine::GameObject* template_, engine::Transform* parent);

        engine::Ref<engine::GameObject> original;
        int initialAmount = 1;  // for the authoring tools; not read at run time
        std::vector<engine::Ref<PooledObject>> pool;
        std::vector<engine::Ref<PooledObject>> used;
        engine::Ref<engine::Transform> poolParent;
        engine::Ref<engine::Transform> usedParent;

        std::string foldoutName() const;
    };

    struct HandleHash {
        size_t operator()(engine::ObjectHandle handle) const noexcept {
            return std::hash<uint64_t>()((static_cast<uint64_t>(handle.index) << 32) | handle.generation);
        }
    };
    using PooledObjectsMap = std::unordered_map<engine::ObjectHandle, engine::Ref<PooledObject>, HandleHash>;
    using ObjectPoolMap = std::unordered_map<engine::ObjectHandle, std::shared_ptr<ObjectPool>, HandleHash>;

    ObjectPooler() = default;
    // Records are copied, not shared, so a copied pooler never edits the original's pools.
    ObjectPooler(const ObjectPooler& other);

    int ExecutionOrder() const override { return -40; }

    // Authored switch beside the component's own enabled state: off bypasses the pool.
    bool poolEnabled = true;
    std::vector<std::shared_ptr<ObjectPool>> objectPools;
    engine::Ref<engine::Transform> poolsParent;  // inactive child "Pools"
    engine::Ref<engine::Transform> usedParent;   // active child "Used"

    static ObjectPooler* Instance();
    // Playing, a pooler known and switched on, and a registered template's scene object.
    static bool IsPooledOriginal(const engine::Object* object);
    // Not quitting, a pooler known and switched on, and a registered instance's scene object.
    static bool IsPooledInstance(const engine::Object* object);

    // A missing template logs an error and gives none; a component template is copied by the
    // engine; a template without a pool is copied by the engine too.
    static engine::GameObject* Instantiate(engine::GameObject* original, engine::Vector3 position,
                                           engine::Quaternion rotation, engine::Transform* parent = nullptr);
    template <class T>
    static T* Instantiate(T* original, engine::Vector3 position, engine::Quaternion rotation,
                          engine::Transform* parent = nullptr);

    static void Destroy(engine::Object* object);

    // The current use of a pooled instance (0 for anything else). Compare before a delayed return.
    static uint64_t GetUseStamp(const engine::Object* object);

    static PooledObject* GetPooledObject(engine::GameObject* template_, engine::Transform* parent);
    static void PopulatePool(engine::GameObject* template_, engine::Transform* parent);
    static void SetPooledObjectState(PooledObject* pooledObject, bool enable, engine::Vector3 position,
                                     engine::Quaternion rotation, engine::Transform* parent);
    void CreateParents();

    // The start-up hook: clears the quitting flag and watches the application's quit.
    static void RuntimeInit();

    void OnLevelLoading();

    void OnCreate() override;

    static PooledObjectsMap& PooledObjectsTable();
    static ObjectPoolMap& ObjectPoolTable();

    // Forgets the pooler, the flags and both tables (tests).
    static void ResetForTests();

private:
    static ObjectPool* FindPool(const engine::GameObject* template_);

    static inline engine::Ref<ObjectPooler> _instance;
    static inline bool _hasInstance = false;
    static inline bool _isQuitting = false;
};

template <class T>
T* ObjectPooler::Instantiate(T* original, engine::Vector3 position, engine::Quaternion rotation,
                             engine::Transform* parent) {
    if constexpr (std::is_base_of_v<engine::GameObject, T>) {
        return dynamic_cast<T*>(Instantiate(static_cast<engine::GameObject*>(original), position, rotation, parent));
    } else if constexpr (std::is_base_of_v<engine::Component, T>) {
        if (!original) {
            Instantiate(static_cast<engine::GameObject*>(nullptr), position, rotation, parent);
            return nullptr;
        }
        return engine::Instantiate(static_cast<const T*>(original), position, rotation, parent);
    } else {
        return nullptr;
    }
}

}  // namespace game
