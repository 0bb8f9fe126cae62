#pragma once

#include "engine/tween/TweenTypes.h"
#include "engine/tween/detail/TweenCore.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine::detail {

// Which tweens a global control acts on: a target (matching targets and object ids), an id,
// both, or neither (all). Only tweens outside sequences are matched.
struct TweenFilter {
    const Object* target = nullptr;
    TweenId id;
    bool Matches(const TweenCore& tween) const;
};

// Owns every tween in a generational slot table and steps them from the frame loop.
// Killed tweens leave the table at once (their handles go dead) but are destroyed only after
// the next update pass, so a callback may kill the tween that is calling it.
class TweenManager {
public:
    static TweenManager& Get();

    // Takes ownership; returns the tween's slot (1-based).
    TweenCore* Add(std::unique_ptr<TweenCore> tween);
    TweenCore* Resolve(uint32_t slot, uint32_t generation) const;
    uint32_t GenerationOf(uint32_t slot) const;

    // Ends a tween: OnKill unless quiet; nested tweens of a sequence end quietly with it.
    void Kill(TweenCore* tween, bool quiet);
    void KillAllQuietly();
    // A tween was nested: the next pass drops it from the roots.
    void MarkRootsDirty() { _rootsDirty = true; }
    // The tween's update type changed: list it with its new phase.
    void Enlist(TweenCore* tween);

    void Update(TweenUpdateType phase, float deltaTime, float unscaledDeltaTime);
    // Calls `action` for every live tween outside sequences that matches, in creation order.
    int ForEach(const TweenFilter& filter, const std::function<void(TweenCore&)>& action);
    bool Any(const TweenFilter& filter) const;

    void SetCapacity(int tweeners, int sequences);
    int tweenerCapacity() const { return _tweenerCapacity; }
    int sequenceCapacity() const { return _sequenceCapacity; }
    int ActiveCount() const { return _tweeners + _sequences; }

    // Forgets everything (engine shutdown).
    void Reset();

private:
    struct Slot {
        std::unique_ptr<TweenCore> tween;
        uint32_t generation = 1;
    };
    void EnsureRegistered();
    void Flush();

    std::vector<Slot> _slots;
    std::vector<uint32_t> _freeSlots;
    // Tweens outside sequences, one list per update type, in creation order. Killed, nested and
    // moved entries stay until the next pass compacts them, so each pass skips them.
    std::vector<TweenCore*> _roots[4];
    std::vector<std::unique_ptr<TweenCore>> _graveyard;
    bool _rootsDirty = false;
    int _updateDepth = 0;
    bool _registered = false;
    int _tweenerCapacity = 200;
    int _sequenceCapacity = 50;
    int _tweeners = 0;
    int _sequences = 0;
};

}  // namespace engine::detail
