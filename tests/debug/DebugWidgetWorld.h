/*
 * Provides single debug widgets on the shared test canvas, without the page around them. A test
 * builds a widget, gets its behaviour component back, and then operates it with taps and typed
 * text that pass through the engine frame by frame. Canvas, engine and pointer helpers come from
 * the base fixture. In each builder the behaviour is added last, after the controls and labels it
 * works with.
 */
#pragma once

#include "../ui/UITestWorld.h"

#include "debug/DropdownBehavior.h"
#include "debug/InputFieldBehavior.h"
#include "debug/SwitchBehavior.h"

#include "core/TavikFloat.h"
#include "core/TavikVector3.h"
#include "ui/views/UITheme.h"
#include "ui/widgets/ScrollBehavior.h"

#include "engine/core/Input.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <string>

namespace game::testing {

// The debug page's widgets built by hand on the test canvas, each a rectangle that takes the
// pointer itself, and the input a developer gives them.
class DebugWidgetWorld : public UITestWorld {
protected:
    static engine::RectTransform* Hit(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                                      engine::Vector2 size) {
        engine::RectTransform* rect = AddRect(name, parent, position, size);
        // The Image gives the pointer a surface to hit; a rectangle made by AddRect alone would
        // let the tap through.
        rect->gameObject()->AddComponent<engine::Image>();
        return rect;
    }
    static engine::Text* LabelOn(engine::Transform* parent, const std::string& text) {
        engine::RectTransform* rect = AddRect("Label", parent, {}, {300, 80});
        auto* label = rect->gameObject()->AddComponent<engine::Text>();
        // Labels cover part of their widget, so they are kept out of pointer hits and the tap
        // reaches the widget below.
        label->raycastTarget = false;
        label->set_text(text);
        return label;
    }

    // Lets the builders default to a null parent, which means directly on the canvas.
    engine::Transform* Root(engine::Transform* parent) { return parent ? parent : canvasObject->transform(); }

    SwitchBehavior* Switch(const std::string& name, engine::Vector2 position, engine::Transform* parent = nullptr) {
        engine::RectTransform* rect = Hit(name, Root(parent), position, {400, 100});
        rect->gameObject()->AddComponent<engine::Selectable>();
        LabelOn(rect->transform(), name);
        engine::RectTransform* knob = AddRect("Knob", rect->transform(), {150, 0}, {100, 100});
        auto* slider = knob->gameObject()->AddComponent<engine::Slider>();
        // The knob only displays the state. It is not interactable and has no Image, so a tap
        // anywhere in the 400 by 100 area belongs to the switch.
        slider->set_interactable(false);
        return rect->gameObject()->AddComponent<SwitchBehavior>();
    }

    InputFieldBehavior* Field(const std::string& name, engine::Vector2 position, engine::Transform* parent = nullptr) {
        engine::RectTransform* rect = Hit(name, Root(parent), position, {400, 100});
        auto* field = rect->gameObject()->AddComponent<engine::InputField>();
        // The field starts out with an empty text, so whatever a test later finds there came from
        // its own calls or input.
        field->textComponent = engine::Ref<engine::Text>(LabelOn(rect->transform(), ""));
        return rect->gameObject()->AddComponent<InputFieldBehavior>();
    }

    DropdownBehavior* Choice(const std::string& name, engine::Vector2 position, engine::Transform* parent = nullptr) {
        engine::RectTransform* rect = Hit(name, Root(parent), position, {400, 100});
        auto* dropdown = rect->gameObject()->AddComponent<engine::Dropdown>();
        dropdown->captionText = engine::Ref<engine::Text>(LabelOn(rect->transform(), ""));
        engine::RectTransform* list = AddRect("Template", rect->transform(), {0, -300}, {400, 400});
        auto* rows = list->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
        // With options 60 high and 10 between them, rows repeat every 70. Three options take 3 x
        // 60 + 2 x 10 = 200.
        rows->set_spacing(10);
        auto* setter = list->gameObject()->AddComponent<SizeDeltaSetter>();
        setter->always = false;
        engine::RectTransform* item = Hit("Item", list->transform(), {0, 150}, {400, 60});
        item->gameObject()->AddComponent<engine::Toggle>();
        item->gameObject()->AddComponent<engine::LayoutElement>()->set_minHeight(60);
        dropdown->itemText = engine::Ref<engine::Text>(LabelOn(item->transform(), ""));
        // The finished pattern is hidden so that the options are visible only while the dropdown
        // is open.
        list->gameObject()->SetActive(false);
        dropdown->templateRect = engine::Ref<engine::RectTransform>(list);
        return rect->gameObject()->AddComponent<DropdownBehavior>();
    }

    void TapOn(engine::Component* widget) {
        Tap(Centre(widget->gameObject()->GetComponent<engine::RectTransform>()));
    }
    // Focuses the field with a tap, replaces its text by typing, and ends the edit with Return.
    void Type(InputFieldBehavior* widget, const std::string& text, bool end = true) {
        // The tap comes before the field's text is measured, so the backspaces match what the
        // field holds once it has focus.
        TapOn(widget);
        engine::InputField* field = widget->inputField();
        // Deleting gets a frame of its own, so the widget passes through an empty text before the
        // new one arrives. A field holding 1.5 takes three backspaces.
        engine::InputFeed::Text(std::string(field->text().size(), '\b'));
        engine.StepFrame();
        engine::InputFeed::Text(text);
        engine.StepFrame();
        // With end set to false the edit stays open, which lets a test look at the widget while it
        // is still being typed into.
        if (end) {
            engine::InputFeed::Text("\n");
            engine.StepFrame();
        }
    }
    // Opens the dropdown with a tap and taps the option with that label.
    void Choose(DropdownBehavior* widget, const std::string& label) {
        TapOn(widget);
        engine::Dropdown* dropdown = widget->_dropdown.Get();
        // The null check comes first so that a missing dropdown fails the test and is not
        // dereferenced. Failure leaves this helper only; the calling test continues.
        ASSERT_TRUE(dropdown && dropdown->IsExpanded());
        for (engine::Toggle* item : dropdown->list()->GetComponentsInChildren<engine::Toggle>()) {
            if (item->GetComponentInChildren<engine::Text>()->text() != label) continue;
            Tap(Centre(item->GetComponent<engine::RectTransform>()));
            // Leaves right after the tap, since the tap may close the list whose items are being
            // walked.
            return;
        }
        FAIL() << "no option " << label;
    }
};

}  // namespace game::testing
