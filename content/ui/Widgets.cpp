#include "content/ui/Widgets.h"

#include "ui/views/UITheme.h"
#include "ui/views/UIView.h"
#include "ui/widgets/ClickableBehavior.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UIEffect.h"

#include <algorithm>

namespace content::ui {

engine::RectTransform* Rect(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                            engine::Vector2 size) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->transform()->SetParent(parent, false);
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->set_sizeDelta(size);
    rect->set_anchoredPosition(position);
    return rect;
}

engine::RectTransform* Stretch(const std::string& name, engine::Transform* parent) {
    engine::RectTransform* rect = Rect(name, parent, {}, {});
    rect->set_anchorMin({0, 0});
    rect->set_anchorMax({1, 1});
    rect->set_offsetMin({});
    rect->set_offsetMax({});
    return rect;
}

namespace {

// Listeners are configured before they are created, so they apply the theme once.
void Colour(engine::GameObject* object, const std::string& colorName) {
    const bool wasActive = object->activeSelf();
    object->SetActive(false);
    object->AddComponent<game::UIColorListener>()->Configure(colorName);
    object->SetActive(wasActive);
}

void Fill(engine::RectTransform* rect, const std::string& colorName) {
    rect->gameObject()->AddComponent<engine::Image>();
    Colour(rect->gameObject(), colorName);
}

}  // namespace

engine::RectTransform* Panel(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                             engine::Vector2 size, const std::string& colorName) {
    engine::RectTransform* rect = Rect(name, parent, position, size);
    Fill(rect, colorName);
    return rect;
}

engine::Text* Label(const std::string& name, engine::Transform* parent, engine::Vector2 position, engine::Vector2 size,
                    const std::string& text, int fontSize, const std::string& colorName) {
    engine::RectTransform* rect = Rect(name, parent, position, size);
    auto* label = rect->gameObject()->AddComponent<engine::Text>();
    label->set_text(text);
    label->set_fontSize(fontSize);
    // A text that outgrows its box (a long name, a large number) shrinks rather than losing lines.
    label->set_resizeTextForBestFit(true);
    label->set_resizeTextMaxSize(fontSize);
    label->set_resizeTextMinSize(std::max(1, fontSize / 2));
    label->set_alignment(engine::TextAnchor::MiddleCenter);
    label->raycastTarget = false;
    Colour(rect->gameObject(), colorName);
    rect->gameObject()->AddComponent<game::UIFontListener>();
    return label;
}

engine::RectTransform* Backdrop(engine::Transform* parent, const std::string& colorName) {
    engine::RectTransform* rect = Stretch("Backdrop", parent);
    Fill(rect, colorName);
    return rect;
}

game::UIView* View(const std::string& name, engine::Transform* canvas) {
    engine::RectTransform* rect = Stretch("View - " + name, canvas);
    engine::GameObject* object = rect->gameObject();
    object->AddComponent<engine::Canvas>();
    object->AddComponent<engine::CanvasGroup>();
    object->AddComponent<engine::GraphicRaycaster>();
    // Named now: a scene still being built creates its components only once it is loaded.
    auto* view = object->AddComponent<game::UIView>();
    view->viewName = game::UIView::ViewName(object->name);
    return view;
}

engine::GameObject* PushButton(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                               engine::Vector2 size, const std::string& text, const std::string& colorName,
                               const std::string& view, game::UIButton::Action action) {
    engine::RectTransform* rect = Rect(name, parent, position, size);
    engine::GameObject* object = rect->gameObject();
    // Built inactive: the behaviours collect their parts once every part exists.
    object->SetActive(false);
    auto* hit = object->AddComponent<engine::Image>();
    hit->set_color(engine::Color(1, 1, 1, 0));  // the touch area; the parts draw the button
    Fill(Stretch("Button Outline", rect->transform()), "Outline");
    engine::RectTransform* base = Stretch("Button Background", rect->transform());
    Fill(base, "Dark" + colorName);
    // Greyed with the face while the button is disabled (the face greys through its material).
    base->gameObject()->AddComponent<engine::UIColorEffect>()->set_enabled(false);
    engine::RectTransform* face = Stretch("Button Foreground", rect->transform());
    Fill(face, colorName);
    // The face's lower band is its shade: the label sits in the rest, a line of the font high.
    Label("Label", face->transform(), {}, size - engine::Vector2(24, 16), text, static_cast<int>(size.y * 0.4f));
    object->AddComponent<engine::Button>()->targetGraphic = engine::Ref<engine::Graphic>(hit);
    object->AddComponent<game::ButtonBehavior>();
    auto* button = object->AddComponent<game::UIButton>();
    button->view = view;
    button->action = action;
    object->SetActive(true);
    return object;
}

}  // namespace content::ui
