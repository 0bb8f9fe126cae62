#pragma once

#include <optional>
#include <string>

namespace game {

class TavikAsset;

// Typed reads of a variable's stored value. Nothing when the key is absent; a value stored with
// another kind is logged (with the asset as context) and also gives nothing, leaving the store
// as it is.
std::optional<int> ReadStoredInt(const TavikAsset& asset);
std::optional<float> ReadStoredFloat(const TavikAsset& asset);
std::optional<std::string> ReadStoredString(const TavikAsset& asset);

}  // namespace game
