/*
 * Keeps one table row per captain, ordered by strength, with a bar that slides in proportion to
 * it. Entries come from the spawn event or from the instance's captain list, and leave on death,
 * on the main menu or once their captain is destroyed. Refresh runs on physics steps and after a
 * spawn or death; it rebuilds the ranking and aims the row and bar tweens at their new places.
 * GetPositions must run before the first row is added, because it reads and destroys whatever
 * children the table has.
 */
#include "ui/hud/Leaderboard.h"

#include "battle/units/Attackable.h"
#include "battle/units/CaptainController.h"
#include "battle/units/ColorData.h"
#include "core/GameData.h"
#include "core/TavikEvent.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// The bar's parking place, off to the side of the table.
constexpr float kOffsideOffset = 1000;

// Returns null when no text has the name; the entry's reference is then empty and Refresh skips
// that label.
engine::Text* NamedText(const std::vector<engine::Text*>& texts, const std::string& name) {
    for (engine::Text* text : texts)
        if (text->gameObject()->name == name) return text;
    return nullptr;
}

}  // namespace

void Leaderboard::OnCreate() {
    if (game::GameData* data = gameData()) {
        if (TavikEvent* menu = data->onMainMenu.Get()) menu->BindListener(TavikAction(this, &Leaderboard::OnMainMenu));
        if (TavikEvent* start = data->onLevelStart.Get())
            start->BindListener(TavikAction(this, &Leaderboard::OnLevelStart));
    }
    _spawnToken = CaptainController::OnCaptainSpawn().Subscribe(
        this, [this](CaptainController* captain) { OnCaptainSpawn(captain); });
    _deathToken = CaptainController::OnCaptainDeath().Subscribe(
        this, [this](CaptainController* captain) { OnCaptainDeath(captain); });
    GetPositions();
}

void Leaderboard::OnFirstFrame() {
    // Picks up captains that spawned before the subscription. Registering again at level start
    // does no harm, since OnCaptainSpawn ignores a captain that already has an entry.
    RegisterMatchCaptains();
}

void Leaderboard::OnLevelStart() {
    RegisterMatchCaptains();
}

void Leaderboard::OnPhysicsStep() {
    Refresh();
}

void Leaderboard::OnDestroyed() {
    // The events belong to CaptainController, not to this object, and their handlers hold this, so
    // they must be removed before the table goes away.
    CaptainController::OnCaptainSpawn().Unsubscribe(_spawnToken);
    CaptainController::OnCaptainDeath().Unsubscribe(_deathToken);
}

void Leaderboard::GetPositions() {
    _verticalPositions.clear();
    engine::Transform* t = transform();
    // Child order gives rank order: child 0 supplies the leader's y. The index walk counts on a
    // destroyed child keeping its place under the parent until the loop ends.
    for (int i = 0; i < t->childCount(); ++i) {
        engine::Transform* child = t->GetChild(i);
        auto* rect = child->gameObject()->GetComponent<engine::RectTransform>();
        _verticalPositions.push_back(rect ? rect->anchoredPosition().y : child->localPosition().y);
        Destroy(child->gameObject());
    }
}

void Leaderboard::RegisterMatchCaptains() {
    auto* instance = gameInstance();
    if (!instance) return;
    // Spawning may change the list (a refresh reaching game code): walk a copy.
    const auto captains = instance->captains;
    for (const auto& ref : captains)
        if (CaptainController* captain = ref.Get()) OnCaptainSpawn(captain);
}

bool Leaderboard::IsPlayerFirst() const {
    if (ranking.size() < 2) return false;
    const game::GameData* data = gameData();
    // The ranking holds references, so the leader may be gone since the last refresh; the test on
    // first keeps an empty leader from matching an empty player.
    const CaptainController* first = ranking.front().Get();
    return data && first && data->player.Get() == first;
}

// The pointer leads into _scoreDictionary and may dangle once Add grows the vector, so don't keep
// it across an Add.
Leaderboard::Entry* Leaderboard::Find(const CaptainController* captain) {
    for (auto& slot : _scoreDictionary)
        if (slot && slot->captain.Get() == captain) return &*slot;
    return nullptr;
}

const Leaderboard::Entry* Leaderboard::Find(const CaptainController* captain) const {
    return const_cast<Leaderboard*>(this)->Find(captain);
}

const Leaderboard::ScoreData* Leaderboard::ScoreOf(const CaptainController* captain) const {
    const Entry* entry = captain ? Find(captain) : nullptr;
    return entry ? &entry->score : nullptr;
}

void Leaderboard::Add(Entry entry) {
    if (!_freeSlots.empty()) {
        // If slot 1 and then slot 3 were freed, the next captain takes slot 3.
        const std::size_t slot = _freeSlots.back();
        _freeSlots.pop_back();
        _scoreDictionary[slot] = std::move(entry);
        return;
    }
    _scoreDictionary.emplace_back(std::move(entry));
}

void Leaderboard::Remove(const CaptainController* captain) {
    for (std::size_t i = 0; i < _scoreDictionary.size(); ++i) {
        if (_scoreDictionary[i] && _scoreDictionary[i]->captain.Get() == captain) {
            // The slot is emptied, not erased, so the indexes in _freeSlots and the order of the
            // other entries stay valid.
            _scoreDictionary[i].reset();
            _freeSlots.push_back(i);
            return;
        }
    }
}

void Leaderboard::DropDestroyedCaptains() {
    for (std::size_t i = 0; i < _scoreDictionary.size(); ++i) {
        auto& slot = _scoreDictionary[i];
        // The captain reference turns empty when its object is destroyed; such an entry gets no
        // slide-out, its row is removed at once.
        if (!slot || slot->captain) continue;
        if (engine::RectTransform* row = slot->score.topRectTransform.Get()) {
            // Tweens are stopped before their target is destroyed, so that none goes on moving a
            // removed row.
            engine::Tweens::Kill(row);
            Destroy(row->gameObject());
        }
        if (engine::RectTransform* bar = slot->score.parentRectTransform.Get()) engine::Tweens::Kill(bar);
        slot.reset();
        _freeSlots.push_back(i);
    }
}

std::vector<Leaderboard::Entry*> Leaderboard::SortedEntries() {
    std::vector<Entry*> sorted;
    for (auto& slot : _scoreDictionary)
        if (slot && slot->captain) sorted.push_back(&*slot);
    // A stable sort keeps equally strong captains in slot order, so tied rows don't swap places
    // from one refresh to the next.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Entry* a, const Entry* b) { return a->captain->strength() > b->captain->strength(); });
    return sorted;
}

void Leaderboard::OnCaptainSpawn(CaptainController* captain) {
    // An inactive table ignores spawns; the captain can still be registered later through
    // RegisterMatchCaptains.
    if (!captain || !gameObject()->activeInHierarchy() || Find(captain)) return;
    engine::GameObject* source = scoreTemplate.Get();
    if (!source) return;
    auto* instance = Instantiate(source, transform());
    auto* copy = dynamic_cast<engine::GameObject*>(instance);
    if (!copy) return;
    const std::vector<engine::Text*> texts = copy->GetComponentsInChildren<engine::Text>(true);
    if (texts.empty()) {
        Destroy(copy);
        return;
    }
    // The bar is taken to be the parent of the first text found, and the row the parent of the
    // bar. A template with another nesting is discarded below or moves the wrong objects.
    engine::Transform* barTransform = texts.front()->transform()->parent();
    engine::Transform* rowTransform = barTransform ? barTransform->parent() : nullptr;
    auto* bar = barTransform ? barTransform->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    auto* row = rowTransform ? rowTransform->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    if (!bar || !row) {
        Destroy(copy);
        return;
    }
    const game::GameData* data = gameData();
    if (auto* image = bar->gameObject()->GetComponent<engine::Image>()) {
        const ColorData* table = data ? data->colorData.Get() : nullptr;
        if (table) image->set_color(table->GetColor(captain->team(), "Score"));
    }
    Entry entry;
    entry.captain = engine::Ref<CaptainController>(captain);
    entry.score.username = engine::Ref<engine::Text>(NamedText(texts, "Name"));
    entry.score.count = engine::Ref<engine::Text>(NamedText(texts, "Count"));
    entry.score.topRectTransform = engine::Ref<engine::RectTransform>(row);
    entry.score.parentRectTransform = engine::Ref<engine::RectTransform>(bar);
    Add(std::move(entry));

    // Sorted after Add, so the pointers are fresh and the new captain is in the list.
    const std::vector<Entry*> sorted = SortedEntries();
    const auto place =
        std::find_if(sorted.begin(), sorted.end(), [captain](const Entry* e) { return e->captain.Get() == captain; });
    // The new row starts at its rank's height without a tween. Beyond the last slot it keeps the
    // template's height.
    const auto index = static_cast<std::size_t>(place - sorted.begin());
    if (index < _verticalPositions.size())
        row->set_anchoredPosition({row->anchoredPosition().x, _verticalPositions[index]});
    // With the default range the bar starts at 800 + 1000 = 1800, and the Refresh below slides it
    // in.
    bar->set_anchoredPosition({positionRange.y + kOffsideOffset, bar->anchoredPosition().y});
    if (data && data->player.Get() == captain)
        for (engine::Outline* outline : row->gameObject()->GetComponentsInChildren<engine::Outline>(true))
            outline->set_enabled(true);
    Refresh();
}

void Leaderboard::OnCaptainDeath(CaptainController* captain) {
    Entry* entry = captain ? Find(captain) : nullptr;
    if (!entry) return;
    // Copied out of the entry, because Remove clears the entry long before the slide-out ends.
    const engine::Ref<engine::RectTransform> row = entry->score.topRectTransform;
    if (engine::RectTransform* bar = entry->score.parentRectTransform.Get()) {
        engine::Tweens::Kill(bar);
        // The table may be destroyed while the bar is still sliding, so the callback holds a
        // reference it can test instead of this.
        engine::Ref<Leaderboard> self(this);
        engine::TweenShortcuts::AnchorPosX(bar, positionRange.y + kOffsideOffset, animationDuration)
            .OnComplete([self, row] {
                Leaderboard* board = self.Get();
                engine::RectTransform* r = row.Get();
                if (board && r) board->Destroy(r->gameObject());
            });
    } else if (engine::RectTransform* r = row.Get()) {
        Destroy(r->gameObject());
    }
    // Removed before Refresh, which would otherwise stop the slide-out and pull the bar back into
    // the table.
    Remove(captain);
    Refresh();
}

void Leaderboard::OnMainMenu() {
    // Rows still sliding out after a death have no entry any more, so they are not touched here
    // and end through their own callback.
    for (auto& slot : _scoreDictionary) {
        if (!slot) continue;
        if (engine::RectTransform* bar = slot->score.parentRectTransform.Get()) engine::Tweens::Kill(bar);
        if (engine::RectTransform* row = slot->score.topRectTransform.Get()) {
            engine::Tweens::Kill(row);
            Destroy(row->gameObject());
        }
    }
    _scoreDictionary.clear();
    _freeSlots.clear();
    ranking.clear();
}

void Leaderboard::Refresh() {
    DropDestroyedCaptains();
    const std::vector<Entry*> sorted = SortedEntries();
    if (sorted.empty()) {
        ranking.clear();
        return;
    }
    ranking.clear();
    for (const Entry* entry : sorted) ranking.push_back(entry->captain);
    const float top = sorted.front()->captain->strength();
    const auto ties =
        std::count_if(sorted.begin(), sorted.end(), [top](const Entry* e) { return e->captain->strength() == top; });
    // A lone captain counts as tied with itself, so its bar rests at positionRange.y instead of
    // the leader's place.
    const bool allTied = static_cast<std::size_t>(ties) == sorted.size();
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        CaptainController* captain = sorted[i]->captain.Get();
        // A dead captain that still has an entry keeps its rank slot, but its labels and tweens
        // are left alone.
        if (captain->isDead) continue;
        const ScoreData& score = sorted[i]->score;
        if (engine::Text* name = score.username.Get()) name->set_text(captain->username);
        if (engine::Text* count = score.count.Get())
            count->set_text(std::to_string(static_cast<long long>(std::lround(captain->strength()))));
        if (engine::RectTransform* row = score.topRectTransform.Get()) {
            row->transform()->SetSiblingIndex(static_cast<int>(i));
            // Refresh runs again before a tween has finished, so the old one is stopped first;
            // otherwise several would pull the same row.
            engine::Tweens::Kill(row);
            if (i < _verticalPositions.size())
                engine::TweenShortcuts::AnchorPosY(row, _verticalPositions[i], animationDuration);
        }
        // With the default range and a top strength of 60, a captain at 30 gets 800 + 0.5 * (500 -
        // 800) = 650, and the leader gets 500.
        if (engine::RectTransform* bar = score.parentRectTransform.Get()) {
            engine::Tweens::Kill(bar);
            // Without a positive top strength the proportion means nothing: park at strength 0.
            const float x = allTied || top <= 0
                                ? positionRange.y
                                : positionRange.y + captain->strength() / top * (positionRange.x - positionRange.y);
            engine::TweenShortcuts::AnchorPosX(bar, x, animationDuration);
        }
    }
}

}  // namespace game
