/*
 * Moves a content rect inside its parent from touch input and tracks the nearest child item. After
 * the first frame has cached the rects and bound the touch listeners, a frame measures again if
 * needed, chooses the nearest item, moves, then switches the canvas group. Velocity and
 * _isSnapping are shared state: while a snap holds that flag, per-frame movement stands still.
 * Releasing a touch applies any paging step first, then starts the snap, which eases to the
 * position measured for the current index. Two companions follow: a label that scrolls when
 * pressed, and a setter that forces a rect's size.
 */
#include "ui/widgets/ScrollBehavior.h"

#include "core/GameData.h"
#include "util/TavikUtilities.h"
#include "util/extensions/ScreenSpaceExtensions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

engine::Vector2 XY(engine::Vector3 v) { return {v.x, v.y}; }

float Length(engine::Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// Each pair holds the two ends of a range in either order, since SetLimits can yield 0 and -800.
// They are sorted here because std::clamp is undefined when its low end exceeds its high end.
engine::Vector2 Clamp(engine::Vector2 p, engine::Vector2 horizontal, engine::Vector2 vertical) {
    return {std::clamp(p.x, std::min(horizontal.x, horizontal.y), std::max(horizontal.x, horizontal.y)),
            std::clamp(p.y, std::min(vertical.x, vertical.y), std::max(vertical.x, vertical.y))};
}

}  // namespace

// Copies the settings and the item index. Cached refs, measurements, velocity and _setUp start at
// their defaults, so a copy stays idle in OnFrame until its own first frame has run.
ScrollBehavior::ScrollBehavior(const ScrollBehavior& other)
    : TavikBehavior(other),
      orientation(other.orientation),
      scrollType(other.scrollType),
      edgeType(other.edgeType),
      deceleration(other.deceleration),
      snapVelocityThreshold(other.snapVelocityThreshold),
      touchBoundsOffset(other.touchBoundsOffset),
      touchSensitivity(other.touchSensitivity),
      touchThreshold(other.touchThreshold),
      horizontalLimitsOffset(other.horizontalLimitsOffset),
      horizontalLimitLastItem(other.horizontalLimitLastItem),
      verticalLimitsOffset(other.verticalLimitsOffset),
      verticalLimitLastItem(other.verticalLimitLastItem),
      drawBounds(other.drawBounds),
      drawItemsBounds(other.drawItemsBounds),
      itemIndex(other.itemIndex) {}

// Factor between world units and canvas units. A missing canvas or a zero scale gives 1, so
// callers can divide by the result without a check.
float ScrollBehavior::Scale() const {
    const engine::Canvas* canvas = _masterCanvas.Get();
    const float s = canvas ? canvas->transform()->localScale().x : 1;
    return s != 0 ? s : 1;
}

// ------------------------------------------------------------------------ set-up

void ScrollBehavior::OnFirstFrame() {
    _rectTransform = engine::Ref<engine::RectTransform>(GetComponent<engine::RectTransform>());
    engine::Transform* parent = transform()->parent();
    _parentRectTransform = engine::Ref<engine::RectTransform>(parent ? engine::RectTransform::Of(parent) : nullptr);
    _canvasGroup = engine::Ref<engine::CanvasGroup>(GetComponent<engine::CanvasGroup>());
    _masterCanvas = engine::Ref<engine::Canvas>(TavikUtilities::GetMasterCanvas());
    // The resting position from which SetLimits measures, so it has to be read before Move changes
    // it.
    if (engine::RectTransform* rect = _rectTransform.Get()) _initialPosition = rect->anchoredPosition();
    _initialWorldPosition = transform()->position();
    if (BaseGameData* data = gameData()) {
        if (data->onTouchBegan) data->onTouchBegan->BindListener(TavikAction(this, &ScrollBehavior::OnTouchBegan));
        if (data->onTouchEnded) data->onTouchEnded->BindListener(TavikAction(this, &ScrollBehavior::OnTouchEnded));
    }
    _setUp = true;
    // Recorded here so that the next OnFrame does not take the existing children for a change and
    // measure again.
    _childCount = transform()->childCount();
    Measure();
}

void ScrollBehavior::OnEnabled() {
    // Restarts the countdown in OnFrame, which measures once more on the fifth frame.
    _refreshFramesCount = 5;
    if (!_setUp) return;
    // Snap returns at once while _isSnapping is set, so a flag left from before must be cleared or
    // the restarted snap would do nothing.
    if (_isSnapping) {
        _isSnapping = false;
        StartRoutine(Snap(true));
    }
    Measure();
}

void ScrollBehavior::Refresh() { Measure(); }

void ScrollBehavior::Measure() {
    if (!_masterCanvas || !_rectTransform) return;
    _contentSize = XY(TavikUtilities::CalculateRectBounds(_rectTransform.Get(), false).size());
    if (engine::RectTransform* parent = _parentRectTransform.Get()) _parentSize = parent->rect().size();
    GetItems();
    SetBounds();
    SetLimits();
}

// Rebuilds both lists together, so an index means the same item in each. Children without a
// RectTransform are skipped, so an item index can differ from the child index.
void ScrollBehavior::GetItems() {
    _items.clear();
    _itemsPositions.clear();
    const float s = Scale();
    const engine::Vector3 content = transform()->position();
    for (engine::Transform* child : transform()->children()) {
        engine::RectTransform* item = engine::RectTransform::Of(child);
        if (!item) continue;
        _items.emplace_back(item);
        const engine::Vector3 centre = TavikUtilities::CalculateRectBounds(item, true).center;
        // The content position that brings this item to the reference point, in canvas units. With
        // the content at 500, the item's centre at 800 and a scale of 2, this is (500 - 800) / 2 =
        // -150. GetCloserItem and Snap compare it directly with the anchored position.
        _itemsPositions.push_back(XY(content - centre) / s);
    }
    itemsCount = static_cast<int>(_items.size());
    // Skipped during a snap and before the delayed measurement, so that measuring does not replace
    // an index that was set beforehand. In Swipe mode the index changes by steps instead.
    if (!_isSnapping && _hasRefreshed && scrollType != ScrollType::Swipe) GetCloserItem();
}

void ScrollBehavior::SetBounds() {
    engine::RectTransform* parent = _parentRectTransform.Get();
    if (!parent) return;
    const float s = Scale();
    const engine::Vector2 size = parent->rect().size() * s;
    _bounds = engine::Bounds(parent->transform()->position(), {size.x, size.y, 0});
    BaseGameData* data = gameData();
    // While a finger is down the touch area keeps its old size, so a drag in progress is not
    // judged against a new one. An offset of 0.5 adds 50 to the width, 25 on either side.
    if (!data || !TavikBool::ValueOf(data->touchDown))
        _touchBounds = engine::Bounds(_bounds.center, {size.x + touchBoundsOffset.x * 100, size.y + touchBoundsOffset.y * 100, 0});
}

// Works out the two ends of the content's travel per axis from its resting position; Clamp accepts
// them in either order. Needs _bounds, _contentSize and _items to be current, which is why Measure
// calls it last.
void ScrollBehavior::SetLimits() {
    const float s = Scale();
    engine::Bounds last;
    if (!_items.empty())
        if (engine::RectTransform* item = _items.back().Get()) last = TavikExtensions::GetBounds(item);
    engine::Vector2 horizontal{_initialPosition.x + horizontalLimitsOffset.x, 0};
    engine::Vector2 vertical{_initialPosition.y + verticalLimitsOffset.x, 0};
    if (horizontalLimitLastItem) {
        // Counterpart of the vertical rule: the content may move left until its last item
        // stands where the first one started.
        horizontal.y = _initialPosition.x - _contentSize.x + last.size().x - horizontalLimitsOffset.y;
    } else {
        // Twice the content's distance from the parent's centre, plus the offset. With the parent
        // spanning 0 to 400 and the content at 100, it is 2 * 100 - 400 = -200.
        horizontal.y = horizontalLimitsOffset.y + 2 * (transform()->position().x - _bounds.min().x) - _bounds.size().x;
    }
    if (verticalLimitLastItem) {
        // With a start of 0, content 1000 high, a last item of 200 and no offset, this end is 800:
        // the content can rise until its last item is left.
        vertical.x = _initialPosition.y + _contentSize.y + verticalLimitsOffset.y - last.size().y;
    } else {
        // With a start of 0, no offset, a last item of 100, a parent of 500 and content of 1200,
        // this is 100 - (500 - 1200) = 800.
        vertical.y = last.size().y + _initialPosition.y + verticalLimitsOffset.y - (_parentSize.y - _contentSize.y);
    }
    _horizontalLimits = horizontal / s;
    _verticalLimits = vertical / s;
}

// ------------------------------------------------------------------------ per frame

bool ScrollBehavior::TouchIsInBounds() const {
    BaseGameData* data = gameData();
    if (!data || !TavikBool::ValueOf(data->touchDown)) return false;
    // Tests where the touch began, not where it is now, so a drag that leaves the area still
    // counts. The result is false once touchDown is cleared, so Swipe depends on touchDown still
    // being set when the touch-ended listeners run.
    const engine::Vector2 start = TavikVector2::ValueOf(data->touchInitialPositionScreen);
    // The area's own depth is used for z, so x and y alone decide.
    return _touchBounds.Contains({start.x, start.y, _touchBounds.center.z});
}

// True once a touch that began in the area has travelled further than touchThreshold on screen.
// The comparison is strict: with a threshold of 0, a finger that has not moved does not pass.
bool ScrollBehavior::IsThresholdPassed() const {
    if (!TouchIsInBounds()) return false;
    BaseGameData* data = gameData();
    const engine::Vector2 travel =
        TavikVector2::ValueOf(data->touchPositionScreen) - TavikVector2::ValueOf(data->touchInitialPositionScreen);
    return Length(travel) > touchThreshold;
}

void ScrollBehavior::OnFrame() {
    if (!_setUp) return;
    // Compares the count alone, so swapping one child for another does not trigger a measurement.
    if (transform()->childCount() != _childCount) {
        _childCount = transform()->childCount();
        Measure();
    }
    BaseGameData* data = gameData();
    const bool touchDown = data && TavikBool::ValueOf(data->touchDown);
    if (engine::RectTransform* parent = _parentRectTransform.Get()) {
        // Follows a parent that moves; its size is read again by SetBounds.
        _bounds.center = parent->transform()->position();
        if (!touchDown) _touchBounds.center = _bounds.center;
    }
    if (_refreshFramesCount > 0 && --_refreshFramesCount == 0) {
        // Lowered during the measurement so that GetItems keeps the current index. Raising it
        // again releases a Snap that waits for valid positions, and -1 stops the countdown.
        _hasRefreshed = false;
        Measure();
        _hasRefreshed = true;
        _refreshFramesCount = -1;
    }
    // A passed threshold implies that the game data exists. The last delta is kept after the
    // finger stops passing this test, because Swipe reads it on release.
    if (IsThresholdPassed()) _delta = TavikVector2::ValueOf(data->touchDeltaPosition);
    // A snap under way goes to its chosen item: the index stays until it lands.
    if (scrollType != ScrollType::Swipe && !_isSnapping) GetCloserItem();
    // Comes before SetCanvasGroup, which reads the velocity updated here.
    Move();
    SetCanvasGroup();
}

// Checks both axes, although Move applies velocity along one.
bool ScrollBehavior::IsOutLimits() const {
    const engine::RectTransform* rect = _rectTransform.Get();
    if (!rect) return false;
    const engine::Vector2 p = rect->anchoredPosition();
    return Clamp(p, _horizontalLimits, _verticalLimits) != p;
}

engine::Vector2 ScrollBehavior::GetClampedPosition(engine::Vector2 position) const {
    return Clamp(position, _horizontalLimits, _verticalLimits);
}

// Applies one frame of movement. A drag sets the velocity anew from the finger's step, and without
// a drag it decays: a step of 10 at sensitivity 1 and deceleration 0.95 moves 9.5, and the next
// frame without a drag moves 9.025. These are amounts per frame, not per second.
void ScrollBehavior::Move() {
    engine::RectTransform* rect = _rectTransform.Get();
    if (_isSnapping || !rect) return;
    BaseGameData* data = gameData();
    const bool held = IsThresholdPassed();
    if (held) _velocity = TavikVector2::ValueOf(data->touchDeltaPositionScreen) * touchSensitivity;
    _velocity = _velocity * deceleration;
    const engine::Vector2 current = rect->anchoredPosition();
    engine::Vector2 p = current;
    if (orientation == Orientation::Horizontal) {
        p.x += _velocity.x;
    } else {
        p.y += _velocity.y;
    }
    if (edgeType == EdgeType::Clamp) {
        p = GetClampedPosition(p);
    } else if (IsOutLimits() && !TouchIsInBounds()) {
        // Released past an end: back 20 % of the way each frame, landing exactly on the limit.
        // The return owns the content: a velocity left over would push it out again.
        _velocity = {};
        // Starts from the position before this frame's velocity was added, which drops that step.
        const engine::Vector2 c = GetClampedPosition(current);
        p = current + (c - current) * std::clamp(_snapLerp, 0.0f, 1.0f);
        // Measures the step, not the distance left: at 0.4 from the limit the step is 0.08, so the
        // content lands. Easing by a fraction alone would keep leaving a remainder.
        if (Length(p - current) < 0.1f) p = c;
    }
    rect->set_anchoredPosition(p);
}

void ScrollBehavior::GetCloserItem() {
    const engine::RectTransform* rect = _rectTransform.Get();
    if (!rect || _itemsPositions.empty()) return;
    // Looks one frame ahead, so a fling favours the item it is heading for. With items at 0 and
    // -200, a position of -95 and a velocity of -10 give -105, which picks the second.
    const engine::Vector2 coming = rect->anchoredPosition() + (scrollType == ScrollType::Swipe ? engine::Vector2() : _velocity);
    int closest = 0;
    float best = Length(_itemsPositions[0] - coming);
    for (size_t i = 1; i < _itemsPositions.size(); ++i) {
        const float distance = Length(_itemsPositions[i] - coming);
        // The strict comparison lets the earlier item win a tie.
        if (distance < best) {
            best = distance;
            closest = static_cast<int>(i);
        }
    }
    ChangeIndex(closest);
}

void ScrollBehavior::ChangeIndex(int index) {
    if (index == itemIndex) return;
    // Stored before the event, so listeners that read itemIndex see the new value.
    itemIndex = index;
    OnItemIndexChange.Invoke(index);
}

void ScrollBehavior::SetCanvasGroup() {
    engine::CanvasGroup* group = _canvasGroup.Get();
    if (!group) return;
    BaseGameData* data = gameData();
    const bool touchDown = data && TavikBool::ValueOf(data->touchDown);
    // Fast movement switches off input to the group. The block lasts until the touch lifts, not
    // until the content slows down: with no touch down, the next test restores input in the same
    // frame.
    if (Length(_velocity) > 5 && group->interactable) {
        group->interactable = false;
        group->blocksRaycasts = false;
    }
    if (!touchDown && !group->interactable) {
        group->interactable = true;
        group->blocksRaycasts = true;
    }
}

// ------------------------------------------------------------------------ touches

void ScrollBehavior::OnTouchBegan() {
    if (!gameObject()->activeInHierarchy() || !TouchIsInBounds()) return;
    // Hands the content back to Move, allows one new paging step for this touch and stops any
    // coasting under the finger.
    _isSnapping = false;
    _hasSwiped = false;
    _velocity = {};
}

void ScrollBehavior::OnTouchEnded() {
    if (!gameObject()->activeInHierarchy()) return;
    // The step must come before the snap, which reads itemIndex for its target.
    Swipe();
    StartRoutine(Snap(false));
}

// Pages by one item per step, with the index held between 0 and the last item. A positive delta
// goes back and a negative one forward: at index 2, a delta of -0.05 leads to 3. At either end the
// index stays and no event is raised.
void ScrollBehavior::Swipe() {
    if (scrollType != ScrollType::Swipe || _hasSwiped || !TouchIsInBounds()) return;
    const int last = std::max(0, itemsCount - 1);
    auto step = [this, last](float delta) {
        if (std::fabs(delta) <= _swipeThreshold) return;
        _hasSwiped = true;
        const int before = itemIndex;
        itemIndex = std::clamp(itemIndex + (delta > 0 ? -1 : 1), 0, last);
        if (itemIndex != before) OnItemIndexChange.Invoke(itemIndex);
    };
    step(_delta.x);
    step(_delta.y);
}

// An index outside the list is clamped, and an empty list gives 0. In Free mode the snap returns
// at once, so this call does not move the content.
void ScrollBehavior::GoToIndex(int index) {
    const int before = itemIndex;
    itemIndex = std::clamp(index, 0, std::max(0, itemsCount - 1));
    StartRoutine(Snap(true));
    if (itemIndex != before) OnItemIndexChange.Invoke(itemIndex);
}

engine::Routine ScrollBehavior::Snap(bool manual) {
    if (scrollType == ScrollType::Free || _isSnapping) co_return;
    if (!_hasRefreshed) {
        // Positions are not ready yet. The flag holds off Move and GetCloserItem meanwhile, so the
        // requested index survives the wait.
        _isSnapping = true;
        co_await engine::Until([this] { return _hasRefreshed; });
        // Cleared again, or the coasting it waits on below would never slow down.
        _isSnapping = false;
    }
    // A snap asked for by code goes at once; one after a release waits for the fling to slow.
    if (scrollType == ScrollType::Snap && !manual) {
        co_await engine::Until([this] {
            return Length(_velocity) < snapVelocityThreshold || (IsOutLimits() && edgeType == EdgeType::Elastic);
        });
        BaseGameData* data = gameData();
        // A new touch took over during the wait; its own release starts another snap.
        if (data && TavikBool::ValueOf(data->touchDown)) co_return;
    }
    // Checked after the waits, because both the index and the list can change while they last.
    if (itemIndex < 0 || itemIndex >= static_cast<int>(_itemsPositions.size())) {
        engine::Log::Warning("Item index " + std::to_string(itemIndex) + " out of range!", this);
        co_return;
    }
    engine::RectTransform* rect = _rectTransform.Get();
    // A copy, so a measurement that rebuilds the list between frames does not disturb this snap.
    const engine::Vector2 target = _itemsPositions[static_cast<size_t>(itemIndex)];
    if (!rect || rect->anchoredPosition() == target) co_return;
    _isSnapping = true;
    // Cleared so that no old fling resumes when Move takes over again.
    _velocity = {};
    while (true) {
        BaseGameData* data = gameData();
        // A new touch ends a snap that followed a release; a manual one does not stop here.
        if (!manual && data && TavikBool::ValueOf(data->touchDown)) break;
        const engine::Vector2 current = rect->anchoredPosition();
        // Covers a fifth of the remaining way per frame: from 100 away to 80, then 64. Within 0.1
        // it is set exactly on the target, so the equality test above holds next time.
        const engine::Vector2 next = current + (target - current) * std::clamp(_snapLerp, 0.0f, 1.0f);
        if (Length(target - next) < 0.1f) {
            rect->set_anchoredPosition(target);
            break;
        }
        rect->set_anchoredPosition(next);
        co_await engine::EndOfFrame();
    }
    _isSnapping = false;
}

// ------------------------------------------------------------------------ companions

void ScrollingText::OnFirstFrame() { StartRoutine(Measure()); }

// Unless overrideSettings is set, the fixed defaults replace the authored speed and times. The
// widths are read at the end of the frame, when layout has had a chance to size the rects.
engine::Routine ScrollingText::Measure() {
    if (!overrideSettings) {
        scrollingSpeed = 200;
        resetDuration = 0.5f;
        resetDelay = 1;
    }
    engine::Text* text = GetComponentInChildren<engine::Text>();
    if (!text) co_return;
    _text = engine::Ref<engine::Text>(text);
    _rectTransform = engine::Ref<engine::RectTransform>(GetComponent<engine::RectTransform>());
    _textRectTransform = engine::Ref<engine::RectTransform>(text->GetComponent<engine::RectTransform>());
    co_await engine::EndOfFrame();
    // Either object may have been destroyed during the wait.
    if (!_textRectTransform || !_rectTransform) co_return;
    _initialX = _textRectTransform->anchoredPosition().x;
    _width = _rectTransform->rect().width;
    _textWidth = _textRectTransform->rect().width;
}

void ScrollingText::OnPointerDown(engine::PointerEventData&) {
    // Presses are ignored until the scroll and its return are both over.
    if (_text && !_tween.IsActive()) Scroll();
}

void ScrollingText::Scroll() {
    engine::RectTransform* label = _textRectTransform.Get();
    // A text that fits does not scroll. Before the measurement both widths are 0, so a press does
    // nothing then either.
    if (!label || _width >= _textWidth) return;
    engine::Ref<ScrollingText> self(this);
    // Ends 10 units past the text's end: a text of 300 in a box of 200, starting at 0, goes to
    // -110. Being speed based, the tween takes scrollingSpeed as units per second, not as a
    // duration.
    _tween = engine::TweenShortcuts::AnchorPosX(label, _initialX - (_textWidth - _width) - 10, scrollingSpeed)
                 .SetSpeedBased()
                 .SetEase(engine::Ease::Linear)
                 .OnComplete([self] {
                     if (self) self->ResetScroll();
                 });
}

// Waits resetDelay, then returns to the start over resetDuration, which is a real duration here.
// Replacing _tween keeps the label busy for OnPointerDown.
void ScrollingText::ResetScroll() {
    engine::RectTransform* label = _textRectTransform.Get();
    if (!label) return;
    engine::Ref<ScrollingText> self(this);
    _tween = engine::TweenShortcuts::AnchorPosX(label, _initialX, resetDuration).SetDelay(resetDelay).OnComplete([self] {
        if (self) self->Kill();
    });
}

void ScrollingText::Kill() {
    _tween.Kill();
    _tween = {};
}

// For use after the text or box has changed: reads the widths again, stops any scroll and puts the
// label back at its first measured x, leaving y alone.
void ScrollingText::Refresh() {
    if (_rectTransform) _width = _rectTransform->rect().width;
    if (_textRectTransform) _textWidth = _textRectTransform->rect().width;
    Kill();
    if (engine::RectTransform* label = _textRectTransform.Get()) label->set_anchoredPosition({_initialX, label->anchoredPosition().y});
}

void SizeDeltaSetter::Apply() {
    auto* rect = GetComponent<engine::RectTransform>();
    if (!rect) return;
    const engine::Vector2 size = rect->sizeDelta();
    // A dimension that is not forced keeps its present size. Writing only on a difference spares
    // the rect a needless change every frame.
    const engine::Vector2 wanted{changeWidth ? width : size.x, changeHeight ? height : size.y};
    if (wanted != size) rect->set_sizeDelta(wanted);
}

}  // namespace game
