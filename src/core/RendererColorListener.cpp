/*
 * Takes a colour from the target renderer's material, optionally merges it with the current own
 * colour, and writes the outcome to the own graphic or renderer. The first frame settles the
 * references and then refreshes; later frames refresh only with alwaysRefresh set and a target
 * colour that differs from _previousTargetColor. GetColor and SetColor test the renderer kinds in
 * the same order, so a change to one needs the same change in the other.
 */
#include "core/RendererColorListener.h"

#include "battle/units/CharacterController.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <memory>
#include <vector>

namespace game {

namespace {

// Also the answer when there is no target, renderer or material to read, so callers cannot tell
// that from real transparent black.
constexpr engine::Color None{0, 0, 0, 0};

bool Differ(engine::Color a, engine::Color b) {
    const engine::Color d = a - b;
    // Squared distance, so the limit is a distance of 0.00001: one channel off by 0.001 gives 1e-6
    // and counts, off by 0.000001 gives 1e-12 and does not.
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a >= 1e-10f;
}

// Per-object copies while playing, the shared assets while authoring.
std::vector<std::shared_ptr<engine::Material>> MaterialsOf(engine::Renderer& renderer) {
    return engine::Application::isPlaying() ? renderer.materials() : renderer.sharedMaterials();
}

std::shared_ptr<engine::Material> MaterialAt(engine::Renderer& renderer, int index) {
    const std::vector<std::shared_ptr<engine::Material>> list = MaterialsOf(renderer);
    // An index outside the list, such as -1, gives null rather than an error.
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)] : nullptr;
}

}  // namespace

void RendererColorListener::OnFirstFrame() {
    GetComponents();
    Refresh();
}

void RendererColorListener::GetComponents() {
    if (targetType == TargetType::CharacterController) {
        // An authored skinned target settles everything: nothing of its own is looked up.
        if (dynamic_cast<engine::SkinnedMeshRenderer*>(targetRenderer.Get())) return;
        // An authored target that is not skinned is replaced by the character's skinned renderer;
        // without an enclosing character it stays.
        if (auto* character = GetComponentInParent<game::CharacterController>())
            targetRenderer = character->gameObject()->GetComponentInChildren<engine::SkinnedMeshRenderer>();
    }
    if (!graphic) graphic = GetComponent<engine::Image>();
    if (!graphic) graphic = GetComponent<engine::Text>();
    if (!ownRenderer) {
        _particleSystem = GetComponent<engine::ParticleSystem>();
        if (_particleSystem) ownRenderer = GetComponent<engine::ParticleSystemRenderer>();
    }
    // Each lookup runs only while the slot is empty, so authored references win and the order sets
    // the priority: particles, sprite, then whatever renderer is found.
    if (!ownRenderer) ownRenderer = GetComponent<engine::SpriteRenderer>();
    if (!ownRenderer) ownRenderer = GetComponent<engine::Renderer>();
    if (!ownRenderer) ownRenderer = GetComponent<engine::TrailRenderer>();
}

void RendererColorListener::OnFrame() {
    // Compared with the last target colour, not the own one: a colour set on this object by other
    // code stays until the target changes.
    if (alwaysRefresh && Differ(GetTargetColor(), _previousTargetColor)) Refresh();
}

void RendererColorListener::Refresh() {
    if (!targetRenderer) return;
    const engine::Color own = GetColor();
    const engine::Color target = GetTargetColor();
    // Stored even when nothing is written below; otherwise OnFrame would refresh every frame for
    // the same target.
    _previousTargetColor = target;
    engine::Color next = target;
    if (hueOnly) {
        float targetHue = 0, targetSaturation = 0, targetValue = 0;
        float ownHue = 0, ownSaturation = 0, ownValue = 0;
        engine::Color::RGBToHSV(target, targetHue, targetSaturation, targetValue);
        engine::Color::RGBToHSV(own, ownHue, ownSaturation, ownValue);
        // A red target (hue 0) and an own saturation of 0.5 and value of 0.8 give (0.8, 0.4, 0.4).
        // An own grey has saturation 0 and stays grey.
        next = engine::Color::HSVToRGB(targetHue, ownSaturation, ownValue);
    }
    // Comes after the hue step, which rebuilds the colour from three parts without alpha.
    if (keepAlpha) next.a = own.a;
    if (Differ(next, own)) SetColor(next);
}

engine::Color RendererColorListener::GetTargetColor() {
    engine::Renderer* target = targetRenderer.Get();
    if (!target) return None;
    std::shared_ptr<engine::Material> material = MaterialAt(*target, targetMaterialIndex);
    return material ? material->GetColor(targetPropertyName) : None;
}

engine::Color RendererColorListener::GetColor() {
    // A graphic takes precedence: the renderer's colour is not read when both exist.
    if (engine::Graphic* own = graphic.Get()) return own->color();
    engine::Renderer* renderer = ownRenderer.Get();
    if (!renderer) return None;
    if (auto* sprite = dynamic_cast<engine::SpriteRenderer*>(renderer)) return sprite->color;
    if (auto* trail = dynamic_cast<engine::TrailRenderer*>(renderer); trail && setStartColor) return trail->startColor;
    if (dynamic_cast<engine::ParticleSystemRenderer*>(renderer) && setStartColor && _particleSystem)
        return _particleSystem->main.startColor.color;
    std::shared_ptr<engine::Material> material = MaterialAt(*renderer, materialIndex);
    return material ? material->GetColor(propertyName) : None;
}

void RendererColorListener::SetColor(engine::Color colour) {
    // No return here: an object with both a graphic and a renderer gets the colour on both.
    if (engine::Graphic* own = graphic.Get()) own->set_color(colour);
    if (engine::Application::isPlaying()) colorEvent.Invoke(colour);
    // Looked up after the list, which may have removed it.
    engine::Renderer* renderer = ownRenderer.Get();
    if (!renderer) return;
    if (auto* sprite = dynamic_cast<engine::SpriteRenderer*>(renderer)) {
        sprite->color = colour;
        return;
    }
    if (auto* trail = dynamic_cast<engine::TrailRenderer*>(renderer); trail && setStartColor) {
        // Each end keeps its own alpha, so a trail that fades from 1 to 0 still fades after
        // recolouring.
        trail->startColor = engine::Color(colour.r, colour.g, colour.b, trail->startColor.a);
        trail->endColor = engine::Color(colour.r, colour.g, colour.b, trail->endColor.a);
        return;
    }
    if (dynamic_cast<engine::ParticleSystemRenderer*>(renderer) && setStartColor && _particleSystem) {
        _particleSystem->main.startColor = engine::MinMaxGradient(colour);
        return;
    }
    if (!setAllMaterials) {
        if (std::shared_ptr<engine::Material> material = MaterialAt(*renderer, materialIndex))
            material->SetColor(propertyName, colour);
        return;
    }
    // materialIndex plays no part here, though GetColor still reads the slot it names for the
    // comparison in Refresh.
    for (const std::shared_ptr<engine::Material>& material : MaterialsOf(*renderer))
        if (material) material->SetColor(propertyName, colour);
}

}  // namespace game
