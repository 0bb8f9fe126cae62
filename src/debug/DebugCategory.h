#pragma once

#include "core/TavikBehavior.h"

#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

// A collapsible block of the tweak page holding the widgets of one category; collapsed from
// creation until opened, and again after every population of the page.
class DebugCategory : public TavikBehavior {
public:
    DebugCategory() = default;
    DebugCategory(const DebugCategory& other) : TavikBehavior(other), title(other.title), separator(other.separator) {}

    engine::Ref<engine::Text> title;
    engine::Ref<engine::GameObject> separator;

    void OnEnabled() override;

    void Setup(const std::string& name, bool hidden);
    void SetVisibility(bool hidden);
    void AddSubmitBehavior(engine::GameObject* widget);
    void ToggleVisibility();
    void Rebuild();

    bool hidden() const { return _hidden; }
    const std::vector<engine::Ref<engine::GameObject>>& submitBehaviors() const { return _submitBehaviors; }

private:
    bool _hidden = true;
    std::vector<engine::Ref<engine::GameObject>> _submitBehaviors;
    engine::Ref<engine::RectTransform> _debugMenuRect;
    bool _separatorEnabled = true;
};

}  // namespace game
