/*
 * Runs one mission at a time against a game counter and remembers drawn missions across restarts.
 * On the first frame the stored mission is loaded; then, and at each level load,
 * ShouldRefreshMission keeps an unfinished mission or draws the next one. Watch binds Check to the
 * mission's counter, and Check passes the counter's changes on through refresh. MissionSetter
 * bypasses the draw and starts its own mission through StartMission.
 */
#include "ui/meta/MissionManager.h"

#include "core/GameData.h"
#include "ui/analytics/AnalyticsJson.h"
#include "util/extensions/RandomExtensions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Json.h"
#include "engine/platform/JsonCodec.h"
#include "engine/platform/PlayerPrefs.h"

#include <limits>

namespace game {
std::int64_t MissionManager::RuntimeMission::Progress() const {
    return static_cast<std::int64_t>(TavikInt::ValueOf(data.variable)) - start;
}

std::int64_t MissionManager::RuntimeMission::Left() const {
    // With start 40 and target 10, a counter at 47 leaves 50 - 47 = 3, and one at 52 leaves -2.
    // Widening start first keeps the sum from overflowing int.
    return static_cast<std::int64_t>(start) + target - TavikInt::ValueOf(data.variable);
}

std::string MissionManager::RuntimeMission::Caption() const {
    static constexpr std::string_view kTarget = "%x%";
    const std::string number = std::to_string(target);
    std::string caption = data.caption;
    for (size_t at = caption.find(kTarget); at != std::string::npos; at = caption.find(kTarget, at + number.size()))
        caption.replace(at, kTarget.size(), number);
    return caption;
}

std::string MissionManager::SavedMission::ToJson() const {
    std::string out;
    JsonObjectWriter object(out);
    object.Int("missionIndex", missionIndex);
    object.Int("start", start);
    object.Int("target", target);
    object.Close();
    return out;
}

std::optional<MissionManager::SavedMission> MissionManager::SavedMission::Parse(std::string_view text) {
    const auto parsed = engine::Json::Parse(text);
    SavedMission saved;
    bool valid = parsed && parsed.value->is_object();
    // All three keys must be present and decode as int. The first failure ends the loop, and the
    // half-filled record is not returned.
    for (auto [key, field] : {std::pair{"missionIndex", &saved.missionIndex}, std::pair{"start", &saved.start},
                              std::pair{"target", &saved.target}}) {
        if (!valid) break;
        const auto found = parsed.value->find(key);
        const std::optional<int> value =
            found == parsed.value->end() ? std::nullopt : engine::Json::Decode<int>(*found);
        valid = value.has_value();
        if (valid) *field = *value;
    }
    // A target below one would count as done before anything happened.
    if (valid && saved.missionIndex >= 0 && saved.target >= 1) return saved;
    engine::Log::Warning(std::string("Stored ") + SavedMissionKey +
                         " could not be read and was ignored: " + (parsed ? std::string(text) : parsed.error));
    return std::nullopt;
}

// The copy takes over no listener: _watched starts empty, and OnFirstFrame drops the copied
// mission before loading the stored one.
MissionManager::MissionManager(const MissionManager& other)
    : TavikBehavior(other), currentMission(other.currentMission), missions(other.missions) {}

void MissionManager::OnFirstFrame() {
    currentMission.reset();
    // Has to come before the refresh below, or a new draw would overwrite an unfinished stored
    // mission.
    LoadMission();
    if (game::GameData* data = gameData(); data && data->onLevelLoaded)
        data->onLevelLoaded->BindListener(TavikAction(this, &MissionManager::ShouldRefreshMission));
    ShouldRefreshMission();
}

void MissionManager::LoadMission() {
    if (!engine::PlayerPrefs::HasKey(SavedMissionKey)) return;
    const std::optional<SavedMission> saved = SavedMission::Parse(engine::PlayerPrefs::GetString(SavedMissionKey));
    if (!saved) return;
    if (saved->missionIndex >= static_cast<int>(missions.size())) {
        engine::Log::Warning(std::string("Stored ") + SavedMissionKey + " names mission " +
                             std::to_string(saved->missionIndex) + ", not among the " +
                             std::to_string(missions.size()) + " missions; ignored");
        return;
    }
    currentMission = RuntimeMission{missions[static_cast<size_t>(saved->missionIndex)], saved->start, saved->target};
    Watch(currentMission->data.variable.Get());
}

void MissionManager::ShouldRefreshMission() {
    // Check leaves a finished mission in place; it gives way to the next one here.
    if (currentMission && !currentMission->IsDone()) return;
    ClearMission();
    SetMission();
}

void MissionManager::SetMission() {
    game::GameData* data = gameData();
    if (!data || TavikInt::ValueOf(data->levelNumber) < 2) return;
    const int index = TavikInt::ValueOf(data->missionIndex);
    // Raised also when no mission follows, so the index keeps counting the draws.
    if (data->missionIndex && index < std::numeric_limits<int>::max()) data->missionIndex->set_value(index + 1);
    // With three missions, indices 0 to 2 draw one; index 3 is still raised to 4 above but sets
    // nothing.
    if (index < 0 || index >= static_cast<int>(missions.size())) return;
    const MissionData& mission = missions[static_cast<size_t>(index)];
    // An all-time total counts from now; a per-match counter from its own reset.
    const bool isTotal = mission.variable && mission.variable->name.find("Total") != std::string::npos;
    SavedMission saved;
    saved.missionIndex = index;
    saved.start = isTotal ? TavikInt::ValueOf(mission.variable) : 0;
    // Parse refuses a target below 1, so the range must start at 1 or higher for the mission
    // stored here to load.
    saved.target = TavikExtensions::RandomValue(mission.range);
    engine::PlayerPrefs::SetString(SavedMissionKey, saved.ToJson());
    // Reading back what was just stored gives a new mission the same checks and the same watch as
    // one restored after a restart.
    LoadMission();
}

void MissionManager::StartMission(const MissionData& data) {
    ClearMission();
    currentMission = RuntimeMission{data, TavikInt::ValueOf(data.variable), TavikExtensions::RandomValue(data.range)};
    Watch(data.variable.Get());
    refresh.Invoke();
}

// The stored text is left alone, so a drawn mission cleared here can come back at the next
// OnFirstFrame.
void MissionManager::ClearMission() {
    Unwatch();
    currentMission.reset();
}

void MissionManager::Check() {
    if (!currentMission) return;
    // A finished mission needs no more updates, so its counter is let go, but listeners are still
    // told this last time.
    if (currentMission->IsDone()) Unwatch();
    refresh.Invoke();
}

void MissionManager::Watch(TavikInt* variable) {
    // One watch at a time: a replaced mission must not keep reporting the old counter.
    Unwatch();
    if (!variable) return;
    _watched = engine::Ref<TavikInt>(variable);
    variable->BindListener(TavikAction(this, &MissionManager::Check));
}

void MissionManager::Unwatch() {
    // The action is built anew, so it must name the same object and method that Watch bound.
    if (TavikInt* watched = _watched.Get()) watched->UnbindListener(TavikAction(this, &MissionManager::Check));
    _watched = {};
}

void MissionSetter::Set() {
    if (_alreadySet) return;
    game::GameData* game = gameData();
    MissionManager* manager = nullptr;
    if (!game || !game->TryGetManager(manager)) return;
    // Set only once a manager has been found, so an attempt that came too early can be repeated.
    _alreadySet = true;
    manager->StartMission(data);
}

void MissionSetter::Reset() {
    game::GameData* game = gameData();
    MissionManager* manager = nullptr;
    if (game && game->TryGetManager(manager)) manager->ClearMission();
}

}  // namespace game
