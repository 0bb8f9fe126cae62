#pragma once

#include "core/TavikBehavior.h"
#include "util/events/PersistentEvent.h"

#include <string>

namespace engine {
class GameObject;
}

namespace game {
class CaptainController;
class UIView;
}

namespace content {

inline const std::string TutorialRootName = "Tutorial";
// What makes the rules for the tutorial level apply: its scene's name holds this.
inline const std::string TutorialSceneWord = "Tutorial";
inline const std::string ForeshadowingCameraName = "Foreshadowing Cam";
// The captain state that carries the stop-to-shoot hint: running is what the hint asks the
// player to stop, so leaving it also takes both hints down.
inline const std::string TutorialHintStateName = "Running";

// The tutorial level's own objects, into the active scene: the opening shot over the map
// ("Foreshadowing Cam" and the TutorialCamera that plays it), the win hook wired to the level's
// goal, the tutorial manager, and the stop-to-shoot hint on every player captain that spawns while the level is
// loaded (and on the live one, if any). Returns the root holding them; the hint binding goes
// with it.
engine::GameObject* BuildTutorialContent();

// Puts the stop-to-shoot hint under the captain's running state; a captain that already has it
// is left alone. False when the captain has no such state.
bool AddTutorialHints(game::CaptainController* captain);

// The tutorial level's goal: take the opponents' home towers. Raises `onReached` once, while the
// level runs, when every home tower is the player's and an opponent still stands (the last
// opponent's fall wins by the match's own rule). The level wires it to its WinTutorial.
class TutorialGoal : public game::TavikBehavior {
public:
    TutorialGoal() = default;
    TutorialGoal(const TutorialGoal& other) : game::TavikBehavior(other), onReached(other.onReached) {}

    game::PersistentEvent<> onReached;

    void OnCreate() override;
    // Whether the goal holds now; raises `onReached` when it does.
    bool Check();

private:
    bool _reached = false;
};

// Fills the "Tutorial" view, the tutorial level's overlay: a banner for each standing-still
// hint, shown while its game data flag is up. Returns the view.
game::UIView* BuildTutorialView(game::UIView* view);

}  // namespace content
