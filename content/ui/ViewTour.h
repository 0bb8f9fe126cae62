#pragma once

#include "core/TavikBehavior.h"

#include "engine/core/Routine.h"

#include <string>
#include <vector>

namespace content {

// Brings the running game to one of its screens the way a player gets there (the real buttons,
// a real match), for the layout check and the gallery: "boot", "main", "matchmaking",
// "tutorial", "match" (five captains with the HUD, on level 6), "skills", "victory" (with the
// league ladder), "defeat", "league" (a new league reached), "missions" (a mission done),
// "colours", "debug" (debug builds). The LAN companion is a run of its own.
class ViewTour : public game::TavikBehavior {
public:
    ViewTour() = default;
    ViewTour(const ViewTour&) = default;

    static const std::vector<std::string>& Names();
    static bool IsName(const std::string& name);

    std::string view;
    // Ask the application to quit once the view is shown and settled.
    bool quitWhenShown = false;

    bool shown() const { return _shown; }
    // A step that did not come: the tour stopped short of its view.
    bool failed() const { return _failed; }

    void OnFirstFrame() override;

private:
    engine::Routine Tour();
    // To the main menu; `fullMatch`: its next level is a five-captain match.
    engine::Routine ToMenu(bool fullMatch);
    engine::Routine ToMatch();
    engine::Routine Fail(const std::string& step);
    bool _shown = false;
    bool _failed = false;
};

}  // namespace content
