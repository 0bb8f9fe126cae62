/*
 * Runs a captain through a battle: each physics step gathers nearby soldiers into the pack and,
 * while the captain stands still, looks for a target to share with it. Merges raise mergeLevel and
 * hits recompute it from the health left; both then go through UpdateMergeStats, which derives
 * damage, speed, size and body from the level. Death reaches the towers and soldiers first, then
 * the listeners, and last asks for a respawn. Callbacks can change the lists or destroy the
 * captain midway, so OnAttacked and Death work on copies and recheck a self reference.
 */
#include "battle/units/CaptainController.h"

#include "battle/buildings/Building.h"
#include "battle/match/GameManager.h"
#include "battle/match/Respawner.h"
#include "battle/units/Attackable.h"
#include "battle/units/ProcAbility.h"
#include "battle/units/SoldierController.h"
#include "core/GameData.h"
#include "core/LevelList.h"
#include "core/TavikBool.h"
#include "core/TavikFloat.h"
#include "core/TavikInt.h"
#include "core/TavikSceneObject.h"
#include "core/TavikSceneReference.h"
#include "feedback/Feedback.h"
#include "feedback/effects/ParticleEffectsData.h"
#include "feedback/effects/TextEffectsData.h"
#include "util/TavikExtensions.h"

#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// Compares resolved pointers, so a null item would match an emptied reference; the callers here
// rule null out first.
template <class T>
bool Holds(const std::vector<engine::Ref<T>>& list, const T* item) {
    return std::any_of(list.begin(), list.end(), [item](const engine::Ref<T>& r) { return r.Get() == item; });
}

template <class T>
bool EraseRef(std::vector<engine::Ref<T>>& list, const T* item) {
    return std::erase_if(list, [item](const engine::Ref<T>& r) { return r.Get() == item; }) > 0;
}

engine::Ref<TavikSceneObject> PlayerSlot(const game::GameData& data, int team) {
    switch (team) {
        case 0: return data.player0;
        case 1: return data.player1;
        case 2: return data.player2;
        case 3: return data.player3;
        case 4: return data.player4;
        default: return {};
    }
}

}  // namespace

void CaptainController::MeshLevel::GetAnimator() {
    if (engine::Renderer* r = renderer.Get()) animator = r->GetComponentInParent<engine::Animator>(true);
}

engine::Event<CaptainController*>& CaptainController::OnCaptainSpawn() {
    static engine::Event<CaptainController*> event;
    return event;
}

engine::Event<CaptainController*>& CaptainController::OnCaptainDeath() {
    static engine::Event<CaptainController*> event;
    return event;
}

engine::Event<CaptainController*, CaptainController*>& CaptainController::OnCaptainKill() {
    static engine::Event<CaptainController*, CaptainController*> event;
    return event;
}

std::map<int, engine::Ref<CaptainController>>& CaptainController::teamCaptains() {
    static std::map<int, engine::Ref<CaptainController>> captains;
    return captains;
}

// Uses find so that asking about an unknown team adds no entry. A captain already asked to be
// destroyed counts as gone, but one that is merely dead is still returned, so SetTeam checks
// isDead itself.
CaptainController* CaptainController::LiveCaptain(int team) {
    auto& captains = teamCaptains();
    auto it = captains.find(team);
    CaptainController* captain = it == captains.end() ? nullptr : it->second.Get();
    return captain && !captain->IsDestroyRequested() ? captain : nullptr;
}

void CaptainController::ResetForTests() {
    teamCaptains().clear();
    OnCaptainSpawn().Clear();
    OnCaptainDeath().Clear();
    OnCaptainKill().Clear();
}

bool CaptainController::isMaxMergeLevel() const {
    const game::GameData* data = gameData();
    return data && mergeLevel >= data->captainMergeMaxLevel;
}

float CaptainController::Skill(const std::string& key) const {
    const ProcAbility* ability = procAbility.Get();
    return ability ? ability->GetValue(key) : 0.0f;
}

void CaptainController::OnCreate() {
    CharacterController::OnCreate();
    _touchEndedToken = Inputs.OnTouchEnded.Subscribe(this, [this] { OnTouchEnded(); });
    if (engine::Text* text = healthText.Get()) _healthBackground = text->transform()->parent();
    ProcAbility* ability = nullptr;
    if (!IsBattleUnit()) return;
    // The ability is stored before UpdateMergeStats, which reads skills through it. With the
    // default mergeLevel of 5 against a previous level of 0, that first call counts as a level
    // change and sets the health that SetHealthText then shows.
    if (TryGetCharacterComponent(ability, true)) procAbility = ability;
    UpdateMergeStats();
    SetHealthText();
}

void CaptainController::OnFirstFrame() {
    CharacterController::OnFirstFrame();
    OnCaptainSpawn().Invoke(this);
}

void CaptainController::OnEnabled() {
    if (auto* instance = gameInstance()) {
        if (!Holds(instance->captains, this)) instance->captains.emplace_back(this);
    }
}

void CaptainController::OnDisabled() {
    if (auto* instance = gameInstance()) EraseRef(instance->captains, this);
}

void CaptainController::OnFrame() {
    BaseCharacterController::OnFrame();
    if (isDead || HasState("Spawning") || !IsBattleUnit()) return;
    if (Inputs.direction() == engine::Vector3::zero()) {
        // Standing still is what allows shooting; hasTarget comes from the latest search, and
        // movement clears it in OnPhysicsStep.
        SetState(hasTarget ? "Shooting" : "Idle");
        return;
    }
    SetState("Running");
    if (HasState("Merging")) DisableState("Merging", DefaultStateLayerName);
}

void CaptainController::GatherPack() {
    const engine::Vector3 position = transform()->position();
    // The pack resolved once, not once per soldier; `soldiers` holds each soldier once, so one
    // joining here is never met again in this walk.
    std::vector<const SoldierController*> inPack;
    inPack.reserve(soldiersPack.size());
    for (const auto& ref : soldiersPack)
        if (const SoldierController* soldier = ref.Get()) inPack.push_back(soldier);
    std::sort(inPack.begin(), inPack.end());
    for (const auto& ref : soldiers) {
        SoldierController* soldier = ref.Get();
        if (!soldier || std::binary_search(inPack.begin(), inPack.end(), soldier)) continue;
        const bool close = soldier->IsInPack() || (soldier->transform()->position() - position).magnitude() < PackRadius;
        if (!close) continue;
        soldiersPack.emplace_back(soldier);
        SetHealthText();
    }
    // The gain is added to each soldier's initial speed, not its current one, so repeated steps do
    // not pile up: a captain at 6 with an initial 5 moves a soldier of initial 4 to 5. The whole
    // crowd gets it, not just the pack.
    const float gain = speed - initialSpeed;
    for (const auto& ref : soldiers)
        if (SoldierController* soldier = ref.Get()) soldier->speed = soldier->initialSpeed + gain;
}

void CaptainController::OnPhysicsStep() {
    if (!IsBattleUnit()) return;
    GatherPack();
    if (Inputs.direction() == engine::Vector3::zero()) {
        SearchTarget(false);
    } else {
        target.Reset();
        hasTarget = false;
    }
}

void CaptainController::SearchTarget(bool forced) {
    game::GameData* data = gameData();
    if (!data || !data->IsPlaying()) {
        target.Reset();
        hasTarget = false;
        return;
    }
    // Unforced calls search once per SearchTickRate calls: with a rate of 5, four return early and
    // keep the previous result, and the fifth searches. A forced search skips the wait and also
    // restarts the count.
    ++_searchTick;
    if (!forced && _searchTick <= SearchTickRate - 1) return;
    _searchTick = 0;
    hasTarget = false;
    // The pack is walked over a copy: a search never changes it, but a soldier may die meanwhile.
    const auto pack = soldiersPack;
    // A target that is still valid is kept and given to the whole pack, so no new query is made
    // and the pack aims with its captain.
    if (target && CheckTargetValid()) {
        hasTarget = true;
        for (const auto& ref : pack)
            if (SoldierController* soldier = ref.Get()) soldier->SetTarget(target.Get());
        return;
    }
    target.Reset();
    std::vector<game::Attackable*> candidates = Attackable::GetAttackables(team(), transform(), data->attackDistance);
    // During a merge only enemy captains stay in the list, in line with WillStartMerging, which
    // leaves a captain target alone.
    if (HasState("Merging"))
        std::erase_if(candidates, [](const game::Attackable* a) { return a->type != Attackable::AttackableType::Captain; });
    for (const auto& ref : pack)
        if (SoldierController* soldier = ref.Get()) soldier->SearchTarget(candidates);
    if (!candidates.empty()) {
        target = candidates.front();
        hasTarget = static_cast<bool>(target);
    }
}

void CaptainController::OnTouchEnded() { SearchTarget(true); }

void CaptainController::SetHealthText() {
    // The number shown is the captain's health plus that of its pack, not of the whole crowd,
    // rounded up: 12 plus two soldiers of 0.7 is 13.4 and shows 14. strength() returns the same
    // number.
    float total = health;
    for (const auto& ref : soldiersPack)
        if (const SoldierController* soldier = ref.Get()) total += soldier->health;
    _health = static_cast<int>(std::ceil(total));
    if (engine::Text* text = healthText.Get()) text->set_text(std::to_string(_health));
}

// A captain and its own soldiers never touch: the crowd gathers behind it and runs round to its
// back when it turns, so a crowd pressing on its captain would carry or pin it. Spacing comes from
// the soldiers' crowd colliders, shielding from the pack; enemies and neutrals still touch it.
void CaptainController::IgnoreOwnSoldier(SoldierController& soldier, bool ignore) {
    engine::Collider* own = collider.Get();
    engine::Collider* theirs = soldier.collider.Get();
    if (own && theirs) engine::Physics::IgnoreCollision(own, theirs, ignore);
}

void CaptainController::AddSoldier(SoldierController* soldier) {
    if (!soldier || Holds(soldiers, soldier)) return;
    soldiers.emplace_back(soldier);
    IgnoreOwnSoldier(*soldier, true);
}

void CaptainController::RemoveSoldier(SoldierController* soldier) {
    if (!soldier) return;
    // Collisions are restored only if the soldier really was in the crowd. It also leaves the pack
    // before the text is rebuilt, so a dead soldier is no longer counted.
    if (EraseRef(soldiers, soldier)) IgnoreOwnSoldier(*soldier, false);
    EraseRef(soldiersPack, soldier);
    if (soldier->isDead) SetHealthText();
}

void CaptainController::AddBuilding(Building* building) {
    if (!building || Holds(buildings, building)) return;
    buildings.emplace_back(building);
    OnBuildingAdded.Invoke(building);
    // The token is kept by instance id so that RemoveBuilding can end exactly this subscription; a
    // tower without an attackable gets none.
    if (game::Attackable* unit = building->Attackable())
        _buildingDamageTokens[building->GetInstanceID()] = unit->OnDamage.Subscribe(this, [this] { BuildingDamaged(); });
}

void CaptainController::RemoveBuilding(Building* building) {
    if (!building || !EraseRef(buildings, building)) return;
    OnBuildingRemoved.Invoke(building);
    auto it = _buildingDamageTokens.find(building->GetInstanceID());
    if (it == _buildingDamageTokens.end()) return;
    if (game::Attackable* unit = building->Attackable()) unit->OnDamage.Unsubscribe(it->second);
    _buildingDamageTokens.erase(it);
}

void CaptainController::BuildingDamaged() { OnBuildingDamaged.Invoke(); }

void CaptainController::SetDamage(float value) { damage = value; }

void CaptainController::StopMerge() {
    if (HasState("Merging")) DisableState("Merging", "Merging");
}

void CaptainController::WillStartMerging() {
    // A captain target survives the start of a merge. For any other target hasTarget is dropped
    // along with the state, so OnFrame does not ask for Shooting again straight away.
    const game::Attackable* t = target.Get();
    if (!t || t->type == Attackable::AttackableType::Captain) return;
    hasTarget = false;
    DisableState("Shooting");
}

void CaptainController::UpdateMergeStats() {
    if (IsDestroyRequested()) return;
    game::GameData* data = gameData();
    if (!data) return;
    const bool levelChanged = _previousMergeLevel != mergeLevel;
    // Health is rewritten only on a level change, so other calls keep the damage taken. With
    // initialHealth 10, soldierHealth 1 and a factor of 2, level 5 gives 20.
    if (levelChanged) {
        health = initialHealth + data->soldierHealth * data->captainHealthFactor * static_cast<float>(mergeLevel);
        OnMergeLevelChanged.Invoke();
        OnHealthChanged.Invoke(health);
    }
    const float level = static_cast<float>(mergeLevel);
    float baseSpeed = 0;
    // With curves on, the level alone sets these stats. Otherwise skills adjust them, and speed
    // starts from the curve at level 0, so merging does not change it.
    if (TavikBool::ValueOf(data->curveCaptainUpgrades)) {
        damage = data->captainDamage.Evaluate(level);
        shootDelay = data->captainShootDelay.Evaluate(level);
        baseSpeed = data->captainSpeed.Evaluate(level);
    } else {
        damage = data->captainDamage.Evaluate(level) + Skill("damage");
        shootDelay = data->captainShootDelay.Evaluate(level) - Skill("shootDelay");
        baseSpeed = data->captainSpeed.Evaluate(0) + Skill("speed");
    }
    const float speedFactor = data->speedFactor ? TavikFloat::ValueOf(data->speedFactor) : 1.0f;
    speed = baseSpeed * speedFactor;
    // Above the upgrade limit the captain stops growing and keeps its size. The running scale
    // tween is killed first so that two do not drive the same transform.
    if (mergeLevel <= data->captainMergeMaxUpgradeLevel) {
        engine::Tweens::Kill(transform(), false);
        const float scale = TavikExtensions::Remap(mergeLevel, 0, static_cast<float>(data->captainMergeMaxUpgradeLevel),
                                                   data->captainMergeScale.x, data->captainMergeScale.y);
        engine::TweenShortcuts::Scale(transform(), scale, 0.3f);
    }
    if (!meshes.empty() && levelChanged) {
        const MeshLevel* chosen = nullptr;
        // The last match wins, so meshes must be listed by rising merge level. With captainHealth
        // 5 and meshes at 5, 10 and 20, level 6 passes 5 - 5 and 10 - 5 but not 20 - 5, and the
        // second mesh is chosen.
        for (const MeshLevel& mesh : meshes)
            if (static_cast<float>(mesh.mergeLevel) - data->captainHealth <= level) chosen = &mesh;
        if (!chosen || !chosen->renderer) return;
        engine::Animator* chosenAnimator = chosen->animator.Get();
        if (chosenAnimator) chosenAnimator->gameObject()->SetActive(true);
        if (chosen->renderer.Get() != Renderer()) {
            if (_previousMergeLevel < mergeLevel) {
                // Recorded before Upgrade, so a call back into UpdateMergeStats from there would
                // see no level change and could not upgrade twice.
                _previousMergeLevel = mergeLevel;
                if (ProcAbility* ability = procAbility.Get()) ability->Upgrade();
                auto upgrade = Feedback::Execute("Captain_Upgrade");
                upgrade->SetTarget(gameObject());
                if (game::Attackable* unit = Attackable()) upgrade->GetFeedbackData<TextEffectsData>()->SetPosition(unit->GetCenter());
            }
            set_Renderer(chosen->renderer.Get());
            if (chosenAnimator)
                if (engine::Transform* spawn = TavikExtensions::FindRecursively(chosenAnimator->transform(), "Bullet Spawn"))
                    bulletSpawn = spawn;
            SetColor();
            for (const MeshLevel& mesh : meshes)
                if (engine::Animator* a = mesh.animator.Get()) a->gameObject()->SetActive(&mesh == chosen);
            if (chosenAnimator) {
                engine::Tweens::Kill(chosenAnimator->transform(), true);
                engine::TweenShortcuts::PunchScale(chosenAnimator->transform(), engine::Vector3(0.2f, 0.2f, 0.2f), 0.3f, 10, 1);
            }
        }
    }
    _previousMergeLevel = mergeLevel;
}

void CaptainController::AddMerge(SoldierController* /*soldier*/) {
    if (isMaxMergeLevel()) return;
    mergeLevel += 1;
    UpdateMergeStats();
    auto merged = Feedback::Execute("Captain_Merge");
    merged->SetTarget(gameObject());
    merged->GetFeedbackData<ParticleEffectsData>()->SetColorRecursively(Color(), true);
    if (isPlayer()) Feedback::Execute("Captain_Merge_Player")->SetTarget(gameObject());
    if (engine::Renderer* r = Renderer()) {
        engine::Tweens::Kill(r->transform(), true);
        engine::TweenShortcuts::PunchScale(r->transform(), engine::Vector3(0.1f, 0.1f, 0.1f), 0.3f, 10, 1);
    }
    // Checked again because this merge may have reached the limit: with a maximum of 10, going
    // from 9 to 10 ends the merging state instead of setting it.
    if (isMaxMergeLevel())
        DisableState("Merging", DefaultStateLayerName);
    else
        SetState("Merging", "Merging");
    SetHealthText();
}

void CaptainController::SetTeam(int newTeam) {
    CharacterController::SetTeam(newTeam);
    // A team's captain keeps its entry and player slot while it lives; another one takes over only
    // once that holder is dead or being destroyed.
    if (CaptainController* holder = LiveCaptain(newTeam); holder && holder != this && !holder->isDead) return;
    teamCaptains()[newTeam] = this;
    if (game::GameData* data = gameData())
        if (auto slot = PlayerSlot(*data, newTeam)) slot->set_value(engine::Ref<engine::GameObject>(gameObject()));
}

void CaptainController::OnAttacked(float damage, CharacterController* attacker, engine::Vector3 hitPoint) {
    game::GameData* data = gameData();
    if (!data || !data->IsPlaying()) return;
    // Damage to team 0 on onboarding levels is scaled by a curve read at the level number, before
    // the base class receives it: a factor of 0.5 turns 4 into 2.
    if (team() == 0 && data->levels) {
        const SceneReference current = TavikSceneReference::ValueOf(data->levelCurrentScene);
        const auto& onboarding = data->levels->onboardingLevels;
        if (std::find(onboarding.begin(), onboarding.end(), current) != onboarding.end())
            damage *= data->noobShield.Evaluate(static_cast<float>(TavikInt::ValueOf(data->levelNumber)));
    }
    // Copied before the base call because a death in there can change buildings, and killToOwn
    // below still needs the towers. The references tell whether this captain and the attacker
    // survived the callbacks.
    const auto towers = buildings;
    engine::Ref<CaptainController> self(this);
    engine::Ref<CharacterController> attackerRef(attacker);
    CharacterController::OnAttacked(damage, attacker, hitPoint);
    if (!self) return;
    CaptainController* killer = nullptr;
    if (CharacterController* a = attackerRef.Get()) {
        if (auto* c = dynamic_cast<CaptainController*>(a))
            killer = c;
        else if (auto* s = dynamic_cast<SoldierController*>(a))
            killer = s->captain.Get();
    }
    engine::Ref<CaptainController> killerRef(killer);
    if (isDead && killer) OnCaptainKill().Invoke(this, killer);
    if (!self) return;
    const float perLevel = data->soldierHealth * data->captainHealthFactor;
    // The level follows the health left, rounded up: with initialHealth 10 and 2 per level, 15
    // gives ceil(2.5) = 3. If that differs from the old level, UpdateMergeStats also sets health
    // to that level's amount, here 16.
    if (perLevel > 0) mergeLevel = static_cast<int>(std::ceil((health - initialHealth) / perLevel));
    UpdateMergeStats();
    SetHealthText();
    killer = killerRef.Get();
    // Runs after the base call, so it overrides what Death did to the towers: they join the
    // attacker's team, or the killer's if the attacker is gone, with a health of 1.
    if (health <= 0 && killer && killer->Skill("killToOwn") == 1) {
        const int killerTeam = attackerRef ? attackerRef->team() : killer->team();
        for (const auto& ref : towers)
            if (Building* tower = ref.Get()) {
                tower->SetTeam(killerTeam);
                tower->set_Health(1);
            }
    }
}

void CaptainController::Death() {
    if (!IsBattleUnit()) {
        BaseCharacterController::Death();
        return;
    }
    if (!UnitDeath()) return;
    game::GameData* data = gameData();
    // Changing a tower's team or killing a soldier can lead back to RemoveBuilding or
    // RemoveSoldier, so both walks use copies.
    const auto towers = buildings;
    for (const auto& ref : towers) {
        Building* tower = ref.Get();
        if (!tower) continue;
        if (data && data->shootToTakeover) {
            tower->SetTeam(-1);
            tower->set_Health(1);
        } else {
            tower->set_Health(0);
        }
    }
    const auto crowd = soldiers;
    for (const auto& ref : crowd)
        if (SoldierController* soldier = ref.Get()) soldier->Death();
    engine::Ref<CaptainController> self(this);
    OnCaptainDeath().Invoke(this);
    if (!self) return;
    if (auto* manager = dynamic_cast<GameManager*>(BaseGameManager::Instance())) manager->OnCaptainDeath(this);
    if (!self) return;
    if (auto* instance = gameInstance()) EraseRef(instance->captains, this);
    const int myTeam = team();
    Respawner* respawner = nullptr;
    if (Skill("respawn") == 1) {
        // The skill is spent here, so it grants one respawn. procAbility must exist at this point,
        // because Skill returns 0 without it. Lacking the skill, only a captain that is not the
        // player's is respawned from here.
        procAbility->SetValue("respawn", 0);
        if (data && data->TryGetManager(respawner) && respawner) respawner->RespawnFromAbility(myTeam);
    } else if (!isPlayer()) {
        if (data && data->TryGetManager(respawner) && respawner) respawner->Respawn(myTeam);
    }
}

}  // namespace game
