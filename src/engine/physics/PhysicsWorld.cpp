#include "engine/physics/internal/PhysicsWorld.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace engine {
namespace {

// The own collision objects (static colliders, and those following a body) and kinematic bodies
// are placed only by the sync, which refreshes their bounds whenever it moves or reshapes one;
// Bullet would refresh every one of a map's thousands of tiles and every idle tower each step.
// Dynamic bodies, which the step itself moves, keep Bullet's refresh.
class DynamicsWorld final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    void updateAabbs() override {
        for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
            btRigidBody* body = m_nonStaticRigidBodies[i];
            if (!body->isKinematicObject() && (m_forceUpdateAllAabbs || body->isActive())) updateSingleAabb(body);
        }
    }
};

std::unique_ptr<PhysicsWorld>& Instance() {
    static std::unique_ptr<PhysicsWorld> world;
    return world;
}

Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
float MaxComponent(Vector3 v) { return std::max(v.x, std::max(v.y, v.z)); }

int DepthOf(const Transform* t) {
    int depth = 0;
    for (t = t->parent(); t; t = t->parent()) ++depth;
    return depth;
}

bool SameRotation(Quaternion a, Quaternion b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }

// A child collider's pose in its body, derived from two world poses, differs in its last bits
// whenever the body turns: only a real move within the body may rebuild the body's shape (a
// rebuild takes the body out of the world and drops its contact pairs).
bool SameLocalPose(const btTransform& a, const btTransform& b) {
    constexpr btScalar kTolerance = 1e-5f;
    if ((a.getOrigin() - b.getOrigin()).length2() > kTolerance * kTolerance) return false;
    for (int row = 0; row < 3; ++row)
        if ((a.getBasis()[row] - b.getBasis()[row]).length2() > kTolerance * kTolerance) return false;
    return true;
}

bool IsDynamic(const BodyProxy* body) { return body && body->dynamic; }

// The walks over the bodies are bound by memory: the proxy a few bodies ahead (with its list of
// colliders), and what the body after next reads through it (its transform, its component and its
// Bullet body), are asked for.
template <class Bodies>
void BodiesAhead(const Bodies& bodies, size_t i) {
    constexpr size_t kAhead = 4;
    if (i + 2 * kAhead < bodies.size()) {
        __builtin_prefetch(bodies[i + 2 * kAhead]);
        __builtin_prefetch(&bodies[i + 2 * kAhead]->children);
    }
    if (i + kAhead < bodies.size()) {
        const BodyProxy* next = bodies[i + kAhead];
        __builtin_prefetch(next->transform);
        __builtin_prefetch(next->rigidbody);
        __builtin_prefetch(next->body.get());
    }
}

// The whole pair rule (layers, ignored pairs, what bodies may meet) decides in the broadphase,
// once per pair as it starts to overlap: Bullet never keeps or visits a pair the rules forbid.
// Whatever changes the rule for an object refreshes its pairs (RefreshPairs, RefreshPair).
class BroadphaseFilter final : public btOverlapFilterCallback {
public:
    BroadphaseFilter(const PhysicsWorld& world, btOverlappingPairCache& pairs) : _world(world), _pairs(pairs) {}

    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        // Layers first, from the broadphase's own data (every object in the world carries its
        // layers and what they meet; the rule below reads the same matrix).
        if (!(static_cast<uint32_t>(p0->m_collisionFilterMask) & static_cast<uint32_t>(p1->m_collisionFilterGroup)))
            return false;
        // The broadphase asks again about every pair it keeps, at every step while they overlap:
        // a kept pair was allowed, and a change of the rule drops it first.
        if (_pairs.findPair(p0, p1)) return true;
        auto* o0 = static_cast<btCollisionObject*>(p0->m_clientObject);
        auto* o1 = static_cast<btCollisionObject*>(p1->m_clientObject);
        auto* t0 = static_cast<const ObjectTag*>(o0->getUserPointer());
        auto* t1 = static_cast<const ObjectTag*>(o1->getUserPointer());
        if (!t0 || !t1) return true;  // query objects
        return _world.PairAllowed(*t0, *t1);
    }

private:
    const PhysicsWorld& _world;
    btOverlappingPairCache& _pairs;
};

// Asked by Bullet before it pairs a compound's child with the other side (or with a child of the
// other compound): a pair whose layers do not meet, or that is ignored, is never computed. Each
// collider's shape carries its layer and whether it has ignores (ShapeFilterBits), so the common
// answer needs nothing but the two shapes Bullet is already reading. Shapes without a collider
// (query probes) always pair.
bool ChildShapesMeet(const btCollisionShape* a, const btCollisionShape* b) {
    const int fa = a->getUserIndex(), fb = b->getUserIndex();
    if (fa < 0 || fb < 0 || a == b) return true;
    if (!PhysicsWorld::LayersMeet(fa & kShapeLayerBits, fb & kShapeLayerBits)) return false;
    if (!(fa & fb & kShapeHasIgnores)) return true;
    const PhysicsWorld* world = PhysicsWorld::Existing();
    return !world || !world->Ignored(static_cast<const ColliderProxy*>(a->getUserPointer()),
                                     static_cast<const ColliderProxy*>(b->getUserPointer()));
}

// Velocity of the body the object moves with (a follower moves with its body), at a world point.
btVector3 PointVelocity(const btCollisionObject* object, const btVector3& point) {
    const auto* tag = static_cast<const ObjectTag*>(object->getUserPointer());
    const BodyProxy* body = tag ? tag->body : nullptr;
    if (!body) return btVector3(0, 0, 0);
    const btRigidBody& rb = *body->body;
    btVector3 arm = point - rb.getCenterOfMassPosition();
    if (!body->dynamic) return rb.getVelocityInLocalPoint(arm);
    return body->startLinear + body->startAngular.cross(arm);
}

// Below this sliding speed a contact uses static friction.
constexpr float kRestingSpeed = 0.01f;

// The collider of one side of a contact: the wrapper's shape is the collider's own (a compound's
// child comes with its own wrapper); a mesh's triangles are not, and are found through the object.
ColliderProxy* ContactSide(const PhysicsWorld& world, const btCollisionObjectWrapper* side, int index) {
    if (auto* proxy = static_cast<ColliderProxy*>(side->getCollisionShape()->getUserPointer())) return proxy;
    return world.Resolve(side->getCollisionObject(), index);
}

// Runs for every contact point the narrow phase adds or refreshes, so each child of a compound
// meets the other side with its own material.
bool CombineMaterials(btManifoldPoint& point, const btCollisionObjectWrapper* w0, int, int index0,
                      const btCollisionObjectWrapper* w1, int, int index1) {
    PhysicsWorld* world = PhysicsWorld::Existing();
    if (!world) return false;
    ColliderProxy* c0 = ContactSide(*world, w0, index0);
    ColliderProxy* c1 = ContactSide(*world, w1, index1);
    const SurfaceMaterial m0 = c0 ? world->MaterialOf(*c0) : SurfaceMaterial{};
    const SurfaceMaterial m1 = c1 ? world->MaterialOf(*c1) : SurfaceMaterial{};
    // Whether the point slides matters only where a side's static and sliding friction differ.
    bool resting = false;
    if (m0.staticFriction != m0.dynamicFriction || m1.staticFriction != m1.dynamicFriction) {
        const btCollisionObject* o0 = w0->getCollisionObject();
        const btCollisionObject* o1 = w1->getCollisionObject();
        btVector3 relative = PointVelocity(o0, point.getPositionWorldOnA()) - PointVelocity(o1, point.getPositionWorldOnB());
        const btVector3& n = point.m_normalWorldOnB;
        btVector3 sliding = relative - n * relative.dot(n);
        resting = sliding.length2() < kRestingSpeed * kRestingSpeed;
    }
    point.m_combinedFriction = PhysicMaterial::Combine(resting ? m0.staticFriction : m0.dynamicFriction, m0.frictionCombine,
                                                       resting ? m1.staticFriction : m1.dynamicFriction, m1.frictionCombine);
    point.m_combinedRestitution = PhysicMaterial::Combine(m0.bounciness, m0.bounceCombine, m1.bounciness, m1.bounceCombine);
    return true;
}

void ApplyMaterial(btCollisionObject& object, const SurfaceMaterial& material) {
    object.setFriction(material.dynamicFriction);
    object.setRestitution(material.bounciness);
}

}  // namespace

SurfaceMaterial SurfaceMaterial::Of(const PhysicMaterial* material) {
    SurfaceMaterial m;
    if (!material) return m;
    m.dynamicFriction = std::max(0.0f, float(material->dynamicFriction));
    m.staticFriction = std::max(0.0f, float(material->staticFriction));
    m.bounciness = std::clamp(float(material->bounciness), 0.0f, 1.0f);
    m.frictionCombine = material->frictionCombine;
    m.bounceCombine = material->bounceCombine;
    return m;
}

uint32_t PhysicsWorld::_layerMasks[32] = {
    ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u,
    ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u};
std::unordered_set<uint64_t> PhysicsWorld::_ignoredPairs;
std::unordered_map<uint32_t, int> PhysicsWorld::_ignoreCounts;
Vector3 PhysicsWorld::_gravity{0, -9.81f, 0};
bool PhysicsWorld::_queriesHitTriggers = true;

uint64_t PhysicsWorld::PairKey(const Collider* a, const Collider* b) {
    auto ia = static_cast<uint32_t>(a->GetInstanceID());
    auto ib = static_cast<uint32_t>(b->GetInstanceID());
    if (ia > ib) std::swap(ia, ib);
    return (static_cast<uint64_t>(ia) << 32) | ib;
}

PhysicsWorld& PhysicsWorld::Get() {
    auto& world = Instance();
    if (!world) {
        world = std::make_unique<PhysicsWorld>();
        PhysicsWorld* self = world.get();
        self->_stageHandle = Engine::AddStageCallback(FrameStage::PhysicsStep, 0, [self](float dt) {
            if (Instance().get() == self) self->Step(dt);
        });
        self->_frameEndHandle = Engine::AddStageCallback(FrameStage::EndOfFrame, 0, [self](float) {
            if (Instance().get() == self) self->BoundMarkedChanges();
        });
        Engine::AddShutdownHook([] {
            Release();
            Physics::ResetSettings();
        });
    }
    return *world;
}

PhysicsWorld* PhysicsWorld::Existing() { return Instance().get(); }

void PhysicsWorld::Release() {
    auto& world = Instance();
    if (!world) return;
    Engine::RemoveStageCallback(world->_stageHandle);
    Engine::RemoveStageCallback(world->_frameEndHandle);
    world.reset();
}

PhysicsWorld::PhysicsWorld() {
    Transform::ClearMarks();
    _config = std::make_unique<btDefaultCollisionConfiguration>();
    _dispatcher = std::make_unique<btCollisionDispatcher>(_config.get());
    _broadphase = std::make_unique<btDbvtBroadphase>();
    _filter = std::make_unique<BroadphaseFilter>(*this, *_broadphase->getOverlappingPairCache());
    _broadphase->getOverlappingPairCache()->setOverlapFilterCallback(_filter.get());
    _solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    _world = std::make_unique<DynamicsWorld>(_dispatcher.get(), _broadphase.get(), _solver.get(), _config.get());
    _world->setGravity(ToBt(_gravity));
    _world->getSolverInfo().m_restitutionVelocityThreshold = 2;
    gContactAddedCallback = &CombineMaterials;
    gCompoundChildShapePairCallback = &ChildShapesMeet;
    gCompoundCompoundChildShapePairCallback = &ChildShapesMeet;
}

PhysicsWorld::~PhysicsWorld() {
    // Components normally removed themselves; detach whatever is left before Bullet goes.
    for (auto& joint : _joints) {
        if (joint->constraint) _world->removeConstraint(joint->constraint.get());
        if (joint->joint) joint->joint->_proxy = nullptr;
    }
    for (auto& proxy : _colliders) {
        if (!proxy) continue;
        RemoveOwnObject(*proxy);
        if (proxy->collider) proxy->collider->_proxy = nullptr;
    }
    for (auto& body : _bodies) {
        if (!body) continue;
        if (body->inWorld) _world->removeRigidBody(body->body.get());
        if (body->rigidbody) body->rigidbody->_proxy = nullptr;
    }
    gContactAddedCallback = nullptr;
    gCompoundChildShapePairCallback = nullptr;
    gCompoundCompoundChildShapePairCallback = nullptr;
    Transform::ClearMarks();
}

// ---------------------------------------------------------------- registration

void PhysicsWorld::AddCollider(Collider* collider) {
    if (collider->_proxy) return;
    Changed();
    auto proxy = std::make_unique<ColliderProxy>();
    proxy->mesh = dynamic_cast<MeshCollider*>(collider) != nullptr;
    if (proxy->mesh) ++_meshColliders;
    proxy->owner = collider;
    proxy->collider = collider;
    proxy->transform = collider->transform();
    proxy->serial = _nextSerial++;
    proxy->id = static_cast<uint32_t>(collider->GetInstanceID());
    proxy->hasIgnores = HasIgnores(collider);
    if (proxy->hasIgnores)
        for (uint64_t key : _ignoredPairs) {
            const auto low = static_cast<uint32_t>(key), high = static_cast<uint32_t>(key >> 32);
            if (low == proxy->id || high == proxy->id) proxy->ignoring.push_back(low == proxy->id ? high : low);
        }
    collider->_proxy = proxy.get();
    ColliderProxy* added = _colliders.Add(std::move(proxy));
    Repartition(*added, true);
    QueueAttachment(*added);
}

void PhysicsWorld::RemoveCollider(Collider* collider) {
    ColliderProxy* proxy = collider->_proxy;
    if (!proxy) return;
    Changed();
    if (proxy->mesh) --_meshColliders;
    ExitPairsOf(proxy);
    SetMode(*proxy, ColliderProxy::Mode::None, nullptr);
    Repartition(*proxy, false);
    if (proxy->attachQueued) std::erase(_attachQueue, proxy);
    collider->_proxy = nullptr;
    std::unique_ptr<ColliderProxy> owned = _colliders.Take(proxy);
    if (_busy) _retired.push_back(std::move(owned));
}

void PhysicsWorld::AddBody(Rigidbody* rigidbody) {
    if (rigidbody->_proxy) return;
    Changed();
    auto proxy = std::make_unique<BodyProxy>();
    proxy->owner = rigidbody;
    proxy->rigidbody = rigidbody;
    proxy->transform = rigidbody->transform();
    proxy->serial = _nextSerial++;
    proxy->tag.body = proxy.get();
    Transform* t = rigidbody->transform();
    btTransform pose(ToBt(t->rotation()), ToBt(t->position()));
    btRigidBody::btRigidBodyConstructionInfo info(rigidbody->mass(), nullptr, &proxy->empty);
    info.m_startWorldTransform = pose;
    proxy->body = std::make_unique<btRigidBody>(info);
    proxy->body->setUserPointer(&proxy->tag);
    proxy->body->setCollisionFlags(proxy->body->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    proxy->body->setSleepingThresholds(0, 0);
    proxy->body->setLinearVelocity(ToBt(rigidbody->_velocity));
    proxy->body->setAngularVelocity(ToBt(rigidbody->_angularVelocity));
    proxy->lastPosition = t->position();
    proxy->lastRotation = t->rotation();
    proxy->depth = DepthOf(t);
    proxy->depthStamp = Transform::changeCount();
    if (_freeGroups.empty()) {
        proxy->group = static_cast<uint32_t>(_groups.size());
        _groups.push_back(nullptr);
    } else {
        proxy->group = _freeGroups.back();
        _freeGroups.pop_back();
    }
    _groups[proxy->group] = proxy.get();
    _reshaped.push_back(proxy->group);  // built and placed at the next sync
    MarkGroup(t, *proxy);
    rigidbody->_proxy = proxy.get();
    _bodies.Add(std::move(proxy));
    _writeOrderDirty = true;
    // Only what lies under it can change hands.
    QueueAttachments(t);
}

void PhysicsWorld::RemoveBody(Rigidbody* rigidbody) {
    BodyProxy* proxy = rigidbody->_proxy;
    if (!proxy) return;
    Changed();
    DropJointsOf(proxy);
    // Its colliders become static (or join an outer body) at the next sync.
    std::vector<ColliderProxy*> members = proxy->children;
    members.insert(members.end(), proxy->followers.begin(), proxy->followers.end());
    for (ColliderProxy* c : members) {
        SetMode(*c, ColliderProxy::Mode::None, nullptr);
        QueueAttachment(*c);
    }
    if (proxy->inWorld) _world->removeRigidBody(proxy->body.get());
    rigidbody->_velocity = FromBt(proxy->body->getLinearVelocity());
    rigidbody->_angularVelocity = FromBt(proxy->body->getAngularVelocity());
    rigidbody->_proxy = nullptr;
    _groups[proxy->group] = nullptr;  // its marks, wherever they stay, list nothing
    _freeGroups.push_back(proxy->group);
    _bodies.Take(proxy);
    _writeOrderDirty = true;
}

void PhysicsWorld::AddJoint(CharacterJoint* joint) {
    if (joint->_proxy) return;
    Changed();
    auto proxy = std::make_unique<JointProxy>();
    proxy->owner = joint;
    proxy->joint = joint;
    joint->_proxy = proxy.get();
    _joints.push_back(std::move(proxy));
}

void PhysicsWorld::RemoveJoint(CharacterJoint* joint) {
    JointProxy* proxy = joint->_proxy;
    if (!proxy) return;
    Changed();
    if (proxy->constraint) _world->removeConstraint(proxy->constraint.get());
    joint->_proxy = nullptr;
    std::erase_if(_joints, [proxy](const auto& p) { return p.get() == proxy; });
}

void PhysicsWorld::DropJointsOf(BodyProxy* body) {
    for (auto& joint : _joints) {
        if (joint->a != body && joint->b != body) continue;
        if (joint->constraint) _world->removeConstraint(joint->constraint.get());
        joint->constraint.reset();
        joint->a = joint->b = nullptr;
    }
}

// ---------------------------------------------------------------- rules

bool PhysicsWorld::Ignored(const ColliderProxy* a, const ColliderProxy* b) const {
    if (!a->hasIgnores || !b->hasIgnores) return false;
    if (a->ignoring.size() > b->ignoring.size()) std::swap(a, b);
    return std::find(a->ignoring.begin(), a->ignoring.end(), b->id) != a->ignoring.end();
}

bool PhysicsWorld::PairAllowed(const ObjectTag& a, const ObjectTag& b) const {
    if (!a.body && !b.body) return false;
    if (a.body == b.body) return false;
    if ((a.body && !a.body->detects) || (b.body && !b.body->detects))
        return false;
    // Contacts need a dynamic body; a trigger needs any body.
    if (!a.trigger && !b.trigger && !IsDynamic(a.body) && !IsDynamic(b.body)) return false;
    bool layersMeet = false;
    for (uint32_t bits = a.layerBits; bits && !layersMeet; bits &= bits - 1) {
        int layer = __builtin_ctz(bits);
        layersMeet = (_layerMasks[layer] & b.layerBits) != 0;
    }
    if (!layersMeet) return false;
    if (a.single && b.single) return !Ignored(a.single, b.single);
    // A compound meets the other side only if some pair of their parts does. Large compounds are
    // left to the per-part check Bullet asks while it pairs them (ChildShapesMeet).
    auto parts = [](const ObjectTag& tag) -> std::span<ColliderProxy* const> {
        if (tag.single) return {&tag.single, 1};
        if (tag.compoundOf) return tag.compoundOf->children;
        return {};
    };
    const auto pa = parts(a), pb = parts(b);
    constexpr size_t kLargestChecked = 64;
    if (pa.size() * pb.size() > kLargestChecked) return true;
    for (const ColliderProxy* ca : pa)
        for (const ColliderProxy* cb : pb)
            if (ChildPairAllowed(ca, cb)) return true;
    return false;
}

bool PhysicsWorld::ChildPairAllowed(const ColliderProxy* a, const ColliderProxy* b) const {
    return LayersMeet(a->layer, b->layer) && !Ignored(a, b);
}

ColliderProxy* PhysicsWorld::Resolve(const btCollisionObject* object, int childIndex) const {
    auto* tag = static_cast<const ObjectTag*>(object->getUserPointer());
    if (!tag) return nullptr;
    if (tag->single) return tag->single;
    if (BodyProxy* body = tag->compoundOf) {
        if (body->children.empty()) return nullptr;
        if (childIndex >= 0 && childIndex < static_cast<int>(body->children.size()))
            return body->children[static_cast<size_t>(childIndex)];
        return body->children.front();
    }
    return nullptr;
}

// ---------------------------------------------------------------- sync

btTransform ColliderProxy::WorldPose() const {
    const Transform* t = transform;
    Quaternion rotation = t->rotation();
    Vector3 centre = t->position();
    if (desc.type != ColliderShapeType::Mesh) centre = centre + rotation * Vector3::Scale(desc.center, t->lossyScale());
    return btTransform(ToBt(rotation), ToBt(centre));
}

void PhysicsWorld::QueueAttachment(ColliderProxy& proxy) {
    if (proxy.attachQueued) return;
    proxy.attachQueued = true;
    _attachQueue.push_back(&proxy);
}

void PhysicsWorld::QueueAttachments(const Transform* root) {
    for (Collider* c : root->gameObject()->GetComponents<Collider>())
        if (c->_proxy) QueueAttachment(*c->_proxy);
    for (const Transform* child : root->children()) QueueAttachments(child);
}

void PhysicsWorld::ResolveAttachment(ColliderProxy& proxy) {
    proxy.attachStamp = Transform::changeCount();
    Rigidbody* found = nullptr;
    for (const Transform* t = proxy.collider->transform(); t && !found; t = t->parent())
        for (Rigidbody* rb : t->gameObject()->GetComponents<Rigidbody>())
            if (rb->_proxy) {
                found = rb;
                break;
            }
    BodyProxy* body = found ? found->_proxy : nullptr;
    bool wantChild = body && !proxy.collider->isTrigger && proxy.desc.type != ColliderShapeType::Mesh;
    ColliderProxy::Mode mode = wantChild ? ColliderProxy::Mode::Child : ColliderProxy::Mode::Own;
    if (proxy.mode != mode || proxy.body != body) SetMode(proxy, mode, body);
    // Its way up to the body may be new even where the body is not.
    if (body) MarkGroup(proxy.transform, *body);
}

void PhysicsWorld::RemoveOwnObject(ColliderProxy& proxy) {
    if (!proxy.object) return;
    _world->removeCollisionObject(proxy.object.get());
    proxy.object.reset();
}

void PhysicsWorld::SetMode(ColliderProxy& proxy, ColliderProxy::Mode mode, BodyProxy* body) {
    // Leave the old place.
    if (BodyProxy* old = proxy.body) {
        if (proxy.mode == ColliderProxy::Mode::Child) {
            std::erase(old->children, &proxy);
            RebuildBodyShape(*old);
        } else {
            std::erase(old->followers, &proxy);
        }
    }
    RemoveOwnObject(proxy);
    proxy.mode = mode;
    proxy.body = body;
    proxy.receivers.built = false;
    proxy.receivers.object = proxy.receivers.bodyObject = nullptr;  // held only while placed
    proxy.poseStamp = 0;  // its pose in the new body is read again
    proxy.poseDirty = true;
    Repartition(proxy, true);
    if (mode == ColliderProxy::Mode::None) return;
    if (body) Transform::markedChanges(kMoverMarks).push_back(body->group);  // read at the next sync
    if (!proxy.built) BuildShape(proxy);
    if (mode == ColliderProxy::Mode::Child) {
        body->children.push_back(&proxy);
        MarkShapeDirty(*body);
        return;
    }
    if (body) body->followers.push_back(&proxy);
    proxy.object = std::make_unique<btCollisionObject>();
    proxy.object->setCollisionShape(proxy.shape.get());
    proxy.object->setUserPointer(&proxy.tag);
    ApplyMaterial(*proxy.object, proxy.material);
    int flags = proxy.object->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    flags |= body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    proxy.object->setCollisionFlags(flags);
    proxy.object->setActivationState(DISABLE_DEACTIVATION);
    RefreshTag(proxy);
    SyncOwnPose(proxy);
    _world->addCollisionObject(proxy.object.get(), static_cast<int>(proxy.tag.layerBits),
                               static_cast<int>(MetBy(proxy.tag.layerBits)));
}

void PhysicsWorld::BuildShape(ColliderProxy& proxy) {
    const ColliderShape& d = proxy.desc;
    Vector3 s = proxy.scale;
    proxy.shape.reset();
    proxy.meshArray.reset();
    switch (d.type) {
        case ColliderShapeType::Sphere:
            proxy.shape = std::make_unique<btSphereShape>(std::max(1e-4f, std::fabs(d.radius) * MaxComponent(s)));
            break;
        case ColliderShapeType::Box: {
            Vector3 half = Vector3::Scale(Abs(d.size), s) * 0.5f;
            half = Vector3::Max(half, Vector3(1e-4f, 1e-4f, 1e-4f));
            proxy.shape = std::make_unique<btBoxShape>(ToBt(half));
            break;
        }
        case ColliderShapeType::Capsule: {
            int axis = std::clamp(d.direction, 0, 2);
            float axisScale = s[axis];
            float radiusScale = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
            float radius = std::max(1e-4f, std::fabs(d.radius) * radiusScale);
            float height = std::max(std::fabs(d.height) * axisScale, 2 * radius);
            float cylinder = height - 2 * radius;
            if (axis == 0) proxy.shape = std::make_unique<btCapsuleShapeX>(radius, cylinder);
            else if (axis == 2) proxy.shape = std::make_unique<btCapsuleShapeZ>(radius, cylinder);
            else proxy.shape = std::make_unique<btCapsuleShape>(radius, cylinder);
            break;
        }
        case ColliderShapeType::Mesh: {
            const Mesh* mesh = d.mesh;
            proxy.meshVertices.clear();
            proxy.meshIndices.clear();
            if (mesh) {
                const auto& vertices = mesh->vertices();
                std::vector<int> triangles = mesh->triangles();
                for (const Vector3& v : vertices) proxy.meshVertices.push_back(ToBt(Vector3::Scale(v, proxy.collider->transform()->lossyScale())));
                for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
                    int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
                    int n = static_cast<int>(vertices.size());
                    if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;  // bad index: skip the triangle
                    proxy.meshIndices.insert(proxy.meshIndices.end(), {a, b, c});
                }
            }
            if (proxy.meshIndices.empty()) {
                proxy.shape = std::make_unique<btEmptyShape>();
                break;
            }
            btIndexedMesh part;
            part.m_numTriangles = static_cast<int>(proxy.meshIndices.size() / 3);
            part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(proxy.meshIndices.data());
            part.m_triangleIndexStride = 3 * sizeof(int);
            part.m_numVertices = static_cast<int>(proxy.meshVertices.size());
            part.m_vertexBase = reinterpret_cast<const unsigned char*>(proxy.meshVertices.data());
            part.m_vertexStride = sizeof(btVector3);
            part.m_indexType = PHY_INTEGER;
            part.m_vertexType = PHY_FLOAT;
            proxy.meshArray = std::make_unique<btTriangleIndexVertexArray>();
            proxy.meshArray->addIndexedMesh(part, PHY_INTEGER);
            proxy.shape = std::make_unique<btBvhTriangleMeshShape>(proxy.meshArray.get(), true);
            break;
        }
    }
    proxy.shape->setUserPointer(&proxy);
    proxy.built = true;
    MarkShape(proxy);
}

void PhysicsWorld::MarkShape(ColliderProxy& proxy) {
    if (proxy.shape) proxy.shape->setUserIndex(proxy.layer | (proxy.hasIgnores ? kShapeHasIgnores : 0));
}

void PhysicsWorld::RefreshTag(ColliderProxy& proxy) {
    proxy.tag.body = proxy.body;
    proxy.tag.single = &proxy;
    proxy.tag.compoundOf = nullptr;
    proxy.tag.layerBits = 1u << proxy.layer;
    proxy.tag.trigger = proxy.collider->isTrigger;
    // A static collider that became (or stopped being) a trigger keeps its object.
    const int flags = proxy.object->getCollisionFlags() & ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
    proxy.object->setCollisionFlags(flags | (proxy.tag.trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
}

void PhysicsWorld::RefreshBodyTag(BodyProxy& body) {
    body.tag.body = &body;
    body.tag.trigger = false;
    body.tag.layerBits = 0;
    for (ColliderProxy* c : body.children) body.tag.layerBits |= 1u << c->layer;
    if (body.children.empty()) body.tag.layerBits = 1u << body.rigidbody->gameObject()->layer();
    bool single = body.compound == nullptr && body.children.size() == 1;
    body.tag.single = single ? body.children.front() : nullptr;
    body.tag.compoundOf = single ? nullptr : &body;
}

void PhysicsWorld::ApplyBodyMaterial(BodyProxy& body) {
    // Contacts combine per child; the body's own values matter only to Bullet's defaults.
    ApplyMaterial(*body.body, body.children.empty() ? SurfaceMaterial{} : body.children.front()->material);
}

void PhysicsWorld::RebuildBodyShape(BodyProxy& body) {
    btRigidBody* rb = body.body.get();
    if (body.inWorld) _world->removeRigidBody(rb);
    body.inWorld = false;
    btCollisionShape* shape = &body.empty;
    body.compound.reset();
    if (body.children.size() == 1 && body.children.front()->local == btTransform::getIdentity()) {
        shape = body.children.front()->shape.get();
    } else if (!body.children.empty()) {
        body.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(body.children.size()));
        for (ColliderProxy* c : body.children) body.compound->addChildShape(c->local, c->shape.get());
        shape = body.compound.get();
    }
    rb->setCollisionShape(shape);
    RefreshBodyTag(body);
    ApplyBodyMaterial(body);
    ApplyBodySettings(body);
    body.shapeDirty = false;
    _world->addRigidBody(rb, static_cast<int>(body.tag.layerBits), static_cast<int>(MetBy(body.tag.layerBits)));
    body.inWorld = true;
    ApplyBodySettings(body);  // addRigidBody resets gravity
    _world->updateSingleAabb(rb);  // a kinematic body's bounds are refreshed only when it moves
}

void PhysicsWorld::ApplyBodySettings(BodyProxy& proxy) {
    Changed();
    Rigidbody& r = *proxy.rigidbody;
    btRigidBody* rb = proxy.body.get();
    const bool rulesChanged = proxy.dynamic != !r.isKinematic() || proxy.detects != r.detectCollisions();
    proxy.dynamic = !r.isKinematic();
    proxy.detects = r.detectCollisions();
    int flags = rb->getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (r.isKinematic()) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    if (!r.detectCollisions()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    rb->setCollisionFlags(flags);
    if (r.isKinematic()) {
        rb->setMassProps(0, btVector3(0, 0, 0));
    } else {
        btVector3 inertia(0, 0, 0);
        const btCollisionShape* shape = rb->getCollisionShape();
        if (shape && shape != &proxy.empty) shape->calculateLocalInertia(r.mass(), inertia);
        else inertia = btVector3(1, 1, 1) * r.mass() * 0.4f;
        rb->setMassProps(r.mass(), inertia);
    }
    rb->updateInertiaTensor();
    rb->setDamping(0, 0);
    auto c = r.constraints();
    rb->setLinearFactor(btVector3(HasFlag(c, RigidbodyConstraints::FreezePositionX) ? 0 : 1,
                                  HasFlag(c, RigidbodyConstraints::FreezePositionY) ? 0 : 1,
                                  HasFlag(c, RigidbodyConstraints::FreezePositionZ) ? 0 : 1));
    rb->setAngularFactor(btVector3(HasFlag(c, RigidbodyConstraints::FreezeRotationX) ? 0 : 1,
                                   HasFlag(c, RigidbodyConstraints::FreezeRotationY) ? 0 : 1,
                                   HasFlag(c, RigidbodyConstraints::FreezeRotationZ) ? 0 : 1));
    if (r.useGravity() && !r.isKinematic()) {
        rb->setFlags(rb->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        rb->setGravity(ToBt(_gravity));
    } else {
        rb->setFlags(rb->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        rb->setGravity(btVector3(0, 0, 0));
    }
    if (r.collisionDetectionMode() != CollisionDetectionMode::Discrete) {
        btVector3 lo, hi;
        rb->getCollisionShape()->getAabb(btTransform::getIdentity(), lo, hi);
        btVector3 size = hi - lo;
        float smallest = std::max(0.01f, std::min(size.x(), std::min(size.y(), size.z())));
        rb->setCcdMotionThreshold(smallest * 0.5f);
        rb->setCcdSweptSphereRadius(smallest * 0.4f);
    } else {
        rb->setCcdMotionThreshold(0);
    }
    if (!r._sleepRequested) rb->forceActivationState(DISABLE_DEACTIVATION);
    // What the body and its followers may meet depends on both.
    if (rulesChanged) {
        if (proxy.inWorld) RefreshPairs(rb);
        for (ColliderProxy* follower : proxy.followers) RefreshPairs(follower->object.get());
    }
}

void PhysicsWorld::SyncMaterial(ColliderProxy& proxy) {
    SurfaceMaterial material = SurfaceMaterial::Of(proxy.collider->sharedMaterial.get());
    if (material == proxy.material) return;
    proxy.material = material;
    if (proxy.object) ApplyMaterial(*proxy.object, material);
    if (proxy.mode == ColliderProxy::Mode::Child) ApplyBodyMaterial(*proxy.body);
}

void PhysicsWorld::Repartition(ColliderProxy& proxy, bool present) {
    using Part = ColliderProxy::Part;
    const bool isStatic = proxy.mode == ColliderProxy::Mode::Own && !proxy.body && proxy.desc.type != ColliderShapeType::Mesh;
    const Part part = !present ? Part::None : isStatic ? Part::Static : Part::Mover;
    if (part == proxy.part) {
        if (part == Part::Static) {
            _statics[proxy.partSlot].poseStamp = proxy.poseStamp;
            Transform::markedChanges().push_back(static_cast<uint32_t>(proxy.partSlot));  // looked at again
        }
        RelistLoose(proxy);
        return;
    }
    // Out of the list it is in: the last entry takes its place.
    if (proxy.part == Part::Static) {
        // Its transform no longer stands for a static (unless it is also an ancestor of one).
        const Transform* t = proxy.transform;
        if (t->marked() && t->markNumber() == proxy.partSlot) t->Mark(kNoStaticMark);
        _statics[proxy.partSlot] = _statics.back();
        _statics[proxy.partSlot].proxy->partSlot = proxy.partSlot;
        _statics.pop_back();
        if (proxy.partSlot < _statics.size()) {
            // A change listed under its old slot is looked for under the new one.
            MarkStatic(proxy.partSlot);
            Transform::markedChanges().push_back(static_cast<uint32_t>(proxy.partSlot));
        }
        std::erase(_movedStatics, &proxy);
    } else if (proxy.part == Part::Mover) {
        _movers[proxy.partSlot] = _movers.back();
        _movers[proxy.partSlot]->partSlot = proxy.partSlot;
        _movers.pop_back();
    }
    proxy.part = part;
    if (part == Part::Static) {
        proxy.partSlot = _statics.size();
        _statics.push_back({proxy.transform, proxy.poseStamp, 0, &proxy});
        MarkStatic(proxy.partSlot);
        Transform::markedChanges().push_back(static_cast<uint32_t>(proxy.partSlot));
    } else if (part == Part::Mover) {
        proxy.partSlot = _movers.size();
        _movers.push_back(&proxy);
    }
    RelistLoose(proxy);
}

void PhysicsWorld::RelistLoose(ColliderProxy& proxy) {
    // Without a body it is in no group; a mesh can change under its collider unnoticed.
    const bool loose = proxy.part == ColliderProxy::Part::Mover && (proxy.mode == ColliderProxy::Mode::None || proxy.mesh);
    if (loose == proxy.loose) return;
    proxy.loose = loose;
    if (loose) _looseMovers.push_back(&proxy);
    else std::erase(_looseMovers, &proxy);
}

void PhysicsWorld::MarkShapeDirty(BodyProxy& body) {
    if (body.shapeDirty) return;  // already listed
    body.shapeDirty = true;
    _reshaped.push_back(body.group);
}

// A transform on the way up from several groups (nested bodies, a parent of several) is marked
// shared: a change of it has every group read. A mark of a group that does not reach this far
// (its body gone, or moved elsewhere) is taken over.
void PhysicsWorld::MarkGroup(const Transform* t, const BodyProxy& body) {
    for (; t; t = t->parent()) {
        const uint32_t held = t->marked(kMoverMarks) ? t->markNumber(kMoverMarks) : kNoGroup;
        if (held == body.group || held == kSharedGroup) continue;
        const bool shared = held < _groups.size() && _groups[held] && GroupCovers(*_groups[held], t);
        t->Mark(shared ? kSharedGroup : body.group, kMoverMarks);
    }
}

bool PhysicsWorld::GroupCovers(const BodyProxy& body, const Transform* t) const {
    auto below = [t](const Transform* from) {
        for (; from; from = from->parent())
            if (from == t) return true;
        return false;
    };
    if (below(body.transform)) return true;
    for (const ColliderProxy* c : body.children)
        if (below(c->transform)) return true;
    for (const ColliderProxy* c : body.followers)
        if (below(c->transform)) return true;
    return false;
}

void PhysicsWorld::QueueGroup(BodyProxy& body, bool bySlot) {
    if (body.queuedSync == _syncCount) return;
    body.queuedSync = _syncCount;
    _bodyQueue.Insert(body.slot);
    for (const ColliderProxy* c : body.children) _colliderQueue.Insert(bySlot ? c->slot : c->partSlot);
    for (const ColliderProxy* c : body.followers) _colliderQueue.Insert(bySlot ? c->slot : c->partSlot);
}

// Without steps or queries (a paused game) nothing takes the list of marked changes: kept to one
// entry per static, it stays as long as the list of statics.
void PhysicsWorld::BoundMarkedChanges() {
    std::vector<uint32_t>& changes = Transform::markedChanges();
    if (changes.size() <= 2 * _statics.size() + 1024) return;
    std::sort(changes.begin(), changes.end());
    changes.erase(std::unique(changes.begin(), changes.end()), changes.end());
}

// A static's transform carries its slot, and each ancestor kAncestorMark: a move of an ancestor
// may move every static under it. A transform that is both, or that holds several statics, is
// marked as an ancestor too.
void PhysicsWorld::MarkStatic(size_t slot) {
    StaticEntry& entry = _statics[slot];
    entry.markStamp = Transform::changeCount();
    const Transform* t = entry.transform;
    const uint32_t held = t->marked() ? t->markNumber() : kNoStaticMark;
    const bool shared = held == kAncestorMark || (held != slot && held < _statics.size() && _statics[held].transform == t);
    t->Mark(shared ? kAncestorMark : static_cast<uint32_t>(slot));
    for (t = t->parent(); t; t = t->parent()) t->Mark(kAncestorMark);
}

void PhysicsWorld::SyncStatic(size_t slot) {
    StaticEntry& entry = _statics[slot];
    if (entry.transform->hierarchyStamp() <= entry.poseStamp) return;
    // Moved under another parent: the new ancestors are marked too.
    if (entry.transform->hierarchyParentStamp() > entry.markStamp) MarkStatic(slot);
    SyncCollider(*entry.proxy, false, false);
    entry.poseStamp = entry.proxy->poseStamp;
    _movedStatics.push_back(entry.proxy);
}

void PhysicsWorld::SyncCollider(ColliderProxy& proxy, bool layersChanged, bool fieldsChanged) {
    Collider* c = proxy.collider;
    const Transform* t = proxy.transform;
    // The fields are read again only after some collider's were written (a mesh can change
    // under its collider at any time); the pose, the scale and the parent only when the
    // transform or an ancestor changed.
    const bool readFields = !proxy.built || fieldsChanged || proxy.desc.type == ColliderShapeType::Mesh;
    const bool moved = !proxy.built || t->hierarchyStamp() > proxy.poseStamp;
    if (moved) {
        proxy.poseStamp = Transform::changeCount();
        if (t->hierarchyParentStamp() > proxy.attachStamp) QueueAttachment(proxy);
    }
    const ColliderShape desc = readFields ? c->shape() : proxy.desc;
    Vector3 scale = moved ? Abs(t->lossyScale()) : proxy.scale;
    int layer = proxy.built && !layersChanged ? proxy.layer : c->gameObject()->layer();
    const bool trigger = readFields ? c->isTrigger.value() : proxy.trigger;
    bool shapeChanged = !proxy.built || !(desc == proxy.desc) || !(scale == proxy.scale);
    bool tagChanged = layer != proxy.layer || trigger != proxy.trigger;
    if (moved || shapeChanged) proxy.poseDirty = true;
    if (shapeChanged) {
        proxy.desc = desc;
        proxy.scale = scale;
    }
    if (layer != proxy.layer) {
        proxy.layer = layer;
        MarkShape(proxy);
    }
    if (trigger != proxy.trigger) {
        proxy.trigger = trigger;
        QueueAttachment(proxy);  // moves between compound child and own object
    }
    if (shapeChanged) {
        BuildShape(proxy);
        if (proxy.mode == ColliderProxy::Mode::Child) MarkShapeDirty(*proxy.body);
        if (proxy.object) proxy.object->setCollisionShape(proxy.shape.get());
    }
    if (proxy.mode == ColliderProxy::Mode::Child) {
        if (moved || shapeChanged) {
            const Transform* bodyT = proxy.body->transform;
            btTransform local;
            if (bodyT == t) {
                local = btTransform(btQuaternion::getIdentity(), ToBt(Vector3::Scale(desc.center, t->lossyScale())));
            } else {
                btTransform bodyPose(ToBt(bodyT->rotation()), ToBt(bodyT->position()));
                local = bodyPose.inverse() * proxy.WorldPose();
            }
            if (!SameLocalPose(local, proxy.local)) {
                proxy.local = local;
                MarkShapeDirty(*proxy.body);
            }
        }
        if (tagChanged) MarkShapeDirty(*proxy.body);
    } else if (proxy.object && (tagChanged || shapeChanged)) {
        RefreshTag(proxy);
        if (tagChanged) RefreshPairs(proxy.object.get());
        else _world->updateSingleAabb(proxy.object.get());
    }
}

void PhysicsWorld::SyncOwnPose(ColliderProxy& proxy) {
    if (!proxy.object) return;
    // A follower moves with its body's Bullet pose as well, which a step or a move changes.
    if (!proxy.poseDirty && (!proxy.body || proxy.body->body->getWorldTransform() == proxy.placedBodyPose)) return;
    proxy.poseDirty = false;
    btTransform pose;
    if (proxy.body) {
        proxy.placedBodyPose = proxy.body->body->getWorldTransform();
        // Followers keep their offset in the body's frame.
        const Transform* bodyT = proxy.body->transform;
        btTransform bodyPose(ToBt(bodyT->rotation()), ToBt(bodyT->position()));
        btTransform local = bodyPose.inverse() * proxy.WorldPose();
        pose = proxy.body->body->getWorldTransform() * local;
    } else {
        pose = proxy.WorldPose();
    }
    if (pose == proxy.object->getWorldTransform()) return;
    proxy.object->setWorldTransform(pose);
    proxy.object->setInterpolationWorldTransform(pose);
    if (proxy.object->getBroadphaseHandle()) _world->updateSingleAabb(proxy.object.get());
}

bool PhysicsWorld::SyncBodyPose(BodyProxy& proxy, float dt, bool stepping) {
    Rigidbody& r = *proxy.rigidbody;
    btRigidBody* rb = proxy.body.get();
    // Until the transform or an ancestor changes, its pose is the one last read; a step comes
    // right after a sync, which read every body whose transform changed.
    Vector3 current = proxy.lastPosition;
    Quaternion currentRotation = proxy.lastRotation;
    const bool fresh = !stepping && proxy.transform->hierarchyStamp() > proxy.poseStamp;
    if (fresh) {
        const Transform* t = proxy.transform;
        proxy.poseStamp = Transform::changeCount();
        current = t->position();
        currentRotation = t->rotation();
        if (t->hierarchyParentStamp() > proxy.depthStamp) {
            proxy.depthStamp = proxy.poseStamp;
            proxy.depth = DepthOf(t);
            _writeOrderDirty = true;
            MarkGroup(t, proxy);
        }
    }
    Vector3 position = current;
    Quaternion rotation = currentRotation;
    bool moved = !(position == proxy.lastPosition) || !SameRotation(rotation, proxy.lastRotation);
    if (r.isKinematic()) {
        const bool moving = stepping && (r._hasMovePosition || r._hasMoveRotation);
        if (!fresh && !moving) return false;
        if (stepping && r._hasMovePosition) position = r._movePosition;
        if (stepping && r._hasMoveRotation) rotation = r._moveRotation;
        // The interpolation pose stays where the body was, so Bullet derives its velocity.
        btTransform pose(ToBt(rotation), ToBt(position));
        const bool placed = !(pose == rb->getWorldTransform());
        if (placed) {
            rb->setWorldTransform(pose);
            if (proxy.inWorld) _world->updateSingleAabb(rb);
        }
        proxy.lastPosition = current;
        proxy.lastRotation = currentRotation;
        return placed;
    }
    if (stepping && (r._hasMovePosition || r._hasMoveRotation)) {
        if (r._hasMovePosition) position = r._movePosition;
        if (r._hasMoveRotation) rotation = r._moveRotation;
        r._hasMovePosition = r._hasMoveRotation = false;
        moved = true;
    }
    if (moved) {
        btTransform pose(ToBt(rotation), ToBt(position));
        rb->setWorldTransform(pose);
        rb->setInterpolationWorldTransform(pose);
        if (proxy.inWorld) _world->updateSingleAabb(rb);
        proxy.lastPosition = current;
        proxy.lastRotation = currentRotation;
    }
    if (!stepping) return moved;
    if (rb->getActivationState() == ACTIVE_TAG) rb->forceActivationState(DISABLE_DEACTIVATION);
    if (rb->getActivationState() == ISLAND_SLEEPING) {
        r._pendingLinear = r._pendingAngularImpulse = r._pendingAngularVelocity = Vector3::zero();
        proxy.stepVelocity = Vector3::zero();
        proxy.startLinear = proxy.startAngular = btVector3(0, 0, 0);
        return moved;
    }
    proxy.startLinear = rb->getLinearVelocity();
    proxy.startAngular = rb->getAngularVelocity();
    // Forces as one velocity change, so the solver sees exactly the velocity asked for.
    btVector3 v = rb->getLinearVelocity() + ToBt(r._pendingLinear);
    btVector3 w = rb->getAngularVelocity() + ToBt(r._pendingAngularVelocity);
    if (r._pendingAngularImpulse.sqrMagnitude() > 0) {
        w += rb->getInvInertiaTensorWorld() * ToBt(r._pendingAngularImpulse);
    }
    r._pendingLinear = r._pendingAngularImpulse = r._pendingAngularVelocity = Vector3::zero();
    if (r.drag() > 0) v *= 1.0f / (1.0f + r.drag() * dt);
    if (r.angularDrag() > 0) w *= 1.0f / (1.0f + r.angularDrag() * dt);
    v *= rb->getLinearFactor();
    w *= rb->getAngularFactor();
    float maxW = r.maxAngularVelocity();
    if (w.length2() > maxW * maxW) w *= maxW / w.length();
    rb->setLinearVelocity(v);
    rb->setAngularVelocity(w);
    proxy.stepVelocity = FromBt(v);
    return moved;
}

bool PhysicsWorld::SetIgnored(const Collider* a, const Collider* b, bool ignore) {
    const uint64_t key = PairKey(a, b);
    const bool changed = ignore ? _ignoredPairs.insert(key).second : _ignoredPairs.erase(key) > 0;
    if (!changed) return false;
    for (auto id : {static_cast<uint32_t>(key >> 32), static_cast<uint32_t>(key)}) {
        int& count = _ignoreCounts[id];
        count += ignore ? 1 : -1;
        if (count <= 0) _ignoreCounts.erase(id);
    }
    return true;
}

bool PhysicsWorld::HasIgnores(const Collider* collider) {
    return _ignoreCounts.count(static_cast<uint32_t>(collider->GetInstanceID())) != 0;
}

bool PhysicsWorld::ForgetIgnoresOf(const Collider* collider) {
    const auto id = static_cast<uint32_t>(collider->GetInstanceID());
    if (!_ignoreCounts.erase(id)) return false;
    for (auto it = _ignoredPairs.begin(); it != _ignoredPairs.end();) {
        const auto low = static_cast<uint32_t>(*it);
        const auto high = static_cast<uint32_t>(*it >> 32);
        if (low != id && high != id) {
            ++it;
            continue;
        }
        const uint32_t other = low == id ? high : low;
        if (auto count = _ignoreCounts.find(other); count != _ignoreCounts.end() && --count->second <= 0)
            _ignoreCounts.erase(count);
        it = _ignoredPairs.erase(it);
    }
    return true;
}

// Whether a collider has ignores only spares the others a look-up in the ignored pairs.
void PhysicsWorld::RefreshIgnores(ColliderProxy& proxy) {
    const bool has = HasIgnores(proxy.collider);
    if (!has) proxy.ignoring.clear();
    // Partners destroyed since: their pairs are gone.
    std::erase_if(proxy.ignoring, [&proxy](uint32_t other) {
        const uint64_t key = proxy.id < other ? (static_cast<uint64_t>(proxy.id) << 32) | other
                                              : (static_cast<uint64_t>(other) << 32) | proxy.id;
        return _ignoredPairs.count(key) == 0;
    });
    if (has == proxy.hasIgnores) return;
    proxy.hasIgnores = has;
    MarkShape(proxy);
}

btCollisionObject* PhysicsWorld::ObjectOf(const ColliderProxy& proxy) const {
    if (proxy.object) return proxy.object.get();
    if (proxy.mode == ColliderProxy::Mode::Child && proxy.body->inWorld) return proxy.body->body.get();
    return nullptr;
}

uint32_t PhysicsWorld::MetBy(uint32_t layerBits) {
    uint32_t met = 0;
    for (uint32_t bits = layerBits; bits; bits &= bits - 1) met |= _layerMasks[__builtin_ctz(bits)];
    return met;
}

void PhysicsWorld::RefreshPairs(btCollisionObject* object) {
    if (!object || !object->getBroadphaseHandle()) return;
    // Its layers, or what they meet, may have changed: the new proxy takes these.
    if (const auto* tag = static_cast<const ObjectTag*>(object->getUserPointer())) {
        object->getBroadphaseHandle()->m_collisionFilterGroup = static_cast<int>(tag->layerBits);
        object->getBroadphaseHandle()->m_collisionFilterMask = static_cast<int>(MetBy(tag->layerBits));
    }
    _world->refreshBroadphaseProxy(object);
    _world->updateSingleAabb(object);  // with the contact margin the sync gives it
}

void PhysicsWorld::RefreshPair(btCollisionObject* a, btCollisionObject* b) {
    if (!a || !b || a == b) return;
    btBroadphaseProxy* pa = a->getBroadphaseHandle();
    btBroadphaseProxy* pb = b->getBroadphaseHandle();
    if (!pa || !pb) return;
    btOverlappingPairCache* cache = _broadphase->getOverlappingPairCache();
    cache->removeOverlappingPair(pa, pb, _dispatcher.get());
    // The broadphase keeps a pair while the two objects' (enlarged) bounds meet.
    const auto* leafA = static_cast<btDbvtProxy*>(pa)->leaf;
    const auto* leafB = static_cast<btDbvtProxy*>(pb)->leaf;
    if (leafA && leafB && Intersect(leafA->volume, leafB->volume)) cache->addOverlappingPair(pa, pb);
}

void PhysicsWorld::IgnoresChanged(Collider* a, Collider* b) {
    Changed();
    const bool ignored = _ignoredPairs.count(PairKey(a, b)) != 0;
    for (auto [self, other] : {std::pair{a, b}, std::pair{b, a}}) {
        ColliderProxy* proxy = self->_proxy;
        if (!proxy) continue;
        const auto otherId = static_cast<uint32_t>(other->GetInstanceID());
        std::erase(proxy->ignoring, otherId);
        if (ignored) proxy->ignoring.push_back(otherId);
        RefreshIgnores(*proxy);
    }
    if (a->_proxy && b->_proxy) RefreshPair(ObjectOf(*a->_proxy), ObjectOf(*b->_proxy));
}

void PhysicsWorld::Refilter() {
    _ignoresDirty = false;
    for (auto& c : _colliders) RefreshIgnores(*c);
    if (!_matrixDirty) return;
    _matrixDirty = false;
    btCollisionObjectArray& objects = _world->getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) RefreshPairs(objects[i]);
}

PhysicsWorld::SyncInputs PhysicsWorld::CurrentSyncInputs() const {
    return {Transform::changeCount(), GameObject::layerChanges(), ColliderFieldWrites::count(), _worldChanges};
}

void PhysicsWorld::SyncAll(bool forStep) {
    // The bots' ground probes of one frame often follow one another with nothing changed between.
    if (!forStep && _meshColliders == 0 && CurrentSyncInputs() == _syncedInputs) return;
    ++_syncCount;
    _colliders.Compact();
    _bodies.Compact();
    if (_ignoresDirty) Refilter();
    const bool layersChanged = GameObject::layerChanges() != _syncedInputs.layers;
    const bool fieldsChanged = ColliderFieldWrites::count() != _syncedInputs.colliderFields;
    // Only what the marks listed is read: the groups (a body with its colliders) whose transforms
    // or ancestors changed, the statics likewise, and the loose movers; a write of some collider's
    // fields reads every collider. Bullet's pairs follow the order of its updates, so what is read
    // is read in the order of the walk that reads everything: movers, then statics; or, when some
    // layer changed, the whole list of colliders (statics read beside movers).
    const bool bySlot = layersChanged || fieldsChanged;
    std::vector<uint32_t>& groupChanges = Transform::markedChanges(kMoverMarks);
    bool everyGroup = fieldsChanged || _hierarchyDirty;
    for (size_t i = 0; i < groupChanges.size() && !everyGroup; ++i) everyGroup = groupChanges[i] == kSharedGroup;
    _colliderQueue.Reset(bySlot ? _colliders.size() : _movers.size());
    _bodyQueue.Reset(_bodies.size());
    if (everyGroup) {
        for (ColliderProxy* mover : _movers) _colliderQueue.Insert(bySlot ? mover->slot : mover->partSlot);
        for (size_t i = 0; i < _bodies.size(); ++i) _bodyQueue.Insert(i);
    } else {
        for (uint32_t group : groupChanges)
            if (group < _groups.size() && _groups[group]) QueueGroup(*_groups[group], bySlot);
        for (ColliderProxy* mover : _looseMovers) _colliderQueue.Insert(bySlot ? mover->slot : mover->partSlot);
    }
    groupChanges.clear();
    _movedStatics.clear();
    _ownMovers.clear();
    auto read = [this](ColliderProxy& proxy, bool layers, bool fields) {
        SyncCollider(proxy, layers, fields);
        if (proxy.object) _ownMovers.push_back(&proxy);
    };
    // Nothing but a move of its transform (or an ancestor) or of its layer changes a static
    // collider short of a write of fields, and such a move listed the static (or, for an
    // ancestor, every static) among the marked changes: only those are looked at.
    std::vector<uint32_t>& changes = Transform::markedChanges();
    bool allStatics = _walkAllStatics || fieldsChanged;
    for (size_t i = 0; i < changes.size() && !allStatics; ++i) allStatics = changes[i] == kAncestorMark;
    const size_t statics = _statics.size();
    if (bySlot) {
        if (allStatics) {
            for (const StaticEntry& entry : _statics) _colliderQueue.Insert(entry.proxy->slot);
        } else {
            for (uint32_t slot : changes)
                if (slot < statics) _colliderQueue.Insert(_statics[slot].proxy->slot);
        }
        _colliderQueue.ForEach([&](size_t i) {
            ColliderProxy& proxy = *_colliders[i];
            read(proxy, layersChanged, fieldsChanged);
            if (proxy.part != ColliderProxy::Part::Static) return;
            StaticEntry& entry = _statics[proxy.partSlot];
            entry.poseStamp = proxy.poseStamp;
            if (entry.transform->hierarchyParentStamp() > entry.markStamp) MarkStatic(proxy.partSlot);
        });
    } else {
        _colliderQueue.ForEach([&](size_t i) { read(*_movers[i], false, false); });
        if (allStatics) {
            constexpr size_t kAhead = 16;  // little work per entry: the memory is asked for far ahead
            for (size_t i = 0; i < statics; ++i) {
                if (i + kAhead < statics) __builtin_prefetch(_statics[i + kAhead].transform);
                SyncStatic(i);
            }
        } else {
            // In the list's order, as the walk would meet them.
            std::sort(changes.begin(), changes.end());
            changes.erase(std::unique(changes.begin(), changes.end()), changes.end());
            for (uint32_t slot : changes)
                if (slot < statics) SyncStatic(slot);
        }
    }
    changes.clear();
    _walkAllStatics = false;
    if (_hierarchyDirty) {
        _hierarchyDirty = false;
        for (auto& body : _bodies) body->depth = DepthOf(body->transform);
        _writeOrderDirty = true;
        for (auto& proxy : _colliders) ResolveAttachment(*proxy);
    } else {
        // In the world's order, as a pass over every collider would meet them.
        std::sort(_attachQueue.begin(), _attachQueue.end(),
                  [](const ColliderProxy* a, const ColliderProxy* b) { return a->slot < b->slot; });
        for (ColliderProxy* proxy : _attachQueue) ResolveAttachment(*proxy);
    }
    for (ColliderProxy* proxy : _attachQueue) proxy->attachQueued = false;
    _attachQueue.clear();
    // The listed groups' bodies, and those that attachments or reading gave a new shape.
    for (uint32_t group : _reshaped)
        if (group < _groups.size() && _groups[group]) _bodyQueue.Insert(_groups[group]->slot);
    _reshaped.clear();
    _bodyQueue.ForEach([this](size_t i) {
        BodyProxy* body = _bodies[i];
        if (body->shapeDirty || !body->inWorld) RebuildBodyShape(*body);
        SyncBodyPose(*body, 0, false);
        _ownMovers.insert(_ownMovers.end(), body->followers.begin(), body->followers.end());
    });
    // Placed: the own objects read, and those that follow a body placed (attachments may have
    // moved movers in their list).
    _colliderQueue.Reset(bySlot ? _colliders.size() : _movers.size());
    for (ColliderProxy* proxy : _ownMovers) {
        if (bySlot) _colliderQueue.Insert(proxy->slot);
        else if (proxy->part == ColliderProxy::Part::Mover) _colliderQueue.Insert(proxy->partSlot);
    }
    _colliderQueue.ForEach([&](size_t i) { SyncOwnPose(bySlot ? *_colliders[i] : *_movers[i]); });
    if (!bySlot)
        for (ColliderProxy* proxy : _movedStatics) SyncOwnPose(*proxy);
    _movedStatics.clear();
    _ownMovers.clear();
    SyncJoints();
    _syncedInputs = CurrentSyncInputs();
}

void PhysicsWorld::SyncJoints() {
    for (auto& joint : _joints) {
        if (joint->constraint) continue;
        CharacterJoint* j = joint->joint;
        Rigidbody* own = j->GetComponent<Rigidbody>();
        if (!own || !own->_proxy || !own->_proxy->inWorld) continue;
        Rigidbody* other = j->connectedBody.Get();
        if (other && (!other->_proxy || !other->_proxy->inWorld)) continue;
        BodyProxy* a = own->_proxy;
        BodyProxy* b = other ? other->_proxy : nullptr;
        Vector3 twist = j->axis.sqrMagnitude() > 1e-8f ? j->axis.normalized() : Vector3::right();
        Vector3 swing = j->swingAxis;
        Vector3::OrthoNormalize(twist, swing);
        Vector3 third = Vector3::Cross(twist, swing);
        btMatrix3x3 basis(twist.x, swing.x, third.x, twist.y, swing.y, third.y, twist.z, swing.z, third.z);
        btTransform frameA(basis, ToBt(Vector3::Scale(j->anchor, own->transform()->lossyScale())));
        btTransform worldFrame = a->body->getWorldTransform() * frameA;
        constexpr float kDeg = 3.14159265f / 180.0f;
        float twistSpan = std::max(std::fabs(j->lowTwistLimit), std::fabs(j->highTwistLimit)) * kDeg;
        if (b) {
            btTransform frameB = b->body->getWorldTransform().inverse() * worldFrame;
            joint->constraint = std::make_unique<btConeTwistConstraint>(*a->body, *b->body, frameA, frameB);
        } else {
            joint->constraint = std::make_unique<btConeTwistConstraint>(*a->body, frameA);
        }
        joint->constraint->setLimit(std::max(j->swing1Limit, 0.0f) * kDeg, std::max(j->swing2Limit, 0.0f) * kDeg, twistSpan);
        joint->a = a;
        joint->b = b;
        _world->addConstraint(joint->constraint.get(), !j->enableCollision);
    }
}

// ---------------------------------------------------------------- step

void PhysicsWorld::Step(float dt) {
    SyncAll(true);
    _steppedBodies.clear();
    for (size_t i = 0; i < _bodies.size(); ++i) {
        BodiesAhead(_bodies, i);
        if (SyncBodyPose(*_bodies[i], dt, true)) _steppedBodies.push_back(_bodies[i]);
    }
    // Only the followers of a body placed by its planned move can have moved since the sync.
    for (BodyProxy* body : _steppedBodies)
        for (ColliderProxy* follower : body->followers) SyncOwnPose(*follower);
    _busy = true;
    _world->stepSimulation(dt, 0, dt);
    WriteBack();
    GatherContacts();
    Changed();  // the bodies moved, and their followers follow at the next sync
}

void PhysicsWorld::WriteBack() {
    if (_writeOrderDirty) {
        _writeOrder.clear();
        for (auto& body : _bodies)
            if (body) _writeOrder.push_back(body.get());
        std::stable_sort(_writeOrder.begin(), _writeOrder.end(),
                         [](const BodyProxy* a, const BodyProxy* b) { return a->depth < b->depth; });
        _writeOrderDirty = false;
    }
    // A body whose transform only the step wrote, and the colliders it carries in its shape, are
    // where a sync would find them: those the last sync had read need not be read again by the
    // next, and when that is all its group holds, the write need not list the group. (Own objects
    // that follow it are placed by that sync.)
    std::vector<ColliderProxy*>& current = _writtenChildren;
    std::vector<uint32_t>& groupChanges = Transform::markedChanges(kMoverMarks);
    auto write = [&current, &groupChanges](BodyProxy& body, Transform& t, Vector3 p, Quaternion q) {
        current.clear();
        for (ColliderProxy* child : body.children)
            if (child->built && child->poseStamp >= child->transform->hierarchyStamp()) current.push_back(child);
        const bool wasRead = body.poseStamp >= t.hierarchyStamp();
        const size_t listed = groupChanges.size();
        t.SetPositionAndRotation(p, q);
        body.lastPosition = t.position();
        body.lastRotation = t.rotation();
        const uint64_t now = Transform::changeCount();
        if (wasRead) body.poseStamp = now;
        for (ColliderProxy* child : current) child->poseStamp = now;
        // The write listed the transform's own mark, which stands for this group alone.
        const bool whole = wasRead && current.size() == body.children.size() && body.followers.empty();
        if (whole && t.marked(kMoverMarks) && t.markNumber(kMoverMarks) == body.group) groupChanges.resize(listed);
    };
    // Each body's colliders are asked for once its own data has come, and their transforms after.
    constexpr size_t kChildrenAhead = 3;
    constexpr size_t kChildTransformsAhead = 1;
    const size_t written = _writeOrder.size();
    for (size_t i = 0; i < written; ++i) {
        BodiesAhead(_writeOrder, i);
        if (i + kChildrenAhead < written)
            for (const ColliderProxy* child : _writeOrder[i + kChildrenAhead]->children) __builtin_prefetch(&child->transform);
        if (i + kChildTransformsAhead < written)
            for (const ColliderProxy* child : _writeOrder[i + kChildTransformsAhead]->children) __builtin_prefetch(child->transform);
        BodyProxy* body = _writeOrder[i];
        Rigidbody& r = *body->rigidbody;
        Transform* t = const_cast<Transform*>(body->transform);  // the body's own, held to spare a look-up
        const btTransform& pose = body->body->getWorldTransform();
        if (r.isKinematic()) {
            if (r._hasMovePosition || r._hasMoveRotation) {
                write(*body, *t, FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
                r._hasMovePosition = r._hasMoveRotation = false;
            }
            continue;
        }
        // Its followers are placed again at the next sync, however little the step moved it.
        if (!body->followers.empty()) groupChanges.push_back(body->group);
        Vector3 p = FromBt(pose.getOrigin());
        Quaternion q = FromBt(pose.getRotation());
        if (!(p.x == body->lastPosition.x && p.y == body->lastPosition.y && p.z == body->lastPosition.z) ||
            !SameRotation(q, body->lastRotation))
            write(*body, *t, p, q);
    }
}

}  // namespace engine
