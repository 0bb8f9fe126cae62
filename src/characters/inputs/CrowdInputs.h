#pragma once

#include "characters/inputs/BaseInputs.h"

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace engine {
class Collider;
}

namespace game {

class BaseCharacterController;
class CrowdInputs;
class TavikSceneObject;

// The shared follower list of one leader.
using CrowdList = std::vector<engine::Ref<CrowdInputs>>;

// Makes a character follow a leader as one of a crowd packed in a circle behind it. Followers do
// no work of their own: the leader's CrowdLeader runs the computation on the first follower of
// the shared list, for the whole crowd.
class CrowdInputs : public BaseInputs {
public:
    enum class TargetType : int { Player = 0, Custom = 1, TavikVar = 2 };

    // One leader's entry in the registry of crowds.
    struct CrowdEntry {
        engine::Ref<BaseCharacterController> leader;
        std::shared_ptr<CrowdList> crowd;
    };
    using CrowdRegistry = std::map<std::pair<uint32_t, uint32_t>, CrowdEntry>;

    CrowdInputs() = default;
    CrowdInputs(const CrowdInputs& other) = default;
    ~CrowdInputs() override = default;

    // Every leader's shared list, keyed by the leader's handle. Entries of destroyed leaders are
    // dropped when a follower next chooses a leader and when a leader's CrowdLeader is destroyed.
    static CrowdRegistry& AllCrowd();
    // The list of that leader, none when it has no crowd.
    static std::shared_ptr<CrowdList> CrowdOf(const BaseCharacterController* leader);
    static void RemoveCrowd(const BaseCharacterController* leader);
    static void ResetForTests();

    TargetType targetType = TargetType::Player;
    engine::Ref<BaseCharacterController> customTarget;
    engine::Ref<TavikSceneObject> tavikVarTarget;
    // Offset of the pack centre, in the leader's local axes.
    engine::Vector3 targetLocalOffset{0, 0, 0.5f};
    bool overrideCollider = false;
    engine::Ref<engine::Collider> collider;
    float rotationSpeed = 6;
    float speedFarFactor = 1.25f;
    float speedFrontFactor = 0.1f;
    float circleRadiusFactor = 1;
    bool isInPack = false;
    engine::Vector3 circleCenter;
    float circleRadius = 0;
    std::shared_ptr<CrowdList> Crowd;

    void OnFirstFrame() override;
    virtual void OnTavikVarTargetChanged();
    void OnDestroyed() override;
    void OnDisabled() override;
    virtual void Add();
    virtual void Remove();
    virtual void Compute();
    virtual void SetDirection();
    virtual void SetRotation();
    virtual void SetInPack();
    virtual void SetTarget(engine::GameObject* target);
    virtual void SetTarget(BaseCharacterController* leader);
    virtual engine::GameObject* GetTarget();
    virtual BaseCharacterController* GetControllerTarget();
    virtual float GetDistanceFromCircle();
    virtual float GetDistanceFromTarget();
    // Leave the crowd and forget the leader.
    virtual void Stop();
    virtual engine::Vector3 GetTargetPosition() { return circleCenter; }

    // sqrt(r² × 1.9 + r² × count) / 0.83 × circleRadiusFactor.
    float GetCircleRadius(float radius, int count) const;
    engine::Collider* GetCollider() const;
    float GetColliderRadius() const;
    bool _tavikVarTargetIsCharacterController() const;

protected:
    engine::Ref<engine::GameObject> _target;
    engine::Ref<BaseCharacterController> _targetCharacter;
};

}  // namespace game
