#include "battle/units/ProcAbility.h"

#include "battle/units/BotController.h"
#include "battle/units/CaptainController.h"
#include "battle/units/PlayerController.h"
#include "core/GameData.h"
#include "ui/hud/UIUpgrades.h"

#include "engine/core/Random.h"

#include <algorithm>

namespace game {

CharacterController* ProcAbility::character() const { return characterController(); }

void ProcAbility::OnCreate() {
    BaseAbility::OnCreate();
    Init();
    if (_skillsCopied) return;
    _skillsCopied = true;
    // A copied captain gets skill records of its own, as authored; its offer then shares them.
    for (auto& skill : skills)
        if (skill) skill = std::make_shared<Skill>(*skill);
    _skills = skills;
    // A captain back from its second life has spent it: offered again, a captain that merged far
    // enough in every life never left its match.
    if (PlayerController::continuesMatch())
        std::erase_if(_skills, [](const std::shared_ptr<Skill>& s) { return s && s->key == "respawn"; });
}

void ProcAbility::SetValue(const std::string& key, float value) {
    variables[key] = value;
    if (auto* captain = dynamic_cast<CaptainController*>(character())) captain->UpdateMergeStats();
}

float ProcAbility::GetValue(const std::string& key) const {
    auto it = variables.find(key);
    return it == variables.end() ? 0.0f : it->second;
}

ProcAbility::Skill* ProcAbility::GetSkill(int index) const {
    if (index < 0 || index >= static_cast<int>(_skills.size())) return nullptr;
    return _skills[static_cast<size_t>(index)].get();
}

void ProcAbility::Choose(int index) {
    Skill* skill = GetSkill(index);
    if (!skill) return;
    // A record without values has nothing to give: it leaves the offer.
    if (skill->values.empty()) {
        _skills.erase(_skills.begin() + index);
        return;
    }
    const float value = skill->values.front();
    skill->values.erase(skill->values.begin());
    const std::string key = skill->key;
    if (skill->values.empty()) _skills.erase(_skills.begin() + index);
    SetValue(key, value);
}

void ProcAbility::Upgrade() {
    const int onOffer = static_cast<int>(_skills.size());
    if (onOffer == 0) return;
    const int wanted = std::min(3, onOffer);
    std::vector<int> drawn;
    while (static_cast<int>(drawn.size()) < wanted) {
        const int index = engine::Random::Range(0, onOffer);
        if (std::find(drawn.begin(), drawn.end(), index) == drawn.end()) drawn.push_back(index);
    }
    CharacterController* owner = character();
    if (!owner || !owner->isPlayer()) {
        Choose(drawn.front());
        return;
    }
    UIUpgrades* panel = nullptr;
    if (game::GameData* data = gameData(); data && data->TryGetManager(panel) && panel) panel->ShowSkills(this, drawn);
}

}  // namespace game
