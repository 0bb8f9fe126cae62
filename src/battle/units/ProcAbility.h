#pragma once

#include "characters/BaseAbility.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

namespace game {

// A captain's store of skill values and the skills still on offer.
class ProcAbility : public BaseAbility {
public:
    struct Skill {
        std::string name;
        std::string key;
        std::string description;
        std::shared_ptr<engine::Sprite> sprite;
        // One value per successive choice; each choice uses and removes the first.
        std::vector<float> values;
    };

    ProcAbility() = default;
    ProcAbility(const ProcAbility& other) = default;
    ~ProcAbility() override = default;

    std::map<std::string, float> variables;
    // Authored; shared with the skills on offer, so choosing consumes this captain's values.
    std::vector<std::shared_ptr<Skill>> skills;

    game::CharacterController* character() const;
    void OnCreate() override;
    virtual void SetValue(const std::string& key, float value);
    virtual float GetValue(const std::string& key) const;
    virtual Skill* GetSkill(int index) const;
    int SkillsOnOffer() const { return static_cast<int>(_skills.size()); }
    virtual void Choose(int index);
    // Takes the skill with that key off the offer, its values kept (what was authored still counts).
    void Withdraw(const std::string& key);
    virtual void Upgrade();

private:
    std::vector<std::shared_ptr<Skill>> _skills;
    bool _skillsCopied = false;
};

}  // namespace game
