#include "../ContentTestWorld.h"
#include "../ui/LadderInView.h"

#include "content/GameRun.h"
#include "content/battle/TutorialContent.h"

#include "battle/buildings/Building.h"
#include "battle/units/CaptainController.h"
#include "characters/tutorial/TutorialManager.h"
#include "core/GameData.h"
#include "core/TavikBool.h"
#include "core/TavikGameState.h"
#include "debug/StatsMonitor.h"
#include "ui/views/UIButton.h"
#include "ui/views/UIView.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/gl/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace content::testing {
namespace {

using engine::Vector2;
using engine::Vector3;

// A slow machine's frames: 15 a second, whatever this one does.
class SlowMachineClock final : public FrameClock {
public:
    double Now() override { return _now; }
    void WaitUntil(double time) override { _now = std::max(_now, time); }
    // The frame's work: what is left of a fifteenth of a second after the pacing wait.
    void Work() { _now += 1.0 / 15 - 1.0 / 60; }

private:
    double _now = 0;
};

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Plays the tutorial in a window as a new player would, by touches, on the offscreen driver:
// the opening shot and its goal, the move hint, a drag with the joystick under the finger, a
// grey tower shot under the player's marker and taken, the defeat screen; then the next level
// through the menu and matchmaking to a victory with its ladder.
// Pictures are written to $CROWD_TOUR_PICTURES (the tour runs only when it is set, see
// scripts/tour.sh); CROWD_TOUR_CLOCK=real paces it by the wall clock and prints the frame-rate
// monitor's reading beside the measured rate, else a slow machine's clock is scripted.
class TutorialTourTest : public ::testing::Test {
protected:
    void SetUp() override {
        _pictures = Env("CROWD_TOUR_PICTURES");
        if (_pictures.empty()) GTEST_SKIP() << "set CROWD_TOUR_PICTURES to a folder to take the tour";
        std::filesystem::create_directories(_pictures);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        _engine = std::make_unique<engine::testing::TestEngine>();
        engine::DisplayOptions options;
        options.width = 540;
        options.height = 1170;
        options.hidden = true;
        options.vsync = false;
        if (!engine::Display::Open(options)) GTEST_SKIP() << "no GL ES 3 context can be made here";
        ResetFrameworkStatics();
        Register();
        data = game::GameData::Instance();
        if (Env("CROWD_TOUR_CLOCK") == "real") {
            _realClock = std::make_unique<SteadyFrameClock>();
        } else {
            _slowClock = std::make_unique<SlowMachineClock>();
        }
        _loop = std::make_unique<FrameLoop>(_realClock ? static_cast<FrameClock*>(_realClock.get()) : _slowClock.get());
    }
    void TearDown() override {
        engine::Display::Close();
        _engine.reset();
    }

    void Frame() {
        if (_slowClock) _slowClock->Work();
        _loop->Step();
        ++_frames;
    }
    // Frames until `done` holds, for at most `seconds` of game time.
    bool Until(const std::function<bool()>& done, double seconds) {
        const double end = engine::Time::time() + seconds;
        while (!done()) {
            if (engine::Time::time() > end) return false;
            Frame();
        }
        return true;
    }
    void Play(double seconds) { Until([] { return false; }, seconds); }
    void Picture(const std::string& name) {
        const std::string path = (std::filesystem::path(_pictures) / (name + ".png")).string();
        EXPECT_TRUE(engine::Display::SaveScreenshot(path)) << path;
        std::printf("picture %s at %.1f s of game time, frame %ld\n", path.c_str(), engine::Time::time(), _frames);
    }

    static Vector2 ScreenPoint(Vector3 world) {
        const Vector3 p = engine::Camera::main()->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    // Holds the finger down at `origin` and drags toward where `world` shows on the screen.
    void SteerToward(Vector3 world) {
        game::CaptainController* captain = game::CaptainController::LiveCaptain(0);
        if (!captain) return;
        Vector2 direction = ScreenPoint(world) - ScreenPoint(captain->transform()->position());
        direction = direction.magnitude() > 1 ? direction.normalized() : Vector2();
        const Vector2 finger = _origin + direction * 110;
        if (!_fingerDown) {
            _engine->TouchDown(0, _origin);
            _fingerDown = true;
            Frame();
        }
        _engine->TouchMove(0, finger);
        _finger = finger;
    }
    void Release() {
        if (!_fingerDown) return;
        _engine->TouchUp(0, _finger);
        _fingerDown = false;
    }
    void Tap(Vector2 at) {
        _engine->TouchDown(0, at);
        Frame();
        _engine->TouchUp(0, at);
        Frame();
    }
    // Taps the centre of the shown button that runs `action` or leads to `view`.
    bool TapButton(game::UIButton::Action action, const std::string& view = "None") {
        for (game::UIButton* button : engine::FindObjectsOfType<game::UIButton>(false)) {
            if (button->action != action || (view != "None" && button->view != view)) continue;
            const auto corners = button->GetComponent<engine::RectTransform>()->GetWorldCorners();
            Tap({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
            return true;
        }
        return false;
    }
    game::Building* NearestTower(const std::function<bool(game::Building&)>& wanted) {
        game::CaptainController* captain = game::CaptainController::LiveCaptain(0);
        game::Building* best = nullptr;
        float bestDistance = 0;
        for (const auto& ref : data->gameInstance->buildings) {
            game::Building* tower = ref.Get();
            if (!tower || !captain || !wanted(*tower)) continue;
            const float d = Vector3::Distance(tower->transform()->position(), captain->transform()->position());
            if (!best || d < bestDistance) best = tower, bestDistance = d;
        }
        return best;
    }
    // Walks up to the tower and stands still within reach, so the crowd shoots it.
    void ApproachAndShoot(const engine::Ref<game::Building>& tower) {
        Until(
            [&] {
                game::CaptainController* captain = game::CaptainController::LiveCaptain(0);
                if (!tower || !captain) return true;
                SteerToward(tower->transform()->position());
                return Vector3::Distance(captain->transform()->position(), tower->transform()->position()) <
                       data->attackDistance * 0.5f;
            },
            25);
        Release();
    }
    static bool Flashing(game::Building& tower) {
        for (const auto& renderer : tower.renderers)
            if (renderer && renderer->sharedMaterial() &&
                renderer->sharedMaterial()->GetColor("_EmissionColor") != engine::Color::black())
                return true;
        return false;
    }
    std::string Step() const {
        const auto step = game::TutorialManager::CurrentStep;
        return step ? step->name : "";
    }

    game::GameData* data = nullptr;
    Vector2 _origin{270, 330};

private:
    std::string _pictures;
    std::unique_ptr<engine::testing::TestEngine> _engine;
    std::unique_ptr<SlowMachineClock> _slowClock;
    std::unique_ptr<SteadyFrameClock> _realClock;
    std::unique_ptr<FrameLoop> _loop;
    long _frames = 0;
    Vector2 _finger;
    bool _fingerDown = false;
};

TEST_F(TutorialTourTest, ATutorialMatchByTouchesThenAVictory) {
    engine::SceneManager::LoadScene(BootScenePath());
    ASSERT_TRUE(Until([&] { return data->gameState->value() == game::GameState::Playing && Step() == "Goal"; }, 60));
    Play(1);
    Picture("01-opening-shot-goal-hint");

    ASSERT_TRUE(Until([&] { return Step() == "Move"; }, TutorialGoalSeconds + 1));
    Play(1);
    Picture("02-move-hint");

    // Toward the nearest grey tower, the finger held: the joystick under it.
    auto greyTower = [](game::Building& t) { return t.isNeutral; };
    game::Building* target = NearestTower(greyTower);
    ASSERT_TRUE(target);
    for (int i = 0; i < 8; ++i) {
        SteerToward(target->transform()->position());
        Frame();
    }
    Picture("03-joystick-under-the-finger");
    EXPECT_TRUE(Until([&] { return Step() != "Move"; }, 10));
    Picture("04-take-hint");

    // Up to it, standing still: the crowd shoots it down, under the player's marker; then in.
    const engine::Ref<game::Building> grey(NearestTower(greyTower));
    ApproachAndShoot(grey);
    const bool hit = Until([&] { return !grey || Flashing(*grey.Get()); }, 10);
    Picture(hit ? "05-grey-tower-hit-under-the-marker" : "05-by-a-grey-tower");
    Play(1);
    Picture("06-shooting-the-grey-tower");
    Until([&] { return !grey || grey->isTakeable || !grey->isNeutral; }, 20);
    const bool took = Until(
        [&] {
            if (!grey) return true;
            SteerToward(grey->transform()->position());
            return Step() != "Take";
        },
        10);
    Release();
    Play(0.5);
    Picture(took ? "07-tower-taken-beat-the-others" : "07-tower-not-taken-yet");
    Play(2);
    Picture("08-later");

    // The player's captain falls: the defeat screen.
    if (game::CaptainController* captain = game::CaptainController::LiveCaptain(0)) captain->Death();
    ASSERT_TRUE(Until([] { return game::UIView::IsVisible("EndFail"); }, 10));
    Play(1.5);
    Picture("09-defeat");

    // Skip to the next level, through the menu and matchmaking.
    ASSERT_TRUE(TapButton(game::UIButton::Action::Skip));
    ASSERT_TRUE(Until([] { return game::UIView::IsVisible("Main"); }, 30));
    ASSERT_TRUE(Until([&] { return !data->isLoadingLevel->value(); }, 30));
    Play(1);
    Picture("10-main-menu");
    ASSERT_TRUE(TapButton(game::UIButton::Action::None, "Matchmaking"));
    ASSERT_TRUE(Until([] { return game::UIView::IsVisible("Matchmaking"); }, 5));
    Play(0.3);
    Picture("11-matchmaking");
    ASSERT_TRUE(Until([] { return game::UIView::IsVisible("Drag"); }, 10));
    Tap(_origin);
    ASSERT_TRUE(Until([&] { return data->gameState->value() == game::GameState::Playing; }, 5));
    Play(2);
    Picture("12-level-2");

    // Once the map is built (a load cancels a pending win), the other captain falls, and again
    // when it comes back: the victory sequence and its ladder.
    ASSERT_TRUE(Until([&] { return game::TavikBool::ValueOf(data->isLevelGenerated); }, 60));
    ASSERT_TRUE(Until(
        [&] {
            for (const auto& ref : data->gameInstance->captains)
                if (game::CaptainController* captain = ref.Get(); captain && captain->team() != 0 && !captain->isDead)
                    captain->Death();
            return game::UIView::IsVisible("EndComplete");
        },
        30));
    Play(1);
    Picture("13-victory");
    Play(3);
    Picture("14-victory-ladder");
    EXPECT_TRUE(OwnLadderRowInView());
    Play(4);
    Picture("15-victory-ladder-later");
}

// The frame-rate monitor against the frames counted over the wall clock, in a window.
TEST_F(TutorialTourTest, TheFrameRateMonitorReadsTheMeasuredRate) {
    if (Env("CROWD_TOUR_CLOCK") != "real") GTEST_SKIP() << "needs CROWD_TOUR_CLOCK=real";
    auto* monitor = engine::GameObject::Create("Stats Monitor")->AddComponent<game::StatsMonitor>();
    engine::DontDestroyOnLoad(monitor->gameObject());
    engine::SceneManager::LoadScene(BootScenePath());
    ASSERT_TRUE(Until([&] { return data->gameState->value() == game::GameState::Playing; }, 60));
    Play(2);
    // Each reading covers about half a second; the frames of that same span are counted here.
    float reading = monitor->framesPerSecond();
    auto spanStart = std::chrono::steady_clock::now();
    const double gameStart = engine::Time::time();
    int frames = 0, readings = 0, allFrames = 0;
    double sum = 0;
    while (readings < 12) {
        Frame();
        ++frames;
        if (monitor->framesPerSecond() == reading) continue;
        const auto now = std::chrono::steady_clock::now();
        const double seconds = std::chrono::duration<double>(now - spanStart).count();
        reading = monitor->framesPerSecond();
        std::printf("monitor %.1f fps, measured %.1f fps (%d frames in %.3f s)\n", reading, frames / seconds, frames, seconds);
        sum += seconds;
        allFrames += frames;
        ++readings;
        frames = 0;
        spanStart = now;
    }
    std::printf("over %.1f s: %.1f frames a second, %.2f s of game time\n", sum, allFrames / sum, engine::Time::time() - gameStart);
}

}  // namespace
}  // namespace content::testing
