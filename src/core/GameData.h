/*
 * Declares the single data object that game code shares: tuning numbers stored directly, variables
 * and events held as references to separate assets, and a record that lasts for one match. The
 * game manager replaces that record, while the other fields belong to the data asset itself. Code
 * reaches the object through Instance, which may search for it, or FastInstance, which never does.
 */
#pragma once

#include "core/BaseGameData.h"

#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector2.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
// Declarations are enough here and below because this header only holds these types through Ref or
// shared_ptr; code that uses their members must include their headers.
class GameObject;
class Material;
class Sprite;
}  // namespace engine

namespace game {

struct AnalyticsLevelData;
class Building;
class CaptainController;
class CaptainMergeZone;
class ColorData;
class MapAssetsData;
class MapObject;
class ReferenceSetter;
class SoldierController;
class Spline;
class TavikSceneObject;

// The game's blackboard: the framework's data plus the game's tuning values, counters and
// references. The type components actually hold.
class GameData : public BaseGameData {
public:
    // The per-match record; replaced by a new one when the game manager is created and destroyed.
    class GameInstance {
    public:
        // The record is reset by replacing it, so the initial values given here are what a new
        // match starts with.
        double winRate = 0;
        std::shared_ptr<AnalyticsLevelData> analyticsLevelData;
        // These lists hold Refs, whose Get can return null, so resolve and test an entry before
        // using it.
        std::vector<engine::Ref<Building>> buildings;
        std::vector<engine::Ref<CaptainController>> captains;
        std::vector<engine::Ref<SoldierController>> soldiers;
        std::vector<engine::Ref<ReferenceSetter>> tiles;
        std::vector<engine::Ref<ReferenceSetter>> bridges;
        std::vector<engine::Ref<CaptainMergeZone>> mergeZones;
        int mergeCount = 0;
        int shootCount = 0;
        engine::Ref<MapObject> mapObject;
        engine::Ref<MapAssetsData> mapAsset;
        bool hasChangedPlayerColor = false;
        // Written by LevelFail and LevelComplete before LevelEnd reads it to choose the end view
        // and event. The initial false makes a level that ends with no recorded outcome count as
        // failed.
        bool isLevelWon = false;
        // Raised by LevelFail and set to 0 by LevelComplete and SkipLevel. Being part of the
        // record, it also restarts when a new manager is created.
        int consecutiveFailCount = 0;
        bool isMultiplayerLevel = false;
        std::string botUsername;
        engine::Ref<engine::Sprite> botFlag;
        engine::Ref<Spline> levelSpline;
    };

    using BaseGameData::BaseGameData;
    ~GameData() override = default;

    // Tavik references such as this one point to assets that hold the value, and each has an entry
    // in AssetFields; a new one needs an entry there too. Plain numbers like those below are read
    // directly from this object.
    engine::Ref<TavikLayerMask> attackableLayerMask;
    float attackDistance = 10;
    float attackerDuration = 1.5f;
    float shootAlignment = 0.95f;
    float shootDelay = 1;
    float shootCaptainFactor = 0.5f;
    float shootMinDelay = 0.1f;
    float shootRandomDelay = 0.2f;
    engine::Ref<engine::GameObject> bullet;
    float bulletSpeed = 1;
    float bulletDamage = 1;
    float soldierHealth = 1;
    float captainHealth = 3;
    float navMeshDistance = 15;
    float captainMergeDelay = 0.5f;
    int captainMergeMaxUpgradeLevel = 100;
    int captainMergeMaxLevel = 1000;
    engine::Vector2 captainMergeScale{1.2f, 2.5f};
    float captainHealthFactor = 1;
    float captainMaxDamage = 5;
    float captainMaxSpeed = 8;
    // Unlike the numbers around them, the curves are given no initial shape in this class.
    engine::AnimationCurve captainDamage;
    engine::AnimationCurve captainShootDelay;
    engine::AnimationCurve captainSpeed;
    engine::Ref<ColorData> colorData;
    float teamSaturationOffset = -20;
    engine::Ref<engine::Material> deadSoldierMaterial;
    engine::Ref<engine::GameObject> playerTemplate;
    engine::Ref<engine::GameObject> captainTemplate;
    engine::Ref<engine::GameObject> soldierTemplate;
    float buildingHealth = 500;
    // Separate from buildingHealth although both start at 500, so changing one leaves the other as
    // it was.
    float buildingInitialHealth = 500;
    int buildingStoryCount = 10;
    engine::AnimationCurve buildingAbsorbDelay;
    float buildingSoldierValue = 50;
    engine::Ref<TavikEvent> onAnyBuildingTeamChanged;
    float spawnDelay = 1;
    float spawnMinDelay = 0.3f;
    float spawnCount = 1;
    float soldiersMaxCount = 100;
    float respawnDelay = 5;
    int maxRespawnCount = 3;
    engine::AnimationCurve maxRespawnCounts;
    int playerCount = 5;
    engine::AnimationCurve playerCounts;
    // From here to trophiesTotal each counter has a separate Total asset. Nothing in this class
    // keeps a pair in step; code that changes one must update the other itself if both should
    // move.
    engine::Ref<TavikInt> frags;
    engine::Ref<TavikInt> fragsTotal;
    engine::Ref<TavikInt> merge;
    engine::Ref<TavikInt> mergeTotal;
    engine::Ref<TavikInt> soldiers;
    engine::Ref<TavikInt> soldiersTotal;
    engine::Ref<TavikInt> takeOver;
    engine::Ref<TavikInt> takeOverTotal;
    engine::Ref<TavikInt> buildingUpgrade;
    engine::Ref<TavikInt> buildingUpgradeTotal;
    engine::Ref<TavikInt> trophies;
    engine::Ref<TavikInt> trophiesTotal;
    engine::Ref<TavikInt> missionIndex;
    engine::Ref<TavikFloat> sessionPlaytime;
    float navigationTolerance = 1.33f;
    // Five fixed slots, equal to the default playerCount. Raising that number adds no slot: a
    // sixth would need a new field and a new AssetFields entry.
    engine::Ref<TavikSceneObject> player0;
    engine::Ref<TavikSceneObject> player1;
    engine::Ref<TavikSceneObject> player2;
    engine::Ref<TavikSceneObject> player3;
    engine::Ref<TavikSceneObject> player4;
    engine::Ref<TavikBool> isLevelGenerated;
    engine::Ref<TavikBool> showStopToMerge;
    engine::Ref<TavikBool> showStopToShoot;
    int mergeCountToLearn = 3;
    int shootCountToLearn = 10;
    engine::Ref<TavikString> gameDifficulty;
    engine::Ref<TavikBool> curveCaptainUpgrades;
    engine::Ref<TavikFloat> speedFactor;
    engine::Ref<TavikFloat> targetWinRate;
    engine::Ref<TavikFloat> targetMaxLevelDuration;
    engine::AnimationCurve noobShield;
    int winRateSample = 15;
    bool shootToTakeover = false;
    bool captainRagdoll = false;
    engine::Ref<TavikInt> crowns;
    engine::Ref<TavikInt> leagueIndex;
    engine::Ref<TavikString> ShowFS;
    engine::Ref<TavikString> playerName;
    // Null until a manager's OnCreate fills it, so test it before use. Game::Instance hands out a
    // raw pointer to this record, which must not be kept across the manager's creation or
    // destruction, when the record is replaced.
    std::shared_ptr<GameInstance> gameInstance;

    // The same lookup as BaseGameData::Instance, for this type and its own stored instance.
    static GameData* Instance();
    // The stored instance, no lookup; none until the first Instance() read.
    static GameData* FastInstance();

    std::vector<GameDataAssetField> AssetFields() const override;

private:
    // Returns a reference so that Instance can fill the same stored value that FastInstance reads.
    static engine::Ref<GameData>& StoredInstance();
};

}  // namespace game
