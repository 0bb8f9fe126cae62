#pragma once

#include "core/TavikBehavior.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class CaptainController;

// The match overlay's live ranking: one row per captain, strongest first, its bar sliding out to
// the side in proportion to the captain's strength. Re-ranks every physics step; the placeholder
// children laid out in the scene give the rank slots and are removed at creation.
class Leaderboard : public TavikBehavior {
public:
    struct ScoreData {
        engine::Ref<engine::Text> username;
        engine::Ref<engine::Text> count;
        engine::Ref<engine::RectTransform> topRectTransform;
        engine::Ref<engine::RectTransform> parentRectTransform;
    };

    Leaderboard() = default;
    Leaderboard(const Leaderboard& other) = default;
    ~Leaderboard() override = default;

    // A row: a bar (image, texts "Name" and "Count") under a row object.
    engine::Ref<engine::GameObject> scoreTemplate;
    // Anchored x of the leader's bar (x) and of a bar at strength 0 (y).
    engine::Vector2 positionRange{500, 800};
    float animationDuration = 0.3f;
    // Strongest first, rebuilt at every refresh.
    std::vector<engine::Ref<CaptainController>> ranking;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnPhysicsStep() override;
    void OnDestroyed() override;

    // False while fewer than two captains are ranked; else whether the player's captain leads.
    virtual bool IsPlayerFirst() const;
    virtual void OnCaptainSpawn(CaptainController* captain);
    virtual void OnCaptainDeath(CaptainController* captain);
    virtual void OnMainMenu();
    virtual void OnLevelStart();
    virtual void Refresh();

    const std::vector<float>& verticalPositions() const { return _verticalPositions; }
    // The row of a ranked captain, none for one without an entry.
    const ScoreData* ScoreOf(const CaptainController* captain) const;

private:
    struct Entry {
        engine::Ref<CaptainController> captain;
        ScoreData score;
    };

    void GetPositions();
    void RegisterMatchCaptains();
    // Live entries in entry order, strongest first, ties in entry order.
    std::vector<Entry*> SortedEntries();
    Entry* Find(const CaptainController* captain);
    const Entry* Find(const CaptainController* captain) const;
    void Remove(const CaptainController* captain);
    void Add(Entry entry);
    // Rows of captains destroyed without a death notice (a level unloaded under the table).
    void DropDestroyedCaptains();

    std::vector<float> _verticalPositions;
    // Slots in entry order: a removed entry leaves its slot free for the next captain, the most
    // recently freed first, so the order of ties matches the table's history.
    std::vector<std::optional<Entry>> _scoreDictionary;
    std::vector<std::size_t> _freeSlots;
    engine::Event<CaptainController*>::Token _spawnToken = 0;
    engine::Event<CaptainController*>::Token _deathToken = 0;
};

}  // namespace game
