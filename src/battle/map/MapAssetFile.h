#pragma once

#include "battle/map/MapObject.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace game {

// The stored form of a map asset: one JSON document holding, in this order, islandsSize,
// initialForkRange, forkLengthRange, allowSameAsPreviousDirection, distance, mapSize, width,
// height, pivot, islands (serializedData column by column, pivot, position, serializedSize) and
// entities (position, value). Two-int vectors are {"x": .., "y": ..}.
//
// Reading checks everything a match relies on: the sizes, every position inside the map, every
// cell a known kind, every island's pivot its tower, and an island the player can start on.
class MapAssetFile {
public:
    struct ReadResult {
        std::unique_ptr<MapObject> map;  // none when refused
        std::string error;               // names the file and the field; empty on success
        explicit operator bool() const { return map != nullptr; }
    };

    // Largest map side a file may ask for.
    static constexpr int kMaxSide = 1024;

    // Fills every island's stored grid from its cells, then writes the document.
    static std::string Write(MapObject& map);
    // `fileName` names the source in the error and becomes the asset's name (without extension).
    static ReadResult Read(std::string_view text, std::string_view fileName);

    // Read from a file; a refusal is logged as an error and gives none.
    static std::unique_ptr<MapObject> Load(const std::filesystem::path& path);
    // The text resource of a built-in map ("maps/NAME").
    static std::string ResourceName(std::string_view mapName);
    // A built-in map by name; a missing or refused one is logged and gives none.
    static std::unique_ptr<MapObject> LoadResource(std::string_view mapName);
    // Written atomically; false (logged) when the file could not be written.
    static bool Store(MapObject& map, const std::filesystem::path& path);
};

}  // namespace game
