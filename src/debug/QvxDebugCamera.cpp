/*
 * Flies the debug camera from keyboard, mouse and wheel input, and draws a navigation agent's path
 * through the toolkit. The camera starts at the main camera's pose, then each frame adjusts its
 * speed, moves, and turns while the left button is held. Turning works from stored yaw and pitch,
 * so these have to match the transform before a drag begins. The path drawing takes its radius and
 * colours from the toolkit's settings once, but checks the on/off setting every frame.
 */
#include "debug/QvxDebugCamera.h"

#include "debug/Varrow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace game {

namespace {

// Opposite keys cancel to 0, and holding both keys of one direction still counts once, so the
// result is -1, 0 or 1.
float KeyAxis(engine::KeyCode positive, engine::KeyCode positiveAlt, engine::KeyCode negative,
              engine::KeyCode negativeAlt) {
    using engine::Input;
    float value = 0;
    if (Input::GetKey(positive) || Input::GetKey(positiveAlt)) value += 1;
    if (Input::GetKey(negative) || Input::GetKey(negativeAlt)) value -= 1;
    return value;
}

// Mouse travel in pixels, scaled to the size of an axis step.
constexpr float kMouseAxisPerPixel = 0.1f;

}  // namespace

void QvxCamera::OnCreate() { m_Camera = GetComponent<engine::Camera>(); }

engine::Camera* QvxCamera::camera() const { return m_Camera.Get(); }

void QvxCamera::OnFirstFrame() {
    if (const engine::Camera* main = engine::Camera::main())
        transform()->SetPositionAndRotation(main->transform()->position(), main->transform()->rotation());
}

// Drags write the stored angles over the transform's, so call this after something else turns the
// camera; otherwise the next drag snaps back to the old angles.
void QvxCamera::InitializeCamRotation() {
    const engine::Vector3 euler = transform()->eulerAngles();
    m_DebugCameraYaw = euler.y;
    m_DebugCameraPitch = euler.x;
}

void QvxCamera::OnFrame() {
    using engine::Input;
    using engine::KeyCode;
    const float dt = engine::Time::unscaledDeltaTime();

    float m = m_DebugCameraMovSpeedMultiplier;
    m += dt * Input::mouseScrollDelta().y * (m < 1 ? 2.0f : 10.0f);
    m_DebugCameraMovSpeedMultiplier =
        std::clamp(m, m_DebugCameraMovSpeedMultiplierRange.x, m_DebugCameraMovSpeedMultiplierRange.y);

    // A multiplier of 0.1 gives 5 units per second along the view and 4 straight up or down.
    const float v = 50 * m_DebugCameraMovSpeedMultiplier;
    float u = 0;
    if (Input::GetKey(KeyCode::E)) u = 0.8f * v * dt;
    // Q wins when both keys are held.
    if (Input::GetKey(KeyCode::Q)) u = -0.8f * v * dt;
    const float horizontal = KeyAxis(KeyCode::D, KeyCode::RightArrow, KeyCode::A, KeyCode::LeftArrow);
    const float vertical = KeyAxis(KeyCode::W, KeyCode::UpArrow, KeyCode::S, KeyCode::DownArrow);
    engine::Transform* t = transform();
    t->set_position(t->position() + t->right() * (v * horizontal * dt) + t->forward() * (v * vertical * dt) +
                    engine::Vector3::up() * u);

    // Tracked even with the button up, so a drag starts from this frame's travel and not from the
    // last drag's end.
    const engine::Vector3 mouse = Input::mousePosition();
    const engine::Vector3 travel = m_HasMousePosition ? mouse - m_LastMousePosition : engine::Vector3::zero();
    m_LastMousePosition = mouse;
    m_HasMousePosition = true;
    if (Input::GetMouseButton(0)) {
        // Ten degrees per pixel and second: 20 pixels in a 0.02 s frame turn 4 degrees.
        m_DebugCameraYaw += travel.x * kMouseAxisPerPixel * 100 * dt;
        m_DebugCameraPitch += travel.y * kMouseAxisPerPixel * -100 * dt;
        t->set_eulerAngles(engine::Vector3(m_DebugCameraPitch, m_DebugCameraYaw, 0));
    }
}

void AgentPathVisualizerComp::OnFirstFrame() {
    m_NavMeshAgent = GetComponent<engine::NavMeshAgent>();
    if (Varrow* toolkit = Varrow::Instance()) {
        const QvxSettings& settings = toolkit->settings();
        m_SphereRadius = settings.m_SphereRadius;
        m_PathLineColor = settings.m_PathLineColor;
        m_PathPointColor = settings.m_PathPointColor;
    }
}

void AgentPathVisualizerComp::OnFrame() {
    Varrow* toolkit = Varrow::Instance();
    if (!toolkit || !toolkit->settings().m_EnableAgentPathVisualization) return;
    const engine::NavMeshAgent* agent = m_NavMeshAgent.Get();
    if (!agent || !agent->hasPath()) return;
    const std::vector<engine::Vector3>& corners = agent->path().corners;
    if (corners.empty()) return;
    const engine::Vector3 lift(0, 0.2f, 0);
    for (size_t i = 0; i < corners.size(); ++i) {
        Varrow::DrawSphere(corners[i] + lift, m_SphereRadius, 4, m_PathPointColor);
        if (i + 1 < corners.size()) Varrow::DrawLine(corners[i] + lift, corners[i + 1] + lift, m_PathLineColor);
    }
    // Without a finite distance the path stays drawn but gets no label.
    const float remaining = agent->remainingDistance();
    if (std::isinf(remaining)) return;
    char text[48];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(remaining));
    Varrow::DrawString3D(corners.back() + engine::Vector3(0, 1, 0), text, engine::TextAnchor::LowerLeft,
                         engine::Color(1, 1, 1, 1), 1);
}

}  // namespace game
