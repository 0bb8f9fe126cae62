/*
 * Exercises game::CurrencyManager from a change of amount to the icons and counter refreshes that
 * show it. Amounts change inside the call, whereas icons and refreshes wait in a queue for the
 * next frame, so the tests check once before StepFrame and again after it. The fixture sets up a
 * currency with a level twin, a counter on a canvas and a detached icon template. The manager
 * keeps static state, which is reset before and after each test.
 */
#include "core/ITavikVarListener.h"
#include "core/TavikInt.h"
#include "feedback/FeedbackTestWorld.h"
#include "feedback/currency/CurrencyManager.h"
#include "feedback/currency/CurrencySetter.h"
#include "feedback/currency/UICurrencyTarget.h"
#include "ui/UICanvas.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace feedbacktest {
namespace {

// A counter refreshed by hand, recording how.
class CounterProbe : public engine::Behaviour, public game::ITavikVarListener {
public:
    std::vector<std::string> calls;
    void SetTavikVar(game::TavikAsset*) override {}
    void Refresh() override { calls.push_back("now"); }
    void Refresh(float delay, float duration) override {
        // std::to_string prints six decimals, and seven characters keep five of them below ten:
        // 0.548750 becomes "0.54875".
        calls.push_back("count " + std::to_string(delay).substr(0, 7) + " " + std::to_string(duration).substr(0, 7));
    }
    // The probe is registered through AddManualListener and reports itself as refreshed by hand to
    // match.
    bool IsCalledManually() override { return true; }
    void Refresh(const std::any&) override {}
};

class CurrencyTest : public FeedbackWorld {
protected:
    CurrencyTest() {
        // Clears what earlier tests left in the manager's static state before any currency exists.
        game::CurrencyManager::ResetForTests();
        trophies = MakeCurrency("Trophies", 0);
        twin = MakeCurrency("Trophies_Level", 0);
        // Gains on Trophies also reach this twin, which is set back to zero when a level starts.
        trophies->levelCurrency = twin;
        world.gameData->onLevelStart = engine::AssetRegistry::Create<game::TavikEvent>("onLevelStart");

        AddMainCamera();
        auto* canvasObject = engine::GameObject::Create("Canvas");
        canvasObject->AddComponent<game::UICanvas>();
        canvas = canvasObject->AddComponent<engine::Canvas>();
        counter = engine::GameObject::Create("Counter");
        counter->AddComponent<engine::RectTransform>();
        counter->transform()->SetParent(canvas->transform(), false);
        counter->transform()->set_position({900, 2300, 0});
        counter->AddComponent<game::UICurrencyTarget>()->currency = "Trophies";
        probe = counter->AddComponent<CounterProbe>();
        trophies->tavikVar->AddManualListener(probe);

        // Detached, so the template itself is not found by Icons, which has to come back empty
        // before any gain flies.
        icon = engine::GameObject::CreateDetached("TrophyIcon");
        icon->AddComponent<engine::RectTransform>();
        icon->AddComponent<engine::Image>();
        engine::AssetRegistry::AddTemplate("TrophyIcon", icon);

        // Added last, once the currencies, the level start event, the counter and the template are
        // in place.
        manager = engine::GameObject::Create("Currencies")->AddComponent<game::CurrencyManager>();
        manager->animations->iconTemplate = icon;
    }
    // Runs while the world of the base class still exists, because a derived destructor comes
    // first.
    ~CurrencyTest() override { game::CurrencyManager::ResetForTests(); }

    game::Currency* MakeCurrency(const std::string& name, int amount) {
        auto* currency = engine::AssetRegistry::Create<game::Currency>(name);
        auto* variable = engine::AssetRegistry::Create<game::TavikInt>(name + "Count");
        variable->SetValue(amount);
        currency->tavikVar = variable;
        world.gameData->currencies.push_back(currency);
        return currency;
    }
    std::vector<engine::GameObject*> Icons() const {
        std::vector<engine::GameObject*> icons;
        // Matches by prefix, so an icon still counts if its name has something added after the
        // template's.
        for (engine::Image* image : engine::FindObjectsOfType<engine::Image>(false))
            if (image->gameObject()->name.starts_with("TrophyIcon")) icons.push_back(image->gameObject());
        return icons;
    }

    game::Currency* trophies = nullptr;
    game::Currency* twin = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::GameObject* counter = nullptr;
    CounterProbe* probe = nullptr;
    engine::GameObject* icon = nullptr;
    game::CurrencyManager* manager = nullptr;
};

TEST_F(CurrencyTest, AGainChangesAtOnceAndFliesAsIconsIntoTheCounterAtTheNextStep) {
    game::CurrencyManager::AddCurrency("Trophies", 5, engine::Vector3(0, 0, 0));
    EXPECT_EQ(trophies->Amount(), 5);
    EXPECT_EQ(twin->Amount(), 5);
    // The amount is already 5, yet nothing may be shown before the frame that works through the
    // queue.
    EXPECT_TRUE(Icons().empty());
    EXPECT_TRUE(probe->calls.empty());

    world.engine.StepFrame();
    auto icons = Icons();
    ASSERT_EQ(icons.size(), 5u);
    EXPECT_EQ(icons[0]->transform()->parent(), canvas->transform());
    EXPECT_EQ(probe->calls, std::vector<std::string>({"count 0.54875 0.04875"}));
    // A Vector3 origin is a place in the world, so the icons start at its screen point; a Vector2
    // is taken as a screen position directly.
    engine::Vector3 start = engine::Camera::main()->WorldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(icons[0]->transform()->position().x, start.x, 1e-3f);

    // Spread, then every icon lands on the counter and goes.
    world.engine.StepFrames(8);
    for (engine::GameObject* flying : Icons())
        EXPECT_LE((flying->transform()->position() - start).magnitude(), 162.5f * 1.5f);
    // 39 frames in all, 0.78 s, are enough for the spread, the flight and the removal.
    world.engine.StepFrames(30);
    EXPECT_TRUE(Icons().empty());
}

TEST_F(CurrencyTest, BigGainsFlyAtMostTheMaximumAndOneIconDoesNotSpread) {
    game::CurrencyManager::AddCurrency("Trophies", 250);
    world.engine.StepFrame();
    // 250 gained still makes only 100 icons; the amount is not tied to the number that fly.
    EXPECT_EQ(Icons().size(), 100u);
    EXPECT_EQ(probe->calls.back(), "count 1.00000 0.50000");
    // Lets the first hundred icons finish, so the next count sees only the new one.
    world.engine.StepFrames(80);

    game::CurrencyManager::AddCurrency("Trophies", 1, engine::Vector2(300, 400));
    world.engine.StepFrame();
    ASSERT_EQ(Icons().size(), 1u);
    // Several icons would have moved apart by now, while a lone icon is still exactly at its
    // start.
    world.engine.StepFrames(5);
    engine::Vector3 at = Icons()[0]->transform()->position();
    EXPECT_NEAR(at.x, 300, 1e-3f);
    EXPECT_NEAR(at.y, 400, 1e-3f);
}

TEST_F(CurrencyTest, LossesClampAtZeroAndRefreshTheCountersWithoutIcons) {
    // A direct write also queues icons and refreshes, so they are played out and cleared before
    // the loss is measured.
    trophies->tavikVar->SetValue(40);
    world.engine.StepFrames(80);
    probe->calls.clear();
    // 40 - 50 would be -10; the amount stops at 0 instead, and the counter refreshes at once
    // rather than counting.
    game::CurrencyManager::RemoveCurrency("Trophies", 50);
    EXPECT_EQ(trophies->Amount(), 0);
    EXPECT_EQ(twin->Amount(), 0);
    world.engine.StepFrame();
    EXPECT_EQ(probe->calls, std::vector<std::string>({"now"}));
    EXPECT_TRUE(Icons().empty());
}

TEST_F(CurrencyTest, SetCurrencyMovesTheLiveAmountEvenBeforeTheStep) {
    game::CurrencyManager::AddCurrency("Trophies", 10);
    // Works from the live amount of 10, although the gain before it has not been shown yet, and so
    // ends at 5.
    game::CurrencyManager::SetCurrency("Trophies", 5);
    EXPECT_EQ(trophies->Amount(), 5);
    game::CurrencyManager::SetCurrency("Trophies", 100000);
    EXPECT_EQ(trophies->Amount(), 100000);
    world.engine.StepFrame();
    EXPECT_LE(Icons().size(), 100u);
    game::CurrencySetter setter;
    setter.currency = "Trophies";
    setter.SetCurrency(0);
    EXPECT_EQ(trophies->Amount(), 0);
}

TEST_F(CurrencyTest, TwoGainsInOneFrameFlyOnceAndRefreshForTheRest) {
    game::CurrencyManager::AddCurrency("Trophies", 3);
    game::CurrencyManager::AddCurrency("Trophies", 4);
    // Two calls leave three queued changes, and the last one carries the sum 3 + 4 = 7.
    ASSERT_EQ(game::CurrencyManager::currencyChanges().size(), 3u);
    EXPECT_EQ(game::CurrencyManager::currencyChanges()[2].count, 7);
    world.engine.StepFrame();
    // Only the first change flies, with its 3 icons; the other two just refresh the counter.
    EXPECT_EQ(Icons().size(), 3u);
    ASSERT_EQ(probe->calls.size(), 3u);
    EXPECT_EQ(probe->calls[1], "now");
    EXPECT_EQ(probe->calls[2], "now");
}

TEST_F(CurrencyTest, LevelTwinsAreZeroedAtLevelStartAndIgnoredByTheOperations) {
    game::CurrencyManager::AddCurrency("Trophies", 7);
    world.gameData->onLevelStart->Dispatch();
    EXPECT_EQ(twin->Amount(), 0);
    // Naming a level twin directly is ignored without a warning, whereas an unknown name such as
    // Gems is logged.
    game::CurrencyManager::AddCurrency("Trophies_Level", 3);
    game::CurrencyManager::AddCurrency("Gems", 3);
    EXPECT_EQ(twin->Amount(), 0);
    EXPECT_FALSE(world.engine.log().Contains("Trophies_Level currency object wasn't found."));
    EXPECT_TRUE(world.engine.log().Contains(engine::LogLevel::Warning, "Gems currency object wasn't found."));
    game::CurrencyManager::AddCurrency("Trophies", 1);
    // The twin shows 8, the whole Trophies amount of 7 + 1, not just the 1 gained since the level
    // start.
    EXPECT_EQ(twin->Amount(), 8);
    EXPECT_EQ(game::CurrencyManager::CurrenciesNamesNoLevel(), std::vector<std::string>({"Trophies"}));
}

TEST_F(CurrencyTest, ADirectWriteIsQueuedAndAGoneManagerLeavesNoListener) {
    trophies->tavikVar->SetValue(-4);
    EXPECT_EQ(trophies->Amount(), 0) << "negative writes are clamped";
    trophies->tavikVar->SetValue(6);
    world.engine.StepFrame();
    EXPECT_EQ(Icons().size(), 6u);

    engine::DestroyImmediate(manager->gameObject());
    EXPECT_EQ(trophies->previousCount, 0);
    // Empties the queue, so an entry found after the next write could only come from a listener
    // left behind.
    game::CurrencyManager::ResetForTests();
    trophies->tavikVar->SetValue(9);
    EXPECT_TRUE(game::CurrencyManager::currencyChanges().empty());
}

}  // namespace
}  // namespace feedbacktest
