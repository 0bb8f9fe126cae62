#pragma once

#include "core/TavikBehavior.h"

#include <string>
#include <string_view>

namespace game {

// One screen, registered under its view name (its object name without "View - " and without
// spaces) and shown or hidden only by name.
class UIView : public TavikBehavior {
public:
    UIView() = default;
    UIView(const UIView& other) = default;

    // "Back" goes back in the history. A name no view bears logs "\"<name>\" UI view wasn't found.".
    static void Show(const std::string& viewName);
    static void Hide(const std::string& viewName);
    static void Back();
    static bool IsVisible(const std::string& viewName);

    static std::string ViewName(std::string_view objectName);

    void OnCreate() override;
    void OnDestroyed() override;

    // Forgets every registration and the history (tests).
    static void ResetForTests();
};

}  // namespace game
