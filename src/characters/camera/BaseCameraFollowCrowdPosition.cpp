/*
 * Reduces a crowd of targets to one position for the camera to follow. Depending on followType
 * this is the average of all members, the centre of the largest cluster, or that centre with its z
 * taken from the foremost or rearmost member. Clusters are rebuilt from current positions on each
 * request, using _clusters and _unsortedTargets as working lists.
 */
#include "characters/camera/BaseCameraFollowCrowdPosition.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace game {

namespace {

bool Contains(const BaseCameraFollowCrowdPosition::Targets& list, const engine::GameObject* object) {
    return std::any_of(list.begin(), list.end(), [object](const auto& r) { return r.Get() == object; });
}

}  // namespace

bool BaseCameraFollowCrowdPosition::CanExecute() {
    return !targets.empty() && BaseCameraFollowPosition::CanExecute();
}

engine::Quaternion BaseCameraFollowCrowdPosition::GetTargetRotation() {
    // Only the first entry counts: if it is gone the result is identity, even when later members
    // are alive.
    if (targets.empty() || !targets.front()) return engine::Quaternion::identity();
    return targets.front()->transform()->rotation();
}

engine::Vector3 BaseCameraFollowCrowdPosition::GetTargetPosition() {
    switch (followType) {
        case FollowType::Center: return GetCenter(targets);
        case FollowType::Cluster: return GetClusterCenter();
        case FollowType::First: {
            const engine::Vector3 c = GetClusterCenter();
            // The z comes from the whole crowd, so it may belong to a member outside the largest
            // cluster.
            return engine::Vector3(c.x, c.y, GetFirst().z);
        }
        case FollowType::Last: {
            const engine::Vector3 c = GetClusterCenter();
            return engine::Vector3(c.x, c.y, GetLast().z);
        }
    }
    return engine::Vector3::zero();
}

engine::Vector3 BaseCameraFollowCrowdPosition::GetCenter(const Targets& list) {
    engine::Vector3 sum = engine::Vector3::zero();
    int count = 0;
    for (const auto& member : list) {
        if (!member) continue;
        sum += member->transform()->position();
        ++count;
    }
    // Destroyed members are left out of both sum and count; with none left the result is the world
    // origin.
    return count ? sum / static_cast<float>(count) : engine::Vector3::zero();
}

engine::Vector3 BaseCameraFollowCrowdPosition::GetClusterCenter() {
    if (targets.empty()) return engine::Vector3::zero();
    SortClusters();
    return _clusters.empty() ? engine::Vector3::zero() : GetCenter(_clusters.front());
}

engine::Vector3 BaseCameraFollowCrowdPosition::GetFirst() { return GetExtreme(true); }

engine::Vector3 BaseCameraFollowCrowdPosition::GetLast() { return GetExtreme(false); }

engine::Vector3 BaseCameraFollowCrowdPosition::GetExtreme(bool front) {
    engine::GameObject* pick = nullptr;
    float pickDepth = 0;
    for (const auto& member : targets) {
        if (!member) continue;
        engine::Transform* t = member->transform();
        // Depth is measured along the member's own forward axis. One at z -4 turned 180 degrees
        // about up has depth 4 and beats an unturned one at z 3, yet its world position is what
        // gets returned.
        const float depth = (engine::Quaternion::Inverse(t->rotation()) * t->position()).z;
        if (!pick || (front ? depth > pickDepth : depth < pickDepth)) {
            pick = member.Get();
            pickDepth = depth;
        }
    }
    return pick ? pick->transform()->position() : engine::Vector3::zero();
}

void BaseCameraFollowCrowdPosition::SortClusters() {
    if (targets.empty()) return;
    _clusters.clear();
    _unsortedTargets = targets;
    for (const auto& target : targets) {
        if (_unsortedTargets.empty()) break;
        // Skips members that an earlier cluster has already absorbed, so each lands in one cluster
        // only.
        if (!target || !Contains(_unsortedTargets, target.Get())) continue;
        Targets cluster{target};
        // Must leave the list before the search below; erasing by object also drops duplicate
        // entries.
        std::erase_if(_unsortedTargets, [&](const auto& r) { return r.Get() == target.Get(); });
        AddCloseTargets(target.Get(), cluster);
        _clusters.push_back(std::move(cluster));
    }
    // The largest cluster comes first, where GetClusterCenter reads it. The stable sort keeps
    // equal sizes in target order, so a tie goes to the cluster whose first member is listed
    // earlier.
    std::stable_sort(_clusters.begin(), _clusters.end(),
                     [](const Targets& a, const Targets& b) { return a.size() > b.size(); });
}

void BaseCameraFollowCrowdPosition::AddCloseTargets(engine::GameObject* target, Targets& cluster) {
    if (_unsortedTargets.empty() || !target) return;
    // Iterates over a copy because the loop and its recursive calls erase from _unsortedTargets.
    const Targets candidates = _unsortedTargets;
    for (const auto& other : candidates) {
        // The copy may still hold members that a deeper call has added meanwhile.
        if (!other || Contains(cluster, other.Get())) continue;
        if (engine::Vector3::Distance(other->transform()->position(), target->transform()->position()) >=
            clusterDistance)
            continue;
        cluster.push_back(other);
        std::erase_if(_unsortedTargets, [&](const auto& r) { return r.Get() == other.Get(); });
        // Closeness chains: with clusterDistance 2, members at x 0, 1.5 and 3 form one cluster,
        // though the outer two are 3 apart.
        AddCloseTargets(other.Get(), cluster);
    }
}

}  // namespace game
