#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
class NavMeshAgent;
}  // namespace engine

namespace game {

// The debug-drawing toolkit's settings.
struct QvxSettings {
    bool m_IsDebugCamFreezeTime = true;
    engine::Color m_MainCamShapeColor{1, 0, 0, 1};
    float m_TimeControlStep = 0.1f;
    engine::Color m_DebugNormalVectColor{1, 0, 0, 1};
    bool m_EnableAgentPathVisualization = true;
    float m_SphereRadius = 0.1f;
    engine::Color m_PathLineColor{0, 1, 0, 1};
    engine::Color m_PathPointColor{0, 1, 1, 1};
};

// The free-flying debug camera: keyboard moves, left mouse drag turns, the wheel sets the speed.
// Runs on unscaled time so it keeps flying while the game's time is frozen.
class QvxCamera : public engine::Behaviour {
public:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void InitializeCamRotation();
    float GetDebugCameraMovSpeedMultiplier() const { return m_DebugCameraMovSpeedMultiplier; }
    engine::Camera* camera() const;

    float m_DebugCameraMovSpeedMultiplier = 0.1f;
    engine::Vector2 m_DebugCameraMovSpeedMultiplierRange{0.01f, 10};
    float m_DebugCameraPitch = 0;
    float m_DebugCameraYaw = 0;

private:
    engine::Ref<engine::Camera> m_Camera;
    engine::Vector3 m_LastMousePosition;
    bool m_HasMousePosition = false;
};

// Draws a navigation agent's current path with the toolkit, in any build where it is placed.
class AgentPathVisualizerComp : public engine::Behaviour {
public:
    void OnFirstFrame() override;
    void OnFrame() override;

    float m_SphereRadius = 0.1f;
    engine::Color m_PathLineColor{0, 1, 0, 1};
    engine::Color m_PathPointColor{0, 1, 1, 1};

private:
    engine::Ref<engine::NavMeshAgent> m_NavMeshAgent;
};

}  // namespace game
