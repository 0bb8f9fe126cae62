#pragma once

#include "core/BaseGameData.h"
#include "feedback/ValueFeedbackData.h"

#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace game {

// Base of the entries that animate the parameters of one post-processing effect of the main
// camera's volume, each from its resting value (the volume's value when the module first ran)
// to the entry's target, under the id of that parameter.
class PostProcessData : public ValueFeedbackData {
public:
    // Which parameters an entry animates, by parameter name.
    struct OverrideState {
        std::string Key;
        bool Value = false;
    };

    // Shared with the clones.
    std::shared_ptr<std::vector<OverrideState>> overrideStates = std::make_shared<std::vector<OverrideState>>();

    // Stores the asset and, the first time, takes the volume's values into the entry.
    void Initialise(FeedbackObject* asset) override;
    void Execute() override;

    // Copies the volume's current values of this effect into the parameter fields.
    virtual void GetCameraSettings() = 0;
    void ResetCameraSettings();
    void EnableAll();
    void DisableAll();

    void Add(const std::string& key, bool value);
    // The first switch of that key; nothing when there is none.
    void SetValue(const std::string& key, bool value);
    bool ContainsKey(const std::string& key) const;
    bool GetValue(const std::string& key) const;

    // The parameter names of this effect, in order.
    virtual std::vector<std::string> Keys() const = 0;
    // Switches every parameter's override on and animates the switched-on ones from the values
    // of `resting` (an entry of the same type) to this entry's.
    virtual void Run(const PostProcessData& resting) const = 0;
};

// One parameter of an effect: its name, its animation id, the entry's field and the volume
// component's parameter.
template <class Entry, class Component, class T, class Parameter>
struct PostProcessParameter {
    const char* key;
    const char* id;
    T Entry::*field;
    Parameter Component::*parameter;
};

template <class Entry, class Component, class T, class Parameter>
constexpr PostProcessParameter<Entry, Component, T, Parameter> Param(const char* key, const char* id, T Entry::*field,
                                                                    Parameter Component::*parameter) {
    return {key, id, field, parameter};
}

class PostProcessManagerAccess {
public:
    // The volume's component of the effect, or null.
    template <class Component>
    static Component* Find();
};

// The shared behaviour of the five effects; `Entry::Parameters()` lists the parameters.
template <class Entry, class Component>
class PostProcessDataOf : public FeedbackDataClone<Entry, PostProcessData> {
public:
    void GetCameraSettings() override {
        Component* component = PostProcessManagerAccess::Find<Component>();
        if (!component) return;
        Entry& self = static_cast<Entry&>(*this);
        std::apply([&](const auto&... p) { ((self.*(p.field) = (component->*(p.parameter)).value()), ...); },
                   Entry::Parameters());
    }

    std::vector<std::string> Keys() const override {
        return std::apply([](const auto&... p) { return std::vector<std::string>{p.key...}; }, Entry::Parameters());
    }

    void Run(const PostProcessData& restingBase) const override;
};

}  // namespace game
