// The physics layer against raw Bullet on a real match's own bodies. The game's five-captain
// match is played headless until its crowds reach their peak; from then on every Bullet object of
// the game's world is copied into a raw Bullet world (same shapes, flags, masses and materials;
// the layer matrix as broadphase groups and masks; static and idle kinematic objects left asleep,
// as a careful raw program would), and before each raw step every object is placed where the
// game's Bullet had it before its own step, velocities included. The game and the raw world are
// stepped alternately in one process: a game frame, then the raw steps of that frame's physics
// steps. The argument is the seed, which also draws the map; the raw world never feeds back into
// the match, so a seed plays the same match as everywhere else.
//
// Printed per 0.02 s of game time (one physics step), beside raw Bullet's whole stepSimulation
// for the same bodies: the game's whole frame, the engine's physics step (sync, Bullet, contact
// gathering and notices) and Bullet's own step inside the engine (from its first internal tick
// to its last: what comes before and after a tick is a few loops over the bodies).
//
// MATCHRATIO_SOLDIERS (default 450): the soldier count taken as the peak; the match plays until
// it or MATCHRATIO_WARMUP_SECONDS (default 200) of game time. MATCHRATIO_FRAMES (default 600):
// the frames measured after 60 more that let the raw world's broadphase settle. For a profile of
// the peak alone, MATCHRATIO_PERF_CONTROL names the control pipe of `perf record --control
// fifo:PIPE -D -1`: the benchmark enables recording when it starts measuring.
#include "MapMatch.h"

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/physics/internal/PhysicsWorld.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <unordered_map>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr float kStep = 0.02f;
constexpr int kSettleFrames = 60;

using bench::Milliseconds;

double EnvNumber(const char* name, double fallback) {
    const char* text = std::getenv(name);
    const double value = text ? std::strtod(text, nullptr) : 0;
    return value > 0 ? value : fallback;
}

// A raw world programmer's pair rule beside the groups and masks: contacts need a dynamic body,
// a trigger needs something that moves, and the parts of one body never meet.
struct RawFilter final : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) || !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
            return false;
        const auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
        const auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
        if (o0->getUserIndex() != 0 && o0->getUserIndex() == o1->getUserIndex()) return false;
        if (!o0->isStaticOrKinematicObject() || !o1->isStaticOrKinematicObject()) return true;
        const bool trigger = !o0->hasContactResponse() || !o1->hasContactResponse();
        return trigger && (o0->isKinematicObject() || o1->isKinematicObject());
    }
};

// The game's shapes copied, so the raw world shares nothing with the game's (a shape Bullet does
// not need to copy, such as a triangle mesh, is shared).
struct ShapeCopy {
    std::vector<std::unique_ptr<btCollisionShape>> owned;
    btCollisionShape* root = nullptr;

    btCollisionShape* Copy(btCollisionShape* shape) {
        std::unique_ptr<btCollisionShape> copy;
        switch (shape->getShapeType()) {
            case SPHERE_SHAPE_PROXYTYPE:
                copy = std::make_unique<btSphereShape>(static_cast<btSphereShape*>(shape)->getRadius());
                break;
            case BOX_SHAPE_PROXYTYPE:
                copy = std::make_unique<btBoxShape>(static_cast<btBoxShape*>(shape)->getHalfExtentsWithMargin());
                break;
            case CAPSULE_SHAPE_PROXYTYPE: {
                auto* capsule = static_cast<btCapsuleShape*>(shape);
                const btScalar r = capsule->getRadius(), h = 2 * capsule->getHalfHeight();
                if (capsule->getUpAxis() == 0) copy = std::make_unique<btCapsuleShapeX>(r, h);
                else if (capsule->getUpAxis() == 2) copy = std::make_unique<btCapsuleShapeZ>(r, h);
                else copy = std::make_unique<btCapsuleShape>(r, h);
                break;
            }
            case EMPTY_SHAPE_PROXYTYPE:
                copy = std::make_unique<btEmptyShape>();
                break;
            case COMPOUND_SHAPE_PROXYTYPE: {
                auto* compound = static_cast<btCompoundShape*>(shape);
                auto out = std::make_unique<btCompoundShape>(true, compound->getNumChildShapes());
                for (int i = 0; i < compound->getNumChildShapes(); ++i)
                    out->addChildShape(compound->getChildTransform(i), Copy(compound->getChildShape(i)));
                copy = std::move(out);
                break;
            }
            default:
                return shape;
        }
        owned.push_back(std::move(copy));
        return owned.back().get();
    }
};

// The layers each layer meets, from the game's own matrix as it is now.
struct LayerMatrix {
    uint32_t meets[32] = {};

    LayerMatrix() {
        for (int layer = 0; layer < 32; ++layer)
            for (int other = 0; other < 32; ++other)
                if (!engine::Physics::GetIgnoreLayerCollision(layer, other)) meets[layer] |= 1u << other;
    }

    // A game object's layer bits as its broadphase group, and the layers they meet as its mask.
    void GroupAndMask(const btCollisionObject& object, int& group, int& mask) const {
        const auto* tag = static_cast<const engine::ObjectTag*>(object.getUserPointer());
        const uint32_t bits = tag ? tag->layerBits : ~0u;
        uint32_t met = 0;
        for (uint32_t rest = bits; rest; rest &= rest - 1) met |= meets[__builtin_ctz(rest)];
        group = static_cast<int>(bits);
        mask = static_cast<int>(met);
    }
};

class RawWorld {
public:
    RawWorld(const btDiscreteDynamicsWorld& game)
        : _dispatcher(&_config), _world(&_dispatcher, &_broadphase, &_solver, &_config) {
        _broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&_filter);
        _world.setGravity(game.getGravity());
        _world.getSolverInfo() = game.getSolverInfo();
        _world.setForceUpdateAllAabbs(false);
    }
    ~RawWorld() {
        for (auto& [source, raw] : _objects) _world.removeCollisionObject(raw.object.get());
    }
    RawWorld(const RawWorld&) = delete;
    RawWorld& operator=(const RawWorld&) = delete;

    // Inside the game's step, before its first tick: the raw world takes the game's objects as
    // they are now, and keeps their poses for its own step.
    void Snapshot(btDiscreteDynamicsWorld& game) {
        ++_generation;
        const LayerMatrix matrix;
        Poses& poses = _pending.emplace_back();
        const btCollisionObjectArray& objects = game.getCollisionObjectArray();
        poses.reserve(static_cast<size_t>(objects.size()));
        for (int i = 0; i < objects.size(); ++i) {
            btCollisionObject* source = objects[i];
            Raw& raw = Take(*source, matrix);
            raw.generation = _generation;
            Pose pose{raw.object.get(), source->getWorldTransform(), btVector3(0, 0, 0), btVector3(0, 0, 0)};
            if (const btRigidBody* body = btRigidBody::upcast(source)) {
                pose.linear = body->getLinearVelocity();
                pose.angular = body->getAngularVelocity();
            }
            poses.push_back(pose);
        }
        for (auto it = _objects.begin(); it != _objects.end();) {
            if (it->second.generation == _generation) {
                ++it;
                continue;
            }
            _world.removeCollisionObject(it->second.object.get());
            it = _objects.erase(it);
        }
    }

    // Places every object as the oldest snapshot has it and steps; returns the step's time.
    double StepPending() {
        double ms = 0;
        for (const Poses& poses : _pending) {
            for (const Pose& pose : poses) {
                btCollisionObject* object = pose.object;
                const bool moved = !(object->getWorldTransform() == pose.transform);
                object->setWorldTransform(pose.transform);
                object->setInterpolationWorldTransform(pose.transform);
                if (btRigidBody* body = btRigidBody::upcast(object); body && !body->isStaticOrKinematicObject()) {
                    body->setLinearVelocity(pose.linear);
                    body->setAngularVelocity(pose.angular);
                } else if (moved) {
                    _world.updateSingleAabb(object);  // asleep: the step would not refresh it
                }
            }
            // The game's per-contact and per-child callbacks are Bullet globals: raw Bullet runs without.
            const ContactAddedCallback added = gContactAddedCallback;
            const btShapePairCallback child = gCompoundChildShapePairCallback;
            const btShapePairCallback childChild = gCompoundCompoundChildShapePairCallback;
            gContactAddedCallback = nullptr;
            gCompoundChildShapePairCallback = nullptr;
            gCompoundCompoundChildShapePairCallback = nullptr;
            const Clock::time_point start = Clock::now();
            _world.stepSimulation(kStep, 0, kStep);
            ms += Milliseconds(Clock::now() - start);
            gContactAddedCallback = added;
            gCompoundChildShapePairCallback = child;
            gCompoundCompoundChildShapePairCallback = childChild;
            ++steps;
        }
        _pending.clear();
        return ms;
    }

    int objectCount() const { return static_cast<int>(_objects.size()); }
    int pairCount() { return _broadphase.getOverlappingPairCache()->getNumOverlappingPairs(); }
    int manifoldCount() const { return _dispatcher.getNumManifolds(); }

    int steps = 0;

private:
    struct Raw {
        const btCollisionShape* sourceShape = nullptr;
        int sourceFlags = 0;
        int group = 0;
        int mask = 0;
        ShapeCopy shape;
        std::unique_ptr<btCollisionObject> object;
        uint64_t generation = 0;
    };
    struct Pose {
        btCollisionObject* object;
        btTransform transform;
        btVector3 linear;
        btVector3 angular;
    };
    using Poses = std::vector<Pose>;

    static int FlagsOf(const btCollisionObject& object) {
        return object.getCollisionFlags() & ~btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    }

    // The raw copy of a game object, made again when the game changed its shape, flags or layers.
    Raw& Take(btCollisionObject& source, const LayerMatrix& matrix) {
        int group = 0, mask = 0;
        matrix.GroupAndMask(source, group, mask);
        Raw& raw = _objects[&source];
        if (raw.object && raw.sourceShape == source.getCollisionShape() && raw.sourceFlags == FlagsOf(source) &&
            raw.group == group && raw.mask == mask)
            return raw;
        if (raw.object) _world.removeCollisionObject(raw.object.get());
        raw = Raw();
        raw.sourceShape = source.getCollisionShape();
        raw.sourceFlags = FlagsOf(source);
        raw.group = group;
        raw.mask = mask;
        btCollisionShape* shape = raw.shape.Copy(source.getCollisionShape());
        const btRigidBody* body = btRigidBody::upcast(&source);
        if (body) {
            const btScalar inverseMass = body->getInvMass();
            const btVector3 inverseInertia = body->getInvInertiaDiagLocal();
            auto inverse = [](btScalar v) { return v > 0 ? 1 / v : btScalar(0); };
            btRigidBody::btRigidBodyConstructionInfo info(
                inverse(inverseMass), nullptr, shape,
                btVector3(inverse(inverseInertia.x()), inverse(inverseInertia.y()), inverse(inverseInertia.z())));
            info.m_startWorldTransform = source.getWorldTransform();
            info.m_friction = source.getFriction();
            info.m_restitution = source.getRestitution();
            auto copy = std::make_unique<btRigidBody>(info);
            copy->setLinearFactor(body->getLinearFactor());
            copy->setAngularFactor(body->getAngularFactor());
            copy->setFlags(body->getFlags());
            copy->setCcdMotionThreshold(body->getCcdMotionThreshold());
            copy->setCcdSweptSphereRadius(body->getCcdSweptSphereRadius());
            raw.object = std::move(copy);
        } else {
            raw.object = std::make_unique<btCollisionObject>();
            raw.object->setCollisionShape(shape);
            raw.object->setWorldTransform(source.getWorldTransform());
            raw.object->setFriction(source.getFriction());
            raw.object->setRestitution(source.getRestitution());
        }
        raw.object->setCollisionFlags(raw.sourceFlags);
        raw.object->setUserIndex(BodyIndex(source));
        const bool idle = raw.object->isStaticOrKinematicObject();
        raw.object->forceActivationState(idle ? ISLAND_SLEEPING : DISABLE_DEACTIVATION);
        if (auto* copy = btRigidBody::upcast(raw.object.get())) {
            _world.addRigidBody(copy, group, mask);
            copy->setGravity(body->getGravity());  // adding set the world's
        } else {
            _world.addCollisionObject(raw.object.get(), group, mask);
        }
        return raw;
    }

    // The same number for a body and the objects that follow it.
    int BodyIndex(const btCollisionObject& source) {
        const auto* tag = static_cast<const engine::ObjectTag*>(source.getUserPointer());
        if (!tag || !tag->body) return 0;
        auto [it, added] = _bodyIndices.try_emplace(tag->body, static_cast<int>(_bodyIndices.size()) + 1);
        return it->second;
    }

    btDefaultCollisionConfiguration _config;
    btCollisionDispatcher _dispatcher;
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    btDiscreteDynamicsWorld _world;
    RawFilter _filter;
    std::unordered_map<const btCollisionObject*, Raw> _objects;
    std::unordered_map<const void*, int> _bodyIndices;
    std::vector<Poses> _pending;
    uint64_t _generation = 0;
};

// The engine's physics stage and Bullet's ticks inside it, timed; the raw world takes its
// snapshot at the first tick, before the tick's timer starts.
class GameTimer {
public:
    explicit GameTimer(btDiscreteDynamicsWorld& world) : _world(world) {
        _handles = {
            engine::Engine::AddStageCallback(engine::FrameStage::PhysicsStep, INT_MIN, [this](float) { _stepStart = Clock::now(); }),
            engine::Engine::AddStageCallback(engine::FrameStage::PhysicsStep, INT_MAX, [this](float) {
                stepMs += Milliseconds(Clock::now() - _stepStart);
                ++steps;
            })};
        _world.setInternalTickCallback(&PreTick, this, true);
        _world.setInternalTickCallback(&PostTick, this, false);
    }
    ~GameTimer() {
        _world.setInternalTickCallback(nullptr, nullptr, true);
        _world.setInternalTickCallback(nullptr, nullptr, false);
        for (int handle : _handles) engine::Engine::RemoveStageCallback(handle);
    }
    GameTimer(const GameTimer&) = delete;
    GameTimer& operator=(const GameTimer&) = delete;

    RawWorld* raw = nullptr;
    double stepMs = 0;
    double bulletMs = 0;
    double snapshotMs = 0;  // inside the game's step and frame, taken out of both
    int steps = 0;

private:
    static void PreTick(btDynamicsWorld* world, btScalar) {
        auto* self = static_cast<GameTimer*>(world->getWorldUserInfo());
        const Clock::time_point start = Clock::now();
        if (self->raw) self->raw->Snapshot(self->_world);
        self->_tickStart = Clock::now();
        self->snapshotMs += Milliseconds(self->_tickStart - start);
    }
    static void PostTick(btDynamicsWorld* world, btScalar) {
        auto* self = static_cast<GameTimer*>(world->getWorldUserInfo());
        self->bulletMs += Milliseconds(Clock::now() - self->_tickStart);
    }

    btDiscreteDynamicsWorld& _world;
    std::vector<int> _handles;
    Clock::time_point _stepStart;
    Clock::time_point _tickStart;
};

void BM_MatchAgainstRawBullet(benchmark::State& state) {
    const auto seed = static_cast<uint32_t>(state.range(0));
    const int peakSoldiers = static_cast<int>(EnvNumber("MATCHRATIO_SOLDIERS", 450));
    const double warmupSeconds = EnvNumber("MATCHRATIO_WARMUP_SECONDS", 200);
    const char* perfControl = std::getenv("MATCHRATIO_PERF_CONTROL");
    const int measuredFrames = static_cast<int>(EnvNumber("MATCHRATIO_FRAMES", 600));
    for (auto _ : state) {
        bench::Match match(seed);
        if (match.mapName().empty()) {
            state.SkipWithError("the level built no map");
            return;
        }
        int frames = 0;
        while (match.Count().soldiers < peakSoldiers && frames * bench::kMatchFrameTime < warmupSeconds && !match.Ended()) {
            match.StepFrame();
            ++frames;
        }
        const double warmedAt = frames * bench::kMatchFrameTime;
        if (match.Ended()) {
            std::printf("seed %u: the match ended after %.1f s, before its crowds reached %d soldiers\n", seed, warmedAt,
                        peakSoldiers);
            state.SkipWithError("the match ended before its peak");
            return;
        }

        btDiscreteDynamicsWorld& game = engine::PhysicsWorld::Get().world();
        RawWorld raw(game);
        GameTimer timer(game);
        timer.raw = &raw;
        double frameMs = 0, rawMs = 0;
        int soldiers = 0;
        for (int i = 0; i < kSettleFrames + measuredFrames && !match.Ended(); ++i) {
            if (i == kSettleFrames) {
                if (perfControl)
                    if (std::FILE* pipe = std::fopen(perfControl, "w")) {
                        std::fputs("enable\n", pipe);
                        std::fclose(pipe);
                    }
                timer.stepMs = timer.bulletMs = timer.snapshotMs = 0;
                timer.steps = 0;
                raw.steps = 0;
                frameMs = rawMs = 0;
            }
            const Clock::time_point start = Clock::now();
            match.StepFrame();
            frameMs += Milliseconds(Clock::now() - start);
            rawMs += raw.StepPending();
            soldiers = match.Count().soldiers;
        }
        timer.raw = nullptr;
        if (timer.steps == 0 || raw.steps != timer.steps) {
            state.SkipWithError("the game and the raw world did not step alike");
            return;
        }
        const double steps = timer.steps;
        const double frame = (frameMs - timer.snapshotMs) / steps, step = (timer.stepMs - timer.snapshotMs) / steps,
                     bullet = timer.bulletMs / steps, rawStep = rawMs / steps;
        const int gamePairs = game.getBroadphase()->getOverlappingPairCache()->getNumOverlappingPairs();
        std::printf("seed %u, map %s: peak taken at %.1f s of game time, %d soldiers, %d Bullet objects "
                    "(broadphase pairs: game %d, raw %d; manifolds: game %d, raw %d)\n",
                    seed, match.mapName().c_str(), warmedAt, soldiers, raw.objectCount(), gamePairs, raw.pairCount(),
                    game.getDispatcher()->getNumManifolds(), raw.manifoldCount());
        std::printf("  per 0.02 s of game time over %d steps:   game ms   raw ms   ratio\n", timer.steps);
        std::printf("  whole frame                            %7.3f  %7.3f  %5.2f\n", frame, rawStep, frame / rawStep);
        std::printf("  engine physics step                    %7.3f  %7.3f  %5.2f\n", step, rawStep, step / rawStep);
        std::printf("  Bullet's step inside the engine        %7.3f  %7.3f  %5.2f\n", bullet, rawStep, bullet / rawStep);
        std::fflush(stdout);
        state.counters["soldiers"] = soldiers;
        state.counters["frame_ms"] = frame;
        state.counters["step_ms"] = step;
        state.counters["bullet_ms"] = bullet;
        state.counters["raw_ms"] = rawStep;
        state.counters["frame_ratio"] = frame / rawStep;
        state.counters["step_ratio"] = step / rawStep;
        state.counters["bullet_ratio"] = bullet / rawStep;
    }
}
BENCHMARK(BM_MatchAgainstRawBullet)->Arg(4)->Arg(6)->Arg(7)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
