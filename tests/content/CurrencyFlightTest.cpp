/*
 * Boots the running game into its first match and follows one currency gain through it. The amount
 * rises inside the call itself, while the change waits in a queue. The next frame turns it into
 * icons under the master canvas, and these must be gone within 120 frames.
 */
#include "RunningGameTestWorld.h"

#include "util/TavikUtilities.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

namespace content::testing {
namespace {

// Knows the icons by the start of their object name; an image under any other name is not counted.
std::vector<engine::GameObject*> Icons() {
    std::vector<engine::GameObject*> icons;
    for (engine::Image* image : engine::FindObjectsOfType<engine::Image>(false))
        if (image->gameObject()->name.starts_with("Currency Icon")) icons.push_back(image->gameObject());
    return icons;
}

TEST(CurrencyFlightTest, ATrophyGainInTheRunningGameQueuesAFlightOfIconsOverTheScreens) {
    RunningGame game;
    ASSERT_TRUE(game.Start());
    ASSERT_TRUE(game::CurrencyManager::Instance);
    game::Currency* trophies = game::CurrencyManager::GetCurrency("Trophies");
    ASSERT_TRUE(trophies);
    const int before = trophies->Amount();

    // The checks up to the frame step must stay before it, since that step empties the queue: a
    // gain of 3 is one queued change first, then three icons.
    game::CurrencyManager::AddCurrency("Trophies", 3, engine::Vector3(0, 0, 0));
    EXPECT_EQ(trophies->Amount(), before + 3) << "the amount changes at once";
    EXPECT_EQ(game::CurrencyManager::currencyChanges().size(), 1u) << "the flight waits for the next step";
    EXPECT_TRUE(Icons().empty());

    game.engine.StepFrame();
    std::vector<engine::GameObject*> icons = Icons();
    ASSERT_EQ(icons.size(), 3u);
    engine::Canvas* canvas = game::TavikUtilities::GetMasterCanvas();
    ASSERT_TRUE(canvas);
    for (engine::GameObject* icon : icons) EXPECT_TRUE(icon->transform()->IsChildOf(canvas->transform()));
    EXPECT_TRUE(game::CurrencyManager::currencyChanges().empty());
    ASSERT_TRUE(game.engine.StepUntil([] { return Icons().empty(); }, 120)) << "every icon lands and goes";
}

}  // namespace
}  // namespace content::testing
