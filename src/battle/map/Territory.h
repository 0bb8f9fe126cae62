#pragma once

#include "core/TavikBehavior.h"
#include "util/events/ArgumentEvents.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace game {

// On an island's tower: the island's owner. Recolours the island's own ground material and tells
// the island's tiles whenever the tower changes team.
class TerritoryDispatcher : public TavikBehavior {
public:
    TerritoryDispatcher() = default;
    TerritoryDispatcher(const TerritoryDispatcher& other);

    engine::Event<int> OnChange;
    // The island's own ground material, set by the level builder.
    std::shared_ptr<engine::Material> groundMaterial;
    float animationDuration = 0.55f;

    int team() const { return _team; }

    // Follows the tower on the same object from here on, starting with its current team.
    void OnFirstFrame() override;
    void OnDestroyed() override;

    // Sets the owner, recolours, then tells the tiles.
    void Takeover(int team);
    // Fades "_SectorColored" to 0 (neutral) or 1 (owned); an owner's ground colour is set at once.
    void AnimateMaterial(int team);

private:
    int _team = -1;
};

// On a tile that follows its island's owner: renders with the island's ground material and passes
// each new owner to its designer-bound listeners.
class TerritoryData : public TavikBehavior {
public:
    TerritoryData() = default;
    TerritoryData(const TerritoryData& other);
    ~TerritoryData() override;

    IntEvent teamEvent;
    bool colorMeshRenderers = false;
    // Renderers that take the island's ground material (filled with the template).
    std::vector<engine::Ref<engine::Renderer>> _renderers;

    int team() const { return _team; }

    // Gives every renderer the material, then follows the dispatcher.
    void SetDispatcher(TerritoryDispatcher* dispatcher, const std::shared_ptr<engine::Material>& groundMaterial);
    // Stops following the previous dispatcher, takes the new one's team without raising
    // teamEvent, and follows it.
    void SetDispatcher(TerritoryDispatcher* dispatcher);
    void OnChange(int team);
    // Authoring fill of _renderers: every renderer under the object when colorMeshRenderers.
    void GetRenderers();
    void ColorMeshRenderers() {}

private:
    void Unfollow();

    engine::Ref<TerritoryDispatcher> _dispatcher;
    engine::Event<int>::Token _token{};
    int _team = -1;
};

}  // namespace game
