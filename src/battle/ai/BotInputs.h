#pragma once

#include "debug/DebugMembers.h"

#include "battle/ai/AIBehavior.h"

#include "characters/inputs/BaseInputs.h"

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

#include <utility>
#include <vector>

namespace game {

class CaptainController;

// Steers a captain the way a finger would: evaluates its behaviours one per physics step, keeps
// the strictly best, paths to that behaviour's target over the navigation mesh and follows the
// path corners with a stop-and-go rule around the target. Its personality weights scale the
// behaviours' scores.
class BotInputs : public BaseInputs {
public:
    BotInputs() = default;
    BotInputs(const BotInputs& other);
    ~BotInputs() override;

    bool tryCatch = false;
    bool randomizePoints = false;
    float movementSmoothness = 1;
    bool randomizePersonality = true;
    float stuck = 0;
    engine::Vector3 predicatedPosition;
    float interactWithTowers = 1;
    float interactWithCaptain = 1;
    float interactWithStronger = 1;
    float interactWithBots = 1;
    float interactWithPlayers = 1;
    float defendTower = 1;
    float defendCrowd = 1;
    float investCaptain = 1;
    float investTower = 1;
    bool investCaptainSparsely = false;
    bool debugBehaviors = false;
    bool avoidStronger = false;
    engine::Ref<engine::Component> target;
    // The target's position when the path was last computed.
    engine::Vector3 position;

    // The members the debug tools reach.
    static std::vector<DebugMember> DebugFields();

    CaptainController* captainController() const;
    const AIBehavior::AIEvalData& evalData() const { return _evalData; }
    AIBehavior* currentBehavior() const { return _currentBehavior.Get(); }
    bool isComputing() const { return _isComputing; }
    bool isStopped() const { return _isStopped; }
    const std::vector<engine::Vector3>& pathPoints() const { return _pathPoints; }
    // Every behaviour with its last score, in the order found.
    const std::vector<std::pair<engine::Ref<AIBehavior>, float>>& behaviors() const { return _behaviors; }

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnDestroyed() override;

    // A new evaluation unless one is running.
    void Next();
    engine::Routine NextRoutine();
    void SetTarget(engine::Component* newTarget, bool forceUpdate);
    engine::Vector3 GetDirectionTowardTarget();
    void RandomizePathPoints(float scale);
    bool IsPointOnGround(engine::Vector3 point) const;
    void SetPersonality();
    void DebugBehaviors();

private:
    void OnLevelStart();
    void OnWatchedChange();
    engine::Vector3 BotPosition() const;

    std::vector<std::pair<engine::Ref<AIBehavior>, float>> _behaviors;
    engine::Ref<AIBehavior> _currentBehavior;
    AIBehavior::AIEvalData _evalData;
    bool _isComputing = false;
    bool _isStopped = false;
    std::vector<engine::Vector3> _pathPoints;
    bool _isOnboarding = false;
    engine::RoutineHandle _routine{};
    engine::Vector3 _avoidance;
    uint64_t _attackedToken = 0;
    uint64_t _buildingDamagedToken = 0;
};

}  // namespace game
