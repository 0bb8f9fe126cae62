#pragma once

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

enum class Space { World, Self };

// Position, rotation and scale of a GameObject and its place in the hierarchy.
// World values are derived from the parent chain on demand.
class Transform : public Component {
public:
    Transform() { Touch(); }
    Transform(const Transform& other);
    ~Transform() override { Touch(); }

    // Bumped by every change of any transform's pose or parent, so systems that mirror poses
    // (physics) can skip their sync when nothing moved.
    static uint64_t changeCount() { return s_changeCount; }
    // The changeCount() of the latest change of this transform or of any ancestor: its world pose
    // and scale are what they were at any moment whose changeCount() is at least this.
    uint64_t hierarchyStamp() const {
        uint64_t stamp = _stamp;
        for (const Transform* t = _parent; t; t = t->_parent) stamp = std::max(stamp, t->_stamp);
        return stamp;
    }
    // A system that mirrors a few of many transforms (physics' colliders) marks them with a number
    // of its own in one of kMarkLists lists; each later change of a marked transform (pose, parent,
    // destruction, or NoteMirroredChange) lists that number in markedChanges(list) until the system
    // takes the list. ClearMarks() unmarks every transform at once.
    static constexpr int kMarkLists = 2;
    void Mark(uint32_t number, int list = 0) const { _marks[list] = {s_markGeneration, number}; }
    bool marked(int list = 0) const { return _marks[list].generation == s_markGeneration; }
    uint32_t markNumber(int list = 0) const { return _marks[list].number; }
    static std::vector<uint32_t>& markedChanges(int list = 0) { return s_markedChanges[list]; }
    static void ClearMarks() {
        ++s_markGeneration;
        for (auto& changes : s_markedChanges) changes.clear();
    }
    // Something of its object that the marking systems mirror besides the pose changed (the layer).
    void NoteMirroredChange() const { ListMarks(); }
    // The same for the latest change of parent on the way up: the chain of ancestors is the one it
    // was at any moment whose changeCount() is at least this.
    uint64_t hierarchyParentStamp() const {
        uint64_t stamp = _parentStamp;
        for (const Transform* t = _parent; t; t = t->_parent) stamp = std::max(stamp, t->_parentStamp);
        return stamp;
    }

    Vector3 localPosition() const { return _localPosition; }
    void set_localPosition(const Vector3& value) {
        _localPosition = value;
        Touch();
    }
    Quaternion localRotation() const { return _localRotation; }
    // An all-zero or non-finite rotation is stored as identity.
    void set_localRotation(const Quaternion& value);
    Vector3 localScale() const { return _localScale; }
    void set_localScale(const Vector3& value) {
        _localScale = value;
        Touch();
    }
    Vector3 localEulerAngles() const { return _localRotation.eulerAngles(); }
    void set_localEulerAngles(const Vector3& euler) { set_localRotation(Quaternion::Euler(euler)); }

    Vector3 position() const;
    void set_position(const Vector3& value);
    Quaternion rotation() const;
    void set_rotation(const Quaternion& value);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void set_eulerAngles(const Vector3& euler) { set_rotation(Quaternion::Euler(euler)); }
    Vector3 lossyScale() const;
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    void set_forward(const Vector3& value) { set_rotation(Quaternion::LookRotation(value)); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    void set_right(const Vector3& value) { set_rotation(Quaternion::FromToRotation(Vector3::right(), value)); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    void set_up(const Vector3& value) { set_rotation(Quaternion::FromToRotation(Vector3::up(), value)); }

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;

    Vector3 TransformPoint(const Vector3& point) const;
    Vector3 TransformDirection(const Vector3& direction) const;
    Vector3 TransformVector(const Vector3& vector) const;
    Vector3 InverseTransformPoint(const Vector3& point) const;
    Vector3 InverseTransformDirection(const Vector3& direction) const;
    Vector3 InverseTransformVector(const Vector3& vector) const;

    void Translate(const Vector3& translation, Space relativeTo = Space::Self);
    void Rotate(const Vector3& eulers, Space relativeTo = Space::Self);
    void Rotate(const Vector3& axis, float angle, Space relativeTo = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float angle);
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::up());
    void LookAt(const Transform& target, const Vector3& worldUp = Vector3::up());

    // Hierarchy.
    Transform* parent() const { return _parent; }
    void set_parent(Transform* parent) { SetParent(parent, true); }
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root();
    int childCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return _children; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* ancestor) const;
    // Path of child names separated by '/', relative to this transform.
    Transform* Find(std::string_view path) const;
    void DetachChildren();

private:
    friend class GameObject;
    friend class World;
    void Touch() {
        _stamp = ++s_changeCount;
        ListMarks();
    }
    void ListMarks() const {
        for (int list = 0; list < kMarkLists; ++list)
            if (_marks[list].generation == s_markGeneration) s_markedChanges[list].push_back(_marks[list].number);
    }
    void Reparented() {
        Touch();
        _parentStamp = _stamp;
    }
    static inline uint64_t s_changeCount = 0;
    static inline uint64_t s_markGeneration = 1;
    static inline std::vector<uint32_t> s_markedChanges[kMarkLists];
    struct MarkSlot {
        uint64_t generation = 0;  // marked while equal to s_markGeneration
        uint32_t number = 0;
    };
    mutable MarkSlot _marks[kMarkLists];
    uint64_t _stamp = 0;  // changeCount() of this transform's own last change
    uint64_t _parentStamp = 0;  // and of its last change of parent
    Vector3 _localPosition = Vector3::zero();
    Quaternion _localRotation = Quaternion::identity();
    Vector3 _localScale = Vector3::one();
    Transform* _parent = nullptr;  // hierarchy links are kept consistent by the engine
    std::vector<Transform*> _children;
};

}  // namespace engine
