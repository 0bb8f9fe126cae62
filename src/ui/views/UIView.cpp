/*
 * Shows and hides named screens and keeps one static registry of them for the whole game. A
 * request by name gathers the rules of the views concerned into two shared lists, removes repeats,
 * then calls HideView and ShowView on the registered views, which run their delays and animations
 * as routines on a global host. SetCurrentView carries the result into the game data, where
 * IsVisible reads it. Initialize must have filled the table before a name can be resolved, so the
 * static Show and Hide call it first. A generation counter lets an older transition notice that a
 * newer request has taken over.
 */
#include "ui/views/UIView.h"

#include "core/GameData.h"
#include "util/TavikCoroutiner.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"

#include <algorithm>
#include <unordered_set>

namespace game {
namespace {

BaseGameData* Data() { return BaseGameData::Instance(); }

bool Contains(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

void Append(std::vector<std::string>& list, const std::vector<std::string>& names) {
    list.insert(list.end(), names.begin(), names.end());
}

void RemoveDuplicates(std::vector<std::string>& list) {
    std::unordered_set<std::string> seen;
    // The first occurrence stays and the order is kept, so A, B, A becomes A, B.
    std::erase_if(list, [&seen](const std::string& name) { return !seen.insert(name).second; });
}

}  // namespace

// Only authored settings are copied. The component references, the routine handles and the leaving
// flag start empty, because they belong to the original's object and Init looks up the copy's own.
UIView::UIView(const UIView& other)
    : TavikBehavior(other),
      viewName(other.viewName),
      overlay(other.overlay),
      hideManually(other.hideManually),
      resetOnShow(other.resetOnShow),
      showAnimation(other.showAnimation),
      showDelay(other.showDelay),
      overrideShowDuration(other.overrideShowDuration),
      showDuration(other.showDuration),
      hasDuration(other.hasDuration),
      randomDuration(other.randomDuration),
      duration(other.duration),
      vector2Duration(other.vector2Duration),
      hideSelf(other.hideSelf),
      hideAnimation(other.hideAnimation),
      hideDelay(other.hideDelay),
      overrideHideDuration(other.overrideHideDuration),
      hideDuration(other.hideDuration),
      onShowShowUIViews(other.onShowShowUIViews),
      onShowHideUIViews(other.onShowHideUIViews),
      onShowEvent(other.onShowEvent),
      onHideShowUIViews(other.onHideShowUIViews),
      onHideHideUIViews(other.onHideHideUIViews),
      onHideEvent(other.onHideEvent),
      _animationDuration(other._animationDuration) {}

std::string UIView::ViewName(std::string_view objectName) {
    std::string name(objectName);
    // Every "View - " is cut out, seven characters at a time, and then all blanks go: "View - Main
    // Menu" gives "MainMenu". Rule lists and callers must use this shortened form.
    for (size_t at; (at = name.find("View - ")) != std::string::npos;) name.erase(at, 7);
    std::erase_if(name, [](unsigned char c) { return std::isspace(c) != 0; });
    return name;
}

// ------------------------------------------------------------------------ registry

void UIView::Initialize() {
    if (_hasInitialized) return;
    // Set before any view is touched, so a view that calls Show or Hide while it is being set up
    // does not start a second registration.
    _hasInitialized = true;
    for (UIView* view : engine::FindObjectsOfType<UIView>(true)) {
        if (view->viewName.empty()) view->viewName = ViewName(view->gameObject()->name);
        // Views sharing a name replace one another here, and the last one found is the one that
        // requests by name reach.
        UIViewTable[view->viewName] = engine::Ref<UIView>(view);
    }
    // Hiding may run a view's own moments: every view is in the table first.
    for (auto& [name, ref] : UIViewTable)
        if (UIView* view = ref.Get()) view->Init();
}

// Puts the view straight into its hidden state. It bypasses HideView, so no hide event is invoked
// and the game data's current view is not changed.
void UIView::Init() {
    engine::GameObject* object = gameObject();
    _canvas = engine::Ref<engine::Canvas>(object->GetComponent<engine::Canvas>());
    _canvasGroup = engine::Ref<engine::CanvasGroup>(object->GetComponent<engine::CanvasGroup>());
    _rectTransform = engine::Ref<engine::RectTransform>(object->GetComponent<engine::RectTransform>());
    _graphicRaycaster = engine::Ref<engine::GraphicRaycaster>(object->GetComponent<engine::GraphicRaycaster>());
    if (engine::RectTransform* rect = _rectTransform.Get()) rect->set_anchoredPosition3D({});
    if (engine::GraphicRaycaster* receiver = _graphicRaycaster.Get()) receiver->set_enabled(false);
    if (engine::Canvas* canvas = _canvas.Get()) canvas->set_enabled(false);
    object->SetActive(false);
}

void UIView::OnCreate() {
    if (viewName.empty()) viewName = ViewName(gameObject()->name);
    if (!_hasInitialized) {
        Initialize();
        return;
    }
    // Content is built object by object, so a view made after the first one registers itself
    // (hidden) rather than waiting for the next reset.
    auto it = UIViewTable.find(viewName);
    // A view that Initialize has already registered must not pass through Init again, since that
    // would deactivate it even if a show had begun meanwhile.
    if (it != UIViewTable.end() && it->second.Get() == this) return;
    UIViewTable[viewName] = engine::Ref<UIView>(this);
    Init();
}

// HideView ignores a view whose flag is set, so a flag left over from an earlier hide would make
// the reactivated view impossible to hide.
void UIView::OnEnabled() { _willBeHidden = false; }

void UIView::OnDestroyed() {
    // Views go with their scene: every name may now point at a dead view.
    ResetRegistry();
}

void UIView::ResetRegistry() {
    UIViewTable.clear();
    UIViewToShow.clear();
    UIViewToHide.clear();
    PreviousUIView.clear();
    PreviousViewIsOverlay = false;
    _viewTransitionRoutine = {};
    // With the flag down, the next Show, Hide or view creation scans for the views again and
    // refills the table.
    _hasInitialized = false;
    if (BaseGameData* data = Data()) {
        if (TavikString* current = data->onViewChange.Get()) current->set_value("");
        data->ActivesUIViews.clear();
    }
}

void UIView::ResetForTests() { ResetRegistry(); }

void UIView::Reset() {
    TavikBehavior::Reset();
    viewName = ViewName(gameObject()->name);
}

UIView* UIView::Registered(const std::string& name) {
    auto it = UIViewTable.find(name);
    // Null covers both an unknown name and a view that has been destroyed since it registered, so
    // callers need only one check.
    return it == UIViewTable.end() ? nullptr : it->second.Get();
}

UIView* UIView::FindOrLog(const std::string& name) {
    UIView* view = Registered(name);
    if (!view) engine::Log::Error("\"" + name + "\" UI view wasn't found.");
    return view;
}

void UIView::SetUIViews() {
    BaseGameData* data = Data();
    if (!data) return;
    data->ActivesUIViews.clear();
    data->UIViewsNames.clear();
    for (UIView* view : engine::FindObjectsOfType<UIView>(true)) {
        view->viewName = ViewName(view->gameObject()->name);
        // Repeated names stay in the list, which is what lets _hasDouble find a count above one.
        data->UIViewsNames.push_back(view->viewName);
    }
    std::sort(data->UIViewsNames.begin(), data->UIViewsNames.end());
}

std::vector<std::string> UIView::ViewsNames() {
    std::vector<std::string> names;
    if (BaseGameData* data = Data()) names = data->UIViewsNames;
    names.push_back("None");
    std::sort(names.begin(), names.end());
    return names;
}

bool UIView::_hasDouble() const {
    BaseGameData* data = Data();
    return data && std::count(data->UIViewsNames.begin(), data->UIViewsNames.end(), viewName) > 1;
}

// ------------------------------------------------------------------------ by name

void UIView::Dedupe() {
    // A name wanted both ways is shown. With show A, B, A and hide B, C, C the lists end as show
    // A, B and hide C.
    RemoveDuplicates(UIViewToShow);
    RemoveDuplicates(UIViewToHide);
    std::erase_if(UIViewToHide, [](const std::string& name) { return Contains(UIViewToShow, name); });
}

void UIView::PushHistory(const std::string& name) {
    // Only an immediate repeat is dropped: A, B, B, A is stored as A, B, A. Neighbouring entries
    // therefore differ, and Back can take the last but one as the previous view.
    if (!PreviousUIView.empty() && PreviousUIView.back() == name) return;
    PreviousUIView.push_back(name);
    while (PreviousUIView.size() > kHistoryCapacity) PreviousUIView.pop_front();
}

// The host is separate from the views, so a routine can begin while its view is still inactive and
// can go on to deactivate it.
engine::RoutineHandle UIView::StartOnHost(engine::Routine routine) { return TavikCoroutiner::Start(std::move(routine)); }

void UIView::Show(const std::string& name) {
    Initialize();
    // "Back" is a reserved word here, so a view of that name cannot be shown by this call.
    if (name == "Back") {
        Back();
        return;
    }
    UIView* target = FindOrLog(name);
    if (!target) return;
    TavikCoroutiner::Stop(_viewTransitionRoutine);
    _viewTransitionRoutine = {};
    UIViewToShow.clear();
    UIViewToHide.clear();

    if (BaseGameData* data = Data()) {
        // The walk follows the game data's list, not the table, so a visible view missing from
        // that list is neither hidden nor asked for its rules.
        for (const std::string& other : data->UIViewsNames) {
            UIView* view = Registered(other);
            if (!view || view == target || !view->gameObject()->activeSelf()) continue;
            // An overlay marked for manual hiding stays up and adds nothing to either list.
            if (view->overlay && view->hideManually) continue;
            if (view->hideSelf) UIViewToHide.push_back(other);
            Append(UIViewToShow, view->onHideShowUIViews);
            Append(UIViewToHide, view->onHideHideUIViews);
        }
    }
    // The target is added even when it is already visible, so showing it again restarts its show.
    // Views asked for by the outgoing ones come before it, its own companions after it.
    UIViewToShow.push_back(name);
    Append(UIViewToShow, target->onShowShowUIViews);
    Append(UIViewToHide, target->onShowHideUIViews);
    // An overlay leaves the screens below it alone: whatever the visible views put in the hide
    // list is replaced by the overlay's own rule. Opening "Popup" over "Home" with an empty rule
    // hides nothing, while the show list keeps all it collected.
    if (target->overlay) UIViewToHide = target->onShowHideUIViews;
    Dedupe();
    PushHistory(name);
    ++_transitionGeneration;
    _viewTransitionRoutine = StartOnHost(ViewTransition(engine::Ref<UIView>(target)));
}

engine::Routine UIView::ViewTransition(engine::Ref<UIView> target) {
    if (!target) co_return;
    // Hiding starts only after this wait, so the old screen stays up during the target's delay.
    if (target->showDelay > 0) co_await engine::RealSeconds(target->showDelay);
    if (!target) co_return;
    // A view's show notice may show another view: the newer transition then owns the lists.
    const uint64_t generation = _transitionGeneration;
    const bool targetIsOverlay = target->overlay;
    // The loops run over copies because a nested Show or Hide clears and refills the shared lists,
    // which would invalidate the iteration.
    const std::vector<std::string> toHide = UIViewToHide;
    const std::vector<std::string> toShow = UIViewToShow;
    for (const std::string& name : toHide) {
        if (generation != _transitionGeneration) co_return;
        if (!Contains(toShow, name))
            if (UIView* view = Registered(name)) view->HideView();
    }
    for (const std::string& name : toShow) {
        if (generation != _transitionGeneration) co_return;
        if (UIView* view = Registered(name)) view->ShowView();
    }
    if (generation != _transitionGeneration) co_return;
    UIViewToShow.clear();
    UIViewToHide.clear();
    // Written last, so the ShowView calls above still see whether the transition before this one
    // led to an overlay.
    PreviousViewIsOverlay = targetIsOverlay;
}

void UIView::Hide(const std::string& name) {
    Initialize();
    UIView* target = FindOrLog(name);
    if (!target) return;
    TavikCoroutiner::Stop(_viewTransitionRoutine);
    _viewTransitionRoutine = {};
    ++_transitionGeneration;
    UIViewToShow = target->onHideShowUIViews;
    UIViewToHide = {name};
    Append(UIViewToHide, target->onHideHideUIViews);
    Dedupe();
    // Copied and cleared before any view is touched, since a hide or show event may itself fill
    // the lists through Show.
    const std::vector<std::string> toHide = UIViewToHide;
    const std::vector<std::string> toShow = UIViewToShow;
    UIViewToShow.clear();
    UIViewToHide.clear();
    for (const std::string& other : toHide)
        if (UIView* view = Registered(other)) view->HideView();
    for (const std::string& other : toShow)
        if (UIView* view = Registered(other)) view->ShowView();
}

void UIView::Back() {
    if (PreviousUIView.size() < 2) return;
    const std::string previous = PreviousUIView[PreviousUIView.size() - 2];
    // Both entries go because Show records the previous one again. From A, B, C the history
    // shrinks to A, then Show("B") makes it A, B. The name is copied first, as popping destroys
    // the stored string.
    PreviousUIView.pop_back();
    PreviousUIView.pop_back();
    Show(previous);
}

bool UIView::IsVisible(const std::string& name) {
    BaseGameData* data = Data();
    // This turns false as soon as a hide begins, whereas _isVisible stays true until the object is
    // deactivated after the delay and animation.
    return data && Contains(data->ActivesUIViews, name);
}

// ------------------------------------------------------------------------ one view

void UIView::Show() { Show(viewName); }

void UIView::Hide() {
    // Hiding by name applies the view's hide rules whatever its state, so without this check a
    // second call would show its follow-up views again.
    if (!gameObject()->activeSelf() || _willBeHidden) return;
    Hide(viewName);
}

bool UIView::_isVisible() const { return gameObject()->activeSelf(); }

float UIView::GetDuration(bool show) const {
    if (show) return overrideShowDuration ? showDuration : _animationDuration;
    return overrideHideDuration ? hideDuration : _animationDuration;
}

void UIView::ShowView() {
    // Switching the object off lets ShowEnumerator activate it afresh. After an overlay this is
    // skipped, so returning from "Popup" to a "Home" that stayed active does not restart it.
    if (gameObject()->activeSelf() && !PreviousViewIsOverlay && resetOnShow) gameObject()->SetActive(false);
    // A hide still waiting would deactivate the view after it was shown again. Its flag is cleared
    // here because the stopped routine no longer reaches its own reset.
    TavikCoroutiner::Stop(_hideRoutine);
    _hideRoutine = {};
    _willBeHidden = false;
    TavikCoroutiner::Stop(_showRoutine);
    _showRoutine = StartOnHost(ShowEnumerator(engine::Ref<UIView>(this)));
}

void UIView::HideView() {
    if (_willBeHidden || !gameObject()->activeSelf()) return;
    TavikCoroutiner::Stop(_showRoutine);
    _showRoutine = {};
    _hideRoutine = StartOnHost(HideEnumerator(engine::Ref<UIView>(this)));
}

void UIView::SetCurrentView(bool shown) {
    BaseGameData* data = Data();
    if (!data) return;
    if (shown && !Contains(data->ActivesUIViews, viewName)) data->ActivesUIViews.push_back(viewName);
    if (!shown) std::erase(data->ActivesUIViews, viewName);
    TavikString* current = data->onViewChange.Get();
    if (!current) return;
    const std::string now = shown ? viewName : std::string();
    // The current name is taken only when it is empty and given up only by its holder. If A is
    // current and B is shown beside it, A remains; hiding B changes nothing, hiding A empties it.
    // This is why a transition hides before it shows.
    if (current->value() != (shown ? std::string() : viewName)) return;
    current->set_value(now);
    if (TavikEvent* changed = data->onMenuChange.Get()) changed->Dispatch();
}

// Views are held by Ref across every wait: a view destroyed mid-transition ends it quietly.
engine::Routine UIView::ShowEnumerator(engine::Ref<UIView> view) {
    if (engine::Canvas* canvas = view->_canvas.Get()) canvas->set_enabled(true);
    view->gameObject()->SetActive(true);
    if (!view) co_return;
    if (view->showDelay > 0) {
        co_await engine::RealSeconds(view->showDelay);
        if (!view) co_return;
    }
    float wait = 0;
    switch (view->showAnimation) {
        case AnimationType::Instant:
            view->transform()->set_localScale(engine::Vector3::one());
            if (engine::CanvasGroup* group = view->_canvasGroup.Get()) group->set_alpha(1);
            break;
        case AnimationType::Scale:
            view->Scale(true);
            wait = view->GetDuration(true);
            break;
        case AnimationType::Fade:
            view->Fade(true);
            wait = view->GetDuration(true);
            break;
    }
    view->onShowEvent.Invoke();
    // The event can run arbitrary handlers, including ones that destroy this view, so the
    // reference is tested again before use.
    if (!view) co_return;
    view->SetCurrentView(true);
    if (wait > 0) {
        co_await engine::RealSeconds(wait);
        if (!view) co_return;
    }
    // Clicks are accepted only from here, so a view coming from hidden cannot be pressed while it
    // is still animating in.
    if (engine::GraphicRaycaster* receiver = view->_graphicRaycaster.Get()) receiver->set_enabled(true);
    view->transform()->set_localScale(engine::Vector3::one());
    if (engine::CanvasGroup* group = view->_canvasGroup.Get()) group->set_alpha(1);
    if (view->gameObject()->activeInHierarchy() && view->hasDuration) view->StartRoutine(view->ShowDuration());
}

engine::Routine UIView::HideEnumerator(engine::Ref<UIView> view) {
    // Raised before the event, so a handler that calls Hide() on this view returns at once instead
    // of starting a second hide.
    view->_willBeHidden = true;
    view->onHideEvent.Invoke();
    if (!view) co_return;
    view->SetCurrentView(false);
    if (view->hideDelay > 0) {
        co_await engine::RealSeconds(view->hideDelay);
        if (!view) co_return;
    }
    if (engine::GraphicRaycaster* receiver = view->_graphicRaycaster.Get()) receiver->set_enabled(false);
    float wait = 0;
    if (view->hideAnimation == AnimationType::Scale) {
        view->Scale(false);
        wait = view->GetDuration(false);
    } else if (view->hideAnimation == AnimationType::Fade) {
        view->Fade(false);
        wait = view->GetDuration(false);
    }
    // The wait uses the same GetDuration value as the tween, so the object is switched off when
    // the animation has run its length.
    if (wait > 0) {
        co_await engine::RealSeconds(wait);
        if (!view) co_return;
    }
    if (engine::Canvas* canvas = view->_canvas.Get()) canvas->set_enabled(false);
    view->gameObject()->SetActive(false);
    if (view) view->_willBeHidden = false;
}

// Runs on the view itself, so hiding the view ends the wait.
engine::Routine UIView::ShowDuration() {
    const float wait = randomDuration ? engine::Random::Range(vector2Duration.x, vector2Duration.y) : duration;
    co_await engine::RealSeconds(wait);
    Hide(viewName);
}

void UIView::Fade(bool show) {
    engine::CanvasGroup* group = _canvasGroup.Get();
    if (!group) return;
    engine::Tweens::Kill(group, true);
    // The start value is set outright: a hide that interrupts a half-finished show begins from
    // full alpha. With the default duration a show runs from 0 to 1 in 0.3 seconds.
    group->set_alpha(show ? 0.0f : 1.0f);
    engine::TweenShortcuts::Fade(group, show ? 1.0f : 0.0f, GetDuration(show)).SetUpdate(true);
}

void UIView::Scale(bool show) {
    engine::Transform* t = transform();
    engine::Tweens::Kill(t, true);
    t->set_localScale(show ? engine::Vector3::zero() : engine::Vector3::one());
    engine::TweenShortcuts::Scale(t, show ? 1.0f : 0.0f, GetDuration(show)).SetUpdate(true);
}

}  // namespace game
