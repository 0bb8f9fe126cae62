/*
 * Builds the "Trophies" currency and its level twin, each backed by an integer variable of its own
 * in the asset registry, and lists both in the game data, the main one first.
 */
#include "content/feedback/Feedbacks.h"

#include "feedback/currency/Currency.h"

#include "engine/core/Asset.h"

#include <memory>

namespace content {

void RegisterCurrencies(game::GameData& data) {
    auto makeVar = [](const std::string& name, game::TavikAsset::TavikVarType type) {
        auto variable = std::make_unique<game::TavikInt>(name);
        variable->type = type;
        return engine::AssetRegistry::Add(std::move(variable));
    };
    auto* trophies = engine::AssetRegistry::Create<game::Currency>("Trophies");
    trophies->tavikVar = makeVar("currencyTrophies", game::TavikAsset::TavikVarType::SmartSaved);
    auto* twin = engine::AssetRegistry::Create<game::Currency>("Trophies_Level");
    twin->tavikVar = makeVar("currencyTrophies_Level", game::TavikAsset::TavikVarType::Smart);
    twin->spawnIcons = false;
    // Only the main currency points at its twin, so the twin has to be created before this link.
    trophies->levelCurrency = twin;
    data.currencies.push_back(trophies);
    data.currencies.push_back(twin);
}

}  // namespace content
