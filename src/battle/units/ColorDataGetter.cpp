/*
 * Fetches a team's colour from the game data and hands it to an event and to a renderer. The
 * parameterless Refresh settles which team applies, then passes it to the overload that does the
 * painting.
 */
#include "battle/units/ColorDataGetter.h"

#include "battle/units/Attackable.h"
#include "battle/units/ColorData.h"
#include "core/GameData.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void ColorDataGetter::OnFirstFrame() {
    _renderer = GetComponent<engine::Renderer>();
    // An Attackable assigned beforehand wins; the parents are searched only when none is set.
    if (teamType == Team::Attackable && !attackable) attackable = GetComponentInParent<game::Attackable>(true);
    Refresh();
}

void ColorDataGetter::Refresh() {
    if (!_renderer) _renderer = GetComponent<engine::Renderer>();
    // The unit's team is copied into the field, so if the unit disappears later, a refresh still
    // uses its last known team.
    if (teamType == Team::Attackable)
        if (game::Attackable* unit = attackable.Get()) team = unit->team;
    Refresh(team);
}

void ColorDataGetter::Refresh(int forTeam) {
    game::GameData* data = gameData();
    const ColorData* table = data ? data->colorData.Get() : nullptr;
    if (!table) return;
    const engine::Color color = useVariation ? table->GetColor(forTeam, variationKey) : table->GetColor(forTeam);
    // Raised before the renderer check, so an object without a renderer can still pass the colour
    // on to listeners.
    colorEvent.Invoke(color);
    engine::Renderer* target = _renderer.Get();
    if (!target) return;
    if (auto* sprite = dynamic_cast<engine::SpriteRenderer*>(target)) {
        engine::Color tint = color;
        if (keepAlpha) tint.a = sprite->color.a;
        sprite->color = tint;
        // A sprite carries the tint itself, so its material is left alone.
        return;
    }
    auto material = target->material();
    if (!material) return;
    engine::Color paint = color;
    if (keepAlpha) paint.a = material->GetColor(propertyName).a;
    material->SetColor(propertyName, paint);
}

std::vector<std::string> ColorDataGetter::_keys() const {
    std::vector<std::string> keys;
    game::GameData* data = gameData();
    if (const ColorData* table = data ? data->colorData.Get() : nullptr)
        for (const auto& [name, shift] : table->variations) keys.push_back(name);
    return keys;
}

}  // namespace game
