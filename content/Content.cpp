/*
 * Fills the engine's registries with the game's content in one ordered pass and names the boot and
 * main scenes. The game data is created partway through, because the theme, feedback, currency,
 * meta and battle steps take it as an argument.
 */
#include "content/Content.h"

#include "content/ConfigResource.h"
#include "content/GameDataAsset.h"
#include "content/Levels.h"
#include "content/Scenes.h"
#include "content/battle/BattleContent.h"
#include "content/battle/FlatBattleScene.h"
#include "content/characters/BattleCharacters.h"
#include "content/characters/CharacterTemplates.h"
#include "content/feedback/Feedbacks.h"
#include "content/maps/Maps.h"
#include "content/ui/Meta.h"
#include "content/ui/Theme.h"

#include "core/GameData.h"
#include "debug/VarrowTemplates.h"

#include "engine/platform/TextResources.h"

namespace content {

// The function-local static is built on the first call, so the returned reference stays valid
// afterwards.
const std::string& BootScenePath() {
    static const std::string path = "Splash";
    return path;
}

const std::string& MainScenePath() {
    static const std::string path = "Main";
    return path;
}

void Register() {
    engine::TextResources::Register("config", BuiltInConfiguration());
    RegisterSplashScene();
    RegisterMainScene();
    RegisterLevelScenes();
    // The level list is made first, since the game data stores a reference to it.
    game::GameData* data = CreateGameData(CreateLevelList());
    CreateTheme(*data);
    RegisterFeedbacks(*data);
    RegisterCurrencies(*data);
    RegisterMetaContent(*data);
    RegisterCharacterTemplates();
    game::VarrowTemplates::Register();
    RegisterBattleContent(data);
    AuthorBattleCharacters(*data);
    RegisterFlatBattleScene();
    RegisterMaps();
}

}  // namespace content
