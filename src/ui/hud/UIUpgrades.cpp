/*
 * Offers the player a choice of skills on cards and freezes the match meanwhile. ShowSkills opens
 * the panel, fills one card per offered skill and sets a flag; the next OnLateFrame sees the flag
 * and stops time. A click on a card closes the panel, passes the choice to the ability and resumes
 * time.
 */
#include "ui/hud/UIUpgrades.h"

#include "battle/units/CharacterController.h"
#include "feedback/Feedback.h"
#include "feedback/FeedbackRuntimeObject.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

void UIUpgrade::Init(ProcAbility* ability, const ProcAbility::Skill* skill, int index) {
    if (skill) {
        if (engine::Image* icon = image.Get()) icon->set_sprite(skill->sprite);
        if (engine::Text* text = title.Get()) text->set_text(skill->name);
        if (engine::Text* text = description.Get()) text->set_text(skill->description);
    }
    engine::Button* clickable = button.Get();
    if (!clickable) return;
    // Cards are refilled for each offer, so the listener of an earlier one has to go, or one click
    // would choose twice.
    clickable->onClick.RemoveAllListeners();
    const engine::Ref<UIUpgrade> self(this);
    const engine::Ref<ProcAbility> store(ability);
    clickable->onClick.AddListener([self, store, index] {
        if (UIUpgrade* card = self.Get())
            if (engine::Transform* panel = card->transform()->parent()) panel->gameObject()->SetActive(false);
        // Time resumes even when the captain is gone by now, so the match never stays frozen.
        ProcAbility* chosen = store.Get();
        if (chosen) chosen->Choose(index);
        Feedback::Execute("Time_Resume");
        CharacterController* owner = chosen ? chosen->character() : nullptr;
        if (owner && owner->isPlayer()) Feedback::Execute("Captain_Upgrade_Player")->SetTarget(chosen->gameObject());
    });
}

void UIUpgrades::ShowSkills(ProcAbility* ability, const std::vector<int>& offered) {
    if (!ability) return;
    _paused = true;
    if (engine::GameObject* panel = container.Get()) panel->SetActive(true);
    for (std::size_t i = 0; i < upgrades.size(); ++i) {
        UIUpgrade* card = upgrades[i].Get();
        if (!card) continue;
        const bool offeredHere = i < offered.size();
        card->gameObject()->SetActive(offeredHere);
        // The skill's index is passed on, not the card's position: with offered {4, 7} the second
        // card shows skill 7 and its click calls Choose(7).
        if (offeredHere) card->Init(ability, ability->GetSkill(offered[i]), offered[i]);
    }
}

bool UIUpgrades::isShowing() const {
    const engine::GameObject* panel = container.Get();
    return panel && panel->activeSelf();
}

void UIUpgrades::OnLateFrame() {
    if (!_paused) return;
    // Cleared so that one ShowSkills stops time once, not again on each later frame.
    _paused = false;
    Feedback::Execute("Time_Stop");
}

}  // namespace game
