#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace game {

// The end screen's count of the match's trophies, which counts down as they flow into the
// league ladder and then fades; hidden after a match without trophies.
class UICollectedTrophies : public engine::Behaviour {
public:
    engine::Ref<engine::Text> textMesh;
    engine::Ref<engine::CanvasGroup> group;

    void OnEnabled() override;
};

}  // namespace game
