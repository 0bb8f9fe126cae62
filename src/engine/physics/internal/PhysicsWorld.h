#pragma once

// The Bullet side of the physics layer. Only the physics .cpp files include this.

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/internal/BulletIncludes.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

class Behaviour;
class CharacterJoint;
class GameObject;
class Rigidbody;
struct BodyProxy;
struct ColliderProxy;
struct ContactPair;

inline btVector3 ToBt(Vector3 v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

// A collider's shape holds the collider in its user pointer and these in its user index, so the
// per-child-pair check reads only the shapes (a shape without a collider keeps Bullet's -1).
constexpr int kShapeLayerBits = 31;
constexpr int kShapeHasIgnores = 1 << 5;

// Stored in every Bullet collision object's user pointer.
struct ObjectTag {
    BodyProxy* body = nullptr;          // the body the object belongs to (its own or followed)
    ColliderProxy* single = nullptr;    // the object's only collider; null for a compound
    BodyProxy* compoundOf = nullptr;    // set for a body's compound: child index -> collider
    uint32_t layerBits = 0;             // union of its colliders' layers
    bool trigger = false;
};

// A collider's material values as last synced; what the contact callback combines.
struct SurfaceMaterial {
    float dynamicFriction = 0.6f;
    float staticFriction = 0.6f;
    float bounciness = 0;
    PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
    PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;

    static SurfaceMaterial Of(const PhysicMaterial* material);
    bool operator==(const SurfaceMaterial&) const = default;
};

struct NoticeReceiver {
    Ref<Behaviour> behaviour;
    uint8_t heard = 0;  // its notice bits, fixed once it is attached
};

// Most colliders have one or two receivers, read at every notice: those stay beside the rest of
// the collider's proxy.
class ReceiverList {
public:
    size_t size() const { return _size; }
    const NoticeReceiver& operator[](size_t i) const { return i < kInline ? _inline[i] : _more[i - kInline]; }
    void push_back(const NoticeReceiver& r) {
        if (_size < kInline) _inline[_size] = r;
        else _more.push_back(r);
        ++_size;
    }
    void clear() {
        _size = 0;
        _more.clear();
    }

private:
    static constexpr size_t kInline = 2;
    NoticeReceiver _inline[kInline];
    std::vector<NoticeReceiver> _more;
    size_t _size = 0;
};

// The behaviours that hear a collider's notices: those on its object, then those on its body's
// object, keeping only the ones whose class overrides a notice. Rebuilt when either object's
// components or the collider's body change.
struct NoticeReceivers {
    // First what every touching collider's check reads at each step.
    uint8_t heard = 0;  // union of their notice bits
    bool built = false;  // cleared when the collider changes place
    uint64_t checkedStep = 0;  // validated during this step's gathering
    uint64_t componentChanges = 0;  // the world's count when last validated
    // Built while the collider was placed in the world (a change of place clears `built`): its
    // object and its body's object, alive for as long as it stays placed. Null otherwise.
    const GameObject* object = nullptr;
    const GameObject* bodyObject = nullptr;
    uint64_t objectVersion = 0;
    uint64_t bodyObjectVersion = 0;
    ReceiverList behaviours;
    Ref<Rigidbody> body;
};

// Proxies in the order they were added. Removing one leaves a gap that the next Compact closes,
// so removing many costs one pass; iterate only after compacting (the destructor skips gaps).
template <class Proxy>
class ProxyList {
public:
    Proxy* Add(std::unique_ptr<Proxy> proxy) {
        proxy->slot = _items.size();
        _items.push_back(std::move(proxy));
        return _items.back().get();
    }
    std::unique_ptr<Proxy> Take(Proxy* proxy) {
        ++_gaps;
        return std::move(_items[proxy->slot]);
    }
    void Compact() {
        if (_gaps == 0) return;
        std::erase(_items, nullptr);
        for (size_t i = 0; i < _items.size(); ++i) _items[i]->slot = i;
        _gaps = 0;
    }
    size_t size() const { return _items.size(); }
    Proxy* operator[](size_t i) const { return _items[i].get(); }
    auto begin() { return _items.begin(); }
    auto end() { return _items.end(); }

private:
    std::vector<std::unique_ptr<Proxy>> _items;
    size_t _gaps = 0;
};

// Positions in a list, visited in order: a sync touches only what changed, in the order in which a
// walk over the whole list would meet it.
class SlotSet {
public:
    void Reset(size_t size) { _words.assign((size + 63) / 64, 0); }
    void Insert(size_t slot) { _words[slot >> 6] |= uint64_t{1} << (slot & 63); }
    template <class Visit>
    void ForEach(Visit&& visit) const {
        for (size_t w = 0; w < _words.size(); ++w)
            for (uint64_t bits = _words[w]; bits; bits &= bits - 1) visit(w * 64 + static_cast<size_t>(__builtin_ctzll(bits)));
    }

private:
    std::vector<uint64_t> _words;
};

struct ColliderProxy {
    enum class Mode { None, Child, Own };

    // First what contact gathering, the material callback and the notices read of every touching
    // collider at every step, so that a touch costs few cache lines.
    uint64_t serial = 0;
    Collider* collider = nullptr;  // alive while the proxy exists: the collider removes it first
    Mode mode = Mode::None;
    bool trigger = false;
    int layer = 0;
    BodyProxy* body = nullptr;
    Ref<Collider> owner;
    SurfaceMaterial material;
    uint64_t materialStamp = 0;  // PhysicMaterialChanges::count() when `material` was read
    uint32_t id = 0;  // the collider's instance id, as the ignored pairs name it
    bool hasIgnores = false;
    ObjectTag tag;  // an own object's: the broadphase rule reads it for every new pair
    NoticeReceivers receivers;
    std::vector<ContactPair*> pairs;  // what it touched at the last step
    // The instance ids of the colliders it ignores, so that a pair of two colliders with ignores
    // is decided without the set of all ignored pairs; once one of them is destroyed, the next
    // sync drops it.
    std::vector<uint32_t> ignoring;

    const Transform* transform = nullptr;  // the collider's own, for as long as it lives
    // Transform::changeCount() when the pose and scale were last read: until its transform or an
    // ancestor changes again, they are what was read then.
    uint64_t poseStamp = 0;
    bool poseDirty = true;  // its own object is to be placed again
    bool built = false;     // beside the stamp: a body's write reads both of each of its colliders
    btTransform placedBodyPose;  // a follower's body's Bullet pose when it was last placed
    ColliderShape desc;
    Vector3 scale = Vector3::one();
    // Transform::changeCount() when its body was last looked for: a later change of parent on the
    // way up, or of the trigger flag, looks again.
    uint64_t attachStamp = 0;
    bool attachQueued = false;
    bool mesh = false;
    bool loose = false;  // a mover outside any body's group, or a mesh: read at every sync

    std::unique_ptr<btCollisionShape> shape;  // scaled, centred on the collider's centre
    std::vector<btVector3> meshVertices;
    std::vector<int> meshIndices;
    std::unique_ptr<btTriangleIndexVertexArray> meshArray;

    btTransform local = btTransform::getIdentity();  // collider centre in the body's frame

    std::unique_ptr<btCollisionObject> object;  // Own mode

    size_t slot = 0;                   // in the world's collider list
    // The sync's lists: static (an own object without a body) or mover; none once removed.
    enum class Part : uint8_t { None, Mover, Static } part = Part::None;
    size_t partSlot = 0;               // in its list

    btTransform WorldPose() const;  // centre pose from its transform
};

struct BodyProxy {
    Ref<Rigidbody> owner;
    Rigidbody* rigidbody = nullptr;
    const Transform* transform = nullptr;
    uint64_t serial = 0;
    uint64_t poseStamp = 0;  // as a collider's: lastPosition and lastRotation hold since then
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    btEmptyShape empty;
    std::vector<ColliderProxy*> children;   // compound children, by child index
    std::vector<ColliderProxy*> followers;  // own-object colliders carried by the body
    bool shapeDirty = true;
    bool inWorld = false;
    int depth = 0;
    uint64_t depthStamp = 0;  // Transform::changeCount() when the depth (and its marks) was last counted
    // Its number in the movers' marks: its transform, those of its colliders and all their
    // ancestors carry it, so that a change of any of them lists the body with its colliders.
    uint32_t group = 0;
    uint64_t queuedSync = 0;  // the sync that last took its group
    Vector3 lastPosition;
    Quaternion lastRotation;
    Vector3 stepVelocity;  // before the step, for the contact records
    // Before this step's forces: whether a contact is at rest (static friction) is judged on these.
    btVector3 startLinear{0, 0, 0};
    btVector3 startAngular{0, 0, 0};
    ObjectTag tag;
    // The body's settings as last applied, beside its tag: every broadphase pair reads them.
    bool dynamic = false;
    bool detects = true;
    size_t slot = 0;  // in the world's body list
};

enum class NoticeKind { Enter, Stay, Exit };

// One raw contact point, seen from the pair's first collider.
struct PairPoint {
    Vector3 onOther;
    Vector3 normal;
    float separation = 0;
};

// Two colliders that touched at the last step, kept from step to step so that only the change
// costs anything; `a` has the lower serial.
struct ContactPair {
    uint64_t key = 0;
    Ref<Collider> a;
    Ref<Collider> b;
    ColliderProxy* pa = nullptr;
    ColliderProxy* pb = nullptr;
    size_t slotInA = 0;  // positions in pa->pairs and pb->pairs
    size_t slotInB = 0;
    bool trigger = false;
    bool gone = false;     // a side left the world; its exit went to the queue
    uint64_t step = 0;     // last step it was seen touching
    bool entered = false;  // new at that step
    bool flipped = false;  // changed between contact and overlap at that step
    uint8_t heard = 0;     // notice bits either side hears, as of that step
    bool collect = false;  // someone hears the step's contact record: its points are kept
    Vector3 relativeVelocityForA;
    Vector3 impulseOnA;
    std::vector<PairPoint> points;
};

// Contact pairs by the serials of both colliders. Open addressing over one array, so the step's
// thousands of look-ups do not chase list nodes; a pair keeps its address while it is listed and
// is reused, reset, after it goes.
class PairTable {
public:
    // The listed pair, or a fresh one listed under the key (`added` says which).
    ContactPair& FindOrAdd(uint64_t key, bool& added);
    void Erase(uint64_t key);
    // Hints for a look-up to come: the key's first slot, then (once that slot is at hand) its pair.
    void PrefetchSlot(uint64_t key) const {
        if (!_slots.empty()) __builtin_prefetch(&_slots[Home(key)]);
    }
    void PrefetchPair(uint64_t key) const {
        if (_slots.empty()) return;
        const Slot& slot = _slots[Home(key)];
        if (slot.key != key) return;
        __builtin_prefetch(slot.pair);
        __builtin_prefetch(reinterpret_cast<const char*>(slot.pair) + 64);
    }

private:
    struct Slot {
        uint64_t key = 0;  // serials start at 1: no pair has key 0
        ContactPair* pair = nullptr;
    };
    size_t Home(uint64_t key) const { return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> _shift); }
    void Grow();

    std::vector<Slot> _slots;
    int _shift = 64;
    size_t _count = 0;
    std::vector<std::unique_ptr<ContactPair>> _store;
    std::vector<ContactPair*> _free;
};

struct JointProxy {
    Ref<CharacterJoint> owner;
    CharacterJoint* joint = nullptr;
    std::unique_ptr<btConeTwistConstraint> constraint;
    BodyProxy* a = nullptr;
    BodyProxy* b = nullptr;
};

class PhysicsWorld {
public:
    // Created on first use; released by the engine's shutdown hook.
    static PhysicsWorld& Get();
    static PhysicsWorld* Existing();
    static void Release();

    PhysicsWorld();
    ~PhysicsWorld();

    void AddCollider(Collider* collider);
    void RemoveCollider(Collider* collider);
    void AddBody(Rigidbody* body);
    void RemoveBody(Rigidbody* body);
    void AddJoint(CharacterJoint* joint);
    void RemoveJoint(CharacterJoint* joint);
    void MarkHierarchyDirty() {
        _hierarchyDirty = true;
        Changed();
    }
    // Some collider's ignores went (its partners' flags are read again at the next sync).
    void MarkIgnoresDirty() {
        _ignoresDirty = true;
        Changed();
    }
    // The layer matrix changed: every pair is decided again at the next sync.
    void MarkMatrixDirty() {
        _ignoresDirty = _matrixDirty = true;
        Changed();
    }
    // An ignore between these two was set or cleared: only their own filter facts change.
    void IgnoresChanged(Collider* a, Collider* b);

    // Brings Bullet up to date with the components and transforms, for a query: what only a step
    // reads (materials) waits for the step.
    void Sync() { SyncAll(false); }
    void Step(float dt);

    // Applies body settings (mass, kinematic, gravity, constraints...) to its Bullet body.
    void ApplyBodySettings(BodyProxy& proxy);

    btDiscreteDynamicsWorld& world() { return *_world; }
    ColliderProxy* Resolve(const btCollisionObject* object, int childIndex) const;
    static bool LayersMeet(int a, int b) { return (_layerMasks[a] & (1u << b)) != 0; }
    // The layers that objects of these layers meet: an object's broadphase mask, beside its
    // layers as its group, so that the pair rule rejects most pairs on the broadphase's own data.
    static uint32_t MetBy(uint32_t layerBits);
    // Read on the collider's first contact after any material changed: only colliders that
    // touch read theirs.
    const SurfaceMaterial& MaterialOf(ColliderProxy& proxy) {
        if (proxy.materialStamp != PhysicMaterialChanges::count()) {
            proxy.materialStamp = PhysicMaterialChanges::count();
            SyncMaterial(proxy);
        }
        return proxy.material;
    }
    bool Ignored(const ColliderProxy* a, const ColliderProxy* b) const;
    bool PairAllowed(const ObjectTag& a, const ObjectTag& b) const;
    bool ChildPairAllowed(const ColliderProxy* a, const ColliderProxy* b) const;

    // Settings (kept across worlds until ResetSettings).
    static uint32_t _layerMasks[32];
    static std::unordered_set<uint64_t> _ignoredPairs;
    // How many ignored pairs each collider (by instance id) takes part in.
    static std::unordered_map<uint32_t, int> _ignoreCounts;
    static bool SetIgnored(const Collider* a, const Collider* b, bool ignore);
    static bool HasIgnores(const Collider* collider);
    // A destroyed collider's pairs go with it; returns whether it had any.
    static bool ForgetIgnoresOf(const Collider* collider);
    static Vector3 _gravity;
    static bool _queriesHitTriggers;
    static uint64_t PairKey(const Collider* a, const Collider* b);

private:
    // An exit whose pair is already forgotten: everything it needs is held by handle.
    struct Notice {
        NoticeKind kind;
        bool trigger;
        Ref<Collider> a;
        Ref<Collider> b;
        Ref<Rigidbody> bodyA;
        Ref<Rigidbody> bodyB;
        Collision forA;
        Collision forB;
    };

    void ResolveAttachment(ColliderProxy& proxy);
    void QueueAttachment(ColliderProxy& proxy);
    void QueueAttachments(const Transform* root);  // every collider at or under it
    void SyncAll(bool forStep);
    // Movers are read by group (a body with its colliders) as the movers' marks list them.
    static constexpr int kMoverMarks = 1;
    static constexpr uint32_t kSharedGroup = UINT32_MAX;  // on the way up from several groups
    static constexpr uint32_t kNoGroup = UINT32_MAX - 1;
    void MarkGroup(const Transform* from, const BodyProxy& body);  // from it up to the root
    bool GroupCovers(const BodyProxy& body, const Transform* t) const;
    void QueueGroup(BodyProxy& body, bool bySlot);
    void MarkShapeDirty(BodyProxy& body);
    void RelistLoose(ColliderProxy& proxy);
    // Layers are read only when some object's layer changed since the last sync, fields only
    // when some collider's were written.
    void SyncCollider(ColliderProxy& proxy, bool layersChanged, bool fieldsChanged);
    void SyncMaterial(ColliderProxy& proxy);
    // Colliders are walked in two lists: static ones (own objects without a body), of which only
    // the transform is read unless layers or fields changed, and the others.
    void Repartition(ColliderProxy& proxy, bool present);
    void BuildShape(ColliderProxy& proxy);
    void SetMode(ColliderProxy& proxy, ColliderProxy::Mode mode, BodyProxy* body);
    void RemoveOwnObject(ColliderProxy& proxy);
    void RebuildBodyShape(BodyProxy& body);
    void RefreshTag(ColliderProxy& proxy);
    void MarkShape(ColliderProxy& proxy);  // its layer and ignores onto its shape
    void RefreshBodyTag(BodyProxy& body);
    void ApplyBodyMaterial(BodyProxy& body);
    // Whether it placed the body in Bullet.
    bool SyncBodyPose(BodyProxy& body, float dt, bool stepping);
    void SyncOwnPose(ColliderProxy& proxy);
    void SyncJoints();
    void DropJointsOf(BodyProxy* body);
    void WriteBack();
    void GatherContacts();
    ContactPair& Touch(ColliderProxy* c0, ColliderProxy* c1);
    NoticeReceivers& ReceiversOf(ColliderProxy& proxy);
    uint8_t HeardBy(ColliderProxy& proxy);
    void Unlink(ContactPair& pair);
    void UnlinkFrom(ColliderProxy& proxy, ContactPair* pair);
    void DeliverPair(ContactPair& pair, NoticeKind kind, bool trigger);
    void FillRecord(const ContactPair& pair, NoticeKind kind, bool toA);
    void Deliver(std::vector<Notice>& notices);
    void DeliverOne(const Notice& notice, bool toA);
    void ExitPairsOf(ColliderProxy* proxy);
    void Refilter();
    void RefreshIgnores(ColliderProxy& proxy);
    // The Bullet object a collider is part of: its own, or its body's; null while it has none.
    btCollisionObject* ObjectOf(const ColliderProxy& proxy) const;
    // An object's pairs decided again by the broadphase rule, as if it had just been added.
    void RefreshPairs(btCollisionObject* object);
    // One pair decided again: dropped with whatever Bullet computed for it, and met again (through
    // the rule) if the two overlap.
    void RefreshPair(btCollisionObject* a, btCollisionObject* b);
    Notice MakeExit(const ContactPair& pair) const;

    std::unique_ptr<btDefaultCollisionConfiguration> _config;
    std::unique_ptr<btCollisionDispatcher> _dispatcher;
    std::unique_ptr<btDbvtBroadphase> _broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> _solver;
    std::unique_ptr<btDiscreteDynamicsWorld> _world;
    std::unique_ptr<btOverlapFilterCallback> _filter;

    ProxyList<ColliderProxy> _colliders;
    struct StaticEntry {
        const Transform* transform;
        uint64_t poseStamp;  // the proxy's, kept beside its transform for the walk
        uint64_t markStamp;  // Transform::changeCount() when its chain was last marked
        ColliderProxy* proxy;
    };
    static constexpr uint32_t kAncestorMark = UINT32_MAX;
    static constexpr uint32_t kNoStaticMark = UINT32_MAX - 1;
    void MarkStatic(size_t slot);
    void SyncStatic(size_t slot);  // reads it again if it moved
    void BoundMarkedChanges();
    bool _walkAllStatics = true;
    std::vector<StaticEntry> _statics;
    std::vector<ColliderProxy*> _movers;
    std::vector<ColliderProxy*> _movedStatics;  // found moved by the sync's walk
    std::vector<ColliderProxy*> _ownMovers;     // read colliders with an object of their own, as walked
    std::vector<ColliderProxy*> _looseMovers;
    std::vector<BodyProxy*> _groups;            // by group number; null once its body went
    std::vector<uint32_t> _freeGroups;
    std::vector<uint32_t> _reshaped;            // groups whose body's shape is rebuilt at the next sync
    SlotSet _colliderQueue;                     // the sync's colliders to read, then to place
    SlotSet _bodyQueue;
    std::vector<BodyProxy*> _steppedBodies;     // placed by the step's own moves
    uint64_t _syncCount = 0;
    ProxyList<BodyProxy> _bodies;
    // Removed while stepping or delivering: pairs of this step may still point at them.
    std::vector<std::unique_ptr<ColliderProxy>> _retired;
    std::vector<std::unique_ptr<JointProxy>> _joints;
    std::vector<BodyProxy*> _writeOrder;
    std::vector<ColliderProxy*> _writtenChildren;  // WriteBack's scratch
    bool _writeOrderDirty = true;
    bool _hierarchyDirty = true;  // every collider looks for its body again
    std::vector<ColliderProxy*> _attachQueue;  // those that look again at the next sync
    bool _ignoresDirty = false;
    bool _matrixDirty = false;
    bool _busy = false;  // stepping or delivering: removed colliders are retired, not freed
    uint64_t _nextSerial = 1;
    uint64_t _stepCount = 0;

    // Everything a query's sync reads, as counters at the end of the last sync: while none moved,
    // a query's sync would find nothing to do, and any sync reads layers and fields again only
    // when their counters moved. Mesh contents have no counter, so a world with a mesh collider
    // always syncs.
    struct SyncInputs {
        uint64_t transforms = 0;
        uint64_t layers = 0;
        uint64_t colliderFields = 0;
        uint64_t world = 0;  // adds, removals, filters and body settings, and each step
        bool operator==(const SyncInputs&) const = default;
    };
    SyncInputs CurrentSyncInputs() const;
    void Changed() { ++_worldChanges; }
    uint64_t _worldChanges = 1;  // the first sync always runs
    SyncInputs _syncedInputs;
    int _meshColliders = 0;
    PairTable _pairs;
    // A manifold's two colliders, resolved before their pair is looked up; none when its points
    // belong to several pairs.
    struct ManifoldTouch {
        const btPersistentManifold* manifold;
        ColliderProxy* c0;
        ColliderProxy* c1;
        uint64_t key;
    };
    std::vector<ManifoldTouch> _manifoldTouches;
    std::vector<ContactPair*> _touched;  // this step's pairs, in the order Bullet reports them
    std::vector<ContactPair*> _live;     // the last step's
    std::vector<ContactPair*> _stale;    // the last step's that no longer touch
    Collision _record;                   // the record handed to each receiver in turn
    std::vector<Notice> _queuedExits;
    int _stageHandle = 0;
    int _frameEndHandle = 0;
};

}  // namespace engine
