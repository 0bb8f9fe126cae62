/*
 * Holds the authored settings of a tween sequence together with the state of its current run.
 * Update type, loops, delay and time scale are read when the sequence is built, so changing them
 * leaves a running one alone until the next build. The enable, disable, game state and end action
 * settings are read when their moment comes. The private fields tell a first build from a rebuild,
 * keep the retrigger lock and remember the object and game state in use.
 */
#pragma once

#include "core/GameState.h"
#include "core/TavikGameState.h"
#include "core/TavikBehavior.h"
#include "feedback/TweenSequenceData.h"
#include "util/events/PersistentEvent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenTypes.h"

#include <string>
#include <vector>

namespace game {

// An authored list of tween steps played as one sequence on its object or a chosen target. The
// targets' values are saved at the first build and restored before every rebuild; after each
// start, play and restart requests are ignored for `retriggerDelay` real seconds; the sequence
// can follow one game state.
class TweenSequence : public TavikBehavior {
public:
    using AnimationType = TweenSequenceData::AnimationType;
    using TargetType = TweenSequenceData::TargetType;
    // What OnComplete does once the sequence has finished: Disable and Destroy act on the object
    // of the last build, Custom invokes endActionEvent.
    enum class EndActionType { None = 0, Disable = 1, Destroy = 2, Custom = 3 };

    static constexpr float OvershootDefault = 1.70158f;
    static constexpr float OvershootFlashDefault = 1;
    static constexpr float AmplitudeDefault = 1.70158f;
    static constexpr float PeriodDefault = 0;

    TweenSequence();
    // A copy has the authored settings and steps, not the built sequence.
    TweenSequence(const TweenSequence& other);

    // The animation-component part.
    engine::TweenUpdateType updateType = engine::TweenUpdateType::Normal;
    bool isSpeedBased = false;
    // Each flag gates the list of the same name; with the flag off, the listeners in that list are
    // not called.
    bool hasOnStart = false, hasOnPlay = false, hasOnUpdate = false, hasOnStepComplete = false, hasOnComplete = false,
         hasOnTweenCreated = false, hasOnRewind = false;
    PersistentEvent<> onStart, onPlay, onUpdate, onStepComplete, onComplete, onTweenCreated, onRewind;
    // Empty before the first build and after a kill, so test IsActive before relying on it.
    engine::Sequence tween;

    // Tested in OnCreate and OnFirstFrame, not in CreateSequence.
    bool isActive = true;
    bool isVisible = true;
    bool autoPlay = true;
    bool autoKill = false;
    bool targetIsSelf = true;
    engine::Ref<engine::GameObject> targetGO;
    // Matters only when targetIsSelf is off and the step has no target of its own.
    bool tweenTargetIsTargetGO = true;
    float delay = 0;
    engine::LoopType loopType = engine::LoopType::Yoyo;
    int loops = 1;
    // Zero or less means no lock after a start.
    float retriggerDelay = 0;
    bool isTimeScaleIndependent = false;
    // Has no effect on the first enable when autoPlay is on.
    bool restartOnEnable = true;
    bool resumeOnEnable = false;
    bool pauseOnDisable = false;
    bool killOnDisable = true;
    // Gates builds and enables by `gameState`, and turns on the reactions set by the flags below.
    bool playOnGameState = false;
    GameState gameState = GameState::Playing;
    bool restartOnGameState = false;
    bool resumeOnGameState = true;
    bool pauseOnDifferentGameState = true;
    bool killOnDifferentGameState = false;
    bool enableOnGameState = false;
    bool disableOnDifferentGameState = false;
    EndActionType endAction = EndActionType::None;
    PersistentEvent<> endActionEvent;
    // A request that waits for the next build; it can also be authored to skip the first run.
    bool skipSequence = false;
    bool resetAfterSkip = true;
    std::vector<TweenSequenceData> tweens;

    // --- controls ---
    virtual void Play();
    virtual void PlayBackwards();
    virtual void PlayForward();
    virtual void Pause();
    virtual void TogglePause();
    virtual void Rewind();
    virtual void Restart();
    virtual void Restart(bool fromHere);
    virtual void Complete();
    virtual void Kill();
    // Not virtual, unlike Kill(): ResetAndKill calls this one directly, so an override of Kill()
    // does not see that path.
    void Kill(bool complete);
    void ResetToInitial();
    void ResetAndKill();
    void Skip();
    void PlayNext();
    void RewindAndPlayNext();
    void PlayById(const std::string& id);
    void PlayBackwardsById(const std::string& id);
    void PlayForwardById(const std::string& id);
    void PlayAllById(const std::string& id);
    void PauseAllById(const std::string& id);
    void PlayBackwardsAllById(const std::string& id);
    void PlayForwardAllById(const std::string& id);
    void RewindAllById(const std::string& id);
    void RestartById(const std::string& id);
    void RestartAllById(const std::string& id);
    std::vector<engine::Sequence> GetTweens() const;
    void ReEvaluateRelativeTween(TweenSequenceData& step);

    // The object the steps animate, or null.
    engine::GameObject* TargetObject() const;
    bool isWaiting() const { return _isWaiting; }

    // --- moments ---
    void OnCreate() override;
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void OnGameState();

private:
    void CreateSequence();
    bool LockedAtRunTime() const;
    engine::GameObject* StepTargetObject(const TweenSequenceData& step) const;
    engine::GameObject* TweenTargetOf(const TweenSequenceData& step) const;
    // An inactive result leaves the step out of the sequence without a warning.
    engine::Tween CreateStepTween(TweenSequenceData& step);
    void SetTweenSettings(TweenSequenceData& step);
    void SetSequenceCallbacks();
    void OnStart();
    void OnComplete();
    void Save();
    void Restore();
    // Saves once the values of every active sequence on the object and below.
    static void SaveAllOn(engine::GameObject* object);
    static void SaveStep(TweenSequenceData& step, engine::GameObject* object);
    static void RestoreStep(const TweenSequenceData& step, engine::GameObject* object);
    static engine::Routine RetriggerWait(engine::Ref<TweenSequence> self, float seconds);

    engine::Ref<engine::GameObject> _tweenTarget;
    bool _tweenInit = false;
    // Index of the last component PlayNext looked at; -1 puts the next call at the first.
    int _playCount = -1;
    bool _firstOnEnable = true;
    // Decides whether a build saves the current values or restores the saved ones.
    bool _hasSaved = false;
    bool _isWaiting = false;
    engine::RoutineHandle _retrigger;
    // The state whose listener was bound in OnCreate; OnGameState compares against this one.
    engine::Ref<TavikGameState> _boundGameState;
};

}  // namespace game
