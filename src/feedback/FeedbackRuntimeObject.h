#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// One play of a feedback; its setters reach every entry that takes the value.
class FeedbackRuntimeObject {
public:
    FeedbackRuntimeObject& SetTarget(engine::GameObject* target) {
        _target = engine::Ref<engine::GameObject>(target);
        return *this;
    }
    engine::GameObject* target() const { return _target.Get(); }

private:
    engine::Ref<engine::GameObject> _target;
};

}  // namespace game
