#pragma once

#include "core/TavikBehavior.h"
#include "util/events/PersistentEvent.h"

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Canvas;
class CanvasGroup;
class GraphicRaycaster;
class RectTransform;
}  // namespace engine

namespace game {

// One screen, registered under its view name (its object name without "View - " and without
// blanks) and shown or hidden only by name. Showing a view applies the show rules of every
// visible view and of the target, runs the transitions in real time on the global routine host
// and records the name in a bounded back history.
class UIView : public TavikBehavior {
public:
    enum class AnimationType { Instant = 0, Fade = 1, Scale = 2 };

    UIView() = default;
    UIView(const UIView& other);

    std::string viewName;
    bool overlay = false;
    bool hideManually = false;
    bool resetOnShow = true;
    AnimationType showAnimation = AnimationType::Instant;
    float showDelay = 0;
    bool overrideShowDuration = false;
    float showDuration = 0.3f;
    bool hasDuration = false;
    bool randomDuration = false;
    float duration = 5;
    engine::Vector2 vector2Duration{3, 5};
    bool hideSelf = true;
    AnimationType hideAnimation = AnimationType::Instant;
    float hideDelay = 0;
    bool overrideHideDuration = false;
    float hideDuration = 0.3f;
    std::vector<std::string> onShowShowUIViews;
    std::vector<std::string> onShowHideUIViews;
    PersistentEvent<> onShowEvent;
    std::vector<std::string> onHideShowUIViews;
    std::vector<std::string> onHideHideUIViews;
    PersistentEvent<> onHideEvent;

    // --- by name -----------------------------------------------------------------------
    // "Back" goes back in the history. A name no view bears logs "\"<name>\" UI view wasn't found.".
    static void Show(const std::string& name);
    // At once, without the show delay; abandons a show still waiting for its delay.
    static void Hide(const std::string& name);
    // Shows the previous distinct entry of the history; nothing with fewer than two entries.
    static void Back();
    static bool IsVisible(const std::string& name);
    static void Initialize();

    // Authoring: names every loaded view by the rule, clears the shown list and fills the game
    // data's sorted list of view names (the order the show rules walk).
    static void SetUIViews();
    // The choices of a name field: every view name and "None", sorted.
    static std::vector<std::string> ViewsNames();
    bool _hasDouble() const;

    static std::string ViewName(std::string_view objectName);

    // --- one view ------------------------------------------------------------------------
    void Show();
    void Hide();
    virtual void ShowView();
    virtual void HideView();
    void Fade(bool show);
    void Scale(bool show);
    float GetDuration(bool show) const;
    bool _isVisible() const;
    bool willBeHidden() const { return _willBeHidden; }

    void OnCreate() override;
    void OnEnabled() override;
    void OnDestroyed() override;
    void Reset() override;

    // --- shared state ----------------------------------------------------------------------
    // The back history keeps at most this many entries: Back() only ever needs the last two,
    // and a game that runs for days shows views millions of times.
    static constexpr size_t kHistoryCapacity = 32;

    static inline std::map<std::string, engine::Ref<UIView>> UIViewTable;
    static inline std::vector<std::string> UIViewToShow;
    static inline std::vector<std::string> UIViewToHide;
    static inline std::deque<std::string> PreviousUIView;
    static inline bool PreviousViewIsOverlay = false;

    // Forgets every registration and the history, as destroying a view does.
    static void ResetForTests();

protected:
    float _animationDuration = 0.3f;

private:
    static void ResetRegistry();
    static UIView* Registered(const std::string& name);
    static UIView* FindOrLog(const std::string& name);
    static void Dedupe();
    static void PushHistory(const std::string& name);
    static engine::RoutineHandle StartOnHost(engine::Routine routine);
    static engine::Routine ViewTransition(engine::Ref<UIView> target);
    static engine::Routine ShowEnumerator(engine::Ref<UIView> view);
    static engine::Routine HideEnumerator(engine::Ref<UIView> view);
    engine::Routine ShowDuration();
    void Init();
    void SetCurrentView(bool shown);

    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::GraphicRaycaster> _graphicRaycaster;
    bool _willBeHidden = false;
    engine::RoutineHandle _showRoutine;
    engine::RoutineHandle _hideRoutine;

    static inline engine::RoutineHandle _viewTransitionRoutine;
    static inline bool _hasInitialized = false;
    static inline uint64_t _transitionGeneration = 0;
};

}  // namespace game
