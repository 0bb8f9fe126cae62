#pragma once

#include "core/TavikBehavior.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class Collider;
class Text;
}  // namespace engine

namespace game {

class CaptainController;

// A merge-zone cell: an own-team captain standing still in it sends its pack soldiers, nearest
// first, to be merged into it. Belongs to the owner of the island's tower.
class CaptainMergeZone : public TavikBehavior {
public:
    CaptainMergeZone() = default;
    CaptainMergeZone(const CaptainMergeZone& other);
    ~CaptainMergeZone() override;

    int team() const { return _team; }
    bool hidden() const { return _hidden; }

    void OnFirstFrame() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void OnOverlapEnter(engine::Collider* other) override;
    void OnOverlapExit(engine::Collider* other) override;

    // The island's new owner (bound to the zone tile's territory event).
    void SetTeam(int team);
    // The followed player's captain changed its merge level.
    void OnMergeLevelChanged();
    engine::Routine MergeRoutine(engine::Ref<CaptainController> captain);

private:
    void Unfollow();
    void StopMergeRoutine();
    void ScaleCircle(engine::Vector3 scale);
    void FadeText(engine::Color color);
    void KillTextTweens();

    int _team = 0;
    engine::RoutineHandle _mergeRoutine{};
    engine::Ref<engine::GameObject> _circle;
    engine::Vector3 _initialScale = engine::Vector3::one();
    engine::Ref<engine::Text> _text;
    engine::Color _color{1, 1, 1, 1};
    engine::Ref<CaptainController> _captain;
    engine::Event<>::Token _captainToken{};
    bool _hidden = false;
    float _distanceThreshold = 10;
};

}  // namespace game
