/*
 * Looks up team colours in a run-time copy of the authored hues, so swaps made during a run leave
 * the asset untouched. Plain lookups fall back to the neutral colour, while lookups through a
 * variation fall back to a fully clear one. Every read goes through runtimeHues, which makes the
 * copy when it is needed.
 */
#include "battle/units/ColorData.h"

#include "core/GameData.h"
#include "util/TavikExtensions.h"

#include <utility>

namespace game {

namespace {
constexpr engine::Color kClear{0, 0, 0, 0};
}

engine::Color ColorData::GetColor(int team) const {
    if (team < 0) return neutral;
    // A team beyond the table is a content fault; it paints neutral rather than reading past it.
    const auto& table = runtimeHues();
    // With four hues, team 3 gets the last one and team 4 gets neutral.
    if (team >= static_cast<int>(table.size())) return neutral;
    return table[static_cast<size_t>(team)];
}

engine::Color ColorData::GetColor(int team, const std::string& variation) const {
    auto it = variations.find(variation);
    if (it == variations.end()) return kClear;
    return it->second.GetColor(team);
}

engine::Color ColorData::SaturationValue::GetColor(int team) const {
    game::GameData* data = game::GameData::Instance();
    const ColorData* table = data ? data->colorData.Get() : nullptr;
    return table ? GetColor(*table, team) : kClear;
}

engine::Color ColorData::SaturationValue::GetColor(const ColorData& table, int team) const {
    const auto& hues = table.runtimeHues();
    if (team < 0 || team >= static_cast<int>(hues.size())) return kClear;
    engine::Color color = hues[static_cast<size_t>(team)];
    // Saturation and value are shifted relative to the hue: 0.6 with a shift of -0.2 becomes 0.4.
    // Alpha is replaced, not shifted.
    TavikExtensions::SetSaturation(color, TavikExtensions::GetSaturation(color) + saturation);
    TavikExtensions::SetValue(color, TavikExtensions::GetValue(color) + value);
    color.a = alpha;
    return color;
}

const std::vector<engine::Color>& ColorData::runtimeHues() const {
    // A difference in length means no copy exists yet or it was cleared; copying again then drops
    // any swaps.
    if (_runtimeHues.size() != hues.size()) _runtimeHues = hues;
    return _runtimeHues;
}

void ColorData::SwapHues(int a, int b) {
    // Called for its side effect: before the first lookup there is no copy to swap in.
    runtimeHues();
    const int count = static_cast<int>(_runtimeHues.size());
    if (a < 0 || b < 0 || a >= count || b >= count) return;
    std::swap(_runtimeHues[static_cast<size_t>(a)], _runtimeHues[static_cast<size_t>(b)]);
}

void ColorData::SetRuntimeHues(std::vector<engine::Color> runtime) {
    if (runtime.size() == hues.size()) _runtimeHues = std::move(runtime);
}

}  // namespace game
