#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {
class UIMission;
}  // namespace game

namespace content {

// The mission panel's body (caption and fill) shows while the panel is open; closed, the body
// lies off the screen's edge and only the tab beside it reads.
class MissionBody : public engine::Behaviour {
public:
    MissionBody() = default;
    MissionBody(const MissionBody&) = default;

    engine::Ref<game::UIMission> mission;

    void OnLateFrame() override;
};

// The mission panel (caption, fill, count left), placed in a view.
engine::GameObject* BuildMissionPanel(engine::Transform* parent);
// The "Ads in 3..." banner, placed on the master canvas above the views.
engine::GameObject* BuildAdsToaster(engine::Transform* canvas);
// The main scene's meta-game services: the authored missions, the ad pacer, the analytics
// collector and the level reporter.
void BuildMetaServices();

}  // namespace content
