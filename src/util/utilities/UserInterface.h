#pragma once

#include "engine/math/Bounds.h"

#include <string>

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

// User-interface helpers of the static utilities. Each call searches the loaded objects afresh.
namespace game::TavikUtilities {

// The canvas of the first UICanvas among the loaded scenes' objects, inactive ones included;
// none without one.
engine::Canvas* GetMasterCanvas();
// UIView::Show and UIView::Hide by view name.
void ShowUIView(const std::string& viewName);
void HideUIView(const std::string& viewName);
// The box of `root` (when `includeRoot`) and its direct children, each centred on its world
// position and sized by its local rectangle times the master canvas's x scale (for both sizes).
// The empty bounds without the master canvas or the root.
engine::Bounds CalculateRectBounds(const engine::RectTransform* root, bool includeRoot = true);

}  // namespace game::TavikUtilities
