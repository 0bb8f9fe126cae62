#pragma once

#include "engine/core/Asset.h"
#include "engine/math/Color.h"

#include <map>
#include <string>
#include <vector>

namespace game {

// The colour table of all teams: one hue per team, the neutral colour and named variations that
// shift saturation and value ("Building" for towers, "Ground" for territory).
class ColorData : public engine::Asset {
public:
    // A named shift of a team's hue.
    struct SaturationValue {
        float alpha = 1;
        float saturation = 0;
        float value = 0;

        // The team's hue with the shift applied, against the global game data's table; fully
        // clear for a team outside the table (neutral included).
        engine::Color GetColor(int team) const;
        engine::Color GetColor(const ColorData& table, int team) const;
    };

    using engine::Asset::Asset;
    ~ColorData() override = default;

    // As authored. Lookups read the run's own copy, so run-time swaps never change these.
    std::vector<engine::Color> hues;
    engine::Color neutral{0.5f, 0.5f, 0.5f, 1};
    std::map<std::string, SaturationValue> variations;

    // `neutral` for a negative team and, as a safe fallback, for a team beyond the table.
    engine::Color GetColor(int team) const;
    // Fully clear for a name that is not a variation.
    engine::Color GetColor(int team, const std::string& variation) const;

    // The hues in force this run: the authored ones with the run's swaps applied.
    const std::vector<engine::Color>& runtimeHues() const;
    int HueCount() const { return static_cast<int>(runtimeHues().size()); }
    // Swaps two hues for the rest of the run; the authored table is left as it is.
    void SwapHues(int a, int b);
    // Replaces the hues in force this run (a list of another length is refused).
    void SetRuntimeHues(std::vector<engine::Color> runtime);
    // Forgets the run's swaps.
    void ResetRuntimeHues() { _runtimeHues.clear(); }

private:
    mutable std::vector<engine::Color> _runtimeHues;
};

}  // namespace game
