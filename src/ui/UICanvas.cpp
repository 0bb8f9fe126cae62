#include "ui/UICanvas.h"

#include "engine/ui/Canvas.h"

namespace game {

engine::Canvas* UICanvas::Canvas() const {
    if (!_canvas) _canvas = GetComponent<engine::Canvas>();
    return _canvas.Get();
}

}  // namespace game
