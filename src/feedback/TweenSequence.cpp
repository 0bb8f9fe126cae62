/*
 * Builds an authored list of steps into one engine sequence and controls it. The play and restart
 * calls build through CreateSequence when there is no active handle; it saves or restores the
 * targets' values, adds a tween for each usable step, wires the callbacks and starts playing. The
 * engine then calls back into OnStart, which starts the retrigger lock, and OnComplete, which runs
 * the end action. `_tweenInit` holds back the builds of a component without autoPlay until
 * OnFirstFrame has run. The callbacks hold a Ref to the component and test it before use, because
 * they can outlive it.
 */
#include "feedback/TweenSequence.h"

#include "core/BaseGameData.h"

#include "engine/core/Application.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

namespace game {

namespace {
bool Running() { return engine::Application::isPlaying(); }
}  // namespace

TweenSequenceData TweenSequenceData::DuplicateOf(const TweenSequenceData& other) {
    TweenSequenceData copy = other;
    copy.stepEvent = PersistentEvent<>();
    // A new state object keeps the values saved for the duplicate apart from those of the source
    // step. The event listeners are dropped as well.
    copy.initialState = std::make_shared<TweenSequenceInitialState>();
    return copy;
}

bool TweenSequenceData::IsTweeningPosition() const {
    return animationType == AnimationType::Move || animationType == AnimationType::LocalMove ||
           animationType == AnimationType::PunchPosition || animationType == AnimationType::ShakePosition;
}

bool TweenSequenceData::IsTweeningRotation() const {
    return animationType == AnimationType::Rotate || animationType == AnimationType::LocalRotate ||
           animationType == AnimationType::PunchRotation || animationType == AnimationType::ShakeRotation;
}

bool TweenSequenceData::IsTweeningScale() const {
    return animationType == AnimationType::Scale || animationType == AnimationType::PunchScale ||
           animationType == AnimationType::ShakeScale;
}

bool TweenSequenceData::IsTweeningCamera() const {
    // A range test that relies on the enumerators' order: the camera types must stay together,
    // with CameraAspect first and CameraRect last.
    return animationType >= AnimationType::CameraAspect && animationType <= AnimationType::CameraRect;
}

TweenSequence::TweenSequence() { tweens.emplace_back(); }

// Written out by hand so that the handle, the saved flag and the lock start at their defaults in
// the copy. A new authored field has to be added to this list, or copies silently lose it.
TweenSequence::TweenSequence(const TweenSequence& other)
    : TavikBehavior(other), updateType(other.updateType), isSpeedBased(other.isSpeedBased),
      hasOnStart(other.hasOnStart), hasOnPlay(other.hasOnPlay), hasOnUpdate(other.hasOnUpdate),
      hasOnStepComplete(other.hasOnStepComplete), hasOnComplete(other.hasOnComplete),
      hasOnTweenCreated(other.hasOnTweenCreated), hasOnRewind(other.hasOnRewind), onStart(other.onStart),
      onPlay(other.onPlay), onUpdate(other.onUpdate), onStepComplete(other.onStepComplete),
      onComplete(other.onComplete), onTweenCreated(other.onTweenCreated), onRewind(other.onRewind),
      isActive(other.isActive), isVisible(other.isVisible), autoPlay(other.autoPlay), autoKill(other.autoKill),
      targetIsSelf(other.targetIsSelf), targetGO(other.targetGO), tweenTargetIsTargetGO(other.tweenTargetIsTargetGO),
      delay(other.delay), loopType(other.loopType), loops(other.loops), retriggerDelay(other.retriggerDelay),
      isTimeScaleIndependent(other.isTimeScaleIndependent), restartOnEnable(other.restartOnEnable),
      resumeOnEnable(other.resumeOnEnable), pauseOnDisable(other.pauseOnDisable), killOnDisable(other.killOnDisable),
      playOnGameState(other.playOnGameState), gameState(other.gameState),
      restartOnGameState(other.restartOnGameState), resumeOnGameState(other.resumeOnGameState),
      pauseOnDifferentGameState(other.pauseOnDifferentGameState),
      killOnDifferentGameState(other.killOnDifferentGameState), enableOnGameState(other.enableOnGameState),
      disableOnDifferentGameState(other.disableOnDifferentGameState), endAction(other.endAction),
      endActionEvent(other.endActionEvent), skipSequence(other.skipSequence), resetAfterSkip(other.resetAfterSkip),
      tweens(other.tweens) {
    // The copied steps bring along the handles of the source's tweens; without this the copy could
    // change tweens that belong to the other component.
    for (TweenSequenceData& step : tweens) step.tween = {};
}

// The lock counts only while the application is playing, so outside play a build is not held back
// by it.
bool TweenSequence::LockedAtRunTime() const { return Running() && _isWaiting; }

engine::GameObject* TweenSequence::TargetObject() const { return targetIsSelf ? gameObject() : targetGO.Get(); }

engine::GameObject* TweenSequence::StepTargetObject(const TweenSequenceData& step) const {
    return step.overrideTarget ? step.targetGO.Get() : TargetObject();
}

// Gives the object a step's tween is registered under, which may differ from the one it animates.
// With targetIsSelf and tweenTargetIsTargetGO both off, a step without an override animates
// targetGO, but its tween is filed under this component's object.
engine::GameObject* TweenSequence::TweenTargetOf(const TweenSequenceData& step) const {
    if (step.overrideTarget) return step.targetGO.Get();
    return !targetIsSelf && tweenTargetIsTargetGO ? targetGO.Get() : gameObject();
}

// --- controls -------------------------------------------------------------------------

void TweenSequence::Play() {
    if (LockedAtRunTime()) return;
    // The build can be refused (game state, or autoPlay off before the first frame), so the handle
    // may still be inactive after this line.
    if (!tween.IsActive()) CreateSequence();
    tween.Play();
}

void TweenSequence::PlayBackwards() {
    if (LockedAtRunTime()) return;
    if (!tween.IsActive()) CreateSequence();
    tween.PlayBackwards();
}

void TweenSequence::PlayForward() {
    if (LockedAtRunTime()) return;
    if (!tween.IsActive()) CreateSequence();
    tween.PlayForward();
}

void TweenSequence::Pause() { tween.Pause(); }

void TweenSequence::TogglePause() { tween.TogglePause(); }

void TweenSequence::Rewind() {
    _playCount = -1;
    std::vector<TweenSequence*> all = gameObject()->GetComponents<TweenSequence>();
    // Goes from the last component to the first, so where several sequences drive the same value,
    // the first component's starting value is written last and stays.
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if ((*it)->tween.IsActive() && (*it)->tween.IsInitialized()) (*it)->tween.Rewind(true);
}

void TweenSequence::Restart() {
    if (LockedAtRunTime()) return;
    Restart(false);
}

void TweenSequence::Restart(bool) {
    if (LockedAtRunTime()) return;
    _playCount = -1;
    // An active sequence is replayed as built, without reading the authored settings again. Only
    // an inactive one is rebuilt, and CreateSequence starts that one itself.
    if (tween.IsActive())
        tween.Restart(true);
    else
        CreateSequence();
}

void TweenSequence::Complete() { tween.Complete(); }

void TweenSequence::Kill() { Kill(true); }

void TweenSequence::Kill(bool complete) {
    // The member is emptied before the kill. If completing the sequence leads back into
    // OnComplete, its own Kill then finds an empty handle instead of this sequence.
    engine::Sequence killed = tween;
    tween = {};
    killed.Kill(complete);
}

void TweenSequence::ResetToInitial() { Restore(); }

void TweenSequence::ResetAndKill() {
    // The kill comes first because completing moves the targets to their end values; restored
    // earlier, the initial values would be overwritten.
    Kill(true);
    Restore();
}

void TweenSequence::Skip() {
    if (tween.IsPlaying()) {
        tween.Kill(true);
        tween = {};
        // Clearing the flag limits the skip to one run. With resetAfterSkip off, a flag that is
        // already set stays, and each later build is skipped too.
        if (resetAfterSkip) skipSequence = false;
    } else {
        // Nothing is playing, so the request is kept, and the next build ends itself as soon as it
        // has started.
        skipSequence = true;
    }
}

void TweenSequence::PlayNext() {
    std::vector<TweenSequence*> all = gameObject()->GetComponents<TweenSequence>();
    // Steps through the components in order and starts the first that is built, not playing and
    // not complete. With three components and the second complete, the first call plays index 0,
    // the next passes over 1 and plays 2, and a further call does nothing, since 3 < 3 fails. Only
    // a reset of `_playCount` to -1 starts the walk again.
    while (_playCount + 1 < static_cast<int>(all.size())) {
        ++_playCount;
        TweenSequence* next = all[static_cast<size_t>(_playCount)];
        if (next->tween.IsActive() && !next->tween.IsPlaying() && !next->tween.IsComplete()) {
            next->tween.Play();
            return;
        }
    }
}

void TweenSequence::RewindAndPlayNext() {
    _playCount = -1;
    engine::Tweens::Rewind(gameObject());
    PlayNext();
}

// The calls that pass gameObject() reach tweens with this id on this object only; the All variants
// go by the id alone, whatever the object.
void TweenSequence::PlayById(const std::string& id) { engine::Tweens::Play(gameObject(), id); }
void TweenSequence::PlayBackwardsById(const std::string& id) { engine::Tweens::PlayBackwards(gameObject(), id); }
void TweenSequence::PlayForwardById(const std::string& id) { engine::Tweens::PlayForward(gameObject(), id); }
void TweenSequence::PlayAllById(const std::string& id) { engine::Tweens::Play(engine::TweenId(id)); }
void TweenSequence::PauseAllById(const std::string& id) { engine::Tweens::Pause(engine::TweenId(id)); }
void TweenSequence::PlayBackwardsAllById(const std::string& id) { engine::Tweens::PlayBackwards(engine::TweenId(id)); }
void TweenSequence::PlayForwardAllById(const std::string& id) { engine::Tweens::PlayForward(engine::TweenId(id)); }

void TweenSequence::RewindAllById(const std::string& id) {
    _playCount = -1;
    engine::Tweens::Rewind(engine::TweenId(id));
}

void TweenSequence::RestartById(const std::string& id) {
    _playCount = -1;
    engine::Tweens::Restart(gameObject(), id);
}

void TweenSequence::RestartAllById(const std::string& id) {
    _playCount = -1;
    engine::Tweens::Restart(engine::TweenId(id));
}

std::vector<engine::Sequence> TweenSequence::GetTweens() const {
    std::vector<engine::Sequence> out;
    // One handle per component, in component order; components without a built sequence add an
    // empty one.
    for (TweenSequence* sequence : gameObject()->GetComponents<TweenSequence>()) out.push_back(sequence->tween);
    return out;
}

void TweenSequence::ReEvaluateRelativeTween(TweenSequenceData& step) {
    engine::GameObject* object = StepTargetObject(step);
    if (!object) {
        engine::Log::Warning(gameObject()->name + " :: This TweenSequence's target/object is unset: the tween will not be created.", this);
        return;
    }
    // The end is measured from where the object is now: at x = 2 with an end value of 3, the new
    // end is 5. Step types other than the two moves are left as they are.
    if (step.animationType == AnimationType::LocalMove)
        step.tween.ChangeEndValue(object->transform()->localPosition() + step.endValueV3, true);
    else if (step.animationType == AnimationType::Move)
        step.tween.ChangeEndValue(object->transform()->position() + step.endValueV3, true);
}

// --- build ----------------------------------------------------------------------------

void TweenSequence::CreateSequence() {
    // With autoPlay off, nothing is built until OnFirstFrame has set `_tweenInit`. After that an
    // explicit Play or Restart gets through.
    if (LockedAtRunTime() || (!_tweenInit && !autoPlay)) return;
    BaseGameData* data = BaseGameData::Instance();
    // The game state gate applies only while playing, and only if there is a state to compare
    // with.
    if (playOnGameState && Running() && data && data->gameState && data->gameState->value() != gameState) return;

    // A rebuild starts from the saved values. Otherwise a relative move of 3 from x = 0 would
    // start its second build at 3 and end at 6.
    if (_hasSaved)
        Restore();
    else
        Save();
    engine::GameObject* target = TargetObject();
    SaveAllOn(target);

    tween = engine::Tweens::CreateSequence();
    _tweenTarget = target;
    if (!target) {
        engine::Log::Warning(gameObject()->name + (targetIsSelf ? " :: This TweenSequence's owner is NULL"
                                                                : " :: This TweenSequence's target/object is unset: the tween will not be created."),
                             this);
        return;
    }
    for (size_t index = 0; index < tweens.size(); ++index) {
        TweenSequenceData& step = tweens[index];
        engine::GameObject* stepObject = StepTargetObject(step);
        // Tested before isActive, so a switched-off step with no object still gives a warning.
        // Event steps need an object too.
        if (!step.isValid || !stepObject) {
            engine::Log::Warning("Tween " + step.title + " " + std::string(TweenSequenceData::AnimationTypeName(step.animationType)) +
                                     " at index " + std::to_string(index) + " is invalid so ignored",
                                 this);
            continue;
        }
        // Comes before the isActive test as well, so the values on a switched-off step's object
        // are saved with the rest.
        if (stepObject != target) SaveAllOn(stepObject);
        if (!step.isActive) continue;
        if (step.animationType == AnimationType::Event) {
            // A callback has no length of its own, so the step's delay goes in as an empty
            // interval ahead of it.
            if (step.delay != 0) tween.AppendInterval(step.delay);
            engine::Ref<TweenSequence> self(this);
            // The step is captured by index and checked at call time, because a reference into
            // `tweens` would dangle if the list grew or shrank after the build.
            tween.AppendCallback([self, index] {
                TweenSequence* owner = self.Get();
                if (owner && index < owner->tweens.size()) owner->tweens[index].stepEvent.Invoke();
            });
            continue;
        }
        if (step.forcedTargetType != TargetType::Unset) step.targetType = step.forcedTargetType;
        step.tween = CreateStepTween(step);
        if (!step.tween.IsActive()) continue;
        SetTweenSettings(step);
        // A linked step starts together with the one before it, others wait for the end so far.
        // With no delays, A of 1 s, B linked of 2 s and C unlinked of 1 s give C a start at 2 s
        // and a total of 3 s.
        if (step.isLinked)
            tween.Join(step.tween);
        else
            tween.Append(step.tween);
    }
    if (!tween.IsActive()) {
        engine::Log::Warning("The sequence is NULL", this);
        return;
    }
    SetSequenceCallbacks();
    tween.SetLoops(loops, loopType);
    tween.SetUpdate(updateType, isTimeScaleIndependent);
    tween.SetDelay(delay);
    engine::Ref<TweenSequence> self(this);
    tween.OnStart([self] {
        if (TweenSequence* owner = self.Get()) owner->OnStart();
    });
    tween.OnComplete([self] {
        if (TweenSequence* owner = self.Get()) owner->OnComplete();
    });
    tween.SetAutoKill(autoKill);
    tween.Play();
    if (hasOnTweenCreated) onTweenCreated.Invoke();
    // Has to follow Play, because Skip ends only a sequence that is playing; before it, the
    // request would just be stored again.
    if (skipSequence) Skip();
    // Reached only by a complete build. After an early return the flag keeps its value, so
    // OnFirstFrame can try again.
    _tweenInit = true;
}

void TweenSequence::SetTweenSettings(TweenSequenceData& step) {
    engine::Tween& t = step.tween;
    // From takes the relative flag itself, so SetRelative is left to the steps that run forwards.
    if (step.isFrom)
        t.From(step.isRelative);
    else if (step.isRelative)
        t.SetRelative(true);
    engine::GameObject* tweenTarget = TweenTargetOf(step);
    t.SetTarget(tweenTarget);
    // For an overriding step this writes back the same object. For the others it records the
    // choice made above, which StepTargetObject does not read while overrideTarget is off.
    step.targetGO = tweenTarget;
    t.SetDelay(step.delay).SetLoops(step.loops, step.loopType).SetAutoKill(false);
    // Each ease family takes its own parameters: overshoot for back, amplitude and period for
    // elastic, overshoot and period for flash. A custom ease uses the step's curve.
    if (step.easeType == engine::Ease::Custom)
        t.SetEase(step.easeCurve);
    else if (engine::IsBackEase(step.easeType))
        t.SetEase(step.easeType, step.overshoot);
    else if (engine::IsElasticEase(step.easeType))
        t.SetEase(step.easeType, step.amplitude, step.period);
    else if (engine::IsFlashEase(step.easeType))
        t.SetEase(step.easeType, step.overshoot, step.period);
    else
        t.SetEase(step.easeType);
    if (isTimeScaleIndependent) t.SetUpdate(true);
}

void TweenSequence::SetSequenceCallbacks() {
    engine::Ref<TweenSequence> self(this);
    // The flag is read now, at build time, but the list is looked up at each call. A listener
    // added later is therefore heard, while a flag switched on later waits for the next build.
    auto wire = [&](bool has, PersistentEvent<> TweenSequence::*list, engine::Tween& (engine::Tween::*moment)(engine::Tween::Callback)) {
        if (!has) return;
        (tween.*moment)([self, list] {
            if (TweenSequence* owner = self.Get()) (owner->*list).Invoke();
        });
    };
    wire(hasOnPlay, &TweenSequence::onPlay, &engine::Tween::OnPlay);
    wire(hasOnUpdate, &TweenSequence::onUpdate, &engine::Tween::OnUpdate);
    wire(hasOnStepComplete, &TweenSequence::onStepComplete, &engine::Tween::OnStepComplete);
    wire(hasOnRewind, &TweenSequence::onRewind, &engine::Tween::OnRewind);
}

void TweenSequence::OnStart() {
    if (!Running()) return;
    if (hasOnStart) onStart.Invoke();
    if (retriggerDelay > 0 && gameObject()->activeInHierarchy()) {
        // An older wait has to go first, or it would open the lock too early: with a delay of 2 s
        // and starts at 0 and 1.5 s, it would open at 2 s instead of 3.5 s.
        StopRoutine(_retrigger);
        _retrigger = StartRoutine(RetriggerWait(this, retriggerDelay));
    }
}

// Static and given a Ref, because the component can be destroyed during the wait; it is looked up
// again before the lock is opened.
engine::Routine TweenSequence::RetriggerWait(engine::Ref<TweenSequence> self, float seconds) {
    self->_isWaiting = true;
    co_await engine::RealSeconds(seconds);
    if (TweenSequence* owner = self.Get()) owner->_isWaiting = false;
}

void TweenSequence::OnComplete() {
    // Done ahead of the events, so a listener that calls Play gets a new build rather than the
    // finished sequence.
    if (autoKill) Kill();
    if (!Running()) return;
    if (hasOnComplete) onComplete.Invoke();
    // The end action falls on the object of the last build, even if targetGO has been changed
    // since.
    engine::GameObject* target = _tweenTarget.Get();
    switch (endAction) {
        case EndActionType::Custom:
            endActionEvent.Invoke();
            break;
        case EndActionType::Destroy:
            if (target) engine::Destroy(target);
            break;
        case EndActionType::Disable:
            if (target) target->SetActive(false);
            break;
        case EndActionType::None:
            break;
    }
}

// --- moments --------------------------------------------------------------------------

void TweenSequence::OnCreate() {
    BaseGameData* data = BaseGameData::Instance();
    if (data && data->gameState) {
        _boundGameState = data->gameState;
        // Bound even when playOnGameState is off; OnGameState tests that flag at each change, so
        // it can be switched on later.
        data->gameState->BindListener(TavikAction(this, &TweenSequence::OnGameState));
    }
    if (!isActive) return;
    for (const TweenSequenceData& step : tweens)
        if (step.animationType == AnimationType::Move && step.useTargetAsV3) return;
    if (!(skipSequence && restartOnEnable)) CreateSequence();
}

void TweenSequence::OnEnabled() {
    // Has to come first: Restart and Play below return at once while the lock is set.
    _isWaiting = false;
    if (_firstOnEnable) {
        _firstOnEnable = false;
        // With autoPlay, the first run is left to OnCreate and OnFirstFrame; going on would
        // restart it here.
        if (autoPlay) return;
    }
    BaseGameData* data = BaseGameData::Instance();
    if (playOnGameState && data && data->gameState && data->gameState->value() != gameState) return;
    if (restartOnEnable) Restart(false);
    if (resumeOnEnable) Play();
}

void TweenSequence::OnFirstFrame() {
    if (_tweenInit || !isActive) return;
    CreateSequence();
    _tweenInit = true;
}

void TweenSequence::OnDisabled() {
    if (pauseOnDisable) Pause();
    // Besides ending the sequence, this puts the saved values back, so the object does not stay
    // disabled halfway through an animation.
    if (killOnDisable) ResetAndKill();
}

void TweenSequence::OnDestroyed() {
    if (tween.IsActive()) ResetAndKill();
    tween = {};
}

void TweenSequence::OnGameState() {
    if (!playOnGameState) return;
    TavikGameState* state = _boundGameState.Get();
    if (!state) return;
    if (state->value() == gameState) {
        // Both flags may be set; the restart then comes first and Play acts on its result.
        if (restartOnGameState) Restart(false);
        if (resumeOnGameState) Play();
        if (enableOnGameState) gameObject()->SetActive(true);
    } else {
        if (pauseOnDifferentGameState) Pause();
        if (killOnDifferentGameState) ResetAndKill();
        if (disableOnDifferentGameState) gameObject()->SetActive(false);
    }
}

}  // namespace game
