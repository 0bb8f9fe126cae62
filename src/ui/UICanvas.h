#pragma once

#include "core/TavikBehavior.h"

#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Canvas;
}  // namespace engine

namespace game {

// Marks the screens' master canvas.
class UICanvas : public TavikBehavior {
public:
    UICanvas() = default;
    UICanvas(const UICanvas& other) = default;

    // Used only while authoring.
    std::string viewName;

    // The canvas on the same object; none when it has none.
    engine::Canvas* Canvas() const;

    // Authoring: names every view again and refills the game data's list of view names.
    void RefreshNames();
    // Authoring layout: the active views side by side, "Debug" to the left and "Loading" last,
    // 1.1 canvas widths apart.
    void Distribute();
    void Create() {}

private:
    // Looked up again only while empty, so a destroyed canvas is not answered.
    mutable engine::Ref<engine::Canvas> _canvas;
};

}  // namespace game
