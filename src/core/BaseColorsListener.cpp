/*
 * Repaints one renderer's materials from the colour manager's entries, once at creation and again
 * on each colour change notice. The subscription runs from OnCreate to OnDestroyed, held by the
 * stored token. Materials are matched by name after the instance suffix is removed.
 */
#include "core/BaseColorsListener.h"

#include "core/ColorsManager.h"
#include "core/GameData.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

#include <string>

namespace game {

namespace {

std::string WithoutInstanceSuffix(std::string name) {
    static const std::string suffix = " (Instance)";
    // Repeats until no suffix is left, so "Red (Instance) (Instance)" becomes "Red".
    for (size_t at = name.find(suffix); at != std::string::npos; at = name.find(suffix)) name.erase(at, suffix.size());
    return name;
}

}  // namespace

// A copy subscribes for itself when it is created.
BaseColorsListener::BaseColorsListener(const BaseColorsListener& other)
    : TavikBehavior(other), _renderer(other._renderer) {}

void BaseColorsListener::OnCreate() {
    _renderer = GetComponent<engine::Renderer>();
    _colorChangedToken = ColorsManager::OnColorChanged.Subscribe(this, [this] { UpdateColor(); });
    UpdateColor();
}

void BaseColorsListener::OnDestroyed() {
    ColorsManager::OnColorChanged.Unsubscribe(_colorChangedToken);
}

void BaseColorsListener::UpdateColor() {
    game::GameData* data = gameData();
    if (!data) {
        engine::Log::Warning("BaseColorsListener: no game data, colours are not copied", this);
        return;
    }
    engine::Renderer* renderer = _renderer.Get();
    // Quitting or a missing renderer ends the update quietly, before a manager is searched for.
    if (data->IsQuitting || !renderer) return;
    ColorsManager* manager = nullptr;
    if (!data->TryGetManager(manager)) return;

    for (const std::shared_ptr<engine::Material>& material : renderer->materials()) {
        if (!material) continue;
        const std::string name = WithoutInstanceSuffix(material->name);
        // Points into the manager's list, which this loop does not change. The first element with
        // the name wins and later duplicates are ignored.
        const ColorsManager::ColorElement* match = nullptr;
        for (const ColorsManager::ColorElement& element : manager->materials) {
            // An element without a material names nothing.
            if (element.material && element.material->name == name) {
                match = &element;
                break;
            }
        }
        // The element also chooses which shader property is set. A material without a match keeps
        // its colour, and the loop goes on with the rest.
        if (match)
            material->SetColor(match->property, match->currentColor);
        else
            engine::Log::Warning("No material with the name " + name + " found in the ColorsManager", this);
    }
}

}  // namespace game
