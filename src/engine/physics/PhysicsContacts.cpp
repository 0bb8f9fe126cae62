#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/PhysicsWorld.h"

#include <algorithm>

namespace engine {
namespace {

uint64_t SerialKey(const ColliderProxy* a, const ColliderProxy* b) {
    uint64_t x = a->serial, y = b->serial;
    if (x > y) std::swap(x, y);
    return (x << 32) | y;
}

void CollectBehaviours(GameObject* object, std::vector<Ref<Behaviour>>& out) {
    if (!object) return;
    for (auto& c : object->components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) out.emplace_back(b);
}

}  // namespace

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

PhysicsWorld::Notice PhysicsWorld::MakeNotice(NoticeKind kind, const PairState& state, const PairAccumulator* acc) const {
    Notice n;
    n.kind = kind;
    n.trigger = state.trigger;
    n.a = state.a;
    n.b = state.b;
    Collider* ca = state.a.Get();
    Collider* cb = state.b.Get();
    n.bodyA = ca ? ca->attachedRigidbody() : nullptr;
    n.bodyB = cb ? cb->attachedRigidbody() : nullptr;
    if (state.trigger) return n;
    n.forA._collider = state.b;
    n.forA._rigidbody = n.bodyB;
    n.forB._collider = state.a;
    n.forB._rigidbody = n.bodyA;
    if (!acc) return n;
    Vector3 va = state.pa->body ? state.pa->body->stepVelocity : Vector3::zero();
    Vector3 vb = state.pb->body ? state.pb->body->stepVelocity : Vector3::zero();
    n.forA.relativeVelocity = vb - va;
    n.forB.relativeVelocity = va - vb;
    n.forA.impulse = acc->impulseOnA;
    n.forB.impulse = -acc->impulseOnA;
    n.forA.contacts = acc->pointsA;
    n.forB.contacts.reserve(acc->pointsA.size());
    for (const ContactPoint& p : acc->pointsA)
        n.forB.contacts.push_back({p.point, -p.normal, p.separation, p.otherCollider, p.thisCollider});
    return n;
}

void PhysicsWorld::GatherContacts() {
    std::unordered_map<uint64_t, PairAccumulator> current;
    const int count = _dispatcher->getNumManifolds();
    for (int i = 0; i < count; ++i) {
        btPersistentManifold* m = _dispatcher->getManifoldByIndexInternal(i);
        const int points = m->getNumContacts();
        if (points == 0) continue;
        auto* t0 = static_cast<const ObjectTag*>(m->getBody0()->getUserPointer());
        auto* t1 = static_cast<const ObjectTag*>(m->getBody1()->getUserPointer());
        if (!t0 || !t1) continue;
        for (int p = 0; p < points; ++p) {
            const btManifoldPoint& point = m->getContactPoint(p);
            ColliderProxy* c0 = Resolve(m->getBody0(), point.m_index0);
            ColliderProxy* c1 = Resolve(m->getBody1(), point.m_index1);
            if (!c0 || !c1 || c0 == c1) continue;
            uint64_t key = SerialKey(c0, c1);
            auto [it, fresh] = current.try_emplace(key);
            PairAccumulator& acc = it->second;
            if (fresh) {
                bool ordered = c0->serial < c1->serial;
                acc.a = ordered ? c0 : c1;
                acc.b = ordered ? c1 : c0;
                acc.trigger = c0->collider->isTrigger || c1->collider->isTrigger;
            }
            if (acc.trigger) continue;
            // Bullet's normal points from body 1 toward body 0.
            bool aIs0 = acc.a == c0;
            Vector3 normal = FromBt(point.m_normalWorldOnB);
            Vector3 onOther = FromBt(aIs0 ? point.getPositionWorldOnB() : point.getPositionWorldOnA());
            Vector3 normalForA = aIs0 ? normal : -normal;
            acc.pointsA.push_back({onOther, normalForA, point.getDistance(), acc.a->owner, acc.b->owner});
            acc.impulseOnA += normalForA * point.getAppliedImpulse();
        }
    }

    std::vector<Notice> notices;
    notices.reserve(current.size() + 8);
    std::unordered_map<uint64_t, PairState> next;
    next.reserve(current.size());
    for (auto& [key, acc] : current) {
        PairState state{acc.a->owner, acc.b->owner, acc.a, acc.b, acc.trigger};
        auto old = _pairs.find(key);
        if (old != _pairs.end() && old->second.trigger != acc.trigger) {
            notices.push_back(MakeNotice(NoticeKind::Exit, old->second, nullptr));
            old = _pairs.end();
        }
        notices.push_back(MakeNotice(old == _pairs.end() ? NoticeKind::Enter : NoticeKind::Stay, state, &acc));
        next.emplace(key, state);
    }
    for (auto& [key, state] : _pairs)
        if (next.find(key) == next.end()) notices.push_back(MakeNotice(NoticeKind::Exit, state, nullptr));
    _pairs.swap(next);

    // Exits raised by colliders disabled since the last step come first.
    std::vector<Notice> queued;
    queued.swap(_queuedExits);
    queued.insert(queued.end(), std::make_move_iterator(notices.begin()), std::make_move_iterator(notices.end()));
    Deliver(queued);
    // Exits raised during the notices, after them.
    for (int round = 0; round < 4 && !_queuedExits.empty(); ++round) {
        std::vector<Notice> late;
        late.swap(_queuedExits);
        Deliver(late);
    }
    _busy = false;
}

void PhysicsWorld::ExitPairsOf(ColliderProxy* proxy) {
    for (auto it = _pairs.begin(); it != _pairs.end();) {
        if (it->second.pa == proxy || it->second.pb == proxy) {
            _queuedExits.push_back(MakeNotice(NoticeKind::Exit, it->second, nullptr));
            it = _pairs.erase(it);
        } else {
            ++it;
        }
    }
}

void PhysicsWorld::Deliver(std::vector<Notice>& notices) {
    _busy = true;
    for (const Notice& n : notices) {
        DeliverOne(n, true);
        DeliverOne(n, false);
    }
}

// The receiving collider's object and its body's object hear the notice; handles are looked up
// again before each call because a callback may destroy anything.
void PhysicsWorld::DeliverOne(const Notice& n, bool toA) {
    const Ref<Collider>& self = toA ? n.a : n.b;
    const Ref<Collider>& other = toA ? n.b : n.a;
    const Ref<Rigidbody>& body = toA ? n.bodyA : n.bodyB;
    Collider* selfCollider = self.Get();
    // A notice about a collider that is gone would hand out a dangling record: skipped.
    if (!selfCollider || !other) return;
    std::vector<Ref<Behaviour>> targets;
    CollectBehaviours(selfCollider->gameObject(), targets);
    if (Rigidbody* r = body.Get(); r && r->gameObject() != selfCollider->gameObject()) CollectBehaviours(r->gameObject(), targets);
    const Collision& record = toA ? n.forA : n.forB;
    for (auto& ref : targets) {
        Behaviour* b = ref.Get();
        if (!b || !b->isActiveAndEnabled()) continue;
        if (n.trigger) {
            Collider* o = other.Get();
            if (!o) return;
            switch (n.kind) {
                case NoticeKind::Enter: b->OnOverlapEnter(o); break;
                case NoticeKind::Stay: b->OnOverlapStay(o); break;
                case NoticeKind::Exit: b->OnOverlapExit(o); break;
            }
        } else {
            switch (n.kind) {
                case NoticeKind::Enter: b->OnContactEnter(record); break;
                case NoticeKind::Stay: b->OnContactStay(record); break;
                case NoticeKind::Exit: b->OnContactExit(record); break;
            }
        }
    }
}

}  // namespace engine
