/*
 * Answers ray, sweep and overlap queries against the Bullet world and holds the writable physics
 * settings. A query validates its input and brings the world up to date through SyncedWorld, then
 * runs a Bullet test whose callback filters twice: ObjectMayMatch cheaply drops whole objects, and
 * Accept settles each reported collider by trigger flag and layer. The settings are static members
 * of PhysicsWorld, so they can be read and written with no world present; when one exists, setters
 * also tell it of changes it has to apply.
 */
#include "engine/physics/Physics.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace engine {
namespace {

// Layers serve as shift counts on 32-bit masks, where a shift by 32 or more is undefined, so 31 is
// the highest accepted.
bool ValidLayer(int layer) { return layer >= 0 && layer < 32; }

bool HitTriggers(QueryTriggerInteraction q) {
    return q == QueryTriggerInteraction::Collide ||
           (q == QueryTriggerInteraction::UseGlobal && PhysicsWorld::_queriesHitTriggers);
}

// Returns -1 for NaN or a negative, which the callers reject, and cuts larger values, infinity
// included, to kMaxQueryDistance, so that the end point is not computed from an infinite length.
float CapDistance(float d) {
    if (std::isnan(d) || d < 0) return -1;
    return std::min(d, Physics::kMaxQueryDistance);
}

// Coarse test on the whole object; the exact one is per collider in Accept.
bool ObjectMayMatch(const btBroadphaseProxy* proxy, int mask, bool triggers) {
    auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    auto* tag = static_cast<const ObjectTag*>(object->getUserPointer());
    if (!tag) return false;
    if (!triggers && tag->trigger) return false;
    return (tag->layerBits & static_cast<uint32_t>(mask)) != 0;
}

ColliderProxy* Accept(PhysicsWorld& world, const btCollisionObject* object, const btCollisionWorld::LocalShapeInfo* info,
                      int mask, bool triggers) {
    // Bullet reports the child of a compound as part -1 with the child's index in m_triangleIndex.
    // For a mesh the same field is a triangle number, which must not be taken for a child, so
    // Resolve then gets -1.
    int child = info && info->m_shapePart == -1 ? info->m_triangleIndex : -1;
    ColliderProxy* c = world.Resolve(object, child);
    if (!c || !c->collider) return nullptr;
    if (!triggers && c->collider->isTrigger) return nullptr;
    if (!(static_cast<uint32_t>(mask) & (1u << c->layer))) return nullptr;
    return c;
}

// Runs in two modes: with `all` unset it keeps the nearest hit and shortens the ray as it goes;
// with `all` set it collects one hit per collider over the full length.
struct RayCallback : btCollisionWorld::RayResultCallback {
    PhysicsWorld& world;
    btVector3 from, to;
    int mask;
    bool triggers;
    bool all;
    std::unordered_map<ColliderProxy*, RaycastHit> hits;
    RaycastHit nearest;
    RayCallback(PhysicsWorld& w, btVector3 f, btVector3 t, int m, bool tr, bool a)
        : world(w), from(f), to(t), mask(m), triggers(tr), all(a) {
        // Triangles facing away from the ray are skipped, so a ray starting inside a closed mesh
        // with outward faces leaves it without a hit.
        m_flags |= btTriangleRaycastCallback::kF_FilterBackfaces;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override { return ObjectMayMatch(proxy, mask, triggers); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        ColliderProxy* c = Accept(world, r.m_collisionObject, r.m_localShapeInfo, mask, triggers);
        // Returning the unchanged fraction makes a refused collider transparent: the ray goes on
        // and can still hit what lies behind it.
        if (!c) return m_closestHitFraction;
        RaycastHit hit;
        btVector3 normal = normalInWorldSpace ? r.m_hitNormalLocal
                                              : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        hit.point = FromBt(from.lerp(to, r.m_hitFraction));
        hit.normal = FromBt(normal.normalized());
        hit.distance = (to - from).length() * r.m_hitFraction;
        hit.colliderRef = c->owner;
        if (all) {
            // A collider can be reported more than once, for instance by several triangles of a
            // mesh, so a repeat replaces the stored hit only when it is nearer.
            auto [it, fresh] = hits.try_emplace(c, hit);
            if (!fresh && hit.distance < it->second.distance) it->second = hit;
            m_collisionObject = r.m_collisionObject;
            // The fraction stays at its initial 1, so Bullet does not cut off hits farther along.
            return m_closestHitFraction;
        }
        if (r.m_hitFraction <= m_closestHitFraction) {
            m_closestHitFraction = r.m_hitFraction;
            // hasHit() tests this pointer, so Raycast would report a miss without it.
            m_collisionObject = r.m_collisionObject;
            nearest = hit;
        }
        return m_closestHitFraction;
    }
};

struct SweepCallback : btCollisionWorld::ConvexResultCallback {
    PhysicsWorld& world;
    btVector3 from, to;
    int mask;
    bool triggers;
    // ConvexResultCallback::hasHit() needs a fraction below 1 and would miss a contact exactly at
    // the end of the sweep, so success is recorded separately.
    bool found = false;
    RaycastHit nearest;
    SweepCallback(PhysicsWorld& w, btVector3 f, btVector3 t, int m, bool tr) : world(w), from(f), to(t), mask(m), triggers(tr) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return ObjectMayMatch(proxy, mask, triggers); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        ColliderProxy* c = Accept(world, r.m_hitCollisionObject, r.m_localShapeInfo, mask, triggers);
        if (!c || r.m_hitFraction > m_closestHitFraction) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        btVector3 normal = normalInWorldSpace ? r.m_hitNormalLocal
                                              : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // Despite the field's name, Bullet gives this point in world space, so unlike the normal
        // it needs no conversion.
        nearest.point = FromBt(r.m_hitPointLocal);
        nearest.normal = FromBt(normal.normalized());
        nearest.distance = (to - from).length() * r.m_hitFraction;
        nearest.colliderRef = c->owner;
        found = true;
        return m_closestHitFraction;
    }
};

struct OverlapCallback : btCollisionWorld::ContactResultCallback {
    PhysicsWorld& world;
    const btCollisionObject* query;
    int mask;
    bool triggers;
    bool stopAtFirst;
    std::vector<ColliderProxy*> found;
    OverlapCallback(PhysicsWorld& w, const btCollisionObject* q, int m, bool tr, bool first)
        : world(w), query(q), mask(m), triggers(tr), stopAtFirst(first) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        // Skips the remaining objects once a collider is accepted. The object under test may still
        // add more, so `found` can hold several even in this mode.
        if (stopAtFirst && !found.empty()) return false;
        return ObjectMayMatch(proxy, mask, triggers);
    }
    btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper* w0, int part0, int index0,
                             const btCollisionObjectWrapper* w1, int part1, int index1) override {
        // Bullet may pass the probe as either side of the pair, so the other side has to be picked
        // out before its collider is resolved.
        bool queryIs0 = w0->getCollisionObject() == query;
        const btCollisionObject* other = queryIs0 ? w1->getCollisionObject() : w0->getCollisionObject();
        int part = queryIs0 ? part1 : part0;
        int index = queryIs0 ? index1 : index0;
        btCollisionWorld::LocalShapeInfo info{part, index};
        ColliderProxy* c = Accept(world, other, &info, mask, triggers);
        // Contact points arrive one by one, so a collider can come up many times and is stored
        // once.
        if (c && std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
        return 0;
    }
};

// Sync comes first so that a query sees transforms and fields changed since the last step. Null
// means there is no world, which the queries treat as finding nothing.
PhysicsWorld* SyncedWorld() {
    PhysicsWorld* world = PhysicsWorld::Existing();
    if (world) world->Sync();
    return world;
}

std::vector<ColliderProxy*> Overlap(Vector3 position, float radius, int mask, QueryTriggerInteraction q, bool first) {
    PhysicsWorld* world = SyncedWorld();
    // The form !(radius >= 0) refuses NaN as well as negatives.
    if (!world || !(radius >= 0) || !std::isfinite(radius)) return {};
    // Zero is allowed and acts as a probe of radius 0.0001, close to a point test.
    btSphereShape sphere(std::max(radius, 1e-4f));
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(position)));
    OverlapCallback callback(*world, &probe, mask, HitTriggers(q), first);
    world->world().contactTest(&probe, callback);
    return callback.found;
}

}  // namespace

Vector3 Physics::gravity() { return PhysicsWorld::_gravity; }

void Physics::set_gravity(Vector3 value) {
    if (!std::isfinite(value.x) || !std::isfinite(value.y) || !std::isfinite(value.z)) return;
    PhysicsWorld::_gravity = value;
    if (PhysicsWorld* world = PhysicsWorld::Existing()) world->world().setGravity(ToBt(value));
}

bool Physics::queriesHitTriggers() { return PhysicsWorld::_queriesHitTriggers; }
void Physics::set_queriesHitTriggers(bool value) { PhysicsWorld::_queriesHitTriggers = value; }

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (!ValidLayer(layer1) || !ValidLayer(layer2)) return;
    if (GetIgnoreLayerCollision(layer1, layer2) == ignore) return;
    if (PhysicsWorld* world = PhysicsWorld::Existing()) world->MarkMatrixDirty();
    if (ignore) {
        // Both masks change together to keep the table symmetric: ignoring layers 3 and 5 clears
        // bit 5 of mask 3 and bit 3 of mask 5.
        PhysicsWorld::_layerMasks[layer1] &= ~(1u << layer2);
        PhysicsWorld::_layerMasks[layer2] &= ~(1u << layer1);
    } else {
        PhysicsWorld::_layerMasks[layer1] |= 1u << layer2;
        PhysicsWorld::_layerMasks[layer2] |= 1u << layer1;
    }
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    if (!ValidLayer(layer1) || !ValidLayer(layer2)) return false;
    return (PhysicsWorld::_layerMasks[layer1] & (1u << layer2)) == 0;
}

void Physics::IgnoreCollision(Collider* a, Collider* b, bool ignore) {
    if (!a || !b || a == b) return;
    if (!PhysicsWorld::SetIgnored(a, b, ignore)) return;
    if (PhysicsWorld* world = PhysicsWorld::Existing()) world->IgnoresChanged(a, b);
}

size_t Physics::ignoredPairCount() { return PhysicsWorld::_ignoredPairs.size(); }

bool Physics::GetIgnoreCollision(Collider* a, Collider* b) {
    if (!a || !b) return false;
    return PhysicsWorld::_ignoredPairs.count(PhysicsWorld::PairKey(a, b)) != 0;
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask, QueryTriggerInteraction q) {
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask, q);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction q) {
    // Cleared first, so that a failed return leaves an empty hit instead of the caller's old one.
    hit = RaycastHit{};
    float distance = CapDistance(maxDistance);
    Vector3 dir = direction.normalized();
    if (distance <= 0 || dir.sqrMagnitude() == 0) return false;
    PhysicsWorld* world = SyncedWorld();
    if (!world) return false;
    btVector3 from = ToBt(origin), to = ToBt(origin + dir * distance);
    RayCallback callback(*world, from, to, layerMask, HitTriggers(q), false);
    world->world().rayTest(from, to, callback);
    if (!callback.hasHit()) return false;
    hit = callback.nearest;
    return true;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, QueryTriggerInteraction q) {
    return Raycast(ray.origin, ray.direction(), hit, maxDistance, layerMask, q);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                            QueryTriggerInteraction q) {
    float distance = CapDistance(maxDistance);
    Vector3 dir = direction.normalized();
    if (distance <= 0 || dir.sqrMagnitude() == 0) return {};
    PhysicsWorld* world = SyncedWorld();
    if (!world) return {};
    btVector3 from = ToBt(origin), to = ToBt(origin + dir * distance);
    RayCallback callback(*world, from, to, layerMask, HitTriggers(q), true);
    world->world().rayTest(from, to, callback);
    // The order follows the hash map, so a caller that needs near to far has to sort by distance.
    std::vector<RaycastHit> hits;
    hits.reserve(callback.hits.size());
    for (auto& [proxy, hit] : callback.hits) hits.push_back(hit);
    return hits;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction q) {
    return RaycastAll(ray.origin, ray.direction(), maxDistance, layerMask, q);
}

bool Physics::Linecast(Vector3 start, Vector3 end, int layerMask, QueryTriggerInteraction q) {
    RaycastHit hit;
    return Linecast(start, end, hit, layerMask, q);
}

bool Physics::Linecast(Vector3 start, Vector3 end, RaycastHit& hit, int layerMask, QueryTriggerInteraction q) {
    Vector3 d = end - start;
    // Raycast normalizes d itself, so only its length matters here: (0, 0, 0) to (3, 4, 0) gives
    // 5. Equal points give 0, which Raycast answers with false.
    return Raycast(start, d, hit, d.magnitude(), layerMask, q);
}

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                         int layerMask, QueryTriggerInteraction q) {
    hit = RaycastHit{};
    float distance = CapDistance(maxDistance);
    Vector3 dir = direction.normalized();
    // A zero distance passes here, unlike in Raycast, while a zero or NaN radius is refused.
    if (distance < 0 || dir.sqrMagnitude() == 0 || !(radius > 0) || !std::isfinite(radius)) return false;
    PhysicsWorld* world = SyncedWorld();
    if (!world) return false;
    btSphereShape sphere(radius);
    btVector3 from = ToBt(origin), to = ToBt(origin + dir * distance);
    SweepCallback callback(*world, from, to, layerMask, HitTriggers(q));
    btTransform a(btQuaternion::getIdentity(), from), b(btQuaternion::getIdentity(), to);
    world->world().convexSweepTest(&sphere, a, b, callback);
    if (!callback.found) return false;
    hit = callback.nearest;
    return true;
}

bool Physics::CheckSphere(Vector3 position, float radius, int layerMask, QueryTriggerInteraction q) {
    return !Overlap(position, radius, layerMask, q, true).empty();
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 position, float radius, int layerMask, QueryTriggerInteraction q) {
    std::vector<Collider*> out;
    for (ColliderProxy* c : Overlap(position, radius, layerMask, q, false)) out.push_back(c->collider);
    return out;
}

void Physics::SyncTransforms() { SyncedWorld(); }

void Physics::ResetSettings() {
    for (auto& mask : PhysicsWorld::_layerMasks) mask = ~0u;
    PhysicsWorld::_ignoredPairs.clear();
    PhysicsWorld::_ignoreCounts.clear();
    PhysicsWorld::_gravity = {0, -9.81f, 0};
    PhysicsWorld::_queriesHitTriggers = true;
    if (PhysicsWorld* world = PhysicsWorld::Existing()) {
        world->world().setGravity(ToBt(PhysicsWorld::_gravity));
        world->MarkMatrixDirty();
    }
}

Collider* RaycastHit::collider() const { return colliderRef.Get(); }

Rigidbody* RaycastHit::rigidbody() const {
    Collider* c = colliderRef.Get();
    // Looked up now and not at the time of the hit, so it follows later changes of body and is
    // null once the collider is gone.
    return c ? c->attachedRigidbody() : nullptr;
}

Transform* RaycastHit::transform() const {
    // The body comes first, so a hit on a collider of a child object gives the transform of the
    // body that carries it.
    if (Rigidbody* r = rigidbody()) return r->transform();
    Collider* c = colliderRef.Get();
    return c ? c->transform() : nullptr;
}

}  // namespace engine
