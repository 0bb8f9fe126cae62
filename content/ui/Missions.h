#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content {

// The mission panel (caption, fill, count left), placed in a view.
engine::GameObject* BuildMissionPanel(engine::Transform* parent);
// The "Ads in 3..." banner, placed on the master canvas above the views.
engine::GameObject* BuildAdsToaster(engine::Transform* canvas);
// The main scene's meta-game services: the authored missions, the ad pacer, the analytics
// collector and the level reporter.
void BuildMetaServices();

}  // namespace content
