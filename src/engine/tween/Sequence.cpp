/*
 * Forwards the timeline-building calls of a Sequence handle to the SequenceCore behind it. Each
 * call looks the core up again through Timeline, does nothing if there is none, and returns the
 * handle so that calls can be chained.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/detail/SequenceCore.h"
#include "engine/tween/detail/TweenManager.h"

namespace engine {

// The kind is checked before the downcast because static_cast itself verifies nothing. Null means
// that the handle has no core or that its core is not a sequence.
detail::SequenceCore* Sequence::Timeline() const {
    detail::TweenCore* core = Core();
    if (!core || core->kind != detail::TweenCore::Kind::Sequence) return nullptr;
    return static_cast<detail::SequenceCore*>(core);
}

Sequence& Sequence::Append(Tween tween) {
    if (auto* sequence = Timeline()) sequence->Append(tween.Core());
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    if (auto* sequence = Timeline()) sequence->Join(tween.Core());
    return *this;
}

Sequence& Sequence::Insert(float time, Tween tween) {
    if (auto* sequence = Timeline()) sequence->Insert(time, tween.Core());
    return *this;
}

Sequence& Sequence::Prepend(Tween tween) {
    if (auto* sequence = Timeline()) sequence->Prepend(tween.Core());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto* sequence = Timeline()) sequence->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (auto* sequence = Timeline()) sequence->PrependInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(Callback callback) {
    // The current duration is the end of the timeline, so the callback lands after everything
    // added so far; later additions don't move it along to the new end.
    if (auto* sequence = Timeline()) sequence->InsertCallback(sequence->duration, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float time, Callback callback) {
    if (auto* sequence = Timeline()) sequence->InsertCallback(time, std::move(callback));
    return *this;
}

}  // namespace engine
