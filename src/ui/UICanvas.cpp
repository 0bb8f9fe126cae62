/*
 * Finds the canvas on its own object and offers authoring helpers that rename the views and spread
 * them out in a row.
 */
#include "ui/UICanvas.h"

#include "ui/views/UIView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace game {

engine::Canvas* UICanvas::Canvas() const {
    if (!_canvas) _canvas = GetComponent<engine::Canvas>();
    return _canvas.Get();
}

void UICanvas::RefreshNames() { UIView::SetUIViews(); }

void UICanvas::Distribute() {
    auto* rect = GetComponent<engine::RectTransform>();
    const float w = rect ? rect->rect().width : 0;
    std::vector<UIView*> views = gameObject()->GetComponentsInChildren<UIView>();
    int placed = 0;
    const int count = static_cast<int>(views.size());
    for (UIView* view : views) {
        // With a width of 1000 and the views A, Debug, B, Loading, the positions are 0, -2000,
        // 1100 and 4400: Debug and Loading take no slot, but both count towards Loading's place.
        float x = 1.1f * w * static_cast<float>(placed);
        if (view->viewName == "Debug") {
            x = -2 * w;
        } else if (view->viewName == "Loading") {
            x = 1.1f * w * static_cast<float>(count);
        } else {
            ++placed;
        }
        view->transform()->set_localPosition({x, 0, 0});
    }
}

}  // namespace game
