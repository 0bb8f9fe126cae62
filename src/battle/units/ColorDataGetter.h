#pragma once

#include "core/TavikBehavior.h"
#include "util/events/PersistentEvent.h"

#include "engine/core/Ref.h"
#include "engine/math/Color.h"

#include <string>
#include <vector>

namespace engine {
class Renderer;
}

namespace game {

class Attackable;

class ColorEvent : public PersistentEvent<engine::Color> {};

// Paints a renderer, or raises a colour event, with a team's colour. It repaints only when
// Refresh is called again (towers do on every recolouring).
class ColorDataGetter : public TavikBehavior {
public:
    enum class Team : int { Attackable = 0, Manual = 1, Script = 2 };

    ColorDataGetter() = default;
    ColorDataGetter(const ColorDataGetter& other) = default;
    ~ColorDataGetter() override = default;

    Team teamType = Team::Manual;
    engine::Ref<game::Attackable> attackable;
    int team = 0;
    bool useVariation = false;
    std::string variationKey;
    std::string propertyName = "_Color";
    bool keepAlpha = false;
    ColorEvent colorEvent;

    void OnFirstFrame() override;
    virtual void Refresh();
    // Paints for `forTeam` without storing it.
    virtual void Refresh(int forTeam);
    // The game data's variation names: the pick list of variationKey while authoring.
    std::vector<std::string> _keys() const;

protected:
    engine::Ref<engine::Renderer> _renderer;
};

}  // namespace game
