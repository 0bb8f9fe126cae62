#pragma once

#include "battle/units/ProcAbility.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <array>
#include <vector>

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

// One skill card of the skill-choice panel.
class UIUpgrade : public engine::Behaviour {
public:
    UIUpgrade() = default;
    UIUpgrade(const UIUpgrade& other) = default;
    ~UIUpgrade() override = default;

    engine::Ref<engine::Image> image;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> description;
    engine::Ref<engine::Button> button;

    // Shows the skill and makes a click choose it: the panel (the card's parent) closes, the
    // skill at `index` of the ability's offer is chosen and time resumes.
    virtual void Init(ProcAbility* ability, const ProcAbility::Skill* skill, int index);
};

// The skill-choice panel of the match overlay: opened by the player's captain's skill store
// with up to three offered skills, it stops time once the frame that opened it has run.
class UIUpgrades : public engine::Behaviour {
public:
    static constexpr int kCards = 3;

    UIUpgrades() = default;
    UIUpgrades(const UIUpgrades& other)
        : engine::Behaviour(other), container(other.container), upgrades(other.upgrades) {}
    ~UIUpgrades() override = default;

    engine::Ref<engine::GameObject> container;
    std::array<engine::Ref<UIUpgrade>, kCards> upgrades;

    void OnLateFrame() override;

    // `offered` holds indices of the ability's skills on offer. Cards beyond the offer are hidden,
    // so they cannot be chosen.
    virtual void ShowSkills(ProcAbility* ability, const std::vector<int>& offered);

    bool isShowing() const;

private:
    bool _paused = false;
};

}  // namespace game
