#pragma once

#include "characters/camera/BaseCameraFollowPosition.h"

#include <vector>

namespace game {

// Follows a group of targets: their centre, the centre of the largest cluster, or its front or
// back along the targets' own forward axis. Clusters are rebuilt at every target query.
class BaseCameraFollowCrowdPosition : public BaseCameraFollowPosition {
public:
    enum class FollowType : int { Center = 0, Cluster = 1, First = 2, Last = 3 };
    using Targets = std::vector<engine::Ref<engine::GameObject>>;

    BaseCameraFollowCrowdPosition() = default;
    BaseCameraFollowCrowdPosition(const BaseCameraFollowCrowdPosition& other) = default;

    FollowType followType = FollowType::Center;
    float clusterDistance = 3;
    Targets targets;

    bool CanExecute() override;
    engine::Quaternion GetTargetRotation() override;
    engine::Vector3 GetTargetPosition() override;
    virtual engine::Vector3 GetCenter(const Targets& list);
    virtual engine::Vector3 GetClusterCenter();
    virtual engine::Vector3 GetFirst();
    virtual engine::Vector3 GetLast();
    virtual void SortClusters();
    virtual void AddCloseTargets(engine::GameObject* target, Targets& cluster);

    const std::vector<Targets>& clusters() const { return _clusters; }

protected:
    engine::Vector3 GetExtreme(bool front);

    std::vector<Targets> _clusters;
    Targets _unsortedTargets;
};

}  // namespace game
