/*
 * Finds the game's data asset, keeps a reference to it, and lists its shared asset fields by name.
 * Instance searches the asset registry while nothing is stored; FastInstance only reads the stored
 * reference, so it depends on an earlier successful Instance call. AssetFields extends the list of
 * the base class with this class's own entries.
 */
#include "core/GameData.h"

#include "core/TavikSceneObject.h"

namespace game {

engine::Ref<GameData>& GameData::StoredInstance() {
    // A function-local static is created on first use, so early callers do not depend on the
    // initialization order of other source files.
    static engine::Ref<GameData> instance;
    return instance;
}

GameData* GameData::Instance() {
    engine::Ref<GameData>& stored = StoredInstance();
    if (!stored) {
        auto all = engine::AssetRegistry::FindAll<GameData>();
        // Takes the first asset found. When there is none the reference stays empty, and the next
        // call searches again.
        stored = engine::Ref<GameData>(all.empty() ? nullptr : all.front());
    }
    return stored.Get();
}

GameData* GameData::FastInstance() { return StoredInstance().Get(); }

std::vector<GameDataAssetField> GameData::AssetFields() const {
    // The base entries come first, and this class's own are appended in the order below.
    std::vector<GameDataAssetField> fields = BaseGameData::AssetFields();
    const std::vector<GameDataAssetField> own = {
        {"attackableLayerMask", attackableLayerMask},
        {"onAnyBuildingTeamChanged", onAnyBuildingTeamChanged},
        {"frags", frags},
        {"fragsTotal", fragsTotal},
        {"merge", merge},
        {"mergeTotal", mergeTotal},
        {"soldiers", soldiers},
        {"soldiersTotal", soldiersTotal},
        {"takeOver", takeOver},
        {"takeOverTotal", takeOverTotal},
        {"buildingUpgrade", buildingUpgrade},
        {"buildingUpgradeTotal", buildingUpgradeTotal},
        {"trophies", trophies},
        {"trophiesTotal", trophiesTotal},
        {"missionIndex", missionIndex},
        {"sessionPlaytime", sessionPlaytime},
        {"player0", player0},
        {"player1", player1},
        {"player2", player2},
        {"player3", player3},
        {"player4", player4},
        {"isLevelGenerated", isLevelGenerated},
        {"showStopToMerge", showStopToMerge},
        {"showStopToShoot", showStopToShoot},
        {"gameDifficulty", gameDifficulty},
        {"curveCaptainUpgrades", curveCaptainUpgrades},
        {"speedFactor", speedFactor},
        {"targetWinRate", targetWinRate},
        {"targetMaxLevelDuration", targetMaxLevelDuration},
        {"crowns", crowns},
        {"leagueIndex", leagueIndex},
        {"ShowFS", ShowFS},
        {"playerName", playerName},
    };
    fields.insert(fields.end(), own.begin(), own.end());
    return fields;
}

}  // namespace game
