#pragma once

#include "core/TavikBehavior.h"

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace game {

// The matchmaking screen: pretends to find the match's players one by one, a coloured lozenge
// each, then moves on to `view`. Space skips straight to the match.
class UIMatchmaking : public TavikBehavior {
public:
    UIMatchmaking() = default;
    UIMatchmaking(const UIMatchmaking& other);

    std::string view = "Overview";
    // Game seconds before each further player is found, both ends included.
    engine::Vector2 durationRange{0.1f, 1};
    engine::Ref<engine::Text> playerFoundText;
    engine::Ref<engine::Transform> losangesParent;
    // Its first child is the part coloured with the player's hue.
    engine::Ref<engine::GameObject> losangeTemplate;
    std::vector<engine::Ref<engine::GameObject>> _losangesChildren;

    void OnEnabled() override;
    void OnFrame() override;

    void Skip();
    // The number of players the screen finds: 2 on a "1v1" level, else the captains of the match,
    // or before they spawn the teams the level builder places, or the game data's count.
    int PlayerCount() const;

private:
    engine::Routine Animation();

    engine::RoutineHandle _animation;
};

}  // namespace game
