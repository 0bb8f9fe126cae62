/*
 * Finds the master canvas, forwards view names to UIView, and merges the boxes of a root and its
 * direct children into one. CalculateRectBounds takes its scale from GetMasterCanvas, so it needs
 * a loaded UICanvas to measure anything.
 */
#include "util/utilities/UserInterface.h"

#include "util/utilities/ObjectFinders.h"

#include "ui/UICanvas.h"
#include "ui/views/UIView.h"

#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace game::TavikUtilities {
namespace {

// The box is flat, with depth 0: a 100 by 50 rectangle at scale 0.5 becomes 50 by 25.
engine::Bounds Box(const engine::RectTransform& rect, float scale) {
    const engine::Rect local = rect.rect();
    return engine::Bounds(rect.transform()->position(), {local.width * scale, local.height * scale, 0});
}

}  // namespace

engine::Canvas* GetMasterCanvas() {
    const UICanvas* uiCanvas = FindLoadedObjectOfType<UICanvas>(true);
    return uiCanvas ? uiCanvas->Canvas() : nullptr;
}

void ShowUIView(const std::string& viewName) {
    UIView::Show(viewName);
}
void HideUIView(const std::string& viewName) {
    UIView::Hide(viewName);
}

engine::Bounds CalculateRectBounds(const engine::RectTransform* root, bool includeRoot) {
    const engine::Canvas* canvas = GetMasterCanvas();
    if (!canvas || !root) return {};
    const float scale = canvas->transform()->localScale().x;
    engine::Bounds result = includeRoot ? Box(*root, scale) : engine::Bounds{};
    for (const engine::Transform* child : root->transform()->children()) {
        const engine::RectTransform* rect = engine::RectTransform::Of(child);
        if (!rect) continue;
        // The first child's box replaces the empty bounds; encapsulating it would keep the place
        // where those bounds stand inside the result.
        if (!includeRoot && result == engine::Bounds{})
            result = Box(*rect, scale);
        else
            result.Encapsulate(Box(*rect, scale));
    }
    return result;
}

}  // namespace game::TavikUtilities
