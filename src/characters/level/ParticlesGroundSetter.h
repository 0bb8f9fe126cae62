#pragma once

#include "core/TavikBehavior.h"

#include "engine/core/Ref.h"

#include <string>

namespace engine {
class ParticleSystem;
}

namespace game {

// Lets particle effects collide with the scene's ground, found once by name and shared.
class ParticlesGroundSetter : public TavikBehavior {
public:
    ParticlesGroundSetter() = default;
    ParticlesGroundSetter(const ParticlesGroundSetter& other) = default;
    ~ParticlesGroundSetter() override = default;

    // Looked up again only once the object it points at is destroyed.
    static engine::Ref<engine::Transform> Ground;

    std::string groundName = "Ground";
    engine::Ref<engine::ParticleSystem> particleSystem;
    bool setChildren = false;

    void OnCreate() override;
};

}  // namespace game
