/*
 * Creates and removes the on-screen pointers for the player's towers and for captains other than
 * the player's. OnCreate takes the captain spawn and death events; the player's spawn leads on to
 * that captain's own building events, and a tower's record may hold a further handler for attacks.
 * A hit shows the tower's pointer and starts a routine that hides it again. Tower handlers and
 * routines carry a reference and look the record up when they run, because the list may have
 * changed by then.
 */
#include "ui/hud/PointerSpawner.h"

#include "battle/buildings/Building.h"
#include "battle/units/Attackable.h"
#include "battle/units/CaptainController.h"
#include "battle/units/ColorData.h"
#include "core/GameData.h"
#include "ui/widgets/UIPointer.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace game {

namespace {

// Copies the template under the spawner and looks for the UIPointer first on the copy itself, then
// among its children, inactive ones included. A copy without one is destroyed, so a null result
// leaves nothing behind. The text is optional: it can be null even when a pointer is returned.
UIPointer* MakePointer(PointerSpawner& spawner, engine::GameObject* source, engine::Text*& text) {
    text = nullptr;
    if (!source) return nullptr;
    auto* copy = dynamic_cast<engine::GameObject*>(spawner.Instantiate(source, spawner.transform()));
    if (!copy) return nullptr;
    auto* pointer = copy->GetComponent<UIPointer>();
    if (!pointer) pointer = copy->GetComponentInChildren<UIPointer>(true);
    if (!pointer) {
        spawner.Destroy(copy);
        return nullptr;
    }
    text = copy->GetComponentInChildren<engine::Text>(true);
    return pointer;
}

// Compares the handles without resolving either reference to its object.
bool SameObject(const engine::Ref<Building>& a, const engine::Ref<Building>& b) {
    return a.handle() == b.handle();
}

}  // namespace

// Copies the settings only. Records, tokens and the followed player start empty, so a copy does
// not act on pointers or subscriptions that belong to the other spawner.
PointerSpawner::PointerSpawner(const PointerSpawner& other)
    : TavikBehavior(other),
      buildingPointerTemplate(other.buildingPointerTemplate),
      buildingPointerDuration(other.buildingPointerDuration),
      useCaptainPointers(other.useCaptainPointers),
      captainPointerTemplate(other.captainPointerTemplate) {}

void PointerSpawner::OnCreate() {
    _spawnToken = CaptainController::OnCaptainSpawn().Subscribe(
        this, [this](CaptainController* captain) { OnCaptainSpawn(captain); });
    _deathToken = CaptainController::OnCaptainDeath().Subscribe(
        this, [this](CaptainController* captain) { OnCaptainDeath(captain); });
    // Captains that spawned before the subscription are passed through the same handler. The loop
    // runs over a copy of the list, so a change to the original does not disturb it.
    if (auto* instance = gameInstance()) {
        const auto captains = instance->captains;
        for (const auto& ref : captains)
            if (CaptainController* captain = ref.Get()) OnCaptainSpawn(captain);
    }
}

void PointerSpawner::OnDestroyed() {
    CaptainController::OnCaptainSpawn().Unsubscribe(_spawnToken);
    CaptainController::OnCaptainDeath().Unsubscribe(_deathToken);
    for (BuildingPointer& record : buildingPointers) Unbind(record);
}

void PointerSpawner::OnPhysicsStep() {
    for (auto it = _captainPointers.begin(); it != _captainPointers.end();) {
        CaptainController* captain = it->second.captain.Get();
        if (!captain) {
            // Gone with its level, without a death notice: the pointer would stay for good.
            if (UIPointer* pointer = it->second.pointer.Get()) Destroy(pointer->gameObject());
            // erase returns the following entry, so the loop goes on without advancing the
            // iterator itself.
            it = _captainPointers.erase(it);
            continue;
        }
        if (engine::Text* text = it->second.text.Get())
            text->set_text(std::to_string(std::lround(captain->strength())));
        ++it;
    }
}

const PointerSpawner::CaptainPointer* PointerSpawner::CaptainPointerOf(const CaptainController* captain) const {
    if (!captain) return nullptr;
    auto it = _captainPointers.find(captain->GetInstanceID());
    return it == _captainPointers.end() ? nullptr : &it->second;
}

// The result points into the vector, so it is valid only until a record is added or erased.
PointerSpawner::BuildingPointer* PointerSpawner::BuildingPointerOf(const engine::Ref<Building>& tower) {
    auto it = std::find_if(buildingPointers.begin(), buildingPointers.end(),
                           [&tower](const BuildingPointer& r) { return SameObject(r.building, tower); });
    return it == buildingPointers.end() ? nullptr : &*it;
}

void PointerSpawner::OnCaptainSpawn(CaptainController* captain) {
    if (!captain) return;
    const game::GameData* data = gameData();
    // The player is handled before useCaptainPointers is read, so that switch turns off the
    // captain pointers but leaves the tower pointers working.
    if (captain->isPlayer()) {
        SpawnPlayerBuildingsPointers(captain);
        return;
    }
    // A captain that already has a record is skipped, so a repeated spawn notice makes no second
    // pointer.
    if (!useCaptainPointers || CaptainPointerOf(captain)) return;
    engine::Text* text = nullptr;
    UIPointer* pointer = MakePointer(*this, captainPointerTemplate.Get(), text);
    if (!pointer) return;
    pointer->SetTarget(captain->gameObject());
    const ColorData* table = data ? data->colorData.Get() : nullptr;
    const engine::Color color = table ? table->GetColor(captain->team()) : engine::Color(1, 1, 1, 1);
    // The parts are optional: a path that is not found, or has no image, is passed over. Without a
    // colour table they are tinted white.
    for (const char* path : {"Outline/Background", "Outline/Background/Icon", "Arrow Pivot/Arrow"}) {
        engine::Transform* part = pointer->transform()->Find(path);
        if (auto* image = part ? part->gameObject()->GetComponent<engine::Image>() : nullptr) image->set_color(color);
    }
    _captainPointers[captain->GetInstanceID()] = {engine::Ref<CaptainController>(captain),
                                                  engine::Ref<engine::Text>(text), engine::Ref<UIPointer>(pointer)};
}

void PointerSpawner::OnCaptainDeath(CaptainController* captain) {
    if (!captain) return;
    auto it = _captainPointers.find(captain->GetInstanceID());
    // The player's captain never gets a record in this map, so its death ends here.
    if (it == _captainPointers.end()) return;
    if (UIPointer* pointer = it->second.pointer.Get()) Destroy(pointer->gameObject());
    _captainPointers.erase(it);
}

void PointerSpawner::SpawnPlayerBuildingsPointers(CaptainController* player) {
    // The references are collected first because RemovePointer erases from buildingPointers, which
    // would break a loop over that list.
    std::vector<engine::Ref<Building>> towers;
    for (const BuildingPointer& record : buildingPointers) towers.push_back(record.building);
    for (const auto& tower : towers) RemovePointer(tower);
    buildingPointers.clear();
    // The old captain's handlers must go before the tokens are overwritten below, since the tokens
    // are what identifies them.
    if (CaptainController* previous = _player.Get()) {
        previous->OnBuildingAdded.Unsubscribe(_addedToken);
        previous->OnBuildingRemoved.Unsubscribe(_removedToken);
    }
    _player = engine::Ref<CaptainController>(player);
    _addedToken = player->OnBuildingAdded.Subscribe(this, [this](Building* tower) { OnBuildingAdded(tower); });
    _removedToken = player->OnBuildingRemoved.Subscribe(this, [this](Building* tower) { OnBuildingRemoved(tower); });
    // Towers the captain already owns go through the same handler as later ones; the check for an
    // existing record there keeps a tower from getting two pointers.
    const auto owned = player->buildings;
    for (const auto& ref : owned)
        if (Building* tower = ref.Get()) OnBuildingAdded(tower);
}

void PointerSpawner::OnBuildingAdded(Building* tower) {
    const engine::Ref<Building> ref(tower);
    if (!tower || BuildingPointerOf(ref)) return;
    engine::Text* text = nullptr;
    UIPointer* pointer = MakePointer(*this, buildingPointerTemplate.Get(), text);
    if (!pointer) return;
    pointer->SetTarget(tower->gameObject());
    // The pointer stays hidden until the first hit that counts.
    pointer->SetVisibility(false);
    BuildingPointer record;
    record.building = ref;
    record.pointer = engine::Ref<UIPointer>(pointer);
    record.text = engine::Ref<engine::Text>(text);
    if (game::Attackable* unit = tower->Attackable()) {
        // The handler captures the reference, not the record: the record is still a local here,
        // and its place in the vector can change later.
        record.action =
            unit->OnAttacked.Subscribe(this, [this, ref](float, CharacterController* attacker, engine::Vector3) {
                // Only a bot's units raise the alarm: not the player's own, not neutral ones.
                if (attacker && attacker->team() > 0) OnBuildingAttacked(ref);
            });
    }
    buildingPointers.push_back(std::move(record));
}

void PointerSpawner::OnBuildingAttacked(const engine::Ref<Building>& tower) {
    if (!gameObject()->activeInHierarchy()) return;
    BuildingPointer* record = BuildingPointerOf(tower);
    if (!record) return;
    UIPointer* pointer = record->pointer.Get();
    if (!pointer) return;
    pointer->SetVisibility(true);
    // Each hit restarts the wait. With a duration of 5, hits at 0 and 3 seconds keep the pointer
    // up until 8.
    StopRoutine(record->displayRoutine);
    record->displayRoutine = StartRoutine(PointerDuration(tower));
    // The routine's first step runs at once and may change the list: look the record up again.
    record = BuildingPointerOf(tower);
    if (!record || !record->pointer) return;
    record->pointer->transform()->SetAsLastSibling();
    const game::GameData* data = gameData();
    Building* building = tower.Get();
    // The check for a positive full health guards the division below. A health of 250 out of 400
    // gives 62.5, which is written as 62%.
    if (engine::Text* text = record->text.Get(); text && building && data && data->buildingHealth > 0) {
        // Halves round to the even neighbour.
        const float percent = std::nearbyint(building->Health() / data->buildingHealth * 100.0f);
        text->set_text(std::to_string(static_cast<long long>(percent)) + "%");
    }
}

// The reference is taken by value because the routine outlives the call that started it.
engine::Routine PointerSpawner::PointerDuration(engine::Ref<Building> tower) {
    co_await engine::Seconds(buildingPointerDuration);
    // The record is looked up only after the wait, as it may have been moved or removed in the
    // meantime.
    BuildingPointer* record = BuildingPointerOf(tower);
    if (!record) co_return;
    // The handle is cleared first, so that RemovePointer below does not try to stop the routine it
    // is being called from.
    record->displayRoutine = {};
    if (UIPointer* pointer = record->pointer.Get()) pointer->SetVisibility(false);
    // A destroyed tower is no longer the player's either.
    Building* building = tower.Get();
    if (!building || building->team() != 0) RemovePointer(tower);
}

// Only the attack handler is dropped here. The record and its pointer stay, so a display in
// progress runs to its end, where PointerDuration removes them if the tower's team is no longer 0.
void PointerSpawner::OnBuildingRemoved(Building* tower) {
    if (BuildingPointer* record = BuildingPointerOf(engine::Ref<Building>(tower))) Unbind(*record);
}

// May be called repeatedly: the token is reset to 0, and a record with 0 is left alone. If the
// tower is gone, only the token is reset.
void PointerSpawner::Unbind(BuildingPointer& record) {
    if (record.action == 0) return;
    if (Building* building = record.building.Get())
        if (game::Attackable* unit = building->Attackable()) unit->OnAttacked.Unsubscribe(record.action);
    record.action = 0;
}

void PointerSpawner::RemovePointer(const engine::Ref<Building>& tower) {
    auto it = std::find_if(buildingPointers.begin(), buildingPointers.end(),
                           [&tower](const BuildingPointer& r) { return SameObject(r.building, tower); });
    if (it == buildingPointers.end()) return;
    if (UIPointer* pointer = it->pointer.Get()) Destroy(pointer->gameObject());
    // The routine and the handler are released while the record still exists, since the erase
    // below destroys the handle and the token needed for it.
    StopRoutine(it->displayRoutine);
    Unbind(*it);
    buildingPointers.erase(it);
}

}  // namespace game
