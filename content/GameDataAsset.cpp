/*
 * Builds the set of assets through which the game shares its state. CreateGameData makes one
 * GameData, FillFramework fills the fields of its base part and FillGame the rest, and both go
 * through Var and Event, which register an asset and hand back a reference to it. The registry
 * takes ownership of the assets, while GameData holds references. GameData is itself added last,
 * once its fields are set.
 */
#include "content/GameDataAsset.h"

#include "core/TavikBool.h"
#include "core/TavikEvent.h"
#include "core/TavikFloat.h"
#include "core/TavikGameState.h"
#include "core/TavikInt.h"
#include "core/TavikLayerMask.h"
#include "core/TavikLevelState.h"
#include "core/TavikSceneObject.h"
#include "core/TavikSceneReference.h"
#include "core/TavikString.h"
#include "core/TavikVector2.h"

#include "engine/core/Asset.h"

#include <memory>
#include <string>

namespace content {
namespace {

using Type = game::TavikAsset::TavikVarType;
// Short names for the three variable kinds used here, so the storage choice stands out on each
// line of the lists below.
constexpr Type kMemory = Type::Smart;
constexpr Type kSaved = Type::SmartSaved;
constexpr Type kRemote = Type::SmartRemote;

// A appears only in the return type and in A::ValueType, and neither allows deduction, so callers
// must name the asset class. When no default is passed, the value is initialised from empty
// braces: a bool starts false.
template <class A>
engine::Ref<A> Var(const std::string& name, Type type, const typename A::ValueType& defaultValue = {}) {
    auto asset = std::make_unique<A>(name);
    // Kind and default are set before the asset is handed over, so the registry receives it
    // already configured.
    asset->type = type;
    asset->SetDefaultValue(defaultValue);
    // The local pointer is empty after the move, so the reference is built from the pointer that
    // Add returns.
    return engine::Ref<A>(engine::AssetRegistry::Add(std::move(asset)));
}

// An event has no kind or default to set here, so creating it by name is enough.
engine::Ref<game::TavikEvent> Event(const std::string& name) {
    return engine::Ref<game::TavikEvent>(engine::AssetRegistry::Create<game::TavikEvent>(name));
}

// Takes the base type, so only framework fields can be reached from here. Each asset is named
// exactly like the field that refers to it; a new entry should keep that pairing.
void FillFramework(game::BaseGameData& d) {
    using namespace game;
    d.gameState = Var<TavikGameState>("gameState", kMemory, GameState::Menu);
    d.levelState = Var<TavikLevelState>("levelState", kMemory, LevelState::Startup);
    d.targetFrameRate = Var<TavikInt>("targetFrameRate", kMemory, 60);
    d.energySaving = Var<TavikBool>("energySaving", kSaved, false);
    d.winCount = Var<TavikInt>("winCount", kSaved, 0);
    d.failCount = Var<TavikInt>("failCount", kSaved, 0);
    d.onGameQuit = Event("onGameQuit");
    d.onResetData = Event("onResetData");
    d.onGameStart = Event("onGameStart");
    d.onLevelStart = Event("onLevelStart");
    d.onLevelComplete = Event("onLevelComplete");
    d.onLevelEnd = Event("onLevelEnd");
    d.onLevelFail = Event("onLevelFail");
    d.onLevelLoading = Event("onLevelLoading");
    d.onLevelLoaded = Event("onLevelLoaded");
    d.onMainMenu = Event("onMainMenu");
    d.onMenuChange = Event("onMenuChange");
    d.onResolutionChange = Event("onResolutionChange");
    // Despite the "on" prefix this is a string variable, not a TavikEvent, so it holds a value.
    // The same goes for onTutorialStep below.
    d.onViewChange = Var<TavikString>("onViewChange", kMemory);
    // The argument is a bit mask, not a layer index: 1 << 8 is 256, which has bit 8 alone set.
    d.playerLayerMask = Var<TavikLayerMask>("playerLayerMask", kMemory, engine::LayerMask(1 << 8));
    // Walkable and ground start with the same mask, 1, which is bit 0 alone. They are still two
    // assets, so changing one leaves the other as it was.
    d.walkableLayerMask = Var<TavikLayerMask>("walkableLayerMask", kMemory, engine::LayerMask(1));
    d.groundLayerMask = Var<TavikLayerMask>("groundLayerMask", kMemory, engine::LayerMask(1));
    // Level numbers start at 1, while the win and fail counts above start at 0.
    d.levelNumber = Var<TavikInt>("levelNumber", kSaved, 1);
    d.levelDuration = Var<TavikFloat>("levelDuration", kMemory, 0.0f);
    d.levelProgression = Var<TavikFloat>("levelProgression", kMemory, 0.0f);
    d.levelsLoopCount = Var<TavikInt>("levelsLoopCount", kMemory, 0);
    d.zoningLevelsCount = Var<TavikInt>("zoningLevelsCount", kMemory, 5);
    d.isLoadingLevel = Var<TavikBool>("isLoadingLevel", kMemory, false);
    d.canEndLevel = Var<TavikBool>("canEndLevel", kMemory, true);
    d.levelCurrentScene = Var<TavikSceneReference>("levelCurrentScene", kMemory);
    d.environmentCurrentScene = Var<TavikSceneReference>("environmentCurrentScene", kMemory);
    d.screenshakeEnabled = Var<TavikBool>("screenshakeEnabled", kSaved, true);
    d.vibrationEnabled = Var<TavikBool>("vibrationEnabled", kSaved, true);
    d.soundEnabled = Var<TavikBool>("soundEnabled", kSaved, true);
    d.shopPrice = Var<TavikInt>("shopPrice", kSaved, 100);
    // The one variable of the remote kind. Its name matches the key in BuiltInConfiguration, and
    // its default of 1.5 equals the value given there, so the two should be changed together.
    d.shopPriceFactor = Var<TavikFloat>("shopPriceFactor", kRemote, 1.5f);
    // The touch variables pass no default, so they start from an empty-brace value; for touchDown
    // that is false.
    d.touchDown = Var<TavikBool>("touchDown", kMemory);
    d.touchPositionScreen = Var<TavikVector2>("touchPositionScreen", kMemory);
    d.touchInitialPositionScreen = Var<TavikVector2>("touchInitialPositionScreen", kMemory);
    d.touchPositionViewport = Var<TavikVector2>("touchPositionViewport", kMemory);
    d.touchInitialPositionViewport = Var<TavikVector2>("touchInitialPositionViewport", kMemory);
    d.touchPositionNormalized = Var<TavikVector2>("touchPositionNormalized", kMemory);
    d.touchInitialPositionNormalized = Var<TavikVector2>("touchInitialPositionNormalized", kMemory);
    d.touchDeltaPosition = Var<TavikVector2>("touchDeltaPosition", kMemory);
    d.touchDeltaPositionScreen = Var<TavikVector2>("touchDeltaPositionScreen", kMemory);
    d.touchJoystickPosition = Var<TavikVector2>("touchJoystickPosition", kMemory);
    d.touchJoystickDirection = Var<TavikVector2>("touchJoystickDirection", kMemory);
    d.onTouchBegan = Event("onTouchBegan");
    d.onTouchMoved = Event("onTouchMoved");
    d.onTouchEnded = Event("onTouchEnded");
    d.isTutorialPlaying = Var<TavikBool>("isTutorialPlaying", kMemory);
    d.onTutorialStep = Var<TavikString>("onTutorialStep", kMemory);
    d.isLoadingRemoteVariables = Var<TavikBool>("isLoadingRemoteVariables", kMemory);
    // Starts false. BootWaitingFor in GameRun.cpp reads it to tell whether a start that has not
    // finished is still waiting for the configuration.
    d.hasLoadedRemoteVariables = Var<TavikBool>("hasLoadedRemoteVariables", kMemory);
    d.canBendLevel = Var<TavikBool>("canBendLevel", kMemory, true);
}

void FillGame(game::GameData& d) {
    using namespace game;
    // 1 << 9 is 512, bit 9 alone, so this mask does not overlap playerLayerMask, which uses bit 8.
    d.attackableLayerMask = Var<TavikLayerMask>("attackableLayerMask", kMemory, engine::LayerMask(1 << 9));
    d.onAnyBuildingTeamChanged = Event("onAnyBuildingTeamChanged");
    // The tallies come in pairs, a plain one and a Total. Both are saved and each is its own
    // asset, so adding to one does not change the other.
    d.frags = Var<TavikInt>("frags", kSaved, 0);
    d.fragsTotal = Var<TavikInt>("fragsTotal", kSaved, 0);
    d.merge = Var<TavikInt>("merge", kSaved, 0);
    d.mergeTotal = Var<TavikInt>("mergeTotal", kSaved, 0);
    d.soldiers = Var<TavikInt>("soldiers", kSaved, 0);
    d.soldiersTotal = Var<TavikInt>("soldiersTotal", kSaved, 0);
    d.takeOver = Var<TavikInt>("takeOver", kSaved, 0);
    d.takeOverTotal = Var<TavikInt>("takeOverTotal", kSaved, 0);
    d.buildingUpgrade = Var<TavikInt>("buildingUpgrade", kSaved, 0);
    d.buildingUpgradeTotal = Var<TavikInt>("buildingUpgradeTotal", kSaved, 0);
    d.trophies = Var<TavikInt>("trophies", kSaved, 0);
    // This total, not the plain trophies value, is what RunGame copies into its summary, together
    // with crowns and leagueIndex.
    d.trophiesTotal = Var<TavikInt>("trophiesTotal", kSaved, 0);
    d.missionIndex = Var<TavikInt>("missionIndex", kSaved, 0);
    d.sessionPlaytime = Var<TavikFloat>("sessionPlaytime", kSaved, 0.0f);
    d.player0 = Var<TavikSceneObject>("player0", kMemory);
    d.player1 = Var<TavikSceneObject>("player1", kMemory);
    d.player2 = Var<TavikSceneObject>("player2", kMemory);
    d.player3 = Var<TavikSceneObject>("player3", kMemory);
    d.player4 = Var<TavikSceneObject>("player4", kMemory);
    d.isLevelGenerated = Var<TavikBool>("isLevelGenerated", kMemory);
    d.showStopToMerge = Var<TavikBool>("showStopToMerge", kSaved, true);
    d.showStopToShoot = Var<TavikBool>("showStopToShoot", kSaved, true);
    d.gameDifficulty = Var<TavikString>("gameDifficulty", kMemory, std::string("Normal"));
    d.curveCaptainUpgrades = Var<TavikBool>("curveCaptainUpgrades", kMemory, true);
    d.speedFactor = Var<TavikFloat>("speedFactor", kMemory, 1.0f);
    d.targetWinRate = Var<TavikFloat>("targetWinRate", kMemory, 0.6f);
    d.targetMaxLevelDuration = Var<TavikFloat>("targetMaxLevelDuration", kMemory, 180.0f);
    d.crowns = Var<TavikInt>("crowns", kSaved, 0);
    d.leagueIndex = Var<TavikInt>("leagueIndex", kSaved, 0);
    d.ShowFS = Var<TavikString>("ShowFS", kMemory);
    d.playerName = Var<TavikString>("playerName", kSaved, std::string("Player"));
}

}  // namespace

// The caller gets a plain pointer to an object the registry owns, and must not delete it. The
// level list is likewise only referred to.
game::GameData* CreateGameData(game::LevelList* levels) {
    auto data = std::make_unique<game::GameData>("GameData");
    FillFramework(*data);
    FillGame(*data);
    data->levels = engine::Ref<game::LevelList>(levels);
    // Must follow the two fill steps, because it copies references out of fields they set. The
    // entries point at the same three assets as the fields, so a change through this list is seen
    // through the fields too.
    data->tweakTavikVar = {engine::Ref<game::TavikAsset>(data->targetFrameRate.Get()),
                           engine::Ref<game::TavikAsset>(data->zoningLevelsCount.Get()),
                           engine::Ref<game::TavikAsset>(data->shopPriceFactor.Get())};
    return engine::AssetRegistry::Add(std::move(data));
}

}  // namespace content
