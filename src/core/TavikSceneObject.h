#pragma once

#include "core/TavikVar.h"

#include "engine/core/GameObject.h"

namespace game {

// A scene object. Stored in the generic record form, which is meaningful only within the run.
class TavikSceneObject : public TavikVar<engine::Ref<engine::GameObject>> {
public:
    using TavikVar::TavikVar;
};

}  // namespace game
