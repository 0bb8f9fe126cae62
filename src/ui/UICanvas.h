#pragma once

#include "core/TavikBehavior.h"

#include "engine/core/Ref.h"

namespace engine {
class Canvas;
}  // namespace engine

namespace game {

// Marks the screens' master canvas.
class UICanvas : public TavikBehavior {
public:
    UICanvas() = default;
    UICanvas(const UICanvas& other) = default;

    // The canvas on the same object; none when it has none.
    engine::Canvas* Canvas() const;

private:
    // Looked up again only while empty, so a destroyed canvas is not answered.
    mutable engine::Ref<engine::Canvas> _canvas;
};

}  // namespace game
