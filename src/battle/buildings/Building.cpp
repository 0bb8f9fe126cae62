/*
 * Runs a tower whose health decides nearly everything about it: the storeys shown, the percentage,
 * the spawn delay and whether it still has an owner. Health changes go through set_Health into
 * OnHealthChanged, and reaching zero leads through SetTakeable to SetTeam(-1). Ownership changes
 * go through SetTeam, which hands the tower from the old captain to the new one and starts
 * spawning again. Two routines share this state: one sends out soldiers for the team's live
 * captain, the other feeds the soldiers of a captain standing inside back into health. Both wait
 * while the game is not playing, and event listeners run in the middle of these calls, so
 * references are checked again afterwards.
 */
#include "battle/buildings/Building.h"

#include "battle/units/Attackable.h"
#include "battle/units/BotController.h"
#include "battle/units/CaptainController.h"
#include "battle/units/ColorData.h"
#include "battle/units/ColorDataGetter.h"
#include "battle/units/PlayerController.h"
#include "battle/units/ProcAbility.h"
#include "battle/units/SoldierController.h"
#include "characters/inputs/CrowdInputs.h"
#include "core/GameData.h"
#include "core/RendererColorListener.h"
#include "core/TavikEvent.h"
#include "core/TavikInt.h"
#include "feedback/Feedback.h"
#include "feedback/TweenSequence.h"
#include "util/TavikExtensions.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

void AddOne(const engine::Ref<TavikInt>& counter) {
    if (counter) counter->set_value(counter->value() + 1);
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

// Drops the height, so (3, 2, 4) becomes (3, 0, 4): directions compare on the ground plane, and
// spawned characters start at height 0.
engine::Vector3 Flat(engine::Vector3 v) { return {v.x, 0, v.z}; }

float AngleDegrees(engine::Vector3 a, engine::Vector3 b) {
    // Rounding can push the dot product of two unit vectors slightly past 1, where acos would
    // return NaN, hence the clamp.
    const float cosine = std::clamp(engine::Vector3::Dot(a.normalized(), b.normalized()), -1.0f, 1.0f);
    // Converts radians to degrees: perpendicular vectors give a cosine of 0, so 1.5708 * 57.29578,
    // about 90.
    return std::acos(cosine) * 57.29578f;
}

// Both colliders of a soldier against the tower's body: ignored while it walks out.
void IgnoreSoldier(engine::Collider* towerCollider, SoldierController* soldier, bool ignore) {
    if (!towerCollider || !soldier) return;
    if (engine::Collider* body = soldier->collider.Get()) engine::Physics::IgnoreCollision(towerCollider, body, ignore);
    if (engine::Collider* crowd = soldier->crowdCollider.Get()) engine::Physics::IgnoreCollision(towerCollider, crowd, ignore);
}

}  // namespace

// The default open sides are the four axis directions as (x, z) pairs, the same form
// GetDoorForward produces, so the two compare directly.
Building::Building() : openAngles{{0, -1}, {-1, 0}, {1, 0}, {0, 1}} {}

// Found on first use and kept, so callers do not depend on OnCreate having run.
game::Attackable* Building::Attackable() {
    if (!_attackable) _attackable = GetComponent<game::Attackable>();
    return _attackable.Get();
}

// Without an attackable unit the answer is -1, the same number that marks a neutral tower.
int Building::team() {
    game::Attackable* unit = Attackable();
    return unit ? unit->team : -1;
}

SoldierController* Building::previousSoldier() const { return _previousSoldier.Get(); }

bool Building::IsSpawning() const { return engine::Routines::IsRunning(_spawnRoutine); }

// The clamp lets other code compare health exactly with 0 and with the maximum: at a maximum of
// 100, 95 plus 10 is stored as exactly 100. Without game data the maximum is 0, so whatever is
// passed is stored as 0.
void Building::set_Health(float value) {
    const float maximum = gameData() ? gameData()->buildingHealth : 0.0f;
    _health = std::clamp(value, 0.0f, std::max(maximum, 0.0f));
    // Before creation the value is only stored: creation shows it.
    if (_hasInit) OnHealthChanged();
}

void Building::OnCreate() {
    if (game::Attackable* unit = Attackable()) {
        unit->OnAttacked.Subscribe(this, [this](float damage, CharacterController* attacker, engine::Vector3 hitPoint) {
            OnAttacked(damage, attacker, hitPoint);
        });
        // Holds a Ref instead of a bare pointer, so a query made after the tower is gone reads 0
        // health.
        unit->GetHealth = [self = engine::Ref<Building>(this)]() {
            const Building* b = self.Get();
            return b ? b->_health : 0.0f;
        };
    }
    for (auto* listener : gameObject()->GetComponentsInChildren<RendererColorListener>(true))
        _rendererListeners.emplace_back(listener);
    for (auto* getter : gameObject()->GetComponentsInChildren<ColorDataGetter>(true)) _colorDataGetters.emplace_back(getter);
    // Kept before any tween touches the circle, because growing and shrinking both work from this
    // scale.
    if (engine::GameObject* circle = interactionCircle.Get()) _initialCircleScale = circle->transform()->localScale();
    // The order matters: SpawnStories sets _divider and the storey list that OnHealthChanged uses,
    // and _hasInit is set last so that the first showing plays no up or down feedback.
    SpawnStories();
    OnHealthChanged();
    _hasInit = true;
}

// The search keeps the tower in the shared list once, however often it is enabled. SpawnCaptain
// reads that list to find a team's towers.
void Building::OnEnabled() {
    if (auto* instance = gameInstance()) {
        const engine::Ref<Building> self(this);
        if (std::find(instance->buildings.begin(), instance->buildings.end(), self) == instance->buildings.end())
            instance->buildings.push_back(self);
    }
}

void Building::OnDisabled() {
    if (auto* instance = gameInstance())
        std::erase_if(instance->buildings, [this](const engine::Ref<Building>& b) { return b.Get() == this; });
}

void Building::OnFirstFrame() {
    // Applies the team already set, for its side effects: colours, flag, circle, spawning and the
    // captain's list. It also brings isNeutral in line with the team before the next line tests
    // it.
    SetTeam(team());
    if (isHome && !isNeutral) SpawnCaptain();
}

void Building::SpawnStories() {
    game::GameData* data = gameData();
    const int count = data ? data->buildingStoryCount : 1;
    // Health per storey: 100 health over 4 storeys gives 25. The fallbacks to 1 keep SetStories
    // from dividing by zero.
    _divider = data && count > 0 ? data->buildingHealth / static_cast<float>(count) : 1.0f;
    if (_divider <= 0) _divider = 1;
    _stories.clear();
    engine::GameObject* first = story.Get();
    if (!first) return;
    _stories.emplace_back(first);
    engine::Transform* parent = first->transform()->parent();
    for (int k = 1; k < count; ++k) {
        // Each copy rises by half the storey's local height times the tower's scale: with a storey
        // scale of 2 and a tower scale of 1, copy 1 sits 1 unit up and copy 2 sits 2 units up.
        const engine::Vector3 position =
            first->transform()->position() +
            engine::Vector3::up() * (first->transform()->localScale().y * static_cast<float>(k) * 0.5f * transform()->localScale().y);
        auto* copy = dynamic_cast<engine::GameObject*>(
            Instantiate(first, position, first->transform()->rotation(), parent));
        if (!copy) continue;
        copy->name = first->name + std::to_string(k);
        _stories.emplace_back(copy);
        auto* renderer = copy->GetComponent<engine::MeshRenderer>();
        // Joining the renderers list is what makes SetColor recolour the copies along with the
        // rest of the tower.
        if (renderer) renderers.emplace_back(renderer);
        // Odd copies take the second colour, so storeys alternate. Each gets its own copy of the
        // material, because changing the hue on secondColor itself would alter the source for the
        // others.
        if (k % 2 == 1 && renderer && secondColor) {
            renderer->set_sharedMaterial(std::make_shared<engine::Material>(*secondColor));
            TavikExtensions::SetHue(renderer->sharedMaterial().get(), TavikExtensions::GetHue(_teamColor), "_BaseColor");
        }
    }
}

void Building::SetStories() {
    // Index of the highest storey to show. With 25 health per storey, 60 health gives 2, so
    // storeys 0, 1 and 2 are visible; 10 health still shows storey 0, and exactly 0 hides them
    // all.
    const int n = static_cast<int>(_health / _divider);
    engine::GameObject* highest = nullptr;
    for (size_t s = 0; s < _stories.size(); ++s) {
        engine::GameObject* level = _stories[s].Get();
        if (!level) continue;
        const bool visible = static_cast<int>(s) <= n && _health != 0;
        if (level->activeSelf() != visible) {
            level->SetActive(visible);
            if (_hasInit) Feedback::Execute(visible ? "Building_Up" : "Building_Down")->SetTarget(level);
        }
        if (visible) highest = level;
    }
    // The roof sits half a unit above the highest visible storey, or drops to the first storey's
    // position when none is visible.
    engine::GameObject* top = roof.Get();
    if (!top) return;
    if (highest)
        top->transform()->set_position(highest->transform()->position() + engine::Vector3::up() * 0.5f);
    else if (!_stories.empty() && _stories.front())
        top->transform()->set_position(_stories.front()->transform()->position());
}

void Building::OnHealthChanged() {
    game::GameData* data = gameData();
    const float maximum = data ? data->buildingHealth : 0.0f;
    SetStories();
    // Must come before isTakeable is computed, since SetTakeable is what turns an owned tower
    // neutral.
    if (_health == 0) SetTakeable();
    isTakeable = isNeutral && _health == 0;
    if (engine::Text* text = levelText.Get()) {
        // Rounds up so that a damaged tower does not read 0% while it stands: 1 of 300 health is
        // 0.33 and shows as 1%.
        const int percent = maximum > 0 ? static_cast<int>(std::ceil(_health / maximum * 100)) : 0;
        text->set_text(std::to_string(percent) + "%");
    }
    if (_health == maximum) onMaxHealth.Invoke();
    // Runs on every health change, not just when crossing zero, so Add is called repeatedly while
    // the tower stands.
    if (game::Attackable* unit = Attackable()) {
        if (_health != 0)
            unit->Add();
        else
            unit->Remove();
    }
    // Slides from spawnDelay at no health to spawnMinDelay at full health: with 4 and 1 seconds,
    // half health gives 4 - 3 * 0.5 = 2.5. The spawn routine reads it after each wave, so a change
    // takes effect from the next wait.
    if (data && maximum > 0) delay = data->spawnDelay + (data->spawnMinDelay - data->spawnDelay) * _health / maximum;
}

void Building::SetTakeable() {
    if (_spawnRoutine.IsValid()) StopRoutine(_spawnRoutine);
    isNeutral = true;
    // Has to precede SetTeam(-1): team() still names the old owner here, so the feedback plays
    // when an owned tower falls and not when a neutral one is set again.
    if (team() != -1) Feedback::Execute("Building_Neutral")->SetTarget(gameObject());
    SetTeam(-1);
    if (game::Attackable* unit = Attackable()) unit->Remove();
    SetActive(takeOverText, true);
    if (engine::Text* text = levelText.Get()) text->gameObject()->SetActive(false);
    SetActive(interactionCircle, _health == 0);
    // The soldier still tracked as the last one out falls with the tower. The reference is cleared
    // before Death, so nothing that runs during the death finds it here.
    if (SoldierController* soldier = _previousSoldier.Get()) {
        _previousSoldier.Reset();
        soldier->Death();
    }
}

// Also called with the current team to refresh everything that depends on it. Passing -1 makes the
// tower neutral.
void Building::SetTeam(int newTeam) {
    // team() returns the old owner only until the unit's team is changed below, so the old captain
    // has to lose the tower first.
    if (CaptainController* current = CaptainController::LiveCaptain(team())) current->RemoveBuilding(this);
    // The captain being fed from belonged to the old owner: it would go on pouring its soldiers into
    // a tower that is no longer its side's, and as the one already served it would never be taken
    // in again while it stays. Whoever stands inside is met anew on the next overlap.
    if (_absorbRoutine.IsValid()) StopRoutine(_absorbRoutine);
    _absorbCaptain.Reset();
    isNeutral = newTeam == -1;
    if (game::Attackable* unit = Attackable()) unit->SetTeam(newTeam);
    if (newTeam != -1) {
        if (game::GameData* data = gameData(); data && data->colorData) _teamColor = data->colorData->GetColor(newTeam);
        if (engine::Text* text = levelText.Get()) text->gameObject()->SetActive(true);
        SetActive(takeOverText, false);
        if (newTeam == 0) Feedback::Execute("Building_TakeOver")->SetTarget(gameObject());
    }
    SetActive(flag, !isNeutral);
    // Shown on a fallen neutral tower that can be taken, and on team 0's own towers. Neutral
    // towers still standing and other teams' towers hide it.
    SetActive(interactionCircle, (isNeutral && _health == 0) || (!isNeutral && newTeam == 0));
    SetColor();
    if (!isNeutral) StartSpawn();
    if (CaptainController* owner = CaptainController::LiveCaptain(newTeam)) owner->AddBuilding(this);
    // Listeners of either event may destroy this tower, so the reference is checked after each
    // before any member is used.
    engine::Ref<Building> self(this);
    OnTeamChanged.Invoke(newTeam);
    if (!self) return;
    if (game::GameData* data = gameData(); data && data->onAnyBuildingTeamChanged) data->onAnyBuildingTeamChanged->Dispatch();
    if (!self) return;
    // Switching the collider's object off and on makes physics report overlaps afresh for whoever
    // is already inside. It is skipped when the collider sits on the tower's own object, because
    // that would disable the tower itself and run OnDisabled.
    if (engine::Collider* body = collider.Get(); body && body->gameObject() != gameObject()) {
        body->gameObject()->SetActive(false);
        body->gameObject()->SetActive(true);
    }
}

void Building::SetColor() {
    engine::Color c{0, 0, 0, 0};
    if (!isNeutral)
        if (game::GameData* data = gameData(); data && data->colorData) c = data->colorData->GetColor(team(), "Building");
    for (const auto& ref : renderers) {
        engine::MeshRenderer* renderer = ref.Get();
        if (!renderer) continue;
        for (const auto& material : renderer->materials()) {
            if (!material) continue;
            // A neutral tower only loses its saturation and turns grey. An owned one takes
            // saturation and hue from the team colour, so both have to be set again to undo the
            // grey.
            if (isNeutral) {
                TavikExtensions::SetSaturation(material.get(), 0, "_BaseColor");
            } else {
                TavikExtensions::SetSaturation(material.get(), TavikExtensions::GetSaturation(c), "_BaseColor");
                TavikExtensions::SetHue(material.get(), TavikExtensions::GetHue(c), "_BaseColor");
            }
        }
    }
    for (const auto& ref : _rendererListeners)
        if (RendererColorListener* listener = ref.Get()) listener->Refresh();
    for (const auto& ref : _colorDataGetters)
        if (ColorDataGetter* getter = ref.Get()) getter->Refresh();
}

void Building::OnAttacked(float damage, CharacterController* attacker, engine::Vector3 hitPoint) {
    // Hits from the tower's own side do nothing, while damage without an attacker still counts.
    if (attacker && attacker->team() == team()) return;
    // set_Health can run team-change listeners, so the attacker is looked up again afterwards
    // instead of trusting the old pointer.
    engine::Ref<CharacterController> attackerRef(attacker);
    set_Health(_health - damage);
    attacker = attackerRef.Get();
    // Health reaching zero has already made the tower neutral and takeable inside set_Health, so
    // the very hit that fells it can also claim it, if the captain of the attacker's team has the
    // skill.
    if (_health <= 0 && isTakeable && isNeutral && attacker) {
        CaptainController* captain = CaptainController::LiveCaptain(attacker->team());
        if (captain && captain->Skill("shootToTakeover") == 1) {
            SetTeam(attacker->team());
            if (dynamic_cast<PlayerController*>(attacker)) {
                if (game::GameData* data = gameData()) {
                    AddOne(data->takeOverTotal);
                    AddOne(data->takeOver);
                }
            }
            // Leaving health at 0 would undo the takeover: the spawn routine ends at 0, and the
            // next health change would make the tower neutral again.
            set_Health(1);
        }
    }
    if (TweenSequence* sequence = hitSequence.Get()) sequence->Restart();
    attacker = attackerRef.Get();
    // Without an attacker the particle entry keeps its own rotation.
    std::optional<engine::Quaternion> rotation;
    if (attacker) rotation = CharacterController::RotationToward(transform(), attacker);
    CharacterController::PlayHitFeedback("Hit", gameObject(), hitPoint, damage, rotation);
}

bool Building::IsOpen(engine::Vector2Int direction) const {
    return std::find(openAngles.begin(), openAngles.end(), direction) != openAngles.end();
}

// Rounds the facing to whole steps to match openAngles: (0.98, 0, 0.17) becomes (1, 0), while a
// diagonal (0.71, 0, 0.71) becomes (1, 1), which is not among the default open sides.
engine::Vector2Int Building::GetDoorForward(const engine::Transform* door) {
    if (!door) return {0, 0};
    const engine::Vector3 f = door->forward();
    return {static_cast<int>(std::nearbyint(f.x)), static_cast<int>(std::nearbyint(f.z))};
}

void Building::SpawnCaptain() {
    if (isNeutral) return;
    const int owner = team();
    // A team has one live captain at a time. If it already has one, this tower gives up being its
    // home.
    if (CaptainController::LiveCaptain(owner)) {
        isHome = false;
        return;
    }
    game::GameData* data = gameData();
    if (!data) return;
    engine::GameObject* templateObject = owner == 0 ? data->playerTemplate.Get() : data->captainTemplate.Get();
    if (!templateObject || doors.empty()) return;
    engine::Transform* door = nullptr;
    // There is no early exit, so the last open door wins. When none is open, the first door in the
    // list serves.
    for (const auto& ref : doors)
        if (ref && IsOpen(GetDoorForward(ref.Get()))) door = ref.Get();
    if (!door) door = doors.front().Get();
    if (!door) return;
    auto* object = dynamic_cast<engine::GameObject*>(
        Instantiate(templateObject, Flat(door->position()), door->rotation(), transform()));
    if (!object) return;
    // Created under the tower, then detached with its world placement kept. Setting the template's
    // scale afterwards removes whatever the tower's own scale contributed.
    object->transform()->SetParent(nullptr, true);
    object->transform()->set_localScale(templateObject->transform()->localScale());
    auto* captain = object->GetComponent<CaptainController>();
    if (!captain) return;
    captain->SetTeam(owner);
    if (dynamic_cast<BotController*>(captain)) object->name = "Bot - Team " + std::to_string(owner);
    if (auto* instance = gameInstance()) {
        // Walks a copy, because the calls in the loop could change the shared list.
        const auto towers = instance->buildings;
        for (const auto& ref : towers) {
            Building* tower = ref.Get();
            if (!tower || tower->team() != owner) continue;
            const bool held = std::any_of(captain->buildings.begin(), captain->buildings.end(),
                                          [tower](const engine::Ref<Building>& b) { return b.Get() == tower; });
            if (held) continue;
            captain->AddBuilding(tower);
            // The spawn routine ends when its team has no live captain, so the team's towers need
            // a fresh start now that one exists.
            tower->StartSpawn();
        }
        const auto crowd = instance->soldiers;
        // Soldiers already on the field for this team are told to follow the new captain.
        for (const auto& ref : crowd)
            if (SoldierController* soldier = ref.Get(); soldier && soldier->team() == owner)
                if (CrowdInputs* follower = soldier->crowdInputs()) follower->SetTarget(static_cast<BaseCharacterController*>(captain));
    }
}

// Stops the running routine first, so a tower does not spawn from two at once. A restart also
// drops whatever wait was in progress.
void Building::StartSpawn() {
    if (_spawnRoutine.IsValid()) StopRoutine(_spawnRoutine);
    if (!isNeutral) _spawnRoutine = StartRoutine(SpawnRoutine());
}

engine::Routine Building::SpawnRoutine() {
    while (true) {
        co_await engine::Until([this] { return gameData() && gameData()->IsPlaying(); });
        co_await engine::Until([this] { return canSpawn; });
        // Ends here instead of waiting. Spawning resumes only through StartSpawn, which SetTeam,
        // SpawnCaptain and Absorb call when the owner, captain or health changes.
        if (isNeutral || _health == 0) co_return;
        engine::Ref<CaptainController> captain(CaptainController::LiveCaptain(team()));
        if (!captain) co_return;
        // Points at the local reference, which lives as long as the routine does, so the
        // conditions below see at once when the captain is gone.
        const engine::Ref<CaptainController>* held = &captain;
        co_await engine::While([held] { return held->Get() && held->Get()->isDead; });
        co_await engine::While([this, held] {
            const CaptainController* c = held->Get();
            if (!c) return false;
            game::GameData* data = gameData();
            // Read anew on each check, so a skill gained during the wait raises the cap: 20
            // soldiers with a factor of 0.5 allow 30.
            const float cap = (data ? data->soldiersMaxCount : 0.0f) * (1 + c->Skill("soldiersMaxCountFactor"));
            return static_cast<float>(c->soldiers.size()) >= cap;
        });
        // A captain that is gone ends the routine below instead of holding it here forever.
        co_await engine::While([held] {
            CaptainController* c = held->Get();
            if (!c) return false;
            game::Attackable* unit = c->Attackable();
            return unit && unit->HasAttackers();
        });
        // The last soldier must finish walking out before the next wave. SoldierDisableSpawning
        // ends that state.
        co_await engine::While([this] {
            SoldierController* s = _previousSoldier.Get();
            return s && s->HasState("Spawning");
        });
        if (!captain) co_return;
        game::GameData* data = gameData();
        const float count = data ? data->spawnCount : 0.0f;
        // A fractional count rounds up: 2.5 spawns three soldiers, for i = 0, 1 and 2.
        for (int i = 0; static_cast<float>(i) < count; ++i) SpawnSoldier();
        if (delay > 0) co_await engine::Seconds(delay);
    }
}

void Building::SpawnSoldier() {
    CaptainController* captain = CaptainController::LiveCaptain(team());
    game::GameData* data = gameData();
    if (!captain || !data || !data->soldierTemplate) return;
    engine::Vector3 d = Flat(captain->transform()->position()) - Flat(transform()->position());
    // A captain standing on the tower's centre gives no direction. All angles then count as 0 and
    // the first open door is taken.
    d = d.magnitude() > 1e-5f ? d.normalized() : engine::Vector3::zero();
    engine::Transform* chosen = nullptr;
    float best = 0;
    for (const auto& ref : doors) {
        engine::Transform* door = ref.Get();
        if (!door || !IsOpen(GetDoorForward(door))) continue;
        const float angle = d == engine::Vector3::zero() || door->forward() == engine::Vector3::zero()
                                ? 0.0f
                                : AngleDegrees(door->forward(), d);
        // Picks the open door facing closest to the captain: with the captain along +x, a door
        // facing (1, 0) has angle 0 and beats one facing (0, 1) at 90.
        if (!chosen || angle < best) {
            chosen = door;
            best = angle;
        }
    }
    const engine::Quaternion rotation = chosen ? chosen->rotation() : transform()->rotation();
    engine::GameObject* templateObject = data->soldierTemplate.Get();
    // The soldier starts at the tower's centre, turned the way the chosen door faces, which is why
    // its collisions with the tower are switched off further down.
    auto* object = dynamic_cast<engine::GameObject*>(Instantiate(templateObject, Flat(transform()->position()), rotation));
    if (!object) return;
    const int owner = team();
    TavikExtensions::SetGlobalParent(object->transform(), "Soldiers/Team " + std::to_string(owner), true);
    object->transform()->set_localScale(templateObject->transform()->localScale());
    auto* soldier = object->GetComponent<SoldierController>();
    if (!soldier) return;
    soldier->captain = captain;
    soldier->SetState("Spawning", BaseCharacterController::DefaultStateLayerName, false);
    soldier->SetTeam(owner);
    object->name = "Soldier - Team " + std::to_string(owner) + " - " + std::to_string(captain->soldiers.size());
    _previousSoldier = soldier;
    IgnoreSoldier(collider.Get(), soldier, true);
    if (captain->isPlayer()) AddOne(data->soldiers);
    engine::Ref<SoldierController> spawned(soldier);
    engine::Ref<Building> self(this);
    // Ends the spawning state after half a second even if no overlap exit is reported. Either
    // object may be gone by then, so both are held by reference.
    WaitDelay(0.5f, [self, spawned] {
        if (Building* tower = self.Get()) tower->SoldierDisableSpawning(spawned.Get());
    });
}

void Building::SoldierDisableSpawning(SoldierController* soldier) {
    // Reached from both the timer and the overlap exit. Whichever comes first clears the state,
    // and the later call returns here.
    if (!soldier || !collider || !soldier->HasState("Spawning")) return;
    soldier->DisableState("Spawning", BaseCharacterController::DefaultStateLayerName);
    if (CrowdInputs* crowd = soldier->crowdInputs()) crowd->set_enabled(true);
    IgnoreSoldier(collider.Get(), soldier, false);
    CaptainController* captain = CaptainController::LiveCaptain(team());
    // With no live captain the soldier still gets its collisions and crowd movement back, but
    // joins nobody.
    if (!captain) return;
    soldier->SetCaptain(captain);
    if (_previousSoldier.Get() == soldier) _previousSoldier.Reset();
}

void Building::OnOverlapEnter(engine::Collider* other) { EnterOrStay(other); }

void Building::OnOverlapStay(engine::Collider* other) { EnterOrStay(other); }

// Stay is handled like enter because a captain already inside can become eligible later, for
// example when a standing neutral tower is shot down to zero around it.
void Building::EnterOrStay(engine::Collider* other) {
    // A neutral tower still standing takes no one: decided before the search up the other's parents.
    if (!other || (isNeutral && _health > 0)) return;
    auto* captain = TavikExtensions::FindComponentInParent<CaptainController>(other->gameObject(), true);
    if (!captain || captain->isDead) return;
    if (!isNeutral && captain->team() != team()) return;
    // Without this, each stay report would restart the feeding routine and it would begin its
    // delay curve again.
    if (captain == _absorbCaptain.Get()) return;
    engine::Ref<CaptainController> entering(captain);
    // Takes the tower over at once, without using up a soldier. It must precede the routine start
    // below, because SetTeam stops the absorb routine and clears the captain being served.
    if (isNeutral) Absorb(captain);
    // The takeover runs listeners, after which the captain may no longer exist.
    if (!entering) return;
    if (_absorbRoutine.IsValid()) StopRoutine(_absorbRoutine);
    // Started at full health too: the routine waits while the tower is full, and a captain taken
    // in here is not taken in again while it stays, so one that came in while the tower was full
    // would never feed it once it was hit.
    _absorbRoutine = StartRoutine(AbsorbRoutine(entering));
    _absorbCaptain = entering;
    engine::GameObject* circle = interactionCircle.Get();
    if (!circle) return;
    const engine::Vector3 grown = _initialCircleScale * 1.07f;
    // Leaves a running tween alone and does not start another once the circle has its grown size,
    // give or take a tiny distance.
    if (engine::Tweens::IsTweening(circle) || (circle->transform()->localScale() - grown).sqrMagnitude() < 1e-10f) return;
    ScaleCircle(grown);
}

void Building::ScaleCircle(engine::Vector3 scale) {
    engine::GameObject* circle = interactionCircle.Get();
    if (!circle) return;
    // Ends the earlier tween, so that two do not drive the same scale.
    engine::Tweens::Kill(circle->transform(), true);
    engine::TweenShortcuts::Scale(circle->transform(), scale, 0.2f);
}

void Building::OnOverlapExit(engine::Collider* other) {
    if (!other) return;
    auto* unit = TavikExtensions::FindComponentInParent<CharacterController>(other->gameObject(), true);
    if (!unit) return;
    if (auto* captain = dynamic_cast<CaptainController*>(unit)) {
        if (_absorbRoutine.IsValid()) StopRoutine(_absorbRoutine);
        // Forgetting the captain lets it be taken in again when it comes back.
        if (_absorbCaptain.Get() == captain) _absorbCaptain.Reset();
        ScaleCircle(_initialCircleScale);
    } else if (auto* soldier = dynamic_cast<SoldierController*>(unit)) {
        // A soldier that has walked clear of the tower is released early, without waiting for the
        // timer.
        SoldierDisableSpawning(soldier);
    }
}

// Serves both the takeover of a neutral tower and each soldier delivered later. Either way the
// tower gains buildingSoldierValue health.
void Building::Absorb(CaptainController* captain) {
    if (!captain) return;
    game::GameData* data = gameData();
    const bool byPlayer = captain->isPlayer();
    if (isNeutral) {
        // Ownership comes before health, so the health change below already runs for the new
        // owner.
        SetTeam(captain->team());
        if (byPlayer && data) {
            AddOne(data->takeOver);
            AddOne(data->takeOverTotal);
        }
    }
    if (byPlayer && data) {
        AddOne(data->buildingUpgrade);
        AddOne(data->buildingUpgradeTotal);
        Feedback::Execute("Building_Upgrade")->SetTarget(gameObject());
    }
    if (TweenSequence* sequence = absorbSequence.Get()) sequence->Restart();
    set_Health(_health + (data ? data->buildingSoldierValue : 0.0f));
    // Started only when no routine is held, since StartSpawn would otherwise cut short the current
    // wait with every soldier fed in.
    if (_health > 0 && !_spawnRoutine.IsValid()) StartSpawn();
}

engine::Routine Building::AbsorbRoutine(engine::Ref<CaptainController> captain) {
    // Start of the stay, used to look up the delay curve: a captain taken in at 10 s whose soldier
    // is fed at 13 s uses the curve's value at 3. Time spent waiting at full health counts too.
    const double t0 = engine::Time::time();
    while (true) {
        co_await engine::Until([this] { return gameData() && gameData()->IsPlaying(); });
        // The exact comparison works because set_Health clamps to this same maximum. Feeding
        // resumes as soon as the tower is hit.
        co_await engine::While([this] { return gameData() && _health == gameData()->buildingHealth; });
        if (!captain) co_return;
        const engine::Ref<CaptainController>* held = &captain;
        co_await engine::While([held] { return held->Get() && held->Get()->soldiersPack.empty(); });
        CaptainController* c = captain.Get();
        if (!c) co_return;
        SoldierController* nearest = nullptr;
        float best = 0;
        // Nearness is measured from the captain, not from the tower.
        for (const auto& ref : c->soldiersPack) {
            SoldierController* s = ref.Get();
            if (!s) continue;
            const float d = (s->transform()->position() - c->transform()->position()).magnitude();
            if (!nearest || d < best) {
                nearest = s;
                best = d;
            }
        }
        // With nobody close enough, the search runs again next frame. Yielding here keeps the loop
        // from spinning within a single frame.
        if (!nearest || best > _distanceThreshold) {
            co_await engine::NextFrame();
            continue;
        }
        nearest->ReachBuilding(this, nullptr);
        Absorb(c);
        game::GameData* data = gameData();
        const float wait = data ? data->buildingAbsorbDelay.Evaluate(static_cast<float>(engine::Time::time() - t0)) : 0.0f;
        co_await engine::Seconds(wait);
    }
}

}  // namespace game
