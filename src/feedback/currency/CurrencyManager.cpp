/*
 * Writes currency amounts to their variables and leaves the display to a later step. The static
 * calls find a currency by name, write its variable and copy the result to its level twin. The
 * listener bound in OnCreate catches writes that arrive without a matching queued change and
 * queues them itself. OnFrame drains the static queue and, for each entry, either starts
 * SpawnIcons or refreshes the counters. Until that step moves previousCount up to the live amount,
 * the gap between the two is the change still to be shown.
 */
#include "feedback/currency/CurrencyManager.h"

#include "core/BaseGameData.h"
#include "core/ITavikVarListener.h"
#include "feedback/currency/UICurrencyTarget.h"
#include "util/extensions/BoundsExtensions.h"
#include "util/extensions/RandomExtensions.h"
#include "util/utilities/ObjectFinders.h"
#include "util/utilities/UserInterface.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace game {

namespace {
// Hands out a copy, empty without game data, so callers can keep looping while listeners they
// trigger alter the original list.
std::vector<engine::Ref<Currency>> AllCurrencies() {
    BaseGameData* data = BaseGameData::Instance();
    return data ? data->currencies : std::vector<engine::Ref<Currency>>{};
}

// The currency operations act on: found, a main currency, with a variable.
Currency* Operable(const std::string& currencyName) {
    Currency* currency = CurrencyManager::GetCurrency(currencyName);
    return currency && !currency->IsLevelCurrency() && currency->tavikVar ? currency : nullptr;
}

// Viewport to screen pixels through the main camera, else the screen's size.
engine::Vector2 ViewportToScreen(float x, float y) {
    if (engine::Camera* camera = engine::Camera::main()) {
        engine::Vector3 point = camera->ViewportToScreenPoint({x, y, 0});
        return {point.x, point.y};
    }
    return {x * static_cast<float>(engine::Screen::width()), y * static_cast<float>(engine::Screen::height())};
}

engine::Vector2 WorldToScreen(const engine::Vector3& position) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return {position.x, position.y};
    engine::Vector3 point = camera->WorldToScreenPoint(position);
    return {point.x, point.y};
}

// Compares the squared length, so a point closer than 0.00001 pixels to the origin counts as unset
// and gets a default in SpawnIcons.
bool IsGiven(const engine::Vector2& point) { return point.sqrMagnitude() >= 1e-10f; }
}  // namespace

Currency* CurrencyManager::GetCurrency(const std::string& currencyName) {
    for (const engine::Ref<Currency>& currency : AllCurrencies())
        if (currency && currency->name == currencyName) return currency.Get();
    return nullptr;
}

void CurrencyManager::AddCurrency(const std::string& currencyName, int count) {
    AddCurrency(currencyName, count, engine::Vector2(), engine::Vector2());
}

void CurrencyManager::AddCurrency(const std::string& currencyName, int count, const engine::Vector3& worldPosition) {
    AddCurrency(currencyName, count, WorldToScreen(worldPosition), engine::Vector2());
}

void CurrencyManager::AddCurrency(const std::string& currencyName, int count, const engine::Vector2& screenPosition) {
    AddCurrency(currencyName, count, screenPosition, engine::Vector2());
}

void CurrencyManager::AddCurrency(const std::string& currencyName, int count, const engine::Vector2& startPosition,
                                  const engine::Vector2& endPosition) {
    if (count <= 0) return;
    AddCurrency(CurrencyChange(currencyName, count, 0, startPosition, endPosition, nullptr));
}

void CurrencyManager::AddCurrency(const std::string& currencyName, int count, engine::GameObject* target) {
    if (!target) {
        AddCurrency(currencyName, count);
        return;
    }
    engine::Bounds bounds = TavikExtensions::GetChildrenBounds(target);
    // A hierarchy without extent has no usable centre, so the object's own position stands in.
    engine::Vector3 centre = bounds.size().sqrMagnitude() > 0 ? bounds.center : target->transform()->position();
    AddCurrency(currencyName, count, centre);
}

void CurrencyManager::AddCurrency(const CurrencyChange& currencyChange) {
    Currency* currency = GetCurrency(currencyChange.currencyName);
    if (!currency) {
        engine::Log::Warning(currencyChange.currencyName + " currency object wasn't found.");
        return;
    }
    if (currency->IsLevelCurrency() || !currency->tavikVar) return;
    // Must come before the write. With a last-seen amount of 10 and a gain of 5, the listener
    // computes 15 - 10 = 5 and finds that 5 queued; queued afterwards, the gain would be entered
    // twice.
    _currencyChanges.push_back(currencyChange);
    // The manager's listener sees this very change in the queue and adds nothing.
    currency->tavikVar->SetValue(currency->tavikVar->value() + currencyChange.count);
    RefreshLevelCurrency(currency);
}

// Queues nothing itself: the bound listener sees the lower amount and queues the negative change,
// -4 for 10 to 6, which OnFrame turns into a plain refresh.
void CurrencyManager::RemoveCurrency(const std::string& currencyName, int count) {
    Currency* currency = Operable(currencyName);
    if (!currency) return;
    currency->tavikVar->SetValue(currency->tavikVar->value() - count);
    // Taking 5 from 3 leaves -2, raised to 0 here. OnCurrencyChanged clamps as well, but that
    // relies on a manager having bound its listener.
    if (currency->tavikVar->value() < 0) currency->tavikVar->SetValue(0);
    RefreshLevelCurrency(currency);
}

void CurrencyManager::SetCurrency(const std::string& currencyName, int value) {
    Currency* currency = Operable(currencyName);
    if (!currency) return;
    // From the live amount: the manager's last-seen count may lag a frame behind.
    const int difference = value - currency->Amount();
    // From 30 to 50 is a gain of 20, from 30 to 10 a loss of 20. Equal amounts take the loss
    // branch with 0, and a negative value ends at 0 through the clamp there.
    if (difference <= 0)
        RemoveCurrency(currencyName, -difference);
    else
        AddCurrency(currencyName, difference);
}

void CurrencyManager::RefreshLevelCurrency(Currency* currency) {
    if (!currency || !currency->tavikVar) return;
    Currency* twin = currency->levelCurrency.Get();
    if (!twin || !twin->tavikVar) return;
    // Copies the whole amount, not the change. OnCreate binds no listener to level currencies, so
    // this write queues nothing.
    twin->tavikVar->SetValue(currency->tavikVar->value());
}

std::vector<std::string> CurrencyManager::CurrenciesNames() {
    std::vector<std::string> names;
    for (const engine::Ref<Currency>& currency : AllCurrencies())
        if (currency) names.push_back(currency->name);
    return names;
}

std::vector<std::string> CurrencyManager::CurrenciesNamesNoLevel() {
    std::vector<std::string> names = CurrenciesNames();
    std::erase_if(names, [](const std::string& name) { return name.find("_Level") != std::string::npos; });
    return names;
}

void CurrencyManager::OnCreate() {
    Instance = this;
    BaseGameData* data = BaseGameData::Instance();
    if (data && data->onLevelStart) data->onLevelStart->BindListener(TavikAction(this, &CurrencyManager::OnLevelStart));
    std::vector<UICurrencyTarget*> targets = TavikUtilities::FindLoadedObjectsOfType<UICurrencyTarget>(true);
    for (const engine::Ref<Currency>& currencyRef : AllCurrencies()) {
        Currency* currency = currencyRef.Get();
        if (!currency || !currency->tavikVar) continue;
        // Starting from the live amount keeps a balance of 250 that predates this manager from
        // being shown as a gain of 250.
        currency->previousCount = currency->Amount();
        // Bound to this manager: it goes with it.
        if (!currency->IsLevelCurrency())
            currency->tavikVar->BindListener(TavikAction(this, [this, currencyRef] { OnCurrencyChanged(currencyRef.Get()); }));
        // The first counter with this name is taken; without a match UITarget keeps its former
        // value.
        auto match = std::find_if(targets.begin(), targets.end(),
                                  [currency](const UICurrencyTarget* target) { return target->currency == currency->name; });
        if (match != targets.end()) currency->UITarget = *match;
    }
}

void CurrencyManager::OnDestroyed() {
    for (const engine::Ref<Currency>& currency : AllCurrencies())
        if (currency) currency->previousCount = 0;
}

void CurrencyManager::OnLevelStart() {
    for (const engine::Ref<Currency>& currency : AllCurrencies()) {
        // Twins are reached through the currency that links to them, so an unlinked level currency
        // keeps its amount.
        Currency* twin = currency ? currency->levelCurrency.Get() : nullptr;
        if (twin && twin->tavikVar) twin->tavikVar->SetValue(0);
    }
}

// Runs as the variable's listener, so it also covers losses and writes made outside this class.
// These are queued without positions, which leaves the flight to the defaults in SpawnIcons.
void CurrencyManager::OnCurrencyChanged(Currency* currency) {
    if (!currency || !currency->tavikVar || currency->IsLevelCurrency()) return;
    if (currency->tavikVar->value() < 0) currency->tavikVar->SetValue(0);
    const int change = currency->Amount() - currency->previousCount;
    // A write that keeps the amount (the clamp's own echo) must not take a later gain's flight.
    if (change == 0) return;
    for (const CurrencyChange& queued : _currencyChanges)
        if (queued.currencyName == currency->name && queued.count == change) return;
    _currencyChanges.emplace_back(currency->name, change, 0, engine::Vector2(), engine::Vector2(), nullptr);
    RefreshLevelCurrency(currency);
}

void CurrencyManager::OnFrame() {
    // Changes queued by the steps below wait for the next frame.
    std::vector<CurrencyChange> changes;
    // Refreshed listeners may change currencies and so append to the static queue; looping over it
    // directly would then risk invalid iterators.
    changes.swap(_currencyChanges);
    for (const CurrencyChange& change : changes) OnCurrencyChanged(change);
}

void CurrencyManager::OnCurrencyChanged(const CurrencyChange& currencyChange) {
    Currency* currency = Operable(currencyChange.currencyName);
    if (!currency) return;
    // Judged by the whole difference not yet shown, not by the entry's own count: a gain of 5 and
    // a loss of 5 before the same frame leave 0, so the counters refresh without icons.
    if (currency->Amount() - currency->previousCount > 0 && currency->spawnIcons)
        StartRoutine(SpawnIcons(this, currency, currencyChange));
    else
        RefreshListeners(currency);
    // Has to follow the test above, which would otherwise find no difference and start no flight.
    currency->previousCount = currency->Amount();
}

void CurrencyManager::RefreshListeners(Currency* currency) { RefreshAll(currency, false, 0, 0); }

void CurrencyManager::RefreshListeners(Currency* currency, float delay, float duration) {
    RefreshAll(currency, true, delay, duration);
}

void CurrencyManager::RefreshAll(Currency* currency, bool animated, float delay, float duration) {
    if (!currency || !currency->tavikVar) return;
    auto refresh = [animated, delay, duration](TavikAsset& variable) {
        // A copy: a refresh may change the list.
        TavikAsset::ManualListeners listeners = variable.GetManualListeners();
        for (const engine::Ref<engine::Object>& object : listeners) {
            // The cast gives null for an emptied reference as well as for an object of another
            // type, so both are skipped.
            auto* listener = dynamic_cast<ITavikVarListener*>(object.Get());
            if (!listener) continue;
            if (animated)
                listener->Refresh(delay, duration);
            else
                listener->Refresh();
        }
    };
    refresh(*currency->tavikVar);
    Currency* twin = currency->levelCurrency.Get();
    if (twin && twin->tavikVar) refresh(*twin->tavikVar);
}

void CurrencyManager::ResetAnimations() {
    // The template is carried over because SpawnIcons ends early without one. Building a new
    // record, not resetting the old in place, leaves managers copied from this one with their
    // settings.
    engine::Ref<engine::GameObject> icon = animations ? animations->iconTemplate : engine::Ref<engine::GameObject>();
    animations = std::make_shared<Currency::Animations>();
    animations->iconTemplate = icon;
}

// Static and given references by value, because the manager, currency and template may vanish
// during the wait; raw pointers are fetched and checked again after it.
engine::Routine CurrencyManager::SpawnIcons(engine::Ref<CurrencyManager> manager, engine::Ref<Currency> currencyRef,
                                            CurrencyChange change) {
    Currency* currency = currencyRef.Get();
    engine::Canvas* canvas = TavikUtilities::GetMasterCanvas();
    if (!currency || change.count <= 0 || !canvas || !manager) co_return;
    // The shared pointer keeps the chosen record alive through the wait, even if ResetAnimations
    // replaces it meanwhile.
    const std::shared_ptr<Currency::Animations> settings =
        currency->overrideSettings && currency->animations ? currency->animations : manager->animations;
    engine::Ref<engine::GameObject> iconTemplate = settings ? settings->iconTemplate : nullptr;
    // An override without a template borrows just that from the manager; timing, spread and size
    // stay its own.
    if (currency->overrideSettings && currency->animations && !iconTemplate && manager->animations)
        iconTemplate = manager->animations->iconTemplate;
    if (!settings || !iconTemplate) co_return;

    // At least 1, since it divides below. With a cap of 100, a gain of 250 flies as 100 icons and
    // a gain of 3 as 3.
    const int maxIcons = std::max(1, settings->maxIconsCount);
    const int count = std::min(maxIcons, change.count);
    if (change.delay > 0) {
        co_await engine::Seconds(change.delay);
        currency = currencyRef.Get();
        canvas = TavikUtilities::GetMasterCanvas();
        if (!currency || !canvas || !manager || !iconTemplate) co_return;
    }

    engine::Vector2 start = IsGiven(change.startPosition) ? change.startPosition : ViewportToScreen(0.5f, 0.5f);
    engine::Vector2 end = IsGiven(change.endPosition) ? change.endPosition : ViewportToScreen(1, 1);
    engine::Transform* parent = canvas->transform();
    int siblingIndex = -1;
    engine::Transform* above = change.aboveTransform.Get();
    // A known counter wins over the change's own end position and, if it has a parent, over
    // aboveTransform.
    if (UICurrencyTarget* target = currency->UITarget.Get()) {
        engine::Transform* targetTransform = target->transform();
        if (target->GetComponent<engine::RectTransform>()) {
            engine::Vector3 position = targetTransform->position();
            end = {position.x, position.y};
        } else {
            end = WorldToScreen(targetTransform->position());
        }
        if (targetTransform->parent()) above = targetTransform;
    }
    if (above) {
        parent = above->parent();
        // Index 3 gives 2, and 0 stays 0. The initial -1 leaves the icons where Instantiate put
        // them.
        siblingIndex = std::max(0, above->GetSiblingIndex() - 1);
    }

    // Above 0 and at most 1. With the default settings 10 icons give 0.1, hence a stagger of
    // 0.0095 s and a spread of 175 pixels.
    const float progress = static_cast<float>(count) / static_cast<float>(maxIcons);
    const float stagger = settings->startDelay.Evaluate(progress);
    const float moveDelay = stagger * static_cast<float>(count);
    // With the defaults, 100 icons have a stagger of 0.005 s and a moveDelay of 0.5 s. The first
    // lands after 0.2 + 0.5 + 0.3 = 1 s and the last 0.495 s later, so the counters wait 1 s and
    // run for 0.5 s.
    manager->RefreshListeners(currency, moveDelay + settings->spreadDuration + settings->moveDuration, moveDelay);

    const float spread = settings->spreadRandomOffset.Evaluate(progress);
    for (int i = 0; i < count; ++i) {
        auto* icon = dynamic_cast<engine::GameObject*>(
            manager->Instantiate(iconTemplate.Get(), engine::Vector3(start.x, start.y, 0), engine::Quaternion::identity(), parent));
        if (!icon) continue;
        if (auto* image = icon->GetComponentInChildren<engine::Image>(true)) image->set_sprite(currency->sprite);
        engine::Transform* iconTransform = icon->transform();
        if (siblingIndex >= 0) iconTransform->SetSiblingIndex(siblingIndex);
        const engine::Vector3 scale = iconTransform->localScale() * settings->sizeFactor;
        // Set before the Scale tween is built, whose From makes it grow from zero to the scale the
        // icon has by then.
        iconTransform->set_localScale(scale);
        engine::Vector3 spreadTarget = iconTransform->position();
        // A lone icon keeps its own position as spread target and so waits at the start.
        if (count > 1) {
            spreadTarget.x += TavikExtensions::RandomValue(engine::Vector2(-spread, spread));
            spreadTarget.y += TavikExtensions::RandomValue(engine::Vector2(-spread, spread));
        }
        engine::Ref<engine::GameObject> iconRef(icon);
        engine::Sequence flight = engine::Tweens::CreateSequence();
        flight.SetTarget(icon).SetUpdate(true);
        flight.AppendInterval(static_cast<float>(i) * stagger);
        flight.Append(engine::TweenShortcuts::Scale(iconTransform, engine::Vector3::zero(), 0.2f).From());
        flight.Join(engine::TweenShortcuts::Move(iconTransform, spreadTarget, settings->spreadDuration));
        // The same wait for every icon preserves the stagger until landing. It is one stagger
        // longer than the last icon's late start, so all have spread before the first leaves.
        flight.AppendInterval(moveDelay);
        flight.Append(engine::TweenShortcuts::Move(iconTransform, engine::Vector3(end.x, end.y, 0), settings->moveDuration)
                          .SetEase(settings->moveEase));
        // Holds references because the icon may be gone before it lands, and because it may
        // outlive the manager, in which case the engine's own Destroy removes it.
        flight.AppendCallback([manager, iconRef] {
            if (!iconRef) return;
            if (CurrencyManager* owner = manager.Get())
                owner->Destroy(iconRef.Get());
            else
                engine::Destroy(iconRef.Get());
        });
    }
}

}  // namespace game
