#pragma once

#include "util/events/PersistentEvent.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

#include <cstdint>
#include <string>

namespace engine {
class Graphic;
class ParticleSystem;
class Renderer;
}  // namespace engine

namespace game {

// Copies a colour from a target renderer's material onto its own graphic, sprite, trail,
// particles or materials (optionally every frame, optionally the hue alone). While playing it
// reads and writes per-object material copies, so shared material assets are never changed.
class RendererColorListener : public engine::Behaviour {
public:
    enum class TargetType : int32_t { Custom = 0, CharacterController = 1 };

    RendererColorListener() = default;
    RendererColorListener(const RendererColorListener& other) = default;
    ~RendererColorListener() override = default;

    TargetType targetType = TargetType::Custom;
    engine::Ref<engine::Renderer> targetRenderer;
    std::string targetPropertyName = "_BaseColor";
    int targetMaterialIndex = 0;

    engine::Ref<engine::Graphic> graphic;
    engine::Ref<engine::Renderer> ownRenderer;
    // On a trail or particle renderer: the start colour instead of the material colours.
    bool setStartColor = false;
    std::string propertyName = "_BaseColor";
    bool setAllMaterials = false;
    int materialIndex = 0;

    bool alwaysRefresh = false;
    bool hueOnly = false;
    bool keepAlpha = true;
    // Every colour set while playing.
    PersistentEvent<engine::Color> colorEvent;

    void OnFirstFrame() override;
    // Settles the target and own references that were not authored.
    virtual void GetComponents();
    void OnFrame() override;
    // Public: towers call it on the listeners below them after recolouring themselves.
    virtual void Refresh();
    virtual engine::Color GetTargetColor();
    virtual void SetColor(engine::Color colour);
    virtual engine::Color GetColor();
    virtual void OnValidate() { GetComponents(); }

protected:
    engine::Color _previousTargetColor{0, 0, 0, 0};
    engine::Ref<engine::ParticleSystem> _particleSystem;
};

}  // namespace game
