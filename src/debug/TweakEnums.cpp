/*
 * Keeps one process-wide table from enumeration type to enumerator names, filled with the game's
 * own enumerations at the first lookup.
 */
#include "debug/TweakEnums.h"

#include "core/GameState.h"
#include "core/LevelState.h"

#include <map>

namespace game {
namespace {

std::map<std::type_index, std::vector<std::string>>& RawTable() {
    static std::map<std::type_index, std::vector<std::string>> table;
    return table;
}

// Seeding reaches Add, which must use RawTable: calling Table there would re-enter the
// initialisation of `seeded` while it is still running.
std::map<std::type_index, std::vector<std::string>>& Table() {
    static const bool seeded = [] {
        TweakEnums::Register<GameState>();
        TweakEnums::Register<LevelState>();
        return true;
    }();
    (void)seeded;
    return RawTable();
}

}  // namespace

void TweakEnums::Add(std::type_index type, std::vector<std::string> names) { RawTable()[type] = std::move(names); }

const std::vector<std::string>& TweakEnums::Names(std::type_index type) {
    static const std::vector<std::string> none;
    auto& table = Table();
    auto it = table.find(type);
    return it == table.end() ? none : it->second;
}

}  // namespace game
