#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class TavikAsset;

// The stored text of vector variables: components in the current culture's default float text,
// joined by ";".
std::string WriteVectorText(std::initializer_list<float> components);
// The components of a stored text with exactly `count` parts, or nothing (logged) for another
// count; a part that does not parse gives 0 (logged).
std::optional<std::vector<float>> ReadVectorText(const std::string& text, size_t count, const TavikAsset& asset);

}  // namespace game
