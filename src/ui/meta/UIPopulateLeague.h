#pragma once

#include "core/TavikBehavior.h"
#include "ui/meta/LeaguePlayerData.h"
#include "ui/widgets/UIScrollList.h"

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/AnimationCurve.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class RectTransform;
class Sprite;
}  // namespace engine

namespace game {

class UILeagueHeader;

// The league ladder screen: a table of generated opponents whose scores follow the player's
// progress since the table was made. Showing it banks the match's trophies into the crowns and
// moves the player's row to its new place; first place raises the league.
class UIPopulateLeague : public TavikBehavior {
public:
    UIPopulateLeague() = default;
    UIPopulateLeague(const UIPopulateLeague& other);

    engine::Ref<UILeagueHeader> header;
    engine::Ref<engine::RectTransform> content;
    engine::Ref<engine::GameObject> rowTemplate;
    // League index -> crowns needed to top that league.
    engine::AnimationCurve scoreRequired;
    std::vector<std::shared_ptr<engine::Sprite>> flags;
    int playerCount = 19;
    bool _init = false;
    engine::Ref<UIScrollList> scrollList;
    engine::Ref<engine::GameObject> tapToContinue;

    // One shown row: the laid-out row and what it shows.
    struct Row {
        std::string name;
        int score = 0;
        int rank = 0;
        bool focused = false;
        engine::Ref<UIScrollElement> element;
    };

    // Generates a table for the current league from the current crowns and stores it.
    void Create();
    // The same for league `leagueIndex`; returns the stored table.
    std::vector<LeaguePlayerData> Create(int leagueIndex);
    void Populate() {}

    void OnEnabled() override;
    void OnDisabled() override;

    const std::vector<Row>& rows() const { return _rows; }
    bool levelUpPending() const { return _levelUpPending; }

    // Real seconds from the player's reaching first place to the league-up, and from the
    // banking to the continue button.
    static constexpr float kLevelUpDelay = 4;
    static constexpr float kContinueDelay = 3;

private:
    void Show();
    void OnListInit();
    void LevelUpNow(bool animated);
    int NextLeague() const;
    void TearDown();
    void SortRows();
    engine::Routine LevelUpAfterDelay();
    engine::Routine ContinueAfterDelay(int newPlace, int oldRank);

    std::vector<Row> _rows;
    bool _trophiesWon = false;
    bool _awaitingInit = false;
    bool _levelUpPending = false;
    bool _listSubscribed = false;
};

}  // namespace game
