#pragma once

#include "core/TavikBehavior.h"

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"

#include <cstdint>

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class ObjectPooler;

// On the root of every pooled template and instance: resets the instance's local scale and stops
// its rigid body when it is enabled, disabled, or never, as authored.
class PooledObject : public TavikBehavior {
public:
    enum class ResetType : int32_t { None = 0, OnEnable = 1, OnDisable = 2 };

    PooledObject() = default;
    PooledObject(const PooledObject& other) = default;

    // The template this instance was made from (set by the pool).
    engine::Ref<engine::GameObject> original;
    ResetType resetType = ResetType::OnDisable;
    bool resetScale = true;
    bool resetVelocity = true;

    void OnCreate() override;
    void OnEnabled() override;
    void OnDisabled() override;
    virtual void ResetObject();

    // Changes each time the instance is handed out or taken back, so a delayed return can tell
    // whether the instance is still in the use it was asked for.
    uint64_t useStamp() const { return _useStamp; }

private:
    friend class ObjectPooler;
    engine::Vector3 _initialScale = engine::Vector3::one();
    engine::Ref<engine::Rigidbody> _rigidbody;
    uint64_t _useStamp = 0;
};

}  // namespace game
