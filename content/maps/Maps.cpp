/*
 * Joins each built-in map's pieces into one text resource and lists the map names in the same
 * order.
 */
#include "content/maps/Maps.h"

#include "content/maps/BuiltInMaps.h"

#include "battle/map/MapAssetFile.h"

#include "engine/platform/TextResources.h"

namespace content {

void RegisterMaps() {
    for (const BuiltInMap& map : BuiltInMaps()) {
        std::string text;
        // Nothing is inserted between pieces, so a piece may end in mid-line.
        for (std::string_view piece : map.pieces) text += piece;
        engine::TextResources::Register(game::MapAssetFile::ResourceName(map.name), text);
    }
}

std::vector<std::string> MapNames() {
    std::vector<std::string> names;
    for (const BuiltInMap& map : BuiltInMaps()) names.emplace_back(map.name);
    return names;
}

}  // namespace content
