/*
 * Runs a zone where a standing captain of the owning team has its pack soldiers come in and merge
 * into it. Entering the collider starts MergeRoutine and leaving stops it, so the validity of
 * _mergeRoutine also tells a late soldier's callback whether the zone is still merging. For team 0
 * the zone follows the live captain's merge level as well, shrinking the circle at the maximum and
 * restoring it below. SetTeam hands the zone to a new owner and has to drop the old subscription
 * first.
 */
#include "battle/buildings/CaptainMergeZone.h"

#include "battle/units/CaptainController.h"
#include "battle/units/ColorData.h"
#include "battle/units/SoldierController.h"

#include "core/GameData.h"
#include "core/TavikBool.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"

#include <algorithm>

namespace game {

namespace {

constexpr float kTweenSeconds = 0.2f;
constexpr float kEnteredScale = 1.07f;
const engine::Color kWhite{1, 1, 1, 1};
const engine::Color kGreen{0, 1, 0, 1};

// Searches the parents, so a collider on a child of the captain counts too; null means the overlap
// was not a captain's and the callers ignore it.
CaptainController* CaptainOf(engine::Collider* collider) {
    if (!collider || !collider->gameObject()) return nullptr;
    return collider->gameObject()->GetComponentInParent<CaptainController>(true);
}

// Standing is judged by the input direction, not by movement, so a captain that is pushed without
// input still counts as standing.
bool Standing(const CaptainController& captain) {
    return captain.Inputs.direction() == engine::Vector3::zero();
}

}  // namespace

// A copy looks its circle and label up again at its own first frame.
CaptainMergeZone::CaptainMergeZone(const CaptainMergeZone& other)
    : TavikBehavior(other), _team(other._team), _distanceThreshold(other._distanceThreshold) {}

// The subscribed callback captures this, so it must be gone before the zone is. After OnDestroyed
// this call finds _captain already empty and does nothing more.
CaptainMergeZone::~CaptainMergeZone() {
    Unfollow();
}

void CaptainMergeZone::OnFirstFrame() {
    _text = engine::Ref<engine::Text>(gameObject()->GetComponentInChildren<engine::Text>(true));
    if (transform()->childCount() > 0) {
        _circle = engine::Ref<engine::GameObject>(transform()->GetChild(0)->gameObject());
        // Read before any tween touches the circle, because every later return to normal size uses
        // this value.
        _initialScale = _circle->transform()->localScale();
        _circle->SetActive(_team == 0);
    }
    // Comes last because SetTeam works on the label and circle found above.
    SetTeam(_team);
}

void CaptainMergeZone::OnEnabled() {
    // Appended at the end, so a zone that is disabled and enabled again moves to the back of the
    // list.
    if (auto* match = gameInstance()) match->mergeZones.emplace_back(this);
}

void CaptainMergeZone::OnDisabled() {
    if (auto* match = gameInstance()) std::erase(match->mergeZones, engine::Ref<CaptainMergeZone>(this));
    KillTextTweens();
}

void CaptainMergeZone::OnDestroyed() {
    KillTextTweens();
    Unfollow();
}

void CaptainMergeZone::Unfollow() {
    // A captain that no longer exists gives null here; then only the two fields are cleared.
    if (CaptainController* followed = _captain.Get()) followed->OnMergeLevelChanged.Unsubscribe(_captainToken);
    _captain = {};
    _captainToken = {};
}

void CaptainMergeZone::StopMergeRoutine() {
    if (_mergeRoutine.IsValid()) StopRoutine(_mergeRoutine);
    // The handle must be reset, since SetTeam and the arrival callback read a valid handle as a
    // merge in progress.
    _mergeRoutine = {};
}

void CaptainMergeZone::KillTextTweens() {
    if (engine::Text* text = _text.Get()) engine::Tweens::Kill(text, true);
}

void CaptainMergeZone::FadeText(engine::Color color) {
    engine::Text* text = _text.Get();
    if (!text) return;
    // Ends the earlier fade first, so two tweens never pull the same colour in different
    // directions.
    engine::Tweens::Kill(text, true);
    engine::TweenShortcuts::GraphicColor(text, color, kTweenSeconds);
}

void CaptainMergeZone::ScaleCircle(engine::Vector3 scale) {
    engine::GameObject* circle = _circle.Get();
    if (!circle) return;
    engine::Tweens::Kill(circle->transform(), true);
    engine::TweenShortcuts::Scale(circle->transform(), scale, kTweenSeconds);
}

void CaptainMergeZone::SetTeam(int team) {
    Unfollow();
    // Compared before _team is overwritten, so only a real change of owner stops the routine here.
    if (_mergeRoutine.IsValid() && team != _team) StopMergeRoutine();
    _team = team;
    if (game::GameData* data = gameData(); data && data->colorData) _color = data->colorData->GetColor(team);
    FadeText(kWhite);
    if (engine::GameObject* circle = _circle.Get()) circle->SetActive(team == 0);
    if (team == 0) {
        if (CaptainController* player = CaptainController::LiveCaptain(0)) {
            _captain = engine::Ref<CaptainController>(player);
            _captainToken = player->OnMergeLevelChanged.Subscribe(this, [this] { OnMergeLevelChanged(); });
            // Called by hand because the event reports only later changes: a captain already at
            // the maximum has to shrink the circle now.
            OnMergeLevelChanged();
        }
    }
    // Leaving and re-entering the match record's list, as a re-enabled zone does.
    if (gameObject()->activeSelf()) {
        gameObject()->SetActive(false);
        gameObject()->SetActive(true);
    }
}

void CaptainMergeZone::OnMergeLevelChanged() {
    engine::GameObject* circle = _circle.Get();
    CaptainController* captain = _captain.Get();
    if (!circle || !captain) return;
    const bool atMax = captain->isMaxMergeLevel();
    // _hidden limits the tween to crossings of the maximum: reaching it shrinks the circle once,
    // and further events at the maximum do nothing.
    if (!_hidden && atMax) {
        ScaleCircle(engine::Vector3::zero());
        _hidden = true;
    } else if (_hidden && !atMax) {
        ScaleCircle(_initialScale);
        _hidden = false;
    }
}

void CaptainMergeZone::OnOverlapEnter(engine::Collider* other) {
    CaptainController* captain = CaptainOf(other);
    if (!captain || captain->team() != _team || captain->isMaxMergeLevel()) return;
    ScaleCircle(_initialScale * kEnteredScale);
    if (captain->team() == 0) {
        game::GameData* data = gameData();
        auto* match = gameInstance();
        // The hint shows while mergeCount is 0, 1 or 2; the count rises by one for each team 0
        // soldier that arrives.
        if (data && data->showStopToMerge && match && match->mergeCount <= 2) data->showStopToMerge->SetValue(true);
    }
    // Without this a second entry would leave two routines running with a handle to only one of
    // them.
    StopMergeRoutine();
    _mergeRoutine = StartRoutine(MergeRoutine(engine::Ref<CaptainController>(captain)));
}

void CaptainMergeZone::OnOverlapExit(engine::Collider* other) {
    CaptainController* captain = CaptainOf(other);
    if (!captain) return;
    // Any captain that leaves stops merging, whatever its team; the team check below guards only
    // the zone's own routine, text and hint.
    captain->StopMerge();
    if (!captain->isMaxMergeLevel()) ScaleCircle(_initialScale);
    if (captain->team() != _team) return;
    StopMergeRoutine();
    FadeText(kWhite);
    if (captain->team() == 0) {
        if (game::GameData* data = gameData(); data && data->showStopToMerge) data->showStopToMerge->SetValue(false);
    }
}

// Repeats passes over the pack until the captain is gone or at its maximum level. Each pass waits
// for play, for the captain to stand still, for a soldier in the pack and for shooting to end. The
// waits on the captain also end when it no longer exists, so the routine cannot hang on a lost
// captain; the checks after them then leave.
engine::Routine CaptainMergeZone::MergeRoutine(engine::Ref<CaptainController> captain) {
    while (true) {
        co_await engine::Until([this] {
            game::GameData* data = gameData();
            return !data || data->IsPlaying();
        });
        CaptainController* unit = captain.Get();
        if (!unit || unit->isMaxMergeLevel()) co_return;
        co_await engine::Until([&captain] {
            CaptainController* c = captain.Get();
            return !c || Standing(*c);
        });
        co_await engine::Until([&captain] {
            CaptainController* c = captain.Get();
            return !c || !c->soldiersPack.empty();
        });
        if (!(unit = captain.Get())) co_return;
        unit->WillStartMerging();
        co_await engine::Until([&captain] {
            CaptainController* c = captain.Get();
            return !c || !c->HasState("Shooting");
        });
        if (!(unit = captain.Get())) co_return;

        // A snapshot, nearest first.
        std::vector<engine::Ref<SoldierController>> pass = unit->soldiersPack;
        const engine::Vector3 origin = unit->transform()->position();
        auto distance = [&origin](const engine::Ref<SoldierController>& soldier) {
            const SoldierController* s = soldier.Get();
            // A soldier that is gone sorts as distance 0, comes first and is skipped in the loop
            // below.
            return s ? engine::Vector3::Distance(s->transform()->position(), origin) : 0.0f;
        };
        std::stable_sort(pass.begin(), pass.end(),
                         [&](const auto& a, const auto& b) { return distance(a) < distance(b); });
        // The pack can empty during the wait for shooting to end; starting over waits for new
        // soldiers.
        if (pass.empty()) continue;

        for (const engine::Ref<SoldierController>& soldierRef : pass) {
            unit = captain.Get();
            // Checked again for each soldier because the captain may have moved, fired or vanished
            // during the delay between two soldiers.
            if (!unit || !Standing(*unit) || unit->soldiersPack.empty() || unit->HasState("Shooting")) break;
            SoldierController* soldier = soldierRef.Get();
            if (!soldier) continue;
            // The list is sorted, so the first soldier out of reach ends the pass: with a
            // threshold of 10 and distances 3, 8, 12 and 15, two are sent and the pass stops at
            // 12.
            if (engine::Vector3::Distance(soldier->transform()->position(), unit->transform()->position()) >
                _distanceThreshold)
                break;
            // The callback runs when the soldier arrives, possibly after the zone is gone, so it
            // holds a Ref instead of this.
            const engine::Ref<CaptainMergeZone> zone(this);
            soldier->ReachCaptain([zone, captain, soldierRef] {
                CaptainController* arrived = captain.Get();
                if (!arrived) return;
                CaptainMergeZone* self = zone.Get();
                if (arrived->team() == 0 && self) {
                    if (auto* match = self->gameInstance()) ++match->mergeCount;
                }
                arrived->AddMerge(soldierRef.Get());
                // A soldier still on its way when its captain walked off the zone merges all the
                // same, but must not put a captain standing elsewhere back into merging: merging,
                // it aims at captains only, and a bot waiting there for a tower to fall waited for
                // good.
                if (!self || !self->_mergeRoutine.IsValid()) arrived->StopMerge();
            });
            game::GameData* data = gameData();
            // Spaces the soldiers out, by half a second when there is no game data.
            co_await engine::Seconds(data ? data->captainMergeDelay : 0.5f);
        }

        engine::Text* text = _text.Get();
        if (text && !engine::Tweens::IsTweening(text) && !(text->color() == _color)) FadeText(kGreen);
    }
}

}  // namespace game
