/*
 * Keeps tweens in reusable slots and steps the ones outside sequences from the engine's frame
 * stages. Add stores a tween and lists it under its update type; Update walks that list, and Kill
 * moves the tween from its slot to a graveyard. Raw pointers to killed tweens may linger in the
 * lists, so the lists have to be cleaned before the graveyard is emptied, as Flush and Reset do. A
 * handle is a slot plus a generation, and Kill bumps the generation before the slot is reused.
 */
#include "engine/tween/detail/TweenManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/detail/SequenceCore.h"

#include <algorithm>
#include <string>

namespace engine::detail {

// A target matches either as the tween's target or as its object id. When an id is given too, both
// conditions must hold; an empty filter matches everything.
bool TweenFilter::Matches(const TweenCore& tween) const {
    if (target) {
        const bool byTarget = tween.hasTarget && tween.target.handle() == target->GetHandle();
        const bool byObjectId = tween.id.kind() == TweenId::Kind::Object && tween.id.object() == target->GetHandle();
        if (!byTarget && !byObjectId) return false;
    }
    if (id.IsSet() && !(tween.id == id)) return false;
    return true;
}

TweenManager& TweenManager::Get() {
    static TweenManager manager;
    return manager;
}

void TweenManager::EnsureRegistered() {
    if (_registered) return;
    _registered = true;
    Engine::AddStageCallback(FrameStage::Update, 0, [](float) {
        Get().Update(TweenUpdateType::Normal, Time::deltaTime(), Time::unscaledDeltaTime());
    });
    Engine::AddStageCallback(FrameStage::LateUpdate, 0, [](float) {
        Get().Update(TweenUpdateType::Late, Time::deltaTime(), Time::unscaledDeltaTime());
    });
    // The fixed stage passes its own step, while the other two stages read their times from Time.
    Engine::AddStageCallback(FrameStage::FixedBeforeStep, 0, [](float fixedStep) {
        Get().Update(TweenUpdateType::Fixed, fixedStep, Time::fixedUnscaledDeltaTime());
    });
    // The engine drops its stage callbacks at shutdown: start over with the next tween.
    Engine::AddShutdownHook([] { Get().Reset(); });
}

TweenCore* TweenManager::Add(std::unique_ptr<TweenCore> tween) {
    EnsureRegistered();
    const bool isSequence = tween->kind == TweenCore::Kind::Sequence;
    int& count = isSequence ? _sequences : _tweeners;
    int& capacity = isSequence ? _sequenceCapacity : _tweenerCapacity;
    // Capacity is a hint and not a limit: the 201st tweener only logs a warning and doubles 200 to
    // 400. `capacity` refers to the member, so the sum reserved below already includes the new
    // value.
    if (count >= capacity) {
        const int grown = std::max(1, capacity * 2);
        Log::Warning("Tweens: more than " + std::to_string(capacity) + (isSequence ? " sequences" : " tweeners") +
                     " alive; capacity raised to " + std::to_string(grown));
        capacity = grown;
        _slots.reserve(static_cast<size_t>(_tweenerCapacity + _sequenceCapacity));
    }
    ++count;
    uint32_t slot;
    // A reused slot keeps the generation that Kill raised, so handles to its previous tween do not
    // resolve to the new one.
    if (!_freeSlots.empty()) {
        slot = _freeSlots.back();
        _freeSlots.pop_back();
    } else {
        _slots.emplace_back();
        slot = static_cast<uint32_t>(_slots.size());
    }
    TweenCore* raw = tween.get();
    raw->slot = slot;
    _slots[slot - 1].tween = std::move(tween);
    Enlist(raw);
    return raw;
}

TweenCore* TweenManager::Resolve(uint32_t slot, uint32_t generation) const {
    if (slot == 0 || slot > _slots.size()) return nullptr;
    const Slot& entry = _slots[slot - 1];
    if (entry.generation != generation) return nullptr;
    return entry.tween.get();
}

uint32_t TweenManager::GenerationOf(uint32_t slot) const {
    return slot == 0 || slot > _slots.size() ? 0 : _slots[slot - 1].generation;
}

// `active` is cleared first, so a repeated or recursive call returns at once. Ownership then
// passes to the graveyard, which keeps `tween` valid for the rest of this method and for callers
// up the stack. onKill runs last, when the handles are dead and the slot may already be taken by a
// tween the callback creates.
void TweenManager::Kill(TweenCore* tween, bool quiet) {
    if (!tween || !tween->active) return;
    tween->active = false;
    tween->playing = false;
    Slot& entry = _slots[tween->slot - 1];
    ++entry.generation;
    _graveyard.push_back(std::move(entry.tween));
    _freeSlots.push_back(tween->slot);
    _rootsDirty = true;
    --(tween->kind == TweenCore::Kind::Sequence ? _sequences : _tweeners);
    if (tween->kind == TweenCore::Kind::Sequence) {
        for (TweenCore* child : static_cast<SequenceCore*>(tween)->Children()) Kill(child, true);
    }
    if (!quiet && tween->callbacks && tween->callbacks->onKill) {
        TweenCallback call = tween->callbacks->onKill;
        call();
    }
}

void TweenManager::KillAllQuietly() {
    // Roots go first so that sequences take their nested tweens with them; the second loop picks
    // up whatever is still in a slot.
    for (Slot& entry : _slots)
        if (entry.tween && !entry.tween->parent) Kill(entry.tween.get(), true);
    for (Slot& entry : _slots)
        if (entry.tween) Kill(entry.tween.get(), true);
}

// Moving from phase 0 to phase 1 turns listedPhases from 0b01 into 0b11, and the old entry is
// dropped at the next flush. Moving back before then finds bit 0 still set and adds nothing; a
// second entry would step the tween twice per pass.
void TweenManager::Enlist(TweenCore* tween) {
    const auto phase = static_cast<size_t>(tween->updateType);
    const auto bit = static_cast<uint8_t>(1u << phase);
    if (tween->listedPhases & ~bit) _rootsDirty = true;  // a stale entry elsewhere to drop
    if (tween->listedPhases & bit) return;
    tween->listedPhases |= bit;
    _roots[phase].push_back(tween);
}

namespace {
// Decides whether a list entry still counts: alive, not nested, and still of this phase. A stale
// entry fails the test until Flush removes it.
bool Listed(const TweenCore* tween, size_t phase) {
    return tween->active && !tween->parent && static_cast<size_t>(tween->updateType) == phase;
}
}  // namespace

void TweenManager::Update(TweenUpdateType phase, float deltaTime, float unscaledDeltaTime) {
    ++_updateDepth;
    const auto index = static_cast<size_t>(phase);
    std::vector<TweenCore*>& list = _roots[index];
    // Tweens made during the pass wait for the next one.
    const size_t count = list.size();
    // Indexing is needed here: a callback may add a tween and make the vector reallocate, which
    // would break iterators.
    for (size_t i = 0; i < count; ++i) {
        TweenCore* tween = list[i];
        if (!Listed(tween, index)) continue;
        tween->Update(tween->unscaled ? unscaledDeltaTime : deltaTime);
    }
    --_updateDepth;
    // Only the outermost pass flushes, because an outer one may still be walking a list or running
    // a method of a killed tween.
    if (_updateDepth == 0) Flush();
}

void TweenManager::Flush() {
    if (_rootsDirty) {
        for (size_t phase = 0; phase < 4; ++phase) {
            std::erase_if(_roots[phase], [phase](TweenCore* t) {
                if (Listed(t, phase)) return false;
                // With the bit cleared, Enlist can list the tween under this phase again later.
                t->listedPhases &= static_cast<uint8_t>(~(1u << phase));
                return true;
            });
        }
        _rootsDirty = false;
    }
    _graveyard.clear();
}

int TweenManager::ForEach(const TweenFilter& filter, const std::function<void(TweenCore&)>& action) {
    // A snapshot of handles: the actions may kill or create tweens.
    struct Entry {
        uint32_t slot, generation;
    };
    std::vector<Entry> matched;
    for (size_t phase = 0; phase < 4; ++phase)
        for (TweenCore* tween : _roots[phase])
            if (Listed(tween, phase) && filter.Matches(*tween))
                matched.push_back({tween->slot, _slots[tween->slot - 1].generation});
    // Keeps an Update called from an action from destroying tweens in the middle of this loop.
    // Nothing is flushed at the end either; killed tweens wait for the next pass.
    ++_updateDepth;
    int done = 0;
    for (const Entry& entry : matched) {
        // A tween killed by an earlier action no longer resolves, so it is skipped and not
        // counted.
        if (TweenCore* tween = Resolve(entry.slot, entry.generation)) {
            action(*tween);
            ++done;
        }
    }
    --_updateDepth;
    return done;
}

bool TweenManager::Any(const TweenFilter& filter) const {
    for (size_t phase = 0; phase < 4; ++phase)
        for (const TweenCore* tween : _roots[phase])
            if (Listed(tween, phase) && filter.Matches(*tween)) return true;
    return false;
}

// Capacities do not drop below the number alive: asking for 10 tweeners while 30 are alive gives
// 30.
void TweenManager::SetCapacity(int tweeners, int sequences) {
    _tweenerCapacity = std::max({1, tweeners, _tweeners});
    _sequenceCapacity = std::max({1, sequences, _sequences});
    _slots.reserve(static_cast<size_t>(_tweenerCapacity + _sequenceCapacity));
    _roots[0].reserve(static_cast<size_t>(_tweenerCapacity + _sequenceCapacity));
}

void TweenManager::Reset() {
    KillAllQuietly();
    for (auto& list : _roots) list.clear();
    _rootsDirty = false;
    // During a pass the running tween may be in the graveyard, so emptying it is left to that
    // pass's Flush.
    if (_updateDepth == 0) _graveyard.clear();
    // Slots are kept with their bumped generations so that old handles never resolve again.
    _registered = false;
    _tweenerCapacity = 200;
    _sequenceCapacity = 50;
    _tweeners = 0;
    _sequences = 0;
}

}  // namespace engine::detail
