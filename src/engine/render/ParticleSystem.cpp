/*
 * Simulates particles on the CPU in two phases. Step advances the clock, emits by bursts and by
 * rate, moves particles, bounces them off planes and drops the dead ones, but merely queues
 * collisions and the stop notice. DeliverNotices then runs the callbacks, which keeps them out of
 * the middle of a step. Play, Stop and Pause change the state that Step reads: Playing turns to
 * Stopping when emission ends, and Stopping to Stopped once the particle list is empty. Each
 * system draws from its own generator, so with a fixed seed the order of draws is part of the
 * result.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Messages.h"
#include "engine/render/ParticleCollisionMessages.h"
#include "engine/render/internal/RenderSystem.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kGravity = -9.81f;
// Gives systems without a seed of their own differing sequences. The unsigned counter wraps on
// overflow, which is well defined.
uint32_t NextSeed() {
    static uint32_t counter = 0x9e3779b9u;
    counter = counter * 1664525u + 1013904223u;
    return counter;
}
}  // namespace

// Only the settings are copied: a copy starts stopped, with no particles.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Behaviour(other),
      InstanceList(other),
      main(other.main),
      emission(other.emission),
      shape(other.shape),
      collision(other.collision),
      randomSeed(other.randomSeed) {}

// Collects Refs before calling f, so a system destroyed during the loop is skipped. Without a game
// object there is no tree to search, and f gets this system alone.
template <class F>
void ParticleSystem::ForEach(bool withChildren, F f) {
    if (!withChildren || !gameObject()) {
        f(*this);
        return;
    }
    std::vector<Ref<ParticleSystem>> all;
    for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) all.emplace_back(p);
    for (auto& ref : all)
        if (ParticleSystem* p = ref.Get()) f(*p);
}

// Seeds on the first draw, so randomSeed has to be set before that. A copied system starts
// unseeded and, with a non-zero seed, repeats the sequence from its beginning.
float ParticleSystem::Random01() {
    if (!_seeded) {
        _random.seed(randomSeed != 0 ? randomSeed : NextSeed());
        _seeded = true;
    }
    return std::uniform_real_distribution<float>(0.0f, 1.0f)(_random);
}

// Resumes a paused system in the state it was paused from, which may be Stopping, and leaves a
// playing one alone. Otherwise it restarts the clock but keeps particles that are still alive.
void ParticleSystem::Play(bool withChildren) {
    internal::RenderSystem::Ensure();
    ForEach(withChildren, [](ParticleSystem& p) {
        if (p._state == State::Paused) {
            p._state = p._pausedFrom;
            return;
        }
        if (p._state == State::Playing) return;
        p._state = State::Playing;
        p._emitting = true;
        p._time = 0;
        p._emitCarry = 0;
        p._delayLeft = std::max(0.0f, p.main.startDelay);
        p._stopNoticePending = false;
        // Keeps the first local-space step from shifting living particles by the distance to an
        // outdated position.
        if (p.transform()) p._lastPosition = p.transform()->position();
    });
}

// Goes through Stopping even after a clear, so the stop action still follows from the next Step. A
// paused system also moves to Stopping and so runs on.
void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior stopBehavior) {
    ForEach(withChildren, [stopBehavior](ParticleSystem& p) {
        if (p._state == State::Stopped) return;
        p._emitting = false;
        if (stopBehavior == ParticleSystemStopBehavior::StopEmittingAndClear) p._particles.clear();
        p._state = State::Stopping;  // becomes Stopped at the next step once no particle is left
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) {
        // A second Pause would otherwise store Paused in _pausedFrom, and Play could no longer
        // resume.
        if (p._state == State::Paused || p._state == State::Stopped) return;
        p._pausedFrom = p._state;
        p._state = State::Paused;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) { p._particles.clear(); });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    auto alive = [](const ParticleSystem& p) { return p._state != State::Stopped || !p._particles.empty(); };
    if (!withChildren || !gameObject()) return alive(*this);
    for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>(true))
        if (alive(*p)) return true;
    return false;
}

void ParticleSystem::Emit(int count) {
    internal::RenderSystem::Ensure();
    for (int i = 0; i < count; ++i) EmitOne();
}

// Builds the particle in the object's space and stores it in world space, whichever simulation
// space is set. At the particle limit it returns before drawing any random number.
void ParticleSystem::EmitOne() {
    if (static_cast<int>(_particles.size()) >= std::max(0, main.maxParticles)) return;
    const Transform* t = transform();
    const Vector3 origin = t ? t->position() : Vector3::zero();
    const Quaternion rotation = t ? t->rotation() : Quaternion::identity();
    Vector3 direction = Vector3::forward();
    Vector3 offset = Vector3::zero();
    if (shape.enabled) {
        const float u = Random01(), v = Random01();
        switch (shape.shapeType) {
            case ParticleSystemShapeType::Sphere:
            case ParticleSystemShapeType::Hemisphere: {
                // An even spread over the sphere: z is uniform in -1..1 and r is the circle's
                // radius at that height, so u = 0.5 gives z = 0 and r = 1. The max keeps rounding
                // from putting a negative number under the root.
                const float z = 1.0f - 2.0f * u, r = std::sqrt(std::max(0.0f, 1.0f - z * z));
                const float phi = 2.0f * Mathf::PI * v;
                direction = Vector3(r * std::cos(phi), r * std::sin(phi), z);
                if (shape.shapeType == ParticleSystemShapeType::Hemisphere) direction.z = std::abs(direction.z);
                offset = direction * (shape.radius * Random01());
                break;
            }
            case ParticleSystemShapeType::Cone: {
                // The root spreads directions evenly over the cone's cross-section instead of
                // crowding its axis. At 25 degrees the tangent is about 0.466, so u = 0.25 gives a
                // spread of 0.233. The clamp stays short of 90 degrees, where the tangent grows
                // without bound.
                const float spread = std::tan(Mathf::Clamp(shape.angle, 0.0f, 89.0f) * Mathf::Deg2Rad) * std::sqrt(u);
                const float phi = 2.0f * Mathf::PI * v;
                direction = Vector3(spread * std::cos(phi), spread * std::sin(phi), 1.0f).normalized();
                // Shares phi with the direction, so a particle starts on the side it flies
                // towards.
                offset = Vector3(std::cos(phi), std::sin(phi), 0) * (shape.radius * std::sqrt(Random01()));
                break;
            }
            case ParticleSystemShapeType::Box:
                // A unit cube around the origin; the direction stays forward and radius plays no
                // part.
                offset = Vector3(u - 0.5f, v - 0.5f, Random01() - 0.5f);
                break;
        }
    }
    Particle p;
    p.position = origin + rotation * offset;
    p.velocity = rotation * direction * main.startSpeed.Evaluate(Random01());
    p.startLifetime = std::max(0.0f, main.startLifetime.Evaluate(Random01()));
    p.remainingLifetime = p.startLifetime;
    p.startSize = main.startSize.Evaluate(Random01());
    // The position in the cycle as a fraction: 1 second into a duration of 5 gives 0.2.
    const float cycle = main.duration > 0 ? _time / main.duration : 0.0f;
    p.startColor = main.startColor.Evaluate(cycle, Random01());
    _particles.push_back(p);
}

void ParticleSystem::OnEnabled() {
    internal::RenderSystem::Ensure();
    if (main.playOnAwake) Play(false);
}

void ParticleSystem::OnDisabled() {
    // Deactivation ends the system without its stop action: only a system that ran out acts.
    _state = State::Stopped;
    _emitting = false;
    _particles.clear();
    _stopNoticePending = false;
}

void ParticleSystem::Step(float frameDelta) {
    if (_state == State::Stopped || _state == State::Paused) return;
    const float dt = std::max(0.0f, frameDelta * main.simulationSpeed);

    // Local simulation space: particles follow the object's movement.
    if (const Transform* t = transform()) {
        const Vector3 here = t->position();
        if (main.simulationSpace == ParticleSystemSimulationSpace::Local) {
            const Vector3 moved = here - _lastPosition;
            for (auto& p : _particles) p.position += moved;
        }
        // Updated in World space too, so a later switch to Local does not apply old movement.
        _lastPosition = here;
    }

    if (_state == State::Playing) {
        float run = dt;
        if (_delayLeft > 0) {
            // Time beyond the delay counts in the same step: a delay of 0.1 and a step of 0.25
            // leave 0.15 for emission.
            const float used = std::min(_delayLeft, run);
            _delayLeft -= used;
            run -= used;
        }
        if (run > 0 && _emitting) {
            const float before = _time;
            // The floor keeps fmod below from getting a zero divisor, which would make the time
            // NaN.
            const float duration = std::max(main.duration, 0.0001f);
            float after = before + run;
            if (!main.loop && after >= duration) after = duration;
            if (emission.enabled) {
                for (const Burst& burst : emission.bursts) {
                    // Bursts fire once per cycle when the cycle time passes them.
                    const float b = burst.time;
                    // The range includes its start but not its end, so a burst on the border of
                    // two steps fires in the second one only.
                    bool fire = b >= before && b < after;
                    // Covers the part of the step after the wrap: with duration 5, a step from 4.9
                    // to 5.1 also fires a burst at 0.05, as 0.05 < 0.1.
                    if (main.loop && after > duration) fire = fire || b < after - duration;
                    if (fire)
                        for (int i = 0; i < burst.count; ++i) EmitOne();
                }
                // The fraction is carried between steps: rate 10 at 0.016 s adds 0.16, so the
                // seventh step reaches 1.12, emits one and keeps 0.12.
                _emitCarry += emission.rateOverTime.Evaluate(Random01()) * (after - before);
                while (_emitCarry >= 1.0f) {
                    _emitCarry -= 1.0f;
                    EmitOne();
                }
            }
            _time = after;
            if (_time >= duration) {
                if (main.loop) {
                    _time = std::fmod(_time, duration);
                } else {
                    _emitting = false;
                    _state = State::Stopping;
                }
            }
        }
    }

    // Velocity changes before position, so this step's gravity already affects the move. Particles
    // emitted above are moved by the full step as well.
    const Vector3 gravity(0, kGravity * main.gravityModifier, 0);
    for (auto& p : _particles) {
        const Vector3 previous = p.position;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        p.remainingLifetime -= dt;
        if (!collision.enabled) continue;
        for (auto& planeRef : collision.planes) {
            Transform* plane = planeRef.Get();
            if (!plane) continue;
            const Vector3 n = plane->up(), at = plane->position();
            const float was = Vector3::Dot(previous - at, n), now = Vector3::Dot(p.position - at, n);
            // Planes act from one side: only a move from the front, or from the plane itself, to
            // behind it is a hit.
            if (was >= 0 && now < 0) {
                // Puts the particle back on the surface: now = -0.2 moves it 0.2 along the normal.
                p.position -= n * now;
                p.velocity = Vector3::Reflect(p.velocity, n) * collision.bounce * (1.0f - collision.dampen);
                p.remainingLifetime -= p.startLifetime * collision.lifetimeLoss;
                if (collision.sendCollisionMessages) _collisionsPending.emplace_back(plane->gameObject());
            }
        }
    }
    std::erase_if(_particles, [](const Particle& p) { return p.remainingLifetime <= 0; });

    // Checked after the removal, so a system can run out and stop within one step.
    if (_state == State::Stopping && _particles.empty()) {
        _state = State::Stopped;
        _stopNoticePending = true;
    }
}

void ParticleSystem::DeliverNotices() {
    // Callbacks may destroy this system, so self is tested after them before a member is touched
    // again.
    Ref<ParticleSystem> self(this);
    // Taking the list first leaves collisions queued during a callback for the next delivery.
    auto collisions = std::move(_collisionsPending);
    _collisionsPending.clear();
    for (auto& otherRef : collisions) {
        GameObject* other = otherRef.Get();
        if (!self || !other) continue;
        onParticleCollision.Invoke(other);
        if (!self) return;
        ParticleCollisionMessages::Send(*gameObject(), other);
        if (!self) return;
        // Looked up again because the receivers on this side may have destroyed the other object.
        if (GameObject* again = otherRef.Get()) ParticleCollisionMessages::Send(*again, gameObject());
    }
    if (!self || !_stopNoticePending) return;
    // Cleared before acting, so one stop runs its action once.
    _stopNoticePending = false;
    GameObject* go = gameObject();
    if (!go) return;
    switch (main.stopAction) {
        case ParticleSystemStopAction::None:
            break;
        case ParticleSystemStopAction::Disable:
            go->SetActive(false);
            break;
        case ParticleSystemStopAction::Destroy:
            Destroy(go);
            break;
        case ParticleSystemStopAction::Callback: {
            onStopped.Invoke();
            if (!self) return;
            std::vector<Ref<Component>> receivers;
            for (auto& c : go->components()) receivers.emplace_back(c.get());
            for (auto& r : receivers)
                if (Component* c = r.Get()) Messages::Invoke(*c, "OnParticleSystemStopped");
            break;
        }
    }
}

}  // namespace engine
