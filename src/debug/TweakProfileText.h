#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace game {

class TavikAsset;
class TweakProfile;

// The stored form of a tweak preset, kept across runs in the preference store:
// {"_data": [{"name", "value", "tavikVar", "isTavikEnum"}], "_tweakTavikVar": [...]}, each
// variable referred to by its asset name ({"name": ...}), which is what identifies a variable
// from one run to the next.
namespace TweakProfileText {

std::string Write(const TweakProfile& profile);

// Overwrites the preset's entries and list from `text`, a reference resolving among
// `variables` by name (none when no variable bears it). Text that is not such a record changes
// nothing, is logged, and gives false.
bool Read(TweakProfile& profile, const std::string& text, const std::vector<engine::Ref<TavikAsset>>& variables);

}  // namespace TweakProfileText
}  // namespace game
