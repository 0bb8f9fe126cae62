#pragma once

#include "core/TavikBehavior.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventHandlers.h"

#include <vector>

namespace engine {
class Canvas;
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

// The framework's touch scroller: moves its content rect (this object; the direct children are
// the items) inside the parent rect from the game data's touch variables, with per-frame
// velocity and deceleration, clamped or elastic edges, and free, snapping or paging modes.
class ScrollBehavior : public TavikBehavior {
public:
    enum class Orientation { Horizontal = 0, Vertical = 1 };
    enum class ScrollType { Free = 0, Snap = 1, Swipe = 2 };
    enum class EdgeType { Clamp = 0, Elastic = 1 };

    ScrollBehavior() = default;
    ScrollBehavior(const ScrollBehavior& other);

    engine::Event<int> OnItemIndexChange;
    Orientation orientation = Orientation::Horizontal;
    ScrollType scrollType = ScrollType::Free;
    EdgeType edgeType = EdgeType::Elastic;
    float deceleration = 0.95f;
    float snapVelocityThreshold = 15;
    engine::Vector2 touchBoundsOffset;
    float touchSensitivity = 1;
    float touchThreshold = 0;
    engine::Vector2 horizontalLimitsOffset;
    bool horizontalLimitLastItem = true;
    engine::Vector2 verticalLimitsOffset;
    bool verticalLimitLastItem = true;
    bool drawBounds = false;
    bool drawItemsBounds = false;
    int itemIndex = 0;
    int itemsCount = 0;

    // Measures the items, bounds and limits again (nothing without a master canvas).
    virtual void Refresh();
    void GoToIndex(int index);
    engine::Routine Snap(bool manual);
    void OnTouchBegan();
    void OnTouchEnded();

    bool TouchIsInBounds() const;
    bool IsThresholdPassed() const;
    void GetItems();
    void SetBounds();
    void SetLimits();
    void GetCloserItem();
    bool IsOutLimits() const;
    void Move();
    void SetCanvasGroup();
    engine::Vector2 GetClampedPosition(engine::Vector2 position) const;
    void Swipe();

    bool isSnapping() const { return _isSnapping; }
    engine::Vector2 velocity() const { return _velocity; }
    const std::vector<engine::Vector2>& itemsPositions() const { return _itemsPositions; }
    engine::Vector2 horizontalLimits() const { return _horizontalLimits; }
    engine::Vector2 verticalLimits() const { return _verticalLimits; }

    void OnFirstFrame() override;
    void OnEnabled() override;
    void OnFrame() override;

private:
    // What Refresh does; the scroller's own moments call it directly, so a subclass's Refresh
    // sees only the requests from outside.
    void Measure();
    float Scale() const;
    void ChangeIndex(int index);

    engine::Vector2 _contentSize;
    engine::Vector2 _parentSize;
    engine::Vector2 _horizontalLimits;
    engine::Vector2 _verticalLimits;
    engine::Bounds _bounds;
    engine::Bounds _touchBounds;
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::RectTransform> _parentRectTransform;
    int _refreshFramesCount = 5;
    engine::Vector2 _initialPosition;
    engine::Vector3 _initialWorldPosition;
    engine::Vector2 _velocity;
    std::vector<engine::Ref<engine::RectTransform>> _items;
    std::vector<engine::Vector2> _itemsPositions;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    float _snapLerp = 0.2f;
    bool _isSnapping = false;
    bool _hasSwiped = false;
    float _swipeThreshold = 0.02f;
    engine::Vector2 _delta;
    engine::Ref<engine::Canvas> _masterCanvas;
    bool _hasRefreshed = false;
    bool _setUp = false;
    int _childCount = -1;
};

// A label too long for its box scrolls to its end when pressed, then back.
class ScrollingText : public TavikBehavior, public engine::IPointerDownHandler {
public:
    ScrollingText() = default;
    ScrollingText(const ScrollingText& other)
        : TavikBehavior(other),
          overrideSettings(other.overrideSettings),
          scrollingSpeed(other.scrollingSpeed),
          resetDuration(other.resetDuration),
          resetDelay(other.resetDelay) {}

    bool overrideSettings = false;
    float scrollingSpeed = 200;
    float resetDuration = 0.5f;
    float resetDelay = 1;

    void Refresh();
    void Scroll();
    void ResetScroll();
    void Kill();
    void OnPointerDown(engine::PointerEventData& eventData) override;

    void OnFirstFrame() override;

private:
    engine::Routine Measure();

    engine::Ref<engine::Text> _text;
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::RectTransform> _textRectTransform;
    float _width = 0;
    float _textWidth = 0;
    engine::Tween _tween;
    float _initialX = 0;
};

// Forces its rect's width and/or height, every frame.
class SizeDeltaSetter : public TavikBehavior {
public:
    bool always = true;
    bool changeHeight = false;
    float height = 0;
    bool changeWidth = false;
    float width = 0;

    void OnCreate() override { Apply(); }
    void OnFrame() override { Apply(); }

private:
    void Apply();
};

}  // namespace game
