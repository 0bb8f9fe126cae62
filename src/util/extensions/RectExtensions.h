#pragma once

namespace engine {
class RectTransform;
}

// UI rectangle offsets of the extension library.
namespace game::TavikExtensions {

// x of the lower-left corner's offset := left (y kept).
void SetLeft(engine::RectTransform* rect, float left);
// x of the upper-right corner's offset := -right (y kept).
void SetRight(engine::RectTransform* rect, float right);
// y of the upper-right corner's offset := -top (x kept).
void SetTop(engine::RectTransform* rect, float top);
// y of the lower-left corner's offset := bottom (x kept).
void SetBottom(engine::RectTransform* rect, float bottom);
// Fills the parent: anchors (0, 0)..(1, 1) and every offset 0.
void SetStretch(engine::RectTransform* rect);

}  // namespace game::TavikExtensions
