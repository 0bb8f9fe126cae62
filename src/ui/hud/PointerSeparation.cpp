/*
 * Takes the visible child pointers as boxes in screen space, works out their new places on local
 * copies, and writes the transforms once at the end. Nothing is kept from one frame to the next.
 * With fewer than two shown pointers it returns early and moves none, not even one that reaches
 * outside the rectangle.
 */
#include "ui/hud/PointerSeparation.h"

#include "ui/widgets/UIPointer.h"
#include "util/extensions/ScreenSpaceExtensions.h"

#include "engine/core/GameObject.h"
#include "engine/math/Rect.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace game {
namespace {

struct Placed {
    engine::RectTransform* rect;
    engine::Vector2 centre;
    engine::Vector2 half;
};

}  // namespace

void PointerSeparation::OnLateFrame() {
    auto* area = GetComponent<engine::RectTransform>();
    if (!area) return;
    const engine::Rect bounds = TavikExtensions::GetScreenSpaceRect(area);
    std::vector<Placed> shown;
    for (UIPointer* pointer : gameObject()->GetComponentsInChildren<UIPointer>(false)) {
        auto* rect = pointer->GetComponent<engine::RectTransform>();
        if (!rect || !pointer->isVisible()) continue;
        const engine::Rect r = TavikExtensions::GetScreenSpaceRect(rect);
        if (r.width <= 0 || r.height <= 0) continue;
        shown.push_back({rect, r.center(), {r.width / 2, r.height / 2}});
    }
    if (shown.size() < 2) return;
    // A few rounds settle the small groups a match has (one pointer per rival captain and tower).
    for (int round = 0; round < 8; ++round) {
        bool moved = false;
        for (size_t i = 0; i < shown.size(); ++i)
            for (size_t j = i + 1; j < shown.size(); ++j) {
                Placed& a = shown[i];
                Placed& b = shown[j];
                const engine::Vector2 d = b.centre - a.centre;
                // Overlap along x with the gap counted in: half widths of 20 and 20, a gap of 4
                // and centres 30 apart give 44 - 30 = 14. Zero or less on either axis means the
                // boxes are already apart.
                const float ox = a.half.x + b.half.x + gap - std::abs(d.x);
                const float oy = a.half.y + b.half.y + gap - std::abs(d.y);
                if (ox <= 0 || oy <= 0) continue;
                // Apart along the lesser overlap; a pair on one spot parts along y, the screen's long side.
                if (ox < oy) {
                    // Each pointer takes half of the overlap, so an overlap of 14 moves them 7
                    // each, in opposite directions.
                    const float push = (d.x < 0 ? -ox : ox) / 2;
                    a.centre.x -= push;
                    b.centre.x += push;
                } else {
                    const float push = (d.y < 0 ? -oy : oy) / 2;
                    a.centre.y -= push;
                    b.centre.y += push;
                }
                moved = true;
            }
        for (Placed& p : shown) {
            // The inner max keeps the upper limit from dropping below the lower one, which
            // std::clamp requires; a pointer larger than the area ends up against the minimum
            // edge.
            p.centre.x = std::clamp(p.centre.x, bounds.xMin() + p.half.x, std::max(bounds.xMin() + p.half.x, bounds.xMax() - p.half.x));
            p.centre.y = std::clamp(p.centre.y, bounds.yMin() + p.half.y, std::max(bounds.yMin() + p.half.y, bounds.yMax() - p.half.y));
        }
        if (!moved) break;
    }
    for (const Placed& p : shown) {
        engine::Transform* t = p.rect->transform();
        t->set_position({p.centre.x, p.centre.y, t->position().z});
    }
}

}  // namespace game
