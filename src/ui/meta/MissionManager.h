#pragma once

#include "core/TavikBehavior.h"
#include "core/TavikInt.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2Int.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// One goal at a time on one of the game data's counters, drawn in the authored order from the
// second level on. Progress is the counter's rise since the mission's start; a drawn mission
// survives restarts under "SavedMission".
class MissionManager : public TavikBehavior {
public:
    static constexpr const char* SavedMissionKey = "SavedMission";

    struct MissionData {
        // "%x%" stands for the target.
        std::string caption;
        engine::Ref<TavikInt> variable;
        // Inclusive range of targets.
        engine::Vector2Int range;
    };

    struct RuntimeMission {
        MissionData data;
        // The counter's value that counts as no progress.
        int start = 0;
        // The rise needed.
        int target = 0;

        // The counter's rise since the start (64-bit: counters and starts span the whole int range).
        std::int64_t Progress() const;
        bool IsDone() const { return Progress() >= target; }
        // What is still needed; below 0 past the target, where the panel shows its done state and
        // hides the count.
        std::int64_t Left() const;
        std::string Caption() const;
    };

    struct SavedMission {
        int missionIndex = 0;
        int start = 0;
        int target = 0;

        std::string ToJson() const;
        // None, with a log line, when the text is not such an object or its values are out of range.
        static std::optional<SavedMission> Parse(std::string_view text);
    };

    MissionManager() = default;
    MissionManager(const MissionManager& other);
    ~MissionManager() override = default;

    // Run when the mission changes or its counter moves.
    engine::Event<> refresh;
    std::optional<RuntimeMission> currentMission;
    std::vector<MissionData> missions;

    // Starts `data` at once, from the counter's present value; not stored.
    virtual void StartMission(const MissionData& data);
    virtual void Next() {}
    // Drops the current mission (a mission setter's reset).
    virtual void ClearMission();

    void OnFirstFrame() override;

protected:
    virtual void LoadMission();
    virtual void ShouldRefreshMission();
    virtual void SetMission();
    virtual void Check();

private:
    void Watch(TavikInt* variable);
    void Unwatch();
    engine::Ref<TavikInt> _watched;
};

// Lets a scene start a given mission directly (bound to scene events or buttons).
class MissionSetter : public TavikBehavior {
public:
    MissionManager::MissionData data;

    virtual void Set();
    virtual void Reset() override;

private:
    bool _alreadySet = false;
};

}  // namespace game
