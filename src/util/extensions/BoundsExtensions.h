#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"

#include <vector>

namespace engine {
class GameObject;
}

// Bounds and visibility of the extension library.
namespace game::TavikExtensions {

// TavikUtilities::GetBounds and GetChildrenBounds.
engine::Bounds GetBounds(const engine::GameObject* sceneObject);
engine::Bounds GetChildrenBounds(const engine::GameObject* sceneObject);
engine::Bounds GetChildrenBounds(const std::vector<engine::GameObject*>& sceneObjects);
engine::Bounds GetChildrenBounds(const std::vector<engine::Ref<engine::GameObject>>& sceneObjects);

// Against the view volume of the game data's `mainCamera`: false without it, and false only when
// the whole box lies outside one of its planes.
bool IsVisible(const engine::Bounds& bounds);
bool IsVisible(const engine::GameObject* sceneObject);

// Through the scene's main camera: x and y at the projected centre of the box (not a corner),
// width and height spanned by its projected min and max; the zero rectangle without that camera.
engine::Rect GetScreenRect(const engine::Bounds& bounds);

}  // namespace game::TavikExtensions
