/*
 * Generates opponents scoring above the player's crowns, lays them out with the player's own row,
 * and banks the trophies once the list is ready. Enabling leads to Show, which builds the sorted
 * rows and starts the scroll list's Init; its OnInit continues in OnListInit, where the player's
 * score and place change. Reaching place 0 stores the next league's table and leaves a pending
 * raise, carried out by the delayed routine or by OnDisabled, whichever comes first. TearDown
 * empties the rows and the layout so that the next enabling starts over.
 */
#include "ui/meta/UIPopulateLeague.h"

#include "core/GameData.h"
#include "core/TavikInt.h"
#include "core/TavikString.h"
#include "ui/meta/UILeagueHeader.h"
#include "ui/meta/UsernamesAndFlags.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace game {

namespace {

// Stored counters are outside input: sums and truncations stay inside the int range.
int ToInt(double value) {
    // The clamp comes before the cast because converting a double outside the int range is
    // undefined; 3e9 becomes INT_MAX and 289.5 becomes 289.
    return static_cast<int>(std::clamp(std::trunc(value), static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

UIScrollElement::Data RowData(const UIPopulateLeague::Row& row) {
    return {{"name", row.name}, {"score", row.score}, {"rank", row.rank}};
}

}  // namespace

// Rows, pending raise, subscription and _init are left at their defaults, so a copy builds its own
// ladder when shown.
UIPopulateLeague::UIPopulateLeague(const UIPopulateLeague& other)
    : TavikBehavior(other),
      header(other.header),
      content(other.content),
      rowTemplate(other.rowTemplate),
      scoreRequired(other.scoreRequired),
      flags(other.flags),
      playerCount(other.playerCount),
      scrollList(other.scrollList),
      tapToContinue(other.tapToContinue) {}

void UIPopulateLeague::Create() {
    game::GameData* data = gameData();
    Create(data ? TavikInt::ValueOf(data->leagueIndex) : 0);
}

std::vector<LeaguePlayerData> UIPopulateLeague::Create(int leagueIndex) {
    game::GameData* data = gameData();
    const long long crowns = data ? TavikInt::ValueOf(data->crowns) : 0;
    const double required = scoreRequired.Evaluate(static_cast<float>(leagueIndex));
    UsernamesAndFlags* names = data ? data->usernamesAndFlags.Get() : nullptr;
    if (flags.empty()) engine::Log::Warning("The league ladder has no flags: its opponents get none", this);
    std::vector<LeaguePlayerData> table;
    for (int i = 0; i < playerCount; ++i) {
        LeaguePlayerData opponent;
        opponent.name = names ? names->GetRandomUsername() : std::string();
        // The share grows with i but stays below 1. With 19 opponents, 100 crowns and 200
        // required, opponent 0 gets scoreMax 101 and opponent 18 gets 101 + 199 * 18/19, which
        // truncates to 289.
        const double share = std::clamp(static_cast<double>(i) / playerCount, 0.0, 1.0);
        const int lowest = ToInt(static_cast<double>(crowns) + 1);
        opponent.scoreMax = ToInt(static_cast<double>(crowns) + 1 + (required - 1) * share);
        // The first opponent's scoreMax equals lowest, which leaves no span to draw from, so
        // lowest is taken directly; a curve value below 1 ends here as well.
        opponent.scoreMin = opponent.scoreMax > lowest ? engine::Random::Range(lowest, opponent.scoreMax) : lowest;
        opponent.playerScoreFrom = ToInt(static_cast<double>(crowns));
        const float from = static_cast<float>(std::max<long long>(crowns, 1));
        // Keeps the upper end from falling below the lower: with 0 crowns and 0 required, both are
        // 1.
        const float to = std::max(from, static_cast<float>(required + static_cast<double>(crowns)));
        opponent.playerScoreTo = ToInt(engine::Random::Range(from, to));
        if (!flags.empty()) {
            const auto& flag = flags[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(flags.size())))];
            if (flag) opponent.country = flag->name;
        }
        table.push_back(std::move(opponent));
    }
    LeagueTable::Save(table);
    return table;
}

void UIPopulateLeague::OnEnabled() {
    Show();
}

void UIPopulateLeague::Show() {
    SetActive(tapToContinue, false);
    scrollList = engine::Ref<UIScrollList>(GetComponentInChildren<UIScrollList>(true));
    game::GameData* data = gameData();
    const int league = data ? TavikInt::ValueOf(data->leagueIndex) : 0;
    std::optional<std::vector<LeaguePlayerData>> table;
    // Runs before the _init check, so a missing table is replaced even while the ladder is already
    // laid out.
    if (!LeagueTable::Exists()) table = Create(league);
    if (_init) return;
    _init = true;
    if (!table) table = LeagueTable::Load();
    // An unreadable table counts as none.
    if (!table) table = Create(league);

    const int crowns = data ? TavikInt::ValueOf(data->crowns) : 0;
    const int trophies = data ? TavikInt::ValueOf(data->trophies) : 0;
    _rows.clear();
    // Opponents are scored at the total after banking, while the player's row still holds the
    // crowns from before it. With 100 crowns and 30 trophies they are scored at 130 and the player
    // starts at 100, which leaves the climb to OnListInit.
    for (const LeaguePlayerData& opponent : *table)
        _rows.push_back({opponent.name, opponent.Score(static_cast<long long>(crowns) + trophies), 0, false, {}});
    // Added last, the player's row lands below opponents with an equal score, because the sort is
    // stable.
    _rows.push_back({data ? TavikString::ValueOf(data->playerName) : std::string(), crowns, 0, true, {}});
    SortRows();

    engine::RectTransform* parent = content.Get();
    for (size_t i = 0; i < _rows.size(); ++i) {
        Row& row = _rows[i];
        row.rank = static_cast<int>(i) + 1;
        if (!parent || !rowTemplate) continue;
        auto* made = Instantiate(rowTemplate.Get(), parent->transform());
        if (!made) continue;
        made->transform()->set_localPosition(engine::Vector3::zero());
        made->transform()->set_localRotation(engine::Quaternion::identity());
        made->SetActive(true);
        auto* element = made->GetComponent<UIScrollElement>();
        if (!element) continue;
        row.element = engine::Ref<UIScrollElement>(element);
        element->SetData(RowData(row));
        element->isFocused = row.focused;
    }

    UIScrollList* list = scrollList.Get();
    // Remembered here because OnListInit zeroes the stored trophies before it chooses between the
    // animated and the immediate ending.
    _trophiesWon = trophies > 0;
    if (!list) {
        engine::Log::Warning("The league ladder has no scroll list; nothing is banked", this);
        return;
    }
    // The subscription outlives TearDown, so it is made once; repeating it per showing would call
    // OnListInit several times for one OnInit.
    if (!_listSubscribed) {
        _listSubscribed = true;
        list->OnInit.Subscribe(this, [this] { OnListInit(); });
    }
    // Set before Init starts, because OnListInit ignores an OnInit that arrives while this is
    // false.
    _awaitingInit = true;
    list->StartRoutine(list->Init());
}

void UIPopulateLeague::SortRows() {
    std::stable_sort(_rows.begin(), _rows.end(), [](const Row& a, const Row& b) { return a.score > b.score; });
}

void UIPopulateLeague::OnListInit() {
    if (!_awaitingInit) return;
    _awaitingInit = false;
    auto isPlayer = [](const Row& row) { return row.focused; };
    auto player = std::find_if(_rows.begin(), _rows.end(), isPlayer);
    if (player == _rows.end()) return;
    const int oldRank = player->rank;

    game::GameData* data = gameData();
    // Summed as long long since two ints can exceed the int range: 2147483647 crowns plus 10
    // trophies come out of ToInt as 2147483647.
    const long long banked =
        data ? static_cast<long long>(TavikInt::ValueOf(data->crowns)) + TavikInt::ValueOf(data->trophies) : 0;
    const int crowns = ToInt(static_cast<double>(banked));
    if (data && data->crowns) data->crowns->set_value(crowns);
    if (data && data->trophies) data->trophies->set_value(0);
    player->score = crowns;
    SortRows();
    // Sorting moved the rows, so the old iterator may now point at another one.
    player = std::find_if(_rows.begin(), _rows.end(), isPlayer);
    const int newPlace = static_cast<int>(player - _rows.begin());
    player->rank = newPlace;

    if (_trophiesWon)
        if (UIScrollElement* element = player->element.Get()) element->AnimateData(RowData(*player));
    // The crowns are banked by now, so the new table's scores start above the new total.
    if (newPlace == 0) {
        // The next table is the new league's; the raise itself waits for the animation, and a
        // screen that goes away first still raises it (OnDisabled).
        Create(NextLeague());
        // LevelUpNow clears this flag, so the routine finds nothing left to do if OnDisabled has
        // already raised the league.
        _levelUpPending = true;
        StartRoutine(LevelUpAfterDelay());
    }
    if (_trophiesWon) {
        StartRoutine(ContinueAfterDelay(newPlace, oldRank));
        return;
    }
    SetActive(tapToContinue, true);
    if (UIScrollList* list = scrollList.Get())
        if (auto* group = list->GetComponent<engine::CanvasGroup>()) engine::Tweens::Complete(group);
}

// When the header cannot level up, the current league is kept. Without a header the answer is the
// stored index plus 1, and without data it is 1.
int UIPopulateLeague::NextLeague() const {
    if (const UILeagueHeader* top = header.Get())
        return top->CanLevelUp() ? top->CurrentLeague() + 1 : top->CurrentLeague();
    game::GameData* data = gameData();
    return data ? TavikInt::ValueOf(data->leagueIndex) + 1 : 1;
}

engine::Routine UIPopulateLeague::LevelUpAfterDelay() {
    co_await engine::RealSeconds(kLevelUpDelay);
    if (_levelUpPending) LevelUpNow(true);
}

// The flag goes down first, so one first place raises the league once. Without a header the stored
// index is raised directly.
void UIPopulateLeague::LevelUpNow(bool animated) {
    _levelUpPending = false;
    if (UILeagueHeader* top = header.Get()) {
        if (animated)
            top->LevelUp();
        else
            top->LevelUpAtOnce();
        return;
    }
    if (game::GameData* data = gameData(); data && data->leagueIndex)
        data->leagueIndex->set_value(TavikInt::ValueOf(data->leagueIndex) + 1);
}

engine::Routine UIPopulateLeague::ContinueAfterDelay(int newPlace, int oldRank) {
    co_await engine::RealSeconds(kContinueDelay);
    SetActive(tapToContinue, true);
    // The rows the player overtook move down by one.
    for (Row& row : _rows) {
        // newPlace counts from 0 and oldRank from 1. A climb from rank 5 to position 1 gives the
        // bounds 1 and 5, so ranks 2, 3 and 4 become 3, 4 and 5 and the rest stay.
        if (row.focused || row.rank <= newPlace || row.rank >= oldRank) continue;
        row.rank += 1;
        const UIScrollElement* element = row.element.Get();
        const UIScrollElement* shown = element ? element->visual.Get() : nullptr;
        if (engine::Text* text = shown ? shown->rank.Get() : nullptr) text->set_text(std::to_string(row.rank));
    }
}

void UIPopulateLeague::OnDisabled() {
    if (_levelUpPending) LevelUpNow(false);
    if (_init) TearDown();
}

void UIPopulateLeague::TearDown() {
    _init = false;
    _awaitingInit = false;
    _rows.clear();
    engine::RectTransform* own = content.Get();
    // Without content there is no layout to undo, but the state above is already reset, so the
    // next enabling runs Show in full.
    if (!own) return;
    // Destruction waits for the end of the frame; taken out at once, the old rows and copy
    // cannot mix with a showing later in the same frame.
    auto discard = [](engine::Transform* t) {
        t->SetParent(nullptr, false);
        engine::Destroy(t->gameObject());
    };
    if (engine::Transform* viewport = own->transform()->parent()) {
        // Copied first, because detaching a sibling changes the viewport's children during the
        // walk.
        std::vector<engine::Transform*> siblings(viewport->children());
        for (engine::Transform* sibling : siblings)
            if (sibling != own->transform()) discard(sibling);
    }
    if (UIScrollList* list = scrollList.Get()) {
        list->replicate.clear();
        if (engine::ScrollRect* scroll = list->scrollRect.Get()) {
            scroll->content = engine::Ref<engine::RectTransform>(own);
            // Each showing binds the list's refresh again.
            scroll->onValueChanged.RemoveAllListeners();
        }
    }
    std::vector<engine::Transform*> rows(own->transform()->children());
    for (engine::Transform* row : rows) discard(row);
}

}  // namespace game
