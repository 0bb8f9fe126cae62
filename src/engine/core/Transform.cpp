#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <algorithm>

namespace engine {

Transform::Transform(const Transform& other)
    : Component(other),
      _localPosition(other._localPosition),
      _localRotation(other._localRotation),
      _localScale(other._localScale) {
    Touch();
}

void Transform::set_localRotation(const Quaternion& value) {
    float sq = value.x * value.x + value.y * value.y + value.z * value.z + value.w * value.w;
    _localRotation = (!value.IsFinite() || sq < 1e-12f) ? Quaternion::identity() : value.normalized();
    Touch();
}

Vector3 Transform::position() const { return _parent ? _parent->TransformPoint(_localPosition) : _localPosition; }

void Transform::set_position(const Vector3& value) {
    _localPosition = _parent ? _parent->InverseTransformPoint(value) : value;
    Touch();
}

Quaternion Transform::rotation() const { return _parent ? _parent->rotation() * _localRotation : _localRotation; }

void Transform::set_rotation(const Quaternion& value) {
    Quaternion sane = value;
    set_localRotation(sane);
    if (_parent) _localRotation = (Quaternion::Inverse(_parent->rotation()) * _localRotation).normalized();
}

Vector3 Transform::lossyScale() const {
    if (!_parent) return _localScale;
    return Vector3::Scale(_parent->lossyScale(), _localScale);
}

void Transform::SetPositionAndRotation(const Vector3& newPosition, const Quaternion& newRotation) {
    set_position(newPosition);
    set_rotation(newRotation);
}

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 local = Matrix4x4::TRS(_localPosition, _localRotation, _localScale);
    return _parent ? _parent->localToWorldMatrix() * local : local;
}

Matrix4x4 Transform::worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

Vector3 Transform::TransformPoint(const Vector3& point) const {
    Vector3 local = _localRotation * Vector3::Scale(point, _localScale) + _localPosition;
    return _parent ? _parent->TransformPoint(local) : local;
}

Vector3 Transform::TransformDirection(const Vector3& direction) const { return rotation() * direction; }

Vector3 Transform::TransformVector(const Vector3& vector) const {
    Vector3 local = _localRotation * Vector3::Scale(vector, _localScale);
    return _parent ? _parent->TransformVector(local) : local;
}

namespace {
Vector3 DivideSafe(const Vector3& v, const Vector3& s) {
    return {s.x != 0 ? v.x / s.x : 0, s.y != 0 ? v.y / s.y : 0, s.z != 0 ? v.z / s.z : 0};
}
}  // namespace

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    Vector3 p = _parent ? _parent->InverseTransformPoint(point) : point;
    return DivideSafe(Quaternion::Inverse(_localRotation) * (p - _localPosition), _localScale);
}

Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
    return Quaternion::Inverse(rotation()) * direction;
}

Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
    Vector3 v = _parent ? _parent->InverseTransformVector(vector) : vector;
    return DivideSafe(Quaternion::Inverse(_localRotation) * v, _localScale);
}

void Transform::Translate(const Vector3& translation, Space relativeTo) {
    if (relativeTo == Space::World)
        set_position(position() + translation);
    else
        set_position(position() + TransformDirection(translation));
}

void Transform::Rotate(const Vector3& eulers, Space relativeTo) {
    Quaternion q = Quaternion::Euler(eulers);
    if (relativeTo == Space::Self)
        set_localRotation(_localRotation * q);
    else
        set_rotation(q * rotation());
}

void Transform::Rotate(const Vector3& axis, float angle, Space relativeTo) {
    if (relativeTo == Space::Self)
        set_rotation(rotation() * Quaternion::AngleAxis(angle, axis));
    else
        set_rotation(Quaternion::AngleAxis(angle, axis) * rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
    Quaternion q = Quaternion::AngleAxis(angle, axis);
    set_position(point + q * (position() - point));
    set_rotation(q * rotation());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    Vector3 forwardDirection = worldPosition - position();
    if (forwardDirection.sqrMagnitude() < 1e-12f) return;
    set_rotation(Quaternion::LookRotation(forwardDirection, worldUp));
}

void Transform::LookAt(const Transform& target, const Vector3& worldUp) { LookAt(target.position(), worldUp); }

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == _parent) return;
    if (newParent == this || (newParent && newParent->IsChildOf(this))) return;  // would make a cycle
    GameObject* object = gameObject();
    bool wasActive = object->activeInHierarchy();
    Vector3 worldPosition = position();
    Quaternion worldRotation = rotation();
    Vector3 worldScale = lossyScale();
    if (_parent) std::erase(_parent->_children, this);
    _parent = newParent;
    if (newParent) newParent->_children.push_back(this);
    if (worldPositionStays) {
        set_position(worldPosition);
        set_rotation(worldRotation);
        _localScale = newParent ? DivideSafe(worldScale, newParent->lossyScale()) : worldScale;
    }
    Reparented();
    World::Get().OnParentChanged(object, wasActive);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->_parent) t = t->_parent;
    return t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return _children[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (_parent) {
        auto& siblings = _parent->_children;
        return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
    }
    const auto* scene = World::Get().FindScene(gameObject()->sceneId());
    if (!scene) return 0;
    int index = scene->roots.IndexOf(gameObject());
    return index < 0 ? static_cast<int>(scene->roots.size()) : index;
}

void Transform::SetSiblingIndex(int index) {
    auto place = [index](auto& list, auto item) {
        auto it = std::find(list.begin(), list.end(), item);
        if (it == list.end()) return;
        list.erase(it);
        int clamped = std::clamp(index, 0, static_cast<int>(list.size()));
        list.insert(list.begin() + clamped, item);
    };
    if (_parent) {
        place(_parent->_children, this);
    } else if (auto* scene = World::Get().FindScene(gameObject()->sceneId())) {
        scene->roots.MoveTo(gameObject(), index);
    }
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == ancestor) return true;
    return false;
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : current->_children)
            if (child->gameObject()->name == part) {
                next = child;
                break;
            }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

void Transform::DetachChildren() {
    std::vector<Transform*> children = _children;
    for (Transform* child : children) child->SetParent(nullptr, true);
}

}  // namespace engine
