#include "debug/DebugMenu.h"

#include "debug/LogConsole.h"
#include "debug/StatsMonitor.h"
#include "debug/UIChangeHighlight.h"

#include "core/BaseGameData.h"
#include "core/BaseGameManager.h"
#include "core/ColorsManager.h"
#include "core/TavikBool.h"
#include "core/TavikInt.h"
#include "feedback/currency/Currency.h"
#include "feedback/currency/CurrencyManager.h"
#include "util/quality/DynamicQuality.h"
#include "util/utilities/ObjectFinders.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"

#include <string>

namespace game {
namespace {

// The object itself first, then its children depth first.
engine::GameObject* FindNamed(engine::GameObject* object, const std::string& part) {
    if (!object) return nullptr;
    if (object->name.find(part) != std::string::npos) return object;
    for (engine::Transform* child : object->transform()->children())
        if (engine::GameObject* found = FindNamed(child->gameObject(), part)) return found;
    return nullptr;
}

BaseGameManager* Manager() {
    BaseGameData* data = BaseGameData::Instance();
    return data ? data->GetManager<BaseGameManager>(false) : nullptr;
}

}  // namespace

DebugMenu::DebugMenu(const DebugMenu& other)
    : TavikBehavior(other),
      categoryParent(other.categoryParent),
      categories(other.categories),
      dragLimit(other.dragLimit),
      showFPSDebug(other.showFPSDebug),
      showFullDebug(other.showFullDebug),
      showConsoleDebug(other.showConsoleDebug) {}

engine::CanvasGroup* DebugMenu::statsMonitorAdvancedModule() const { return _statsMonitorAdvancedModule.Get(); }

void DebugMenu::OnCreate() {
    _rectTransform = engine::Ref<engine::RectTransform>(GetComponent<engine::RectTransform>());
    if (engine::RectTransform* rect = _rectTransform.Get()) _initialPosition = rect->anchoredPosition().y;
    if (TavikBool* v = showFPSDebug.Get()) v->BindListener(TavikCallback<const bool&>(this, &DebugMenu::OnFPSDebug));
    if (TavikBool* v = showFullDebug.Get()) v->BindListener(TavikCallback<const bool&>(this, &DebugMenu::OnFullDebug));
    if (TavikBool* v = showConsoleDebug.Get())
        v->BindListener(TavikCallback<const bool&>(this, &DebugMenu::OnConsoleDebug));

    _statsMonitor = engine::Ref<StatsMonitor>(TavikUtilities::FindLoadedObjectOfType<StatsMonitor>(true));
    _dynamicQuality = engine::Ref<DynamicQuality>(TavikUtilities::FindLoadedObjectOfType<DynamicQuality>(true));
    _logConsole = engine::Ref<LogConsole>(TavikUtilities::FindLoadedObjectOfType<LogConsole>(true));
    _colorsManager = engine::Ref<ColorsManager>(TavikUtilities::FindLoadedObjectOfType<ColorsManager>(true));
    if (StatsMonitor* monitor = _statsMonitor.Get())
        if (engine::GameObject* advanced = FindNamed(monitor->gameObject(), "ADVANCED"))
            if (auto* group = advanced->GetComponent<engine::CanvasGroup>()) {
                _statsMonitorAdvancedModule = engine::Ref<engine::CanvasGroup>(group);
                group->set_alpha(0);
            }

    for (size_t i = 0; i < categories.size(); ++i) {
        if (engine::RectTransform* page = categories[i].categoryParent.Get())
            page->set_anchoredPosition({static_cast<float>(i) * kPageSpacing, page->anchoredPosition().y});
        if (engine::Button* tab = categories[i].categoryButton.Get())
            tab->onClick.AddListener(this, [this, i] {
                if (i < categories.size()) SetCategory(categories[i]);
            });
    }
}

void DebugMenu::OnFPSDebug(bool enabled) {
    StatsMonitor* monitor = _statsMonitor.Get();
    if (!monitor) return;
    monitor->gameObject()->SetActive(enabled);
    if (TavikBool* full = showFullDebug.Get(); !enabled && full && full->value()) full->set_value(false);
}

void DebugMenu::OnFullDebug(bool enabled) {
    engine::CanvasGroup* advanced = _statsMonitorAdvancedModule.Get();
    if (!_statsMonitor || !advanced) return;
    if (TavikBool* fps = showFPSDebug.Get(); enabled && fps && !fps->value()) fps->set_value(true);
    // Switching the monitor on may have run scene code: look the panel up again.
    if (engine::CanvasGroup* still = _statsMonitorAdvancedModule.Get()) still->set_alpha(enabled ? 1.0f : 0.0f);
    if (DynamicQuality* quality = _dynamicQuality.Get()) quality->SetDebugState(enabled);
}

void DebugMenu::OnConsoleDebug(bool enabled) {
    LogConsole* console = _logConsole.Get();
    if (!console) return;
    console->gameObject()->SetActive(enabled);
    if (enabled) console->Show();
}

void DebugMenu::SetCategory(const Category& page) {
    engine::Tweens::Kill(engine::TweenId(kTweenId));
    engine::RectTransform* chosen = page.categoryParent.Get();
    float target = 0;
    for (const Category& category : categories) {
        const bool isChosen = chosen && category.categoryParent.Get() == chosen;
        if (isChosen) {
            chosen->gameObject()->SetActive(true);
            target = -chosen->anchoredPosition().x;
        }
        if (engine::Button* tab = category.categoryButton.Get()) tab->set_interactable(!isChosen);
    }
    engine::Ref<engine::RectTransform> kept(chosen);
    engine::Ref<DebugMenu> self(this);
    engine::Tweens::DelayedCall(_animationDuration, [self, kept] {
        DebugMenu* menu = self.Get();
        if (!menu) return;
        for (const Category& category : menu->categories)
            if (engine::RectTransform* other = category.categoryParent.Get())
                other->gameObject()->SetActive(other == kept.Get());
    }, true).SetId(engine::TweenId(kTweenId));
    if (engine::RectTransform* container = categoryParent.Get())
        engine::TweenShortcuts::AnchorPosX(container, target, _animationDuration).SetUpdate(true).SetId(engine::TweenId(kTweenId));
    for (UIChangeHighlight* highlight : gameObject()->GetComponentsInChildren<UIChangeHighlight>(true)) highlight->Refresh();
}

void DebugMenu::OnDrag(engine::Vector2 delta) {
    engine::RectTransform* rect = _rectTransform.Get();
    if (!rect) return;
    float y = rect->anchoredPosition().y + delta.y;
    if (y < dragLimit)
        y = dragLimit;
    else if (y > _initialPosition)
        y = _initialPosition;
    rect->set_anchoredPosition({rect->anchoredPosition().x, y});
}

void DebugMenu::Home() {
    if (BaseGameManager* manager = Manager()) manager->Home();
}

void DebugMenu::NextLevelNumber() {
    BaseGameData* data = BaseGameData::Instance();
    if (TavikInt* level = data ? data->levelNumber.Get() : nullptr) level->set_value(level->value() + 1);
    Home();
}

void DebugMenu::PreviousLevelNumber() {
    BaseGameData* data = BaseGameData::Instance();
    if (TavikInt* level = data ? data->levelNumber.Get() : nullptr) {
        const int previous = level->value() - 1;
        level->set_value(previous <= 0 ? 1 : previous);
    }
    Home();
}

void DebugMenu::LevelComplete() {
    if (BaseGameManager* manager = Manager()) manager->LevelComplete(true);
}

void DebugMenu::LevelFail() {
    if (BaseGameManager* manager = Manager()) manager->LevelFail(true);
}

void DebugMenu::LevelReload() {
    if (BaseGameManager* manager = Manager()) manager->RetryLevel();
}

void DebugMenu::SetEveryCurrency(int amount) {
    BaseGameData* data = BaseGameData::Instance();
    if (!data) return;
    // A copy: the currency manager's reactions may touch the list.
    const std::vector<engine::Ref<Currency>> currencies = data->currencies;
    for (const engine::Ref<Currency>& currency : currencies)
        if (const Currency* c = currency.Get()) CurrencyManager::SetCurrency(c->name, amount);
}

void DebugMenu::Poor() { SetEveryCurrency(0); }

void DebugMenu::Rich() { SetEveryCurrency(100000); }

ColorsManager* DebugMenu::Colors() {
    // Looked up again when missing: the colours may come with a level scene loaded later.
    if (!_colorsManager)
        _colorsManager = engine::Ref<ColorsManager>(TavikUtilities::FindLoadedObjectOfType<ColorsManager>(true));
    return _colorsManager.Get();
}

void DebugMenu::DefaultColors() {
    if (ColorsManager* colors = Colors()) colors->DefaultColors();
}

void DebugMenu::RandomColors() {
    if (ColorsManager* colors = Colors()) colors->RandomColors();
}

void DebugMenu::ResetData() {
    if (BaseGameManager* manager = Manager()) manager->ResetData();
}

// ---------------------------------------------------------------- DebugDragArrow

void DebugDragArrow::OnCreate() { _debugMenu = engine::Ref<DebugMenu>(GetComponentInParent<DebugMenu>(true)); }

void DebugDragArrow::OnBeginDrag(engine::PointerEventData& eventData) { _lastPosition = eventData.position; }

void DebugDragArrow::OnDrag(engine::PointerEventData& eventData) {
    if (DebugMenu* menu = _debugMenu.Get()) menu->OnDrag(eventData.position - _lastPosition);
    _lastPosition = eventData.position;
}

}  // namespace game
