#pragma once

#include "core/TavikBehavior.h"
#include "feedback/currency/Currency.h"

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// Changes currency amounts by name. Amounts change at once; a gain is queued and, at the
// scene manager's next frame step, flies as icons into the currency's counter while the
// counters count up. Losses refresh the counters in that step without icons.
class CurrencyManager : public TavikBehavior {
public:
    struct CurrencyChange {
        CurrencyChange(std::string name, int change, float wait, engine::Vector2 start, engine::Vector2 end,
                       engine::Transform* above)
            : currencyName(std::move(name)), count(change), delay(wait), startPosition(start), endPosition(end),
              aboveTransform(above) {}

        std::string currencyName;
        int count = 0;
        // Seconds of game time before the flight.
        float delay = 0;
        // Screen pixels; (0, 0) stands for none.
        engine::Vector2 startPosition;
        engine::Vector2 endPosition;
        // The icons are drawn among this transform's siblings.
        engine::Ref<engine::Transform> aboveTransform;
    };

    CurrencyManager() = default;
    CurrencyManager(const CurrencyManager& other) : TavikBehavior(other), animations(other.animations) {}

    // The default flight settings.
    std::shared_ptr<Currency::Animations> animations = std::make_shared<Currency::Animations>();

    static inline engine::Ref<CurrencyManager> Instance;

    static Currency* GetCurrency(const std::string& currencyName);
    static void AddCurrency(const std::string& currencyName, int count);
    static void AddCurrency(const std::string& currencyName, int count, const engine::Vector3& worldPosition);
    static void AddCurrency(const std::string& currencyName, int count, const engine::Vector2& screenPosition);
    static void AddCurrency(const std::string& currencyName, int count, const engine::Vector2& startPosition,
                            const engine::Vector2& endPosition);
    // From the screen point of the centre of the target's hierarchy.
    static void AddCurrency(const std::string& currencyName, int count, engine::GameObject* target);
    static void AddCurrency(const CurrencyChange& currencyChange);
    // Never below 0; no icons.
    static void RemoveCurrency(const std::string& currencyName, int count);
    // Moves the live amount to `value` by a gain or a loss.
    static void SetCurrency(const std::string& currencyName, int value);
    static void RefreshLevelCurrency(Currency* currency);
    static std::vector<std::string> CurrenciesNames();
    static std::vector<std::string> CurrenciesNamesNoLevel();

    static const std::vector<CurrencyChange>& currencyChanges() { return _currencyChanges; }
    static void ResetForTests() { _currencyChanges.clear(); }

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroyed() override;

    void OnLevelStart();
    void OnCurrencyChanged(Currency* currency);
    void OnCurrencyChanged(const CurrencyChange& currencyChange);
    void RefreshListeners(Currency* currency);
    void RefreshListeners(Currency* currency, float delay, float duration);
    // Inspector button: a default record that keeps the icon template.
    void ResetAnimations();

private:
    static engine::Routine SpawnIcons(engine::Ref<CurrencyManager> manager, engine::Ref<Currency> currency,
                                      CurrencyChange change);
    static void RefreshAll(Currency* currency, bool animated, float delay, float duration);

    static inline std::vector<CurrencyChange> _currencyChanges;
};

}  // namespace game
