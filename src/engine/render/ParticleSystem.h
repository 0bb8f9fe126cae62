#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/InstanceList.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/MinMaxCurve.h"
#include "engine/render/MinMaxGradient.h"

#include <cstdint>
#include <random>
#include <vector>

namespace engine {

class GameObject;

enum class ParticleSystemStopAction { None, Disable, Destroy, Callback };
enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };
enum class ParticleSystemSimulationSpace { Local, World };
enum class ParticleSystemShapeType { Sphere, Hemisphere, Cone, Box };
enum class ParticleSystemCollisionType { Planes, World };

struct Particle {
    Vector3 position;
    Vector3 velocity;
    float startLifetime = 0;
    float remainingLifetime = 0;
    float startSize = 1;
    Color startColor = Color::white();
};

// A CPU particle simulation stepped once per frame after the late updates. A system stops when
// it no longer emits and its last particle died; its stop action then runs (Callback raises
// `onStopped` and sends "OnParticleSystemStopped" to the object's components). Collisions with
// planes send "OnParticleCollision" (see ParticleCollisionMessages) to both sides.
class ParticleSystem : public Behaviour, public InstanceList<ParticleSystem> {
public:
    struct MainModule {
        float duration = 5.0f;
        bool loop = true;
        float startDelay = 0.0f;
        MinMaxCurve startLifetime = 5.0f;
        MinMaxCurve startSpeed = 5.0f;
        MinMaxCurve startSize = 1.0f;
        MinMaxGradient startColor;
        float gravityModifier = 0.0f;
        ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
        float simulationSpeed = 1.0f;
        bool useUnscaledTime = false;
        bool playOnAwake = true;
        int maxParticles = 1000;
        ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;
    };
    struct Burst {
        float time = 0;
        int count = 30;
    };
    struct EmissionModule {
        bool enabled = true;
        MinMaxCurve rateOverTime = 10.0f;
        std::vector<Burst> bursts;
    };
    struct ShapeModule {
        bool enabled = true;
        ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
        float angle = 25.0f;
        float radius = 1.0f;
    };
    struct CollisionModule {
        bool enabled = false;
        ParticleSystemCollisionType type = ParticleSystemCollisionType::Planes;
        // Each plane passes through the transform's position, facing its up axis.
        std::vector<Ref<Transform>> planes;
        float bounce = 1.0f;
        float dampen = 0.0f;
        float lifetimeLoss = 0.0f;
        bool sendCollisionMessages = false;
    };

    ParticleSystem() = default;
    ParticleSystem(const ParticleSystem& other);

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;
    CollisionModule collision;
    uint32_t randomSeed = 0;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior stopBehavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    void Emit(int count);

    bool isPlaying() const { return _state == State::Playing; }
    bool isEmitting() const { return _state == State::Playing && _emitting; }
    bool isPaused() const { return _state == State::Paused; }
    // Not playing and no particle left.
    bool isStopped() const { return _state == State::Stopped; }
    bool IsAlive(bool withChildren = true) const;
    int particleCount() const { return static_cast<int>(_particles.size()); }
    const std::vector<Particle>& GetParticles() const { return _particles; }
    // Seconds into the current cycle.
    float time() const { return _time; }

    // Raised when the stop action is Callback, when the system stops.
    Event<> onStopped;
    // Raised for each particle collision with the other object.
    Event<GameObject*> onParticleCollision;

    void OnEnabled() override;
    void OnDisabled() override;

    // One simulation step (called by the render system); notices are gathered, not delivered.
    void Step(float deltaTime);
    // Delivers the notices gathered by Step (called after every system stepped).
    void DeliverNotices();

private:
    enum class State { Stopped, Playing, Stopping, Paused };
    template <class F>
    void ForEach(bool withChildren, F f);
    void EmitOne();
    float Random01();
    State _state = State::Stopped;
    State _pausedFrom = State::Stopped;
    bool _emitting = false;
    float _time = 0;
    float _delayLeft = 0;
    float _emitCarry = 0;
    bool _stopNoticePending = false;
    Vector3 _lastPosition;
    std::vector<Particle> _particles;
    std::vector<Ref<GameObject>> _collisionsPending;
    std::mt19937 _random;
    bool _seeded = false;
};

}  // namespace engine
