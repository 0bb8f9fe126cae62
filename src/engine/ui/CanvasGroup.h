#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

class GameObject;

// Fades, disables and makes transparent to pointers a whole UI subtree. Groups combine down
// the hierarchy (alphas multiply, any false flag wins) until a group with `ignoreParentGroups`.
class CanvasGroup : public Behaviour {
public:
    CanvasGroup() = default;
    CanvasGroup(const CanvasGroup&) = default;

    float alpha() const { return _alpha; }
    // Clamped to 0..1.
    void set_alpha(float value);
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // Product of the alphas of the enabled groups on the object and its ancestors.
    static float InheritedAlpha(const GameObject* object);
    static bool AllowsInteraction(const GameObject* object);
    static bool BlocksRaycasts(const GameObject* object);

private:
    float _alpha = 1.0f;
};

}  // namespace engine
