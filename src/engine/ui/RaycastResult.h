#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class BaseRaycaster;
class GameObject;
class Graphic;

// One hit of a pointer ray cast. For UI hits `graphic` is the graphic hit and `color` and
// `inheritedAlpha` are its colour and the product of its canvas groups' alphas at the cast.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<BaseRaycaster> module;
    Ref<Graphic> graphic;
    float distance = 0;
    float index = 0;
    int depth = 0;
    int sortingLayer = 0;
    int sortingOrder = 0;
    Vector3 worldPosition;
    Vector3 worldNormal;
    Vector2 screenPosition;
    Color color = Color::white();
    float inheritedAlpha = 1;

    bool isValid() const;
    void Clear() { *this = RaycastResult{}; }
};

}  // namespace engine
