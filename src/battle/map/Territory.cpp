/*
 * Carries a tower's change of team to the ground of its island. When the Building raises
 * OnTeamChanged, Takeover stores the team, recolours the shared ground material and raises
 * OnChange, on which the TerritoryData tiles pass the team to their teamEvent. A tile bound before
 * the dispatcher's first frame hears the first team through OnChange; one bound later reads it in
 * SetDispatcher, without an event.
 */
#include "battle/map/Territory.h"

#include "battle/buildings/Building.h"
#include "battle/units/ColorData.h"
#include "core/GameData.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"

namespace game {

namespace {
constexpr const char* kSectorColored = "_SectorColored";
}

// A copy follows nothing yet: the builder wires it.
TerritoryDispatcher::TerritoryDispatcher(const TerritoryDispatcher& other)
    : TavikBehavior(other),
      groundMaterial(other.groundMaterial),
      animationDuration(other.animationDuration),
      _team(other._team) {}

void TerritoryDispatcher::OnFirstFrame() {
    Building* building = GetComponent<Building>();
    if (!building) return;
    building->OnTeamChanged.Subscribe(this, [this](int team) { Takeover(team); });
    Takeover(building->team());
}

void TerritoryDispatcher::OnDestroyed() {
    OnChange.Clear();
}

void TerritoryDispatcher::Takeover(int team) {
    _team = team;
    AnimateMaterial(team);
    OnChange.Invoke(team);
}

void TerritoryDispatcher::AnimateMaterial(int team) {
    if (!groundMaterial) return;
    engine::Material* material = groundMaterial.get();
    // Team -1 gives 0, while team 0 and above count as owned and give 1.
    const float target = team < 0 ? 0.0f : 1.0f;
    engine::Tweens::Kill(material, target == 1.0f);
    // A neutral takeover leaves the colour alone, so the fade to 0 still shows the last owner's
    // colour.
    if (team >= 0) {
        game::GameData* data = gameData();
        if (ColorData* colors = data ? data->colorData.Get() : nullptr)
            material->set_color(colors->GetColor(team, "Ground"));
    }
    engine::TweenShortcuts::MaterialFloat(material, kSectorColored, target, animationDuration)
        .SetEase(engine::Ease::Linear);
}

// _dispatcher and _token are left out: with them, the copy's Unfollow would hand back the original
// tile's subscription.
TerritoryData::TerritoryData(const TerritoryData& other)
    : TavikBehavior(other),
      teamEvent(other.teamEvent),
      colorMeshRenderers(other.colorMeshRenderers),
      _renderers(other._renderers),
      _team(other._team) {}

TerritoryData::~TerritoryData() {
    Unfollow();
}

void TerritoryData::SetDispatcher(TerritoryDispatcher* dispatcher,
                                  const std::shared_ptr<engine::Material>& groundMaterial) {
    // The renderers share one material object, so a single recolour by the dispatcher shows on the
    // whole tile.
    for (const engine::Ref<engine::Renderer>& renderer : _renderers)
        if (renderer) renderer->set_sharedMaterial(groundMaterial);
    SetDispatcher(dispatcher);
}

void TerritoryData::SetDispatcher(TerritoryDispatcher* dispatcher) {
    // The token belongs to the old dispatcher, so it is given back before _dispatcher changes. A
    // null dispatcher leaves the tile following nothing and keeping its last team.
    Unfollow();
    _dispatcher = engine::Ref<TerritoryDispatcher>(dispatcher);
    if (!dispatcher) return;
    _team = dispatcher->team();
    _token = dispatcher->OnChange.Subscribe(this, [this](int team) { OnChange(team); });
}

void TerritoryData::OnChange(int team) {
    _team = team;
    teamEvent.Invoke(team);
}

void TerritoryData::GetRenderers() {
    _renderers.clear();
    if (!colorMeshRenderers || !gameObject()) return;
    for (engine::Renderer* renderer : gameObject()->GetComponentsInChildren<engine::Renderer>(true))
        _renderers.emplace_back(renderer);
}

void TerritoryData::Unfollow() {
    if (TerritoryDispatcher* previous = _dispatcher.Get()) previous->OnChange.Unsubscribe(_token);
    _dispatcher = {};
    _token = {};
}

}  // namespace game
