#pragma once

#include "core/TavikBehavior.h"
#include "core/TavikFloat.h"
#include "core/TavikInt.h"
#include "ui/analytics/AnalyticsEvents.h"
#include "ui/analytics/EventCollector.h"

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <string>

namespace game {

// The in-house analytics collector: turns level attempts, completions and focus changes into
// JSON events, keeps them in the persisted buffer and posts them in batches; it also keeps the
// install identity, the session count and the play-time counters others read (the ad pacing
// reads `sessionPlaytime`). Time is the engine's real time since start-up, so frames drive it.
class TavikData : public TavikBehavior {
public:
    static constexpr const char* PreviousLevelCompletionKey = "_PreviousLevelCompletion";
    static constexpr const char* FirstOpen = "first_open";
    // Focus coming back after this much quiet starts a new session.
    static constexpr double kNewSessionSeconds = 30;

    TavikData() = default;
    ~TavikData() override = default;

    // While on, nothing is recorded, stored or sent.
    bool eventless = true;
    // Logs send errors.
    bool debug = false;
    std::string installDate;
    std::string installVersion;
    std::string anonymousId;
    engine::Ref<TavikFloat> totalPlaytime;
    engine::Ref<TavikFloat> sessionPlaytime;
    engine::Ref<TavikInt> sessionNumber;
    engine::Ref<TavikInt> currentLevelAttempts;
    engine::Ref<TavikInt> levelAttempts;
    engine::Ref<TavikInt> dayNumber;
    // Empty: the configured endpoint (empty again means never send).
    std::string uriString;
    float eventSendingCooldown = 5;

    const EventCollector& events() const { return _events; }
    std::int32_t eventsSendingBackoff() const { return _events.eventsSendingBackoff; }

    virtual void AddEvent(std::string json);
    virtual void InitEvent(EventData& event, const std::string& name) const;
    virtual void InitLevelEvent(LevelEventData& event, const std::string& name) const;
    virtual void SendEvents();
    virtual void NewDay() {}

    void OnCreate() override;
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnFrame() override;

protected:
    // Local time as "yyyy-MM-ddTHH:mm:ss.fffffff+hh:mm".
    virtual std::string now() const;
    static double RealNow();

    virtual void CheckDay();
    virtual void NewSession();
    virtual void OnLevelStart();
    virtual void OnLevelFail();
    virtual void OnLevelComplete();
    virtual void OnAppFocus(bool focused);
    virtual void LeaveGame();
    virtual void ResumeGame();
    virtual engine::Routine EventSender();

    // The level-end events' common part: duration, the match's statistics snapshot, the win rate.
    LevelAttemptEndEventData LevelEnd(const std::string& name, double winRate) const;

private:
    void ApplySettings();
    void StartSender();

    EventCollector _events;
    engine::RoutineHandle _sender;
    float _playtime = 0;
};

}  // namespace game
