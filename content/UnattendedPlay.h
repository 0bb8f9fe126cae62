#pragma once

#include "content/MatchStats.h"

#include "core/TavikBehavior.h"
#include "ui/views/UIButton.h"

#include "engine/core/Routine.h"

#include <array>
#include <deque>
#include <numeric>
#include <string>
#include <vector>

namespace engine {
class RectTransform;
}  // namespace engine

namespace game {
class CaptainController;
}  // namespace game

namespace content {

// Sets up a fresh store so that its next level is `level`. Call after content::Register, before
// the first frame.
void StartAtLevel(int level);

// A finger's tap (down, a frame, up, a frame) at the centre of an interface rectangle of the
// master canvas, as the unattended players give it.
engine::Routine TapCentreOf(engine::RectTransform& rect);

// The shown button with that action (and leading to `view`, when given), once its view takes
// touches (its show animation done); none when no such button is shown.
game::UIButton* ShownButton(game::UIButton::Action action, const char* view = nullptr);

// Plays real matches without a player, walking the real screens as a player's finger would: a
// simulated touch on the main menu's play button and, after matchmaking, on the match's start
// (unless the level began by itself, as the tutorial level does), then the match with the player's captain steered by the bot driver until
// its rules end it, then a touch on the end screen's button that leads to the next level (next
// on a win, skip on a loss); `levelCount` times, then asks the application to quit. A match still
// running after `matchSeconds` of game time is ended as a loss and counted as unfinished. Each
// match leaves one log line. A screen that does not answer its touch ends the run with an error.
class UnattendedPlay : public game::TavikBehavior {
public:
    enum class Result { Win, Loss, Unfinished };

    UnattendedPlay() = default;
    UnattendedPlay(const UnattendedPlay& other) = default;

    int levelCount = 0;
    float matchSeconds = 15 * 60;

    // The most recent match lines kept: a run of a million levels must not keep them all.
    static constexpr size_t kLinesKept = 100;

    int levelsPlayed() const { return std::accumulate(_counts.begin(), _counts.end(), 0); }
    int Count(Result result) const { return _counts[static_cast<size_t>(result)]; }
    // A screen did not answer: the run ended before its matches were played.
    bool stopped() const { return _stopped; }
    // The last `kLinesKept` match lines, in the order played (the log has every one).
    std::vector<std::string> matchLines() const { return {_lines.begin(), _lines.end()}; }
    // The last `kLinesKept` matches' facts, in the order played.
    std::vector<MatchStats> matchStats() const { return {_stats.begin(), _stats.end()}; }

    // The player's captain template takes the bot driver in place of the joystick.
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    engine::Routine Play();
    // Taps the centre of the shown button with that action (and leading to `view`, when given);
    // false when none is shown.
    engine::Routine Tap(game::UIButton::Action action, bool* tapped, const char* view = nullptr);
    void Record(Result result, int level, double seconds);
    // The match's running facts: counted from its start until its result.
    void BeginMatch();
    void OnCaptainDeath(game::CaptainController* captain);
    void OnCaptainKill(game::CaptainController* victim, game::CaptainController* killer);
    void SampleMatch();
    int PlayerCards() const;

    std::array<int, 3> _counts{};  // by result
    std::deque<std::string> _lines;
    std::deque<MatchStats> _stats;
    MatchStats _match;
    bool _inMatch = false;
    int _cardsAtStart = 0;
    // The player's own counters start again with each captain (a respawn): what earlier ones made.
    int _mergesBefore = 0;
    int _takeOversBefore = 0;
    bool _stopped = false;
};

}  // namespace content
