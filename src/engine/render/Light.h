/*
 * Holds the settings of a light as plain public fields, with the InstanceList base tying lights
 * together as a type.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/InstanceList.h"
#include "engine/math/Color.h"

namespace engine {

enum class LightType { Spot, Directional, Point, Area };
enum class LightShadows { None, Hard, Soft };

class Light : public Behaviour, public InstanceList<Light> {
public:
    LightType type = LightType::Point;
    Color color = Color::white();
    float intensity = 1.0f;
    float range = 10.0f;
    float spotAngle = 30.0f;
    LightShadows shadows = LightShadows::None;
    float shadowStrength = 1.0f;
    float bounceIntensity = 1.0f;
    // -1 has all 32 bits set, so a new light's mask includes every layer.
    int cullingMask = -1;
};

}  // namespace engine
