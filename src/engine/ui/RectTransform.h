#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <array>

namespace engine {

class GameObject;
class Transform;

// The rectangle of a UI element, laid out inside its parent's rectangle by anchors, pivot,
// anchored position and size delta.
//
// Every GameObject has exactly one plain Transform, so this is a component beside it rather
// than a Transform of its own kind: it drives the Transform's local x and y (the anchored
// position plus the anchor reference point in the parent's rectangle) and leaves rotation,
// scale and local z to the Transform. Code that moves the Transform directly (tweens of the
// position, world-position writes) is adopted: the anchored position is read back from the
// Transform the next time it is asked for. After a reparent that kept the local position the
// anchored position is kept; after one that kept the world position it is recomputed.
// A parent without a RectTransform counts as a zero-sized rectangle at its origin.
class RectTransform : public Component {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    RectTransform() = default;
    RectTransform(const RectTransform&) = default;

    static RectTransform* Of(const GameObject* object);
    static RectTransform* Of(const Transform* transform);

    Vector2 anchorMin() const { return _anchorMin; }
    void set_anchorMin(Vector2 value);
    Vector2 anchorMax() const { return _anchorMax; }
    void set_anchorMax(Vector2 value);
    Vector2 pivot() const { return _pivot; }
    void set_pivot(Vector2 value);
    Vector2 sizeDelta() const { return _sizeDelta; }
    void set_sizeDelta(Vector2 value);
    Vector2 anchoredPosition() const;
    void set_anchoredPosition(Vector2 value);
    Vector3 anchoredPosition3D() const;
    void set_anchoredPosition3D(Vector3 value);
    // Lower-left and upper-right corners relative to the anchors.
    Vector2 offsetMin() const;
    void set_offsetMin(Vector2 value);
    Vector2 offsetMax() const;
    void set_offsetMax(Vector2 value);

    // In the element's local space; the pivot is at the origin.
    Rect rect() const;
    // Bottom-left, top-left, top-right, bottom-right: clockwise from the origin corner.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;

    void SetSizeWithCurrentAnchors(Axis axis, float size);
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // Rewrites the Transform (and those of every RectTransform below) from the layout values,
    // for example after the parent's size changed by other means than these setters.
    void ForceUpdateRectTransforms();

    RectTransform* parentRectTransform() const;
    // The point the anchored position is measured from, in the parent's local space.
    Vector2 AnchorReferencePoint() const;

private:
    Vector2 ResolvedAnchoredPosition() const;
    Rect ParentRect() const;
    void Adopt() { _anchoredPosition = ResolvedAnchoredPosition(); }
    void Write();

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{100.0f, 100.0f};
    Vector2 _anchoredPosition;
    // What was last written to the Transform, to tell our own writes from outside moves.
    bool _written = false;
    Vector2 _writtenLocal;
    Vector2 _writtenReference;
    Ref<Transform> _writtenParent;
};

}  // namespace engine
