/*
 * Prepares a blink entry, from cloning to its renderer list, and hands it to
 * RendererEffectsManager. Setters given null or empty input change nothing, and all return the
 * entry for chaining. SetTarget rebuilds the list, so an explicit SetRenderer or SetRenderers must
 * come after it.
 */
#include "feedback/effects/BlinkData.h"

#include "feedback/effects/RendererEffectsManager.h"
#include "util/extensions/TextExtensions.h"

#include "engine/core/GameObject.h"

namespace game {

std::shared_ptr<FeedbackData> BlinkData::Clone() const {
    // Uses new directly because make_shared cannot reach the private copy constructor.
    auto copy = std::shared_ptr<BlinkData>(new BlinkData(*this));
    copy->renderers.clear();
    return copy;
}

void BlinkData::Execute() { RendererEffectsManager::Execute(this); }

std::string BlinkData::Property() const {
    return TavikExtensions::IsNullOrEmpty(propertyName) ? std::string("_Color") : propertyName;
}

BlinkData& BlinkData::SetTarget(engine::GameObject* newTarget) {
    if (!newTarget) return *this;
    target = newTarget;
    GetRenderers();
    return *this;
}

void BlinkData::GetRenderers() {
    renderers.clear();
    engine::GameObject* object = target.Get();
    // A target's first blink fixes its renderer set.
    if (const RendererEffectsManager::TargetData* record = RendererEffectsManager::Find(object)) {
        for (const auto& entry : record->initialColors) renderers.push_back(entry.first);
        return;
    }
    for (engine::Renderer* renderer : object->GetComponentsInChildren<engine::Renderer>(true)) {
        renderers.push_back(renderer);
        // Without child blinking the first renderer is enough. Otherwise, if the third of five
        // matches rendererName, three are kept; with no match all five are.
        if (!blinkChildrenRenderers) break;
        if (!rendererName.empty() && renderer->gameObject()->name == rendererName) break;
    }
}

BlinkData& BlinkData::SetRenderer(engine::Renderer* renderer) {
    if (!renderer) return *this;
    renderers = {renderer};
    return *this;
}

BlinkData& BlinkData::SetRenderers(const std::vector<engine::Renderer*>& list) {
    if (list.empty()) return *this;
    renderers.assign(list.begin(), list.end());
    return *this;
}

BlinkData& BlinkData::SetColor(const engine::Color& value) {
    color = value;
    return *this;
}

}  // namespace game
