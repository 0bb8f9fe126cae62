#pragma once

#include "engine/tween/Tween.h"

namespace engine {

namespace detail {
class SequenceCore;
}

// A handle to a timeline of tweens, intervals and callbacks, made by Tweens::CreateSequence().
// A tween put into a sequence belongs to it: it no longer updates by itself, its own update
// settings are ignored, its controls do nothing, and it is killed with the sequence. A nested
// tween occupies its delay plus its loops; infinite loops play once there. The sequence is
// built before it first updates; afterwards additions are refused with a warning.
// Sequences use all the settings and controls of Tween except ease, relative, from and speed.
class Sequence : public Tween {
public:
    Sequence() = default;

    // After everything so far.
    Sequence& Append(Tween tween);
    // At the start of the last tween added.
    Sequence& Join(Tween tween);
    // At `time` seconds; the sequence grows to hold it.
    Sequence& Insert(float time, Tween tween);
    // At the start; everything else moves later by the tween's length.
    Sequence& Prepend(Tween tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    // Called when the playhead passes its time (either way).
    Sequence& AppendCallback(Callback callback);
    Sequence& InsertCallback(float time, Callback callback);

private:
    friend class Tweens;
    explicit Sequence(const detail::TweenCore* core) : Tween(core) {}
    detail::SequenceCore* Timeline() const;
};

}  // namespace engine
