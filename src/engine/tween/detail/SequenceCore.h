#pragma once

#include "engine/tween/detail/TweenCore.h"

#include <vector>

namespace engine::detail {

// A timeline of nested tweens and callbacks. Nested tweens are owned by the sequence: they are
// driven only through it and end with it. Elements are kept in start order (insertion order
// among equal starts), which is the order they are applied in when the playhead moves forward;
// moving backward applies them in reverse so that the earliest tween of a property wins.
class SequenceCore final : public TweenCore {
public:
    SequenceCore() : TweenCore(Kind::Sequence) { ease = Ease::Linear; }

    // False (with a warning) when the sequence has started or the tween cannot be nested.
    bool Insert(double at, TweenCore* tween);
    bool Append(TweenCore* tween) { return Insert(duration, tween); }
    bool Join(TweenCore* tween) { return Insert(_lastStart, tween); }
    bool Prepend(TweenCore* tween);
    bool InsertCallback(double at, TweenCallback callback);
    bool AppendInterval(double interval);
    bool PrependInterval(double interval);

    std::vector<TweenCore*> Children() const;

    void ApplyLoop(int loop, double loopPosition, bool events) override;
    void OnLoopBoundary(int newLoop, bool forward) override;
    void ResetPlayFlags() override;

private:
    struct Element {
        double start = 0;
        TweenCore* tween = nullptr;  // none for a callback
        TweenCallback callback;
        double Length() const;
    };
    bool CanChange() const;
    bool CanNest(TweenCore* tween) const;
    void Place(Element element);
    void Shift(double by);
    // Moves the nested timeline from _time to `to`.
    void MoveChildren(double to, bool events);

    std::vector<Element> _elements;
    double _lastStart = 0;
    double _time = 0;
    bool _fresh = true;  // no move since the start of the loop: callbacks at time 0 are still due
};

}  // namespace engine::detail
