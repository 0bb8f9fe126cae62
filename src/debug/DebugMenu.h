#pragma once

#include "core/TavikBehavior.h"

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventHandlers.h"

#include <vector>

namespace engine {
class Button;
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace game {

class ColorsManager;
class DynamicQuality;
class LogConsole;
class StatsMonitor;
class TavikBool;

// The debug panel, content of the view "Debug": pages side by side that slide into view from
// their tabs, a panel dragged up and down, the frame-rate monitor and log console switches,
// and the developer cheats (bound to the panel's buttons).
class DebugMenu : public TavikBehavior {
public:
    struct Category {
        engine::Ref<engine::RectTransform> categoryParent;
        engine::Ref<engine::Button> categoryButton;
    };

    static constexpr const char* kTweenId = "DebugCategory";
    static constexpr float kPageSpacing = 2000;

    DebugMenu() = default;
    DebugMenu(const DebugMenu& other);

    engine::Ref<engine::RectTransform> categoryParent;
    std::vector<Category> categories;
    float dragLimit = -500;
    engine::Ref<TavikBool> showFPSDebug;
    engine::Ref<TavikBool> showFullDebug;
    engine::Ref<TavikBool> showConsoleDebug;

    void OnCreate() override;

    virtual void OnFPSDebug(bool enabled);
    virtual void OnFullDebug(bool enabled);
    virtual void OnConsoleDebug(bool enabled);
    virtual void SetCategory(const Category& page);
    virtual void OnDrag(engine::Vector2 delta);
    virtual void Home();
    virtual void NextLevelNumber();
    virtual void PreviousLevelNumber();
    virtual void LevelComplete();
    virtual void LevelFail();
    virtual void LevelReload();
    virtual void Poor();
    virtual void Rich();
    virtual void DefaultColors();
    virtual void RandomColors();
    virtual void ResetData();

    engine::CanvasGroup* statsMonitorAdvancedModule() const;

private:
    void SetEveryCurrency(int amount);
    ColorsManager* Colors();

    float _animationDuration = 0.3f;
    engine::Ref<engine::RectTransform> _rectTransform;
    float _initialPosition = 0;
    engine::Ref<StatsMonitor> _statsMonitor;
    engine::Ref<engine::CanvasGroup> _statsMonitorAdvancedModule;
    engine::Ref<DynamicQuality> _dynamicQuality;
    engine::Ref<LogConsole> _logConsole;
    engine::Ref<ColorsManager> _colorsManager;
};

// The handle by which the debug panel is dragged up and down.
class DebugDragArrow : public engine::Behaviour, public engine::IBeginDragHandler, public engine::IDragHandler {
public:
    void OnCreate() override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;

private:
    engine::Ref<DebugMenu> _debugMenu;
    engine::Vector2 _lastPosition;
};

}  // namespace game
