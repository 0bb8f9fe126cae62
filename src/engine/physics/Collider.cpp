/*
 * Ties colliders to the proxies of the physics world and answers geometric questions from the
 * component's own data. Enabling adds the collider to the world, disabling and destruction remove
 * it, and attachedRigidbody reads the proxy kept in between. bounds and ClosestPoint bypass the
 * world: both build a WorldShape from shape() and the current transform, so they reflect changes
 * that have not been synced yet.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/PhysicsWorld.h"
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>

namespace engine {

Collider::Collider(const Collider& other)
    : Behaviour(other), isTrigger(other.isTrigger), sharedMaterial(other.sharedMaterial) {}

Collider::~Collider() {
    PhysicsWorld* world = PhysicsWorld::Existing();
    // The derived part is already destroyed here, so nothing called from this point on may use
    // shape(), which is pure virtual in this class.
    if (_proxy && world) world->RemoveCollider(this);
    // Ids are never reused, so a destroyed collider's ignores would only pile up.
    if (PhysicsWorld::ForgetIgnoresOf(this) && world) world->MarkIgnoresDirty();
}

void Collider::OnEnabled() { PhysicsWorld::Get().AddCollider(this); }

void Collider::OnDisabled() {
    if (PhysicsWorld* world = PhysicsWorld::Existing()) world->RemoveCollider(this);
}

Rigidbody* Collider::attachedRigidbody() const {
    if (_proxy && _proxy->body) return _proxy->body->rigidbody;
    // Placed in the world without a body means static, so the ancestors need no search.
    if (_proxy && _proxy->mode != ColliderProxy::Mode::None) return nullptr;
    // Not yet placed in the world: the body it will join.
    for (const Transform* t = transform(); t; t = t->parent())
        for (Rigidbody* rb : t->gameObject()->GetComponents<Rigidbody>())
            if (rb->isActiveAndEnabled()) return rb;
    return nullptr;
}

namespace {

struct WorldShape {
    ColliderShape desc;
    Vector3 centre;
    Quaternion rotation;
    Vector3 scale;
};

WorldShape ShapeInWorld(const Collider& c) {
    WorldShape w;
    w.desc = c.shape();
    const Transform* t = c.transform();
    w.rotation = t->rotation();
    Vector3 s = t->lossyScale();
    w.scale = {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
    // The centre takes the signed scale and the extents the absolute one: with an X scale of -2, a
    // centre at x = 1 moves to -2, while a size of 1 becomes 2 and not -2.
    w.centre = t->position() + w.rotation * Vector3::Scale(w.desc.center, s);
    return w;
}

}  // namespace

Bounds Collider::bounds() const {
    if (!isActiveAndEnabled() || !gameObject()) return Bounds();
    WorldShape w = ShapeInWorld(*this);
    const ColliderShape& d = w.desc;
    auto boxBounds = [&](Vector3 half) {
        // Extents of a rotated box: sum of the absolute rotated axes.
        Vector3 ax = w.rotation * Vector3(half.x, 0, 0);
        Vector3 ay = w.rotation * Vector3(0, half.y, 0);
        Vector3 az = w.rotation * Vector3(0, 0, half.z);
        // A cube of half size 1 turned 45 degrees about Y reaches 0.707 + 0.707 = 1.414 along X.
        Vector3 e(std::fabs(ax.x) + std::fabs(ay.x) + std::fabs(az.x), std::fabs(ax.y) + std::fabs(ay.y) + std::fabs(az.y),
                  std::fabs(ax.z) + std::fabs(ay.z) + std::fabs(az.z));
        return Bounds(w.centre, e * 2.0f);
    };
    switch (d.type) {
        case ColliderShapeType::Sphere: {
            float r = std::fabs(d.radius) * std::max(w.scale.x, std::max(w.scale.y, w.scale.z));
            return Bounds(w.centre, Vector3(2 * r, 2 * r, 2 * r));
        }
        case ColliderShapeType::Box: return boxBounds(Vector3::Scale(Vector3(std::fabs(d.size.x), std::fabs(d.size.y), std::fabs(d.size.z)), w.scale) * 0.5f);
        case ColliderShapeType::Capsule: {
            int axis = std::clamp(d.direction, 0, 2);
            float r = std::fabs(d.radius) * std::max(w.scale[(axis + 1) % 3], w.scale[(axis + 2) % 3]);
            // The height never falls below the two caps. Radius 0.5, height 2 and a Y scale of 3
            // give half = 3 and segment ends 2.5 from the centre; unscaled with height 0.5, half
            // is raised to 0.5 and both ends meet at the centre.
            float half = std::max(std::fabs(d.height) * w.scale[axis] * 0.5f, r);
            Vector3 dir;
            dir[axis] = half - r;
            Vector3 a = w.centre + w.rotation * dir;
            Vector3 b = w.centre - w.rotation * dir;
            Bounds bounds = Bounds::FromMinMax(Vector3::Min(a, b), Vector3::Max(a, b));
            bounds.Expand(2 * r);
            return bounds;
        }
        case ColliderShapeType::Mesh: {
            if (!d.mesh || d.mesh->vertices().empty()) return Bounds(transform()->position(), Vector3::zero());
            Bounds b;
            bool first = true;
            for (const Vector3& v : d.mesh->vertices()) {
                Vector3 p = transform()->TransformPoint(v);
                // Seeding from the first vertex keeps the default box out of the result.
                if (first) b = Bounds(p, Vector3::zero());
                else b.Encapsulate(p);
                first = false;
            }
            return b;
        }
    }
    return Bounds();
}

Vector3 Collider::ClosestPoint(Vector3 position) const {
    if (!isActiveAndEnabled() || !gameObject()) return position;
    WorldShape w = ShapeInWorld(*this);
    const ColliderShape& d = w.desc;
    Quaternion inverse = Quaternion::Inverse(w.rotation);
    Vector3 local = inverse * (position - w.centre);
    switch (d.type) {
        case ColliderShapeType::Sphere: {
            float r = std::fabs(d.radius) * std::max(w.scale.x, std::max(w.scale.y, w.scale.z));
            Vector3 offset = position - w.centre;
            if (offset.sqrMagnitude() <= r * r) return position;
            return w.centre + offset.normalized() * r;
        }
        case ColliderShapeType::Box: {
            Vector3 half = Vector3::Scale(Vector3(std::fabs(d.size.x), std::fabs(d.size.y), std::fabs(d.size.z)), w.scale) * 0.5f;
            // Clamping in the box's own frame leaves an inside point where it is, apart from
            // rounding.
            Vector3 clamped(std::clamp(local.x, -half.x, half.x), std::clamp(local.y, -half.y, half.y),
                            std::clamp(local.z, -half.z, half.z));
            return w.centre + w.rotation * clamped;
        }
        case ColliderShapeType::Capsule: {
            int axis = std::clamp(d.direction, 0, 2);
            float r = std::fabs(d.radius) * std::max(w.scale[(axis + 1) % 3], w.scale[(axis + 2) % 3]);
            // Unlike in bounds(), half excludes the cap here: it is half the length of the inner
            // segment, and 0 when the capsule is no longer than its caps.
            float half = std::max(std::fabs(d.height) * w.scale[axis] * 0.5f, r) - r;
            Vector3 onAxis;
            onAxis[axis] = std::clamp(local[axis], -half, half);
            Vector3 offset = local - onAxis;
            if (offset.sqrMagnitude() <= r * r) return position;
            return w.centre + w.rotation * (onAxis + offset.normalized() * r);
        }
        case ColliderShapeType::Mesh: return position;
    }
    return position;
}

// Id, version and stamp take part in ColliderShape's comparison, so a swapped or edited mesh, or
// SetMesh with the same one, makes the result differ from an earlier one. The mesh pointer does
// not own; sharedMesh has to keep the mesh alive while the shape is used.
ColliderShape MeshCollider::shape() const {
    ColliderShape s;
    s.type = ColliderShapeType::Mesh;
    s.mesh = sharedMesh.get();
    s.meshId = sharedMesh ? sharedMesh->GetInstanceID() : 0;
    s.meshVersion = sharedMesh ? sharedMesh->version() : 0;
    s.meshStamp = _stamp;
    return s;
}

}  // namespace engine
