/*
 * Brings the game to each view at three screen sizes and audits the layout found there. Each pair
 * of view and size is one test case: the fixture's constructor sets the resolution, Show boots the
 * game and waits for the view, and the faults are printed with the case they belong to. The
 * companion view has a scene of its own and is loaded without the tour.
 */
#include "../ContentTestWorld.h"

#include "CaseNames.h"
#include "content/companion/CompanionScene.h"
#include "content/ui/ViewTour.h"

#include "core/GameData.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/LayoutAudit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace content::testing {
namespace {

struct ScreenCase {
    std::string view;
    int width;
    int height;
    std::string name;
};

// Runs while gtest registers the cases, before any fixture and its engine exist. Each view gives
// three cases, such as "companion 540x1170".
std::vector<ScreenCase> Cases() {
    std::vector<std::string> views = ViewTour::Names();
    views.push_back("companion");
    std::vector<ScreenCase> cases;
    for (const std::string& view : views)
        for (auto [w, h] : {std::pair{540, 1170}, std::pair{720, 1280}, std::pair{1440, 3200}})
            cases.push_back({view, w, h, view + " " + std::to_string(w) + "x" + std::to_string(h)});
    return cases;
}

// Widgets made to lie over the others while they show: a kill toast's moment over the field's
// pointers.
engine::LayoutAuditOptions Options() {
    engine::LayoutAuditOptions options;
    options.mayCover = {"Kill Toast"};
    return options;
}

std::string Faults(const std::vector<engine::LayoutFault>& faults, const ScreenCase& screen) {
    std::string text;
    for (const engine::LayoutFault& fault : faults)
        text += "  " + screen.view + " at " + std::to_string(screen.width) + "x" + std::to_string(screen.height) +
                ": " + fault.Describe() + "\n";
    return text;
}

class ScreenLayout : public ::testing::TestWithParam<ScreenCase> {
protected:
    ScreenLayout() { engine::Screen::SetResolution(GetParam().width, GetParam().height); }
    // The resolution outlives the fixture, so it is put back for the tests that follow.
    ~ScreenLayout() override { engine::Screen::SetResolution(1080, 1920); }

    // The game booted and toured to the view; false when the tour did not get there.
    bool Show(const std::string& view) {
        // Must come first: statics left by an earlier case in the same process would otherwise
        // leak into this boot.
        ResetFrameworkStatics();
        game::RegisterStartupHooks();
        if (view == "companion") {
            RegisterCompanionScene();
            engine::SceneManager::LoadScene(CompanionScenePath());
            engine.StepFrames(10);
            return true;
        }
        Register();
        PlayOnSmallMap(engine.dataDir());
        engine::GameObject* host = engine::GameObject::Create("ViewTour");
        // The tour has to survive the scene load below, as the wait reads it through a plain
        // pointer.
        engine::DontDestroyOnLoad(host);
        auto* tour = host->AddComponent<ViewTour>();
        tour->view = view;
        engine::SceneManager::LoadScene(BootScenePath());
        // A failed tour ends the wait early instead of using up the whole limit; the second check
        // then tells failure from success.
        return engine.StepUntil([tour] { return tour->shown() || tour->failed(); }, 6000) && tour->shown();
    }

    engine::testing::TestEngine engine;
};

// Every text a player reads shows whole, on screen, large enough, and under nothing drawn over it.
TEST_P(ScreenLayout, ShowsEveryTextWholeOnScreenAndUncovered) {
    const ScreenCase& screen = GetParam();
    // Skipped before booting, as release builds have no such view to reach.
    if (screen.view == "debug" && !engine::Application::isDebugBuild()) GTEST_SKIP() << "a debug build's view";
    ASSERT_TRUE(Show(screen.view));
    const std::vector<engine::LayoutFault> faults = engine::AuditLayout(Options());
    EXPECT_TRUE(faults.empty()) << Faults(faults, screen);
}

INSTANTIATE_TEST_SUITE_P(Views, ScreenLayout, ::testing::ValuesIn(Cases()), testing_support::CaseName());

}  // namespace
}  // namespace content::testing
