#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/PhysicsWorld.h"

#include <algorithm>
#include <bit>

namespace engine {
namespace {

uint64_t SerialKey(const ColliderProxy* a, const ColliderProxy* b) {
    uint64_t x = a->serial, y = b->serial;
    if (x > y) std::swap(x, y);
    return (x << 32) | y;
}

// Adds the behaviours of an object that hear any notice; returns the union of their bits.
uint8_t CollectReceivers(const GameObject* object, ReceiverList& out) {
    uint8_t heard = 0;
    if (!object) return heard;
    for (auto& c : object->components()) {
        auto* b = dynamic_cast<Behaviour*>(c.get());
        if (!b || !b->physicsNotices()) continue;
        out.push_back({b, b->physicsNotices()});
        heard |= b->physicsNotices();
    }
    return heard;
}

uint8_t NoticeBit(NoticeKind kind, bool trigger) {
    switch (kind) {
        case NoticeKind::Enter: return trigger ? Behaviour::kOverlapEnter : Behaviour::kContactEnter;
        case NoticeKind::Stay: return trigger ? Behaviour::kOverlapStay : Behaviour::kContactStay;
        case NoticeKind::Exit: return trigger ? Behaviour::kOverlapExit : Behaviour::kContactExit;
    }
    return 0;
}

// Delivers one notice to one receiver; false when an overlap's other collider is gone, which ends
// the delivery for every receiver.
bool Call(Behaviour* b, NoticeKind kind, bool trigger, const Ref<Collider>& other, const Collision& record) {
    if (trigger) {
        Collider* o = other.Get();
        if (!o) return false;
        switch (kind) {
            case NoticeKind::Enter: b->OnOverlapEnter(o); break;
            case NoticeKind::Stay: b->OnOverlapStay(o); break;
            case NoticeKind::Exit: b->OnOverlapExit(o); break;
        }
    } else {
        switch (kind) {
            case NoticeKind::Enter: b->OnContactEnter(record); break;
            case NoticeKind::Stay: b->OnContactStay(record); break;
            case NoticeKind::Exit: b->OnContactExit(record); break;
        }
    }
    return true;
}

// Asks for every cache line of [where, where + size).
void PrefetchRange(const void* where, size_t size) {
    const char* p = static_cast<const char*>(where);
    for (size_t offset = 0; offset < size; offset += 64) __builtin_prefetch(p + offset);
}

// A proxy's first line (serial, mode, body, handle) and its receivers.
void PrefetchSides(const ContactPair& pair) {
    for (const ColliderProxy* side : {pair.pa, pair.pb}) {
        __builtin_prefetch(side);
        PrefetchRange(&side->receivers, sizeof(NoticeReceivers));
    }
}

void PrefetchReceivers(const ColliderProxy* a, const ColliderProxy* b) {
    __builtin_prefetch(&a->receivers);
    __builtin_prefetch(&b->receivers);
}

// The objects whose components decide the receivers of two colliders.
void PrefetchReceiverObjects(const ColliderProxy* a, const ColliderProxy* b) {
    for (const ColliderProxy* side : {a, b})
        for (const GameObject* object : {side->receivers.object, side->receivers.bodyObject})
            if (object) PrefetchRange(object, sizeof(GameObject));
}

// What a pair's notices read beyond its colliders' proxies and the receivers' objects: the
// receivers (through their handles), the bodies the records name and the points.
void PrefetchNoticeTargets(const ContactPair& pair) {
    for (const ColliderProxy* side : {pair.pa, pair.pb}) {
        const ReceiverList& list = side->receivers.behaviours;
        for (size_t i = 0; i < list.size() && i < 2; ++i)
            if (const Behaviour* b = list[i].behaviour.Get()) PrefetchRange(b, sizeof(Behaviour));
        if (side->body) __builtin_prefetch(side->body);
    }
    if (pair.collect) __builtin_prefetch(pair.points.data());
}

// Calls one notice on every receiver that hears it; handles are looked up again before each call
// because a callback may destroy anything, and by index: nothing a callback does may rebuild the
// list, but a reallocation must not bite.
void Notify(const ReceiverList& receivers, NoticeKind kind, bool trigger,
            const Ref<Collider>& other, const Collision& record) {
    const uint8_t bit = NoticeBit(kind, trigger);
    for (size_t i = 0; i < receivers.size(); ++i) {
        if (!(receivers[i].heard & bit)) continue;
        Behaviour* b = receivers[i].behaviour.Get();
        if (!b || !b->isActiveAndEnabled()) continue;  // an earlier callback may have switched it off
        if (!Call(b, kind, trigger, other, record)) return;
    }
}

}  // namespace

ContactPair& PairTable::FindOrAdd(uint64_t key, bool& added) {
    if ((_count + 1) * 2 > _slots.size()) Grow();
    const size_t mask = _slots.size() - 1;
    size_t i = Home(key);
    for (; _slots[i].key != 0; i = (i + 1) & mask)
        if (_slots[i].key == key) {
            added = false;
            return *_slots[i].pair;
        }
    added = true;
    ContactPair* pair;
    if (_free.empty()) {
        _store.push_back(std::make_unique<ContactPair>());
        pair = _store.back().get();
    } else {
        pair = _free.back();
        _free.pop_back();
    }
    _slots[i] = {key, pair};
    ++_count;
    return *pair;
}

void PairTable::Erase(uint64_t key) {
    if (_slots.empty()) return;
    const size_t mask = _slots.size() - 1;
    size_t i = Home(key);
    for (; _slots[i].key != key; i = (i + 1) & mask)
        if (_slots[i].key == 0) return;
    ContactPair* pair = _slots[i].pair;
    *pair = ContactPair();
    _free.push_back(pair);
    --_count;
    // Later entries of the run move back into the hole unless their home lies after it.
    for (size_t j = (i + 1) & mask; _slots[j].key != 0; j = (j + 1) & mask) {
        const size_t home = Home(_slots[j].key);
        const bool stays = i <= j ? (i < home && home <= j) : (i < home || home <= j);
        if (stays) continue;
        _slots[i] = _slots[j];
        i = j;
    }
    _slots[i] = Slot();
}

void PairTable::Grow() {
    std::vector<Slot> old = std::move(_slots);
    const size_t size = old.empty() ? 1024 : old.size() * 2;
    _slots.assign(size, Slot());
    _shift = 64 - std::countr_zero(size);
    const size_t mask = size - 1;
    for (const Slot& slot : old) {
        if (slot.key == 0) continue;
        size_t i = Home(slot.key);
        while (_slots[i].key != 0) i = (i + 1) & mask;
        _slots[i] = slot;
    }
}

Collider* Collision::collider() const { return _collider.Get(); }
Rigidbody* Collision::rigidbody() const { return _rigidbody.Get(); }

GameObject* Collision::gameObject() const {
    Collider* c = _collider.Get();
    return c ? c->gameObject() : nullptr;
}

Transform* Collision::transform() const {
    if (Rigidbody* r = _rigidbody.Get()) return r->transform();
    Collider* c = _collider.Get();
    return c ? c->transform() : nullptr;
}

PhysicsWorld::Notice PhysicsWorld::MakeExit(const ContactPair& pair) const {
    Notice n;
    n.kind = NoticeKind::Exit;
    n.trigger = pair.trigger;
    n.a = pair.a;
    n.b = pair.b;
    Collider* ca = pair.a.Get();
    Collider* cb = pair.b.Get();
    n.bodyA = ca ? ca->attachedRigidbody() : nullptr;
    n.bodyB = cb ? cb->attachedRigidbody() : nullptr;
    if (pair.trigger) return n;
    n.forA._collider = pair.b;
    n.forA._rigidbody = n.bodyB;
    n.forB._collider = pair.a;
    n.forB._rigidbody = n.bodyA;
    return n;
}

NoticeReceivers& PhysicsWorld::ReceiversOf(ColliderProxy& proxy) {
    NoticeReceivers& r = proxy.receivers;
    const uint64_t changes = World::Get().componentChanges();
    const bool placed = proxy.mode != ColliderProxy::Mode::None;
    auto rebuild = [&r](const GameObject* object, const GameObject* bodyObject) {
        r.built = true;
        r.objectVersion = object->componentVersion();
        r.bodyObjectVersion = bodyObject ? bodyObject->componentVersion() : 0;
        r.behaviours.clear();
        r.heard = CollectReceivers(object, r.behaviours) | CollectReceivers(bodyObject, r.behaviours);
    };
    if (placed && r.built && r.object) {
        // No component anywhere changed, or none on its two objects.
        if (r.componentChanges == changes) return r;
        r.componentChanges = changes;
        if (r.object->componentVersion() != r.objectVersion ||
            (r.bodyObject && r.bodyObject->componentVersion() != r.bodyObjectVersion))
            rebuild(r.object, r.bodyObject);
        return r;
    }
    r.componentChanges = changes;
    // Placed in the world, the collider is alive and its body is the one it was placed with.
    Collider* collider = placed ? proxy.collider : proxy.owner.Get();
    GameObject* object = collider ? collider->gameObject() : nullptr;
    if (!object) {
        r.behaviours.clear();
        r.heard = 0;
        r.built = false;
        r.object = r.bodyObject = nullptr;
        return r;
    }
    Rigidbody* body = placed ? (proxy.body ? proxy.body->rigidbody : nullptr) : collider->attachedRigidbody();
    GameObject* bodyObject = body && body->gameObject() != object ? body->gameObject() : nullptr;
    const bool same = r.built && r.body == body && r.objectVersion == object->componentVersion() &&
                      r.bodyObjectVersion == (bodyObject ? bodyObject->componentVersion() : 0);
    r.body = body;
    r.object = placed ? object : nullptr;
    r.bodyObject = placed ? bodyObject : nullptr;
    if (!same) rebuild(object, bodyObject);
    return r;
}

// A collider touching many (the ground) is checked once per step while contacts are gathered.
uint8_t PhysicsWorld::HeardBy(ColliderProxy& proxy) {
    NoticeReceivers& r = proxy.receivers;
    if (r.checkedStep != _stepCount) {
        ReceiversOf(proxy);
        r.checkedStep = _stepCount;
    }
    return r.heard;
}

void PhysicsWorld::UnlinkFrom(ColliderProxy& proxy, ContactPair* pair) {
    auto slotOf = [&proxy](ContactPair* p) -> size_t& { return p->pa == &proxy ? p->slotInA : p->slotInB; };
    size_t slot = slotOf(pair);
    ContactPair* last = proxy.pairs.back();
    proxy.pairs[slot] = last;
    slotOf(last) = slot;
    proxy.pairs.pop_back();
}

void PhysicsWorld::Unlink(ContactPair& pair) {
    UnlinkFrom(*pair.pa, &pair);
    UnlinkFrom(*pair.pb, &pair);
}

// The pair of two colliders seen touching this step; its first touch in the step decides what
// happens to it and whether its points are worth keeping.
ContactPair& PhysicsWorld::Touch(ColliderProxy* c0, ColliderProxy* c1) {
    const uint64_t key = SerialKey(c0, c1);
    bool inserted = false;
    ContactPair& pair = _pairs.FindOrAdd(key, inserted);
    if (pair.step == _stepCount) return pair;
    bool trigger = c0->trigger || c1->trigger;  // as the sync before the step read them
    pair.flipped = false;
    if (inserted || pair.gone) {
        bool ordered = c0->serial < c1->serial;
        pair.key = key;
        pair.pa = ordered ? c0 : c1;
        pair.pb = ordered ? c1 : c0;
        pair.a = pair.pa->owner;
        pair.b = pair.pb->owner;
        pair.slotInA = pair.pa->pairs.size();
        pair.pa->pairs.push_back(&pair);
        pair.slotInB = pair.pb->pairs.size();
        pair.pb->pairs.push_back(&pair);
        pair.gone = false;
        pair.entered = true;
    } else {
        pair.entered = false;
        pair.flipped = pair.trigger != trigger;
    }
    pair.trigger = trigger;
    pair.step = _stepCount;
    _touched.push_back(&pair);

    pair.heard = HeardBy(*pair.pa) | HeardBy(*pair.pb);
    NoticeKind kind = pair.entered || pair.flipped ? NoticeKind::Enter : NoticeKind::Stay;
    pair.collect = !trigger && (pair.heard & NoticeBit(kind, false)) != 0;
    if (pair.collect) {
        pair.points.clear();
        pair.impulseOnA = Vector3::zero();
        Vector3 va = pair.pa->body ? pair.pa->body->stepVelocity : Vector3::zero();
        Vector3 vb = pair.pb->body ? pair.pb->body->stepVelocity : Vector3::zero();
        pair.relativeVelocityForA = vb - va;
    }
    return pair;
}

void PhysicsWorld::GatherContacts() {
    ++_stepCount;
    _touched.clear();
    auto addPoint = [](ContactPair& pair, const ColliderProxy* c0, const btManifoldPoint& point) {
        // Bullet's normal points from body 1 toward body 0.
        bool aIs0 = pair.pa == c0;
        Vector3 normal = FromBt(point.m_normalWorldOnB);
        Vector3 onOther = FromBt(aIs0 ? point.getPositionWorldOnB() : point.getPositionWorldOnA());
        Vector3 normalForA = aIs0 ? normal : -normal;
        pair.points.push_back({onOther, normalForA, point.getDistance()});
        pair.impulseOnA += normalForA * point.getAppliedImpulse();
    };
    const int count = _dispatcher->getNumManifolds();
    // Bound by memory: each manifold leads to its objects, their tags and the colliders; what the
    // next ones will read is asked for ahead, a step of the chain at a time.
    auto ahead = [this, count](int i) -> const btPersistentManifold* {
        return i < count ? _dispatcher->getManifoldByIndexInternal(i) : nullptr;
    };
    // First each manifold's colliders (and the place of their pair in the table, asked for), then
    // the pairs in the same order, each asked for a few manifolds ahead.
    _manifoldTouches.clear();
    for (int i = 0; i < count; ++i) {
        if (const btPersistentManifold* next = ahead(i + 8)) __builtin_prefetch(next);
        if (const btPersistentManifold* next = ahead(i + 4)) {
            __builtin_prefetch(next->getBody0());
            __builtin_prefetch(next->getBody1());
        }
        if (const btPersistentManifold* next = ahead(i + 2)) {
            __builtin_prefetch(next->getBody0()->getUserPointer());
            __builtin_prefetch(next->getBody1()->getUserPointer());
        }
        const btPersistentManifold* m = _dispatcher->getManifoldByIndexInternal(i);
        const int points = m->getNumContacts();
        if (points == 0) continue;
        auto* t0 = static_cast<const ObjectTag*>(m->getBody0()->getUserPointer());
        auto* t1 = static_cast<const ObjectTag*>(m->getBody1()->getUserPointer());
        if (!t0 || !t1) continue;
        // A compound's manifold normally holds the points of one child pair: resolved once.
        const btManifoldPoint& first = m->getContactPoint(0);
        bool onePair = true;
        for (int p = 1; p < points && onePair; ++p) {
            const btManifoldPoint& point = m->getContactPoint(p);
            onePair = (t0->single || point.m_index0 == first.m_index0) && (t1->single || point.m_index1 == first.m_index1);
        }
        if (!onePair) {
            _manifoldTouches.push_back({m, nullptr, nullptr, 0});  // resolved point by point
            continue;
        }
        ColliderProxy* c0 = t0->single ? t0->single : Resolve(m->getBody0(), first.m_index0);
        ColliderProxy* c1 = t1->single ? t1->single : Resolve(m->getBody1(), first.m_index1);
        if (!c0 || !c1 || c0 == c1) continue;
        const uint64_t key = SerialKey(c0, c1);
        _pairs.PrefetchSlot(key);
        _manifoldTouches.push_back({m, c0, c1, key});
    }
    // Then each pair's colliders' receivers and the objects their check reads.
    constexpr size_t kPairsAhead = 4;
    const size_t touches = _manifoldTouches.size();
    for (size_t k = 0; k < touches; ++k) {
        if (k + 2 * kPairsAhead < touches) {
            const ManifoldTouch& next = _manifoldTouches[k + 2 * kPairsAhead];
            if (next.c0) PrefetchReceivers(next.c0, next.c1);
        }
        if (k + kPairsAhead < touches) {
            const ManifoldTouch& next = _manifoldTouches[k + kPairsAhead];
            _pairs.PrefetchPair(next.key);
            if (next.c0) PrefetchReceiverObjects(next.c0, next.c1);
        }
        const ManifoldTouch& touch = _manifoldTouches[k];
        const btPersistentManifold* m = touch.manifold;
        const int points = m->getNumContacts();
        if (touch.c0) {
            ContactPair& pair = Touch(touch.c0, touch.c1);
            if (pair.collect)
                for (int p = 0; p < points; ++p) addPoint(pair, touch.c0, m->getContactPoint(p));
            continue;
        }
        for (int p = 0; p < points; ++p) {
            const btManifoldPoint& point = m->getContactPoint(p);
            ColliderProxy* c0 = Resolve(m->getBody0(), point.m_index0);
            ColliderProxy* c1 = Resolve(m->getBody1(), point.m_index1);
            if (!c0 || !c1 || c0 == c1) continue;
            ContactPair& pair = Touch(c0, c1);
            if (pair.collect) addPoint(pair, c0, point);
        }
    }

    // The last step's pairs that no longer touch exit; those a removed collider ended go.
    _stale.clear();
    for (ContactPair* pair : _live) {
        if (pair->step == _stepCount) continue;
        if (pair->gone) {
            _pairs.Erase(pair->key);
            continue;
        }
        Unlink(*pair);
        pair->heard = ReceiversOf(*pair->pa).heard | ReceiversOf(*pair->pb).heard;
        _stale.push_back(pair);
    }

    // Exits raised by colliders disabled since the last step come first.
    std::vector<Notice> queued;
    queued.swap(_queuedExits);
    Deliver(queued);
    // Bound by memory like the gathering: a pair's colliders, then what its notices will read of
    // them, are asked for a few pairs ahead.
    for (size_t k = 0; k < _touched.size(); ++k) {
        if (k + 12 < _touched.size()) __builtin_prefetch(_touched[k + 12]);
        if (k + 8 < _touched.size()) PrefetchSides(*_touched[k + 8]);
        if (k + 5 < _touched.size()) PrefetchNoticeTargets(*_touched[k + 5]);
        if (k + 2 < _touched.size()) PrefetchReceiverObjects(_touched[k + 2]->pa, _touched[k + 2]->pb);
        ContactPair* pair = _touched[k];
        if (pair->flipped) DeliverPair(*pair, NoticeKind::Exit, !pair->trigger);
        DeliverPair(*pair, pair->entered || pair->flipped ? NoticeKind::Enter : NoticeKind::Stay, pair->trigger);
    }
    for (ContactPair* pair : _stale) DeliverPair(*pair, NoticeKind::Exit, pair->trigger);
    for (ContactPair* pair : _stale) _pairs.Erase(pair->key);
    _stale.clear();
    _live.swap(_touched);
    // Exits raised during the notices, after them.
    for (int round = 0; round < 4 && !_queuedExits.empty(); ++round) {
        std::vector<Notice> late;
        late.swap(_queuedExits);
        Deliver(late);
    }
    _retired.clear();
    _busy = false;
}

void PhysicsWorld::FillRecord(const ContactPair& pair, NoticeKind kind, bool toA) {
    Collision& record = _record;
    record._collider = toA ? pair.b : pair.a;
    // Placed in the world, the other collider's body is the one its proxy holds.
    const ColliderProxy& otherProxy = toA ? *pair.pb : *pair.pa;
    if (otherProxy.mode != ColliderProxy::Mode::None)
        record._rigidbody = otherProxy.body ? otherProxy.body->owner : Ref<Rigidbody>();
    else if (Collider* other = record._collider.Get())
        record._rigidbody = other->attachedRigidbody();
    else
        record._rigidbody = nullptr;
    record.contacts.clear();
    if (kind == NoticeKind::Exit) {
        record.relativeVelocity = record.impulse = Vector3::zero();
        return;
    }
    record.relativeVelocity = toA ? pair.relativeVelocityForA : -pair.relativeVelocityForA;
    record.impulse = toA ? pair.impulseOnA : -pair.impulseOnA;
    const Ref<Collider>& self = toA ? pair.a : pair.b;
    for (const PairPoint& p : pair.points)
        record.contacts.push_back({p.onOther, toA ? p.normal : -p.normal, p.separation, self, record._collider});
}

// A collider placed in the world is alive (it leaves the world before it goes); one that left is
// asked through its handle.
static bool Present(const ColliderProxy& proxy, const Ref<Collider>& handle) {
    return proxy.mode != ColliderProxy::Mode::None || handle;
}

// Each side hears the notice through its collider's receivers; a side whose collider or other
// collider is gone is skipped, since its record would name something that no longer exists.
void PhysicsWorld::DeliverPair(ContactPair& pair, NoticeKind kind, bool trigger) {
    const uint8_t bit = NoticeBit(kind, trigger);
    if (!(pair.heard & bit)) return;
    for (bool toA : {true, false}) {
        ColliderProxy& selfProxy = toA ? *pair.pa : *pair.pb;
        ColliderProxy& otherProxy = toA ? *pair.pb : *pair.pa;
        const Ref<Collider>& other = toA ? pair.b : pair.a;
        if (!Present(selfProxy, toA ? pair.a : pair.b) || !Present(otherProxy, other)) continue;
        NoticeReceivers& receivers = ReceiversOf(selfProxy);
        if (!(receivers.heard & bit)) continue;
        if (!trigger) FillRecord(pair, kind, toA);
        Notify(receivers.behaviours, kind, trigger, other, _record);
    }
}

void PhysicsWorld::ExitPairsOf(ColliderProxy* proxy) {
    for (ContactPair* pair : proxy->pairs) {
        _queuedExits.push_back(MakeExit(*pair));
        UnlinkFrom(pair->pa == proxy ? *pair->pb : *pair->pa, pair);
        pair->gone = true;
    }
    proxy->pairs.clear();
}

void PhysicsWorld::Deliver(std::vector<Notice>& notices) {
    _busy = true;
    for (const Notice& n : notices) {
        DeliverOne(n, true);
        DeliverOne(n, false);
    }
}

// An exit after its pair was forgotten: the receivers are found from the handles it holds.
void PhysicsWorld::DeliverOne(const Notice& n, bool toA) {
    const Ref<Collider>& self = toA ? n.a : n.b;
    const Ref<Collider>& other = toA ? n.b : n.a;
    const Ref<Rigidbody>& body = toA ? n.bodyA : n.bodyB;
    Collider* selfCollider = self.Get();
    if (!selfCollider || !other) return;
    ReceiverList targets;
    CollectReceivers(selfCollider->gameObject(), targets);
    if (Rigidbody* r = body.Get(); r && r->gameObject() != selfCollider->gameObject()) CollectReceivers(r->gameObject(), targets);
    Notify(targets, n.kind, n.trigger, other, toA ? n.forA : n.forB);
}

}  // namespace engine
