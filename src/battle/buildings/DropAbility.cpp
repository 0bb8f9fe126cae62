/*
 * Keeps the trophies a captain carries and shows them again where it dies. The first frame makes
 * the captain's own trophy from the template and hooks up two events: the trigger listener leads
 * to OnTrigger, which hides and lists the object, and the Dead state leads to Drop. Each of these
 * ends in SetTrophy, which brings the counter in GameData in line for team 0.
 */
#include "battle/buildings/DropAbility.h"

#include "battle/units/BotController.h"
#include "battle/units/CaptainController.h"
#include "feedback/Feedback.h"
#include "feedback/FeedbackRuntimeObject.h"
#include "feedback/currency/CurrencyManager.h"

#include "characters/BaseCharacterState.h"
#include "core/GameData.h"
#include "core/OnTriggerListener.h"
#include "core/TavikInt.h"
#include "util/extensions/SceneExtensions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshFilter.h"

namespace game {

namespace {
const engine::Vector3 kAbove{0, 1, 0};
}

// A copy carries nothing yet: its captain's first frame makes its own trophy.
DropAbility::DropAbility(const DropAbility& other)
    : BaseAbility(other),
      trophy(other.trophy),
      index(other.index),
      meshes(other.meshes),
      triggerListener(other.triggerListener) {}

CaptainController* DropAbility::captain() const {
    // Gives null when the character is not a captain, so callers have to check the result.
    return dynamic_cast<CaptainController*>(characterController());
}

void DropAbility::OnFirstFrame() {
    Init();
    CaptainController* owner = captain();
    // A bot draws its trophy's mesh at random, while others keep the index already set. An index
    // outside meshes leaves the template's own mesh in place.
    if (dynamic_cast<BotController*>(owner) && !meshes.empty())
        index = engine::Random::Range(0, static_cast<int>(meshes.size()));
    if (OnTriggerListener* listener = triggerListener.Get())
        listener->colliderEvent.AddListener(this, [this](engine::Collider* collider) { OnTrigger(collider); });
    if (owner) owner->OnStateChanged.Subscribe(this, [this](BaseCharacterState* state) { OnStateChanged(state); });
    if (engine::GameObject* source = trophy.Get()) {
        auto* own =
            dynamic_cast<engine::GameObject*>(Instantiate(source, transform()->position(), transform()->rotation()));
        if (own) {
            TavikExtensions::MoveToLevelScene(own);
            if (auto* filter = own->GetComponentInChildren<engine::MeshFilter>(true);
                filter && index >= 0 && index < static_cast<int>(meshes.size()))
                filter->set_sharedMesh(meshes[static_cast<size_t>(index)]);
            // Hidden from the start; Drop is what makes it visible.
            own->SetActive(false);
            trophies.emplace_back(own);
        }
    }
    SetTrophy();
}

void DropAbility::OnTrigger(engine::Collider* collider) {
    // After the drop the captain takes nothing more, so it cannot pick up again what it has just
    // let fall at its own position.
    if (_dropped || !collider || !collider->gameObject()) return;
    engine::GameObject* picked = collider->gameObject();
    picked->SetActive(false);
    trophies.emplace_back(picked);
    const engine::Vector3 at = picked->transform()->position() + kAbove;
    Feedback::Execute("Pickup")->SetPosition(at);
    CaptainController* owner = captain();
    if (owner && owner->team() == 0) {
        Feedback::Execute("Pickup_Player")->SetPosition(at);
        if (game::GameData* data = gameData(); data && data->trophiesTotal)
            data->trophiesTotal->SetValue(TavikInt::ValueOf(data->trophiesTotal) + 1);
    }
    SetTrophy();
}

void DropAbility::OnStateChanged(BaseCharacterState* state) {
    if (state && state->stateName() == "Dead") Drop();
}

void DropAbility::Drop() {
    // Set before the objects become active, so that a trigger event they cause is already ignored
    // by OnTrigger.
    _dropped = true;
    const engine::Vector3 at = transform()->position() + kAbove;
    // The list is not emptied, so the count in SetTrophy stays the same after the drop.
    for (const engine::Ref<engine::GameObject>& carried : trophies) {
        engine::GameObject* object = carried.Get();
        if (!object) continue;
        object->SetActive(true);
        object->transform()->set_position(at);
    }
    SetTrophy();
}

void DropAbility::SetTrophy() {
    CaptainController* owner = captain();
    game::GameData* data = gameData();
    if (!owner || owner->team() != 0 || !data || !data->trophies) return;
    // The captain's own trophy is not counted: four in the list means three picked up. If the
    // counter still reads 2, one is added as currency; the difference must be taken before
    // SetValue overwrites the old count.
    const int picked = static_cast<int>(trophies.size()) - 1;
    CurrencyManager::AddCurrency("Trophies", picked - TavikInt::ValueOf(data->trophies), transform()->position());
    data->trophies->SetValue(picked);
}

}  // namespace game
