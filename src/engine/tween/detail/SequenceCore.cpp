/*
 * Keeps tweens and callbacks on one timeline and moves a playhead over it. The building methods
 * work until the sequence starts; they place elements by start time and grow the duration to cover
 * them. During play, ApplyLoop turns a loop position into a playhead time and MoveChildren takes
 * the elements from the old time to the new one. OnLoopBoundary puts the playhead back between
 * restarting loops, without firing callbacks.
 */
#include "engine/tween/detail/SequenceCore.h"

#include "engine/core/Log.h"
#include "engine/tween/detail/TweenManager.h"

#include <algorithm>

namespace engine::detail {

// The whole time a nested tween takes up: delay 0.5, duration 1 and 3 loops give 3.5. Callbacks
// take none.
double SequenceCore::Element::Length() const {
    if (!tween) return 0;
    return tween->delay + tween->duration * std::max(1, tween->loops);
}

bool SequenceCore::CanChange() const {
    if (active && !started && position <= 0) return true;
    Log::Warning("Tweens: a sequence cannot change once it has started");
    return false;
}

bool SequenceCore::CanNest(TweenCore* tween) const {
    if (tween && tween->active && tween != this && !tween->parent && tween->position <= 0 && tween->elapsedDelay <= 0)
        return true;
    Log::Warning("Tweens: only a live tween that has not played yet can join a sequence");
    return false;
}

void SequenceCore::Place(Element element) {
    // upper_bound finds the place after equal starts, which keeps insertion order among them.
    auto at = std::upper_bound(_elements.begin(), _elements.end(), element.start,
                               [](double start, const Element& e) { return start < e.start; });
    _elements.insert(at, std::move(element));
}

void SequenceCore::Shift(double by) {
    for (Element& e : _elements) e.start += by;
    // Moved along with the elements, so a later Join still lines up with the same tween.
    _lastStart += by;
}

bool SequenceCore::Insert(double at, TweenCore* tween) {
    if (!CanChange() || !CanNest(tween)) return false;
    if (tween->loops < 0) {
        // The timeline needs a finite length to work out its duration, so endless loops are cut to
        // one.
        Log::Warning("Tweens: a tween with infinite loops plays once inside a sequence");
        tween->loops = 1;
    }
    if (tween->speedBased) {
        Log::Warning("Tweens: a speed-based tween inside a sequence takes its speed as its duration");
        tween->speedBased = false;
    }
    at = std::max(0.0, at);
    tween->parent = this;
    tween->playing = false;
    TweenManager::Get().MarkRootsDirty();
    Element element{at, tween, {}};
    // Grows only when the tween ends past the current end: at 2 with length 1.5 the duration
    // becomes at least 3.5.
    duration = std::max(duration, at + element.Length());
    Place(std::move(element));
    _lastStart = at;
    return true;
}

bool SequenceCore::Prepend(TweenCore* tween) {
    if (!CanChange() || !CanNest(tween)) return false;
    // Both checks come before the shift, so a refused tween leaves the timeline as it was.
    // Prepending 1 second to a 2 second sequence moves an element from 0.5 to 1.5 and makes the
    // duration 3. Insert then sets _lastStart to 0, so a following Join runs beside the prepended
    // tween.
    const double length = tween->delay + tween->duration * std::max(1, tween->loops);
    Shift(length);
    duration += length;
    Insert(0, tween);
    return true;
}

bool SequenceCore::InsertCallback(double at, TweenCallback callback) {
    if (!CanChange()) return false;
    at = std::max(0.0, at);
    duration = std::max(duration, at);
    // _lastStart stays put, so Join after a callback still refers to the last inserted tween.
    Place({at, nullptr, std::move(callback)});
    return true;
}

bool SequenceCore::AppendInterval(double interval) {
    if (!CanChange()) return false;
    // No element is stored; the longer duration alone makes the next Append start later.
    duration += std::max(0.0, interval);
    return true;
}

bool SequenceCore::PrependInterval(double interval) {
    if (!CanChange()) return false;
    interval = std::max(0.0, interval);
    Shift(interval);
    duration += interval;
    return true;
}

std::vector<TweenCore*> SequenceCore::Children() const {
    std::vector<TweenCore*> children;
    for (const Element& e : _elements)
        if (e.tween) children.push_back(e.tween);
    return children;
}

void SequenceCore::ApplyLoop(int loop, double loopPosition, bool events) {
    const bool reversed = loopType == LoopType::Yoyo && loop % 2 == 1;
    MoveChildren(std::clamp(reversed ? duration - loopPosition : loopPosition, 0.0, duration), events);
}

void SequenceCore::OnLoopBoundary(int /*newLoop*/, bool forward) {
    // A yoyo loop begins where the previous one ended, so the playhead needs no jump.
    if (loopType == LoopType::Yoyo) return;
    // Restarting loops jump back to the start (or, played backwards, to the end) silently.
    if (forward) {
        MoveChildren(0, false);
        ResetPlayFlags();
    } else {
        MoveChildren(duration, false);
    }
}

void SequenceCore::ResetPlayFlags() {
    TweenCore::ResetPlayFlags();
    for (Element& e : _elements)
        if (e.tween) e.tween->ResetPlayFlags();
    _fresh = true;
}

void SequenceCore::MoveChildren(double to, bool events) {
    const double from = _time;
    const bool fresh = _fresh;
    // Updated before any child moves or callback fires, so code called from here already finds the
    // new time. The version taken below lets the loops stop once Unchanged reports that the
    // sequence was controlled meanwhile.
    _time = to;
    _fresh = false;
    const uint32_t version = controlVersion;
    if (to >= from) {
        for (size_t i = 0; i < _elements.size(); ++i) {
            Element& e = _elements[i];
            if (e.start > to) break;
            if (e.tween) {
                if (e.start + e.Length() < from) continue;
                e.tween->GotoNested(to - e.start, events);
            } else if (events && (fresh ? e.start >= from : e.start > from)) {
                // Moving from 1 to 2 fires callbacks at 2 but not at 1, so the next move from 2
                // does not repeat them. A fresh loop also includes its starting time, otherwise a
                // callback at 0 would be missed.
                Fire(e.callback, version);
            }
            if (!Unchanged(version)) return;
        }
        return;
    }
    for (size_t i = _elements.size(); i-- > 0;) {
        Element& e = _elements[i];
        if (e.start > from) continue;
        if (e.tween) {
            if (e.start + e.Length() < to) continue;
            e.tween->GotoNested(to - e.start, events);
        } else if (events && e.start < from && e.start >= to) {
            // Backwards the included end is the lower one: from 3 to 1 fires callbacks at 1 but
            // not at 3.
            Fire(e.callback, version);
        }
        if (!Unchanged(version)) return;
    }
}

}  // namespace engine::detail
