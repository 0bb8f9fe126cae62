/*
 * Builds analytics events from level and focus changes and hands their JSON to the EventCollector.
 * OnCreate prepares the collector, the install identity and the session; OnFirstFrame then binds
 * the level events and starts the EventSender routine, which updates the collector frame by frame.
 * Level handlers fill their events through InitLevelEvent, which builds on InitEvent. A
 * "level_complete" event takes a detour: it waits in PlayerPrefs and is added at the next level
 * start.
 */
#include "ui/analytics/TavikData.h"

#include "core/GameData.h"
#include "core/LevelList.h"
#include "core/RemoteVariablesManager.h"
#include "ui/analytics/InstallState.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Json.h"
#include "engine/platform/JsonCodec.h"
#include "engine/platform/PlayerPrefs.h"

#include <memory>

namespace game {
namespace {

// A counter whose reference is empty is skipped, so the variables are optional.
template <class Var>
void Add(const engine::Ref<Var>& variable, typename Var::ValueType amount) {
    if (Var* v = variable.Get()) v->set_value(v->value() + amount);
}

std::string LevelSceneName(const game::GameData* data) {
    return data && data->levelCurrentScene ? data->levelCurrentScene->value().SceneName() : std::string();
}

}  // namespace

double TavikData::RealNow() {
    return engine::Time::realtimeSinceStartup();
}

std::string TavikData::now() const {
    return InstallState::Now();
}

void TavikData::OnCreate() {
    if (!transform()->parent()) engine::DontDestroyOnLoad(gameObject());
    if (uriString.empty()) uriString = AnalyticsSettings::Endpoint();
    // Runs after the endpoint default is filled in, so the collector receives the final address.
    ApplySettings();
    _events.LoadBuffer();
    CheckDay();
    NewSession();
    engine::Application::focusChanged().Subscribe(this, [this](bool focused) { OnAppFocus(focused); });
}

void TavikData::OnEnabled() {
    // The sender ends with the object's deactivation; it comes back with the object.
    if (IsCreated() && _sender.IsValid()) StartSender();
}

void TavikData::OnFirstFrame() {
    if (game::GameData* data = gameData()) {
        if (data->onLevelStart) data->onLevelStart->BindListener(TavikAction(this, &TavikData::OnLevelStart));
        if (data->onLevelFail) data->onLevelFail->BindListener(TavikAction(this, &TavikData::OnLevelFail));
        if (data->onLevelComplete) data->onLevelComplete->BindListener(TavikAction(this, &TavikData::OnLevelComplete));
    }
    StartSender();
}

void TavikData::StartSender() {
    // The old routine is stopped first, so a restart does not leave two loops updating the
    // collector.
    StopRoutine(_sender);
    _sender = StartRoutine(EventSender());
}

void TavikData::OnFrame() {
    const float frame = engine::Time::unscaledDeltaTime();
    // In the editor a frame longer than 0.1 s is left out of the play time.
    if (engine::Application::isEditor() && frame > 0.1f) return;
    _playtime += frame;
    // One second at most is added per frame: a frame of 2.5 s still counts as 1.
    if (_playtime < 1) return;
    // Whole seconds: the overshoot is dropped.
    Add(totalPlaytime, 1.0f);
    Add(sessionPlaytime, 1.0f);
    _playtime = 0;
}

// The settings are public fields that may change while running, so they are copied again before
// the collector adds, sends or updates.
void TavikData::ApplySettings() {
    _events.eventless = eventless;
    _events.debug = debug;
    _events.uriString = uriString;
    _events.eventSendingCooldown = eventSendingCooldown;
}

void TavikData::CheckDay() {
    // A fresh id is made on each call, but Load stores it only when it creates the identity.
    const InstallState install =
        InstallState::Load(now(), engine::Application::version(), InstallState::NewAnonymousId());
    anonymousId = install.anonymousId;
    installVersion = install.installVersion;
    installDate = install.installDate;
    if (TavikInt* day = dayNumber.Get(); day && day->value() != install.dayNumber) day->set_value(install.dayNumber);
}

void TavikData::NewSession() {
    if (TavikFloat* session = sessionPlaytime.Get()) session->set_value(0);
    Add(sessionNumber, 1);
}

void TavikData::AddEvent(std::string json) {
    ApplySettings();
    _events.AddEvent(std::move(json), RealNow());
}

void TavikData::SendEvents() {
    ApplySettings();
    _events.SendEvents(RealNow());
}

engine::Routine TavikData::EventSender() {
    _events.MarkActivity(RealNow());
    for (;;) {
        co_await engine::NextFrame();
        ApplySettings();
        _events.Update(RealNow());
    }
}

// Copies the values as they are now, so an event that is sent later still carries the counters of
// its own moment. The install fields come from CheckDay, which has to run first.
void TavikData::InitEvent(EventData& event, const std::string& name) const {
    const engine::DeviceFacts& device = engine::DeviceInfo::Facts();
    event.anonymized_id = anonymousId;
    event.event_name = name;
    event.date = now();
    event.install_date = installDate;
    event.install_version = installVersion;
    event.platform = std::string(engine::RuntimePlatformName(engine::Application::platform()));
    event.language = std::string(engine::SystemLanguageName(device.systemLanguage));
    event.country = device.region.twoLetterCode;
    event.model = device.deviceModel;
    event.os_version = device.operatingSystem;
    event.build_version = engine::Application::version();
    event.bundle_id = engine::Application::identifier();
    event.session_number = TavikInt::ValueOf(sessionNumber);
    event.settings.assign(RemoteVariablesManager::myRemoteVariables.begin(),
                          RemoteVariablesManager::myRemoteVariables.end());
    event.session_playtime = TavikFloat::ValueOf(sessionPlaytime);
    event.total_playtime = TavikFloat::ValueOf(totalPlaytime);
}

// Without game data the level name is empty and the loop and level numbers are 0; the attempt
// counters are still filled in.
void TavikData::InitLevelEvent(LevelEventData& event, const std::string& name) const {
    InitEvent(event, name);
    const game::GameData* data = gameData();
    event.levelName = LevelSceneName(data);
    event.loop_number = data && data->levels ? data->levels->loopCount : 0;
    event.total_level_number = data ? TavikInt::ValueOf(data->levelNumber) : 0;
    event.level_attempts = TavikInt::ValueOf(levelAttempts);
    event.current_level_attempts = TavikInt::ValueOf(currentLevelAttempts);
}

void TavikData::OnLevelStart() {
    // Both counters go up before the event is filled, so the first attempt after a completion
    // reports current_level_attempts as 1.
    Add(currentLevelAttempts, 1);
    Add(levelAttempts, 1);
    // A new object per attempt keeps the statistics of the last attempt out of this one; LevelEnd
    // copies it into the end event.
    if (auto* instance = gameInstance()) instance->analyticsLevelData = std::make_shared<AnalyticsLevelData>();
    LevelAttemptEventData attempt;
    InitLevelEvent(attempt, "attempt_start");
    AddEvent(ToJson(attempt));
    // The first attempt after a completion (or after the install) opens the level.
    if (!engine::PlayerPrefs::HasKey(PreviousLevelCompletionKey)) return;
    std::string previous = engine::PlayerPrefs::GetString(PreviousLevelCompletionKey);
    // The first_open marker is not an event: it lets "level_start" through without a completion
    // before it. Otherwise the order is "attempt_start", the stored "level_complete",
    // "level_start".
    if (previous != FirstOpen) {
        // Stored text goes out as an event as it stands: only an event object is forwarded.
        const auto parsed = engine::Json::Parse(previous);
        if (parsed && parsed.value->is_object())
            AddEvent(std::move(previous));
        else
            engine::Log::Warning(std::string("Stored ") + PreviousLevelCompletionKey +
                                 " is not an event and was not sent: " + (parsed ? previous : parsed.error));
    }
    LevelCompletionEventData start;
    InitLevelEvent(start, "level_start");
    AddEvent(ToJson(start));
    // With the key gone, further attempts at this level return early and send just
    // "attempt_start". Text that was refused above is discarded here as well.
    engine::PlayerPrefs::DeleteKey(PreviousLevelCompletionKey);
}

LevelAttemptEndEventData TavikData::LevelEnd(const std::string& name, double winRate) const {
    LevelAttemptEndEventData event;
    InitLevelEvent(event, name);
    const game::GameData* data = gameData();
    event.duration = data ? TavikFloat::ValueOf(data->levelDuration) : 0.0f;
    if (const auto* instance = gameInstance(); instance && instance->analyticsLevelData)
        event.level_data = *instance->analyticsLevelData;
    event.win_rate = winRate;
    return event;
}

void TavikData::OnLevelFail() {
    AddEvent(ToJson(LevelEnd("attempt_fail", 0)));
}

void TavikData::OnLevelComplete() {
    // The completion arrives before the level number advances, so these two carry one less than
    // the same level's "attempt_start".
    const game::GameData* data = gameData();
    const int levelNumber = data ? TavikInt::ValueOf(data->levelNumber) : 0;
    LevelAttemptEndEventData attempt = LevelEnd("attempt_complete", 1);
    // With a level number of 8, both events carry 7.
    attempt.total_level_number = levelNumber - 1;
    AddEvent(ToJson(attempt));
    LevelCompletionEventData completion;
    InitLevelEvent(completion, "level_complete");
    completion.completion_rate = 2;
    completion.skip_rate = 0;
    completion.total_level_number = levelNumber - 1;
    // One completion is held at a time, under the key that OnLevelStart reads and deletes.
    engine::PlayerPrefs::SetString(PreviousLevelCompletionKey, ToJson(completion));
    // Reset after the completion is filled: two fails and a win report 3 attempts, and the next
    // level counts from 0.
    if (TavikInt* current = currentLevelAttempts.Get()) current->set_value(0);
}

void TavikData::OnAppFocus(bool focused) {
    if (focused)
        ResumeGame();
    else
        LeaveGame();
}

void TavikData::LeaveGame() {
    SessionPausedEventData paused;
    InitEvent(paused, "session_paused");
    AddEvent(ToJson(paused));
    // Asks for sending at once instead of waiting for the routine's next update; the pause event
    // is added beforehand so that the collector already has it.
    SendEvents();
}

void TavikData::ResumeGame() {
    // With the last event registered at 100 s, coming back at 125 s keeps the session and at 131 s
    // opens a new one.
    if (RealNow() - _events.lastEventRegistered() > kNewSessionSeconds) NewSession();
}

}  // namespace game
