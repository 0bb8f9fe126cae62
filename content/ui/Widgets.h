#pragma once

#include "ui/views/UIButton.h"

#include "engine/math/Vector2.h"

#include <string>

namespace engine {
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace game {
class UIView;
}  // namespace game

// Builders of the screens' widgets, laid out in the units of the reference resolution
// 1125 x 2436 (the master canvas scales them to the screen). Positions are from the parent's
// centre unless a builder says otherwise.
namespace content::ui {

engine::RectTransform* Rect(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                            engine::Vector2 size);
// A rect stretched over its parent.
engine::RectTransform* Stretch(const std::string& name, engine::Transform* parent);
// An image coloured by a theme colour (or gradient) name.
engine::RectTransform* Panel(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                             engine::Vector2 size, const std::string& colorName);
// A centred label at `fontSize`, made smaller (down to half) where its text would not fit its box.
engine::Text* Label(const std::string& name, engine::Transform* parent, engine::Vector2 position, engine::Vector2 size,
                    const std::string& text, int fontSize, const std::string& colorName = "White");
// A panel stretched over its parent: a screen's backdrop covers every screen shape.
engine::RectTransform* Backdrop(engine::Transform* parent, const std::string& colorName);
// A view "View - <name>" over the whole master canvas, hidden until shown by name.
game::UIView* View(const std::string& name, engine::Transform* canvas);
// A push button (outline, background, foreground and label) that shows `view` and runs
// `action` when clicked.
engine::GameObject* PushButton(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                               engine::Vector2 size, const std::string& text, const std::string& colorName,
                               const std::string& view, game::UIButton::Action action);

}  // namespace content::ui
