#pragma once

#include "core/TavikBehavior.h"
#include "util/events/PersistentEvent.h"

#include "engine/core/Ref.h"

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
// Under the root: the opening shot and the steps, switched on once the map is built.
inline const std::string TutorialLessonName = "Lesson";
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

// The tutorial's steps, in order, each with the hint shown from its start until it is done.
struct TutorialStepHint {
    const char* step;
    const char* hint;
};
inline constexpr TutorialStepHint TutorialSteps[] = {
    {"Goal", "TAKE THE TOWERS, BE THE LAST CAPTAIN STANDING"},
    {"Move", "DRAG ANYWHERE TO MOVE"},
    {"Take", "SHOOT A GREY TOWER DOWN, THEN WALK IN"},
    {"Win", "BEAT THE OTHER CAPTAINS"},
};
// The first step lasts the opening shot.
inline constexpr float TutorialGoalSeconds = 3;
// How long the stick is pulled before "Move" is learnt, in real seconds.
inline constexpr float TutorialMoveSeconds = 1.5f;

// Fills the "Tutorial" view, the tutorial level's overlay. Shown with the "Game" view, so the
// tutorial plays with the whole match overlay (leaderboard, pointers, skill choice, minimap,
// joystick); over it, the hint of the current step, and a banner for each standing-still hint,
// shown while its game data flag is up. Returns the view.
game::UIView* BuildTutorialView(game::UIView* view);

// Switches `lesson` on once the player's captain stands, then ends the tutorial's steps when the
// player has done what each asks: "Move" once the stick has been pulled a while, "Take" once the
// player holds a second tower. "Goal" ends with its time, "Win" with
// the match.
class TutorialCoach : public game::TavikBehavior {
public:
    TutorialCoach() = default;
    TutorialCoach(const TutorialCoach& other) : game::TavikBehavior(other), lesson(other.lesson) {}

    engine::Ref<engine::GameObject> lesson;

    void OnFrame() override;

private:
    std::string _step;
    float _pulled = 0;
};

}  // namespace content
