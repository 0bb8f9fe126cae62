// One five-captain match played twice from the same seed through the game's real screens (the
// player's captain steered by the bot driver): once headless, once drawn by the GL ES renderer
// into a hidden 540 x 1170 window (SDL's offscreen driver; Mesa's software GL here). Frames are
// the game's fixed 1/60 s, so both runs play the same match frame for frame; the wall clock is
// read only around frames and GL calls.
// Each run plays in a process of its own.
//
// Every GL entry point the renderer uses is wrapped in this executable (the wrappers take the
// symbols' place and call the driver's own), so the time spent inside the driver is measured
// apart from the renderer's own work. A drawn frame ends with glFinish, as a window's buffer swap
// waits for the frame: the driver's whole draw time falls inside the frame it belongs to.
//
// Printed per 30 s of match time: the headless frame, the drawn frame, the driver's time, the
// renderer's own CPU time (the draw stage less the driver) and the ratio of the drawn frame to
// the headless frame plus the driver. DRAWNMATCH_SECONDS caps the match time (default 130 s).
#include "MapMatch.h"

#include "content/Content.h"
#include "content/UnattendedPlay.h"
#include "content/ui/Hud.h"

#include "battle/match/GameManager.h"
#include "battle/units/Attackable.h"
#include "battle/units/CaptainController.h"
#include "characters/inputs/CrowdInputs.h"
#include "core/BaseGameData.h"
#include "core/GameData.h"
#include "core/TavikInt.h"
#include "feedback/Feedback.h"
#include "util/StartupHooks.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/gl/Display.h"
#include "engine/render/Graphics.h"
#include "engine/testing/TestEngine.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Nanoseconds spent inside GL calls since the start.
int64_t gDriverNanoseconds = 0;

// Plays a match headless and then drawn, each in a forked child, and compares the two frame by
// frame. The GL wrappers hold a DriverClock for the length of each driver call, which adds to one
// running total; PlayMatch reads that total before and after a frame, and around the display's
// stage, to get the driver's part. The children send their Frame records back through a pipe, and
// BM_DrawnMatch pairs them by index and sums them into Windows for printing and for the counters.
struct DriverClock {
    Clock::time_point start = Clock::now();
    ~DriverClock() {
        gDriverNanoseconds += std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start).count();
    }
};

// RTLD_NEXT looks past this executable for the next definition of the name. An ordinary lookup
// could find the wrapper itself, which would then call itself without end. A missing symbol aborts
// with its name instead of leaving a null pointer to be called.
template <class F>
F Real(const char* name) {
    void* symbol = dlsym(RTLD_NEXT, name);
    if (!symbol) {
        std::fprintf(stderr, "DrawnMatchBench: the driver has no %s\n", name);
        std::abort();
    }
    return reinterpret_cast<F>(symbol);
}

}  // namespace

// The static pointer is resolved on the first call, before the clock starts, so the lookup is not
// counted as driver time. The clock stops in its destructor, after the driver has returned, and
// the same body therefore serves functions with and without a result.
#define TIMED_GL(ret, name, params, args)                                     \
    extern "C" ret GL_APIENTRY name params {                                  \
        static const auto real = Real<ret(GL_APIENTRY*) params>(#name);       \
        DriverClock clock;                                                    \
        return real args;                                                     \
    }

// The parameter names carry no meaning, as they are only passed on. A GL function that is not in
// this list still reaches the driver, but its time is then counted as the renderer's own.
TIMED_GL(void, glActiveTexture, (GLenum a), (a))
TIMED_GL(void, glAttachShader, (GLuint a, GLuint b), (a, b))
TIMED_GL(void, glBindBuffer, (GLenum a, GLuint b), (a, b))
TIMED_GL(void, glBindFramebuffer, (GLenum a, GLuint b), (a, b))
TIMED_GL(void, glBindRenderbuffer, (GLenum a, GLuint b), (a, b))
TIMED_GL(void, glBindTexture, (GLenum a, GLuint b), (a, b))
TIMED_GL(void, glBindVertexArray, (GLuint a), (a))
TIMED_GL(void, glBlendFuncSeparate, (GLenum a, GLenum b, GLenum c, GLenum d), (a, b, c, d))
TIMED_GL(void, glBlitFramebuffer,
         (GLint a, GLint b, GLint c, GLint d, GLint e, GLint f, GLint g, GLint h, GLbitfield i, GLenum j),
         (a, b, c, d, e, f, g, h, i, j))
TIMED_GL(void, glBufferData, (GLenum a, GLsizeiptr b, const void* c, GLenum d), (a, b, c, d))
TIMED_GL(void, glBufferSubData, (GLenum a, GLintptr b, GLsizeiptr c, const void* d), (a, b, c, d))
TIMED_GL(GLenum, glCheckFramebufferStatus, (GLenum a), (a))
TIMED_GL(void, glClear, (GLbitfield a), (a))
TIMED_GL(void, glClearColor, (GLfloat a, GLfloat b, GLfloat c, GLfloat d), (a, b, c, d))
TIMED_GL(void, glClearDepthf, (GLfloat a), (a))
TIMED_GL(void, glClearStencil, (GLint a), (a))
TIMED_GL(void, glColorMask, (GLboolean a, GLboolean b, GLboolean c, GLboolean d), (a, b, c, d))
TIMED_GL(void, glCompileShader, (GLuint a), (a))
TIMED_GL(GLuint, glCreateProgram, (), ())
TIMED_GL(GLuint, glCreateShader, (GLenum a), (a))
TIMED_GL(void, glCullFace, (GLenum a), (a))
TIMED_GL(void, glDeleteBuffers, (GLsizei a, const GLuint* b), (a, b))
TIMED_GL(void, glDeleteFramebuffers, (GLsizei a, const GLuint* b), (a, b))
TIMED_GL(void, glDeleteProgram, (GLuint a), (a))
TIMED_GL(void, glDeleteRenderbuffers, (GLsizei a, const GLuint* b), (a, b))
TIMED_GL(void, glDeleteShader, (GLuint a), (a))
TIMED_GL(void, glDeleteTextures, (GLsizei a, const GLuint* b), (a, b))
TIMED_GL(void, glDeleteVertexArrays, (GLsizei a, const GLuint* b), (a, b))
TIMED_GL(void, glDepthFunc, (GLenum a), (a))
TIMED_GL(void, glDepthMask, (GLboolean a), (a))
TIMED_GL(void, glDisable, (GLenum a), (a))
TIMED_GL(void, glDrawArrays, (GLenum a, GLint b, GLsizei c), (a, b, c))
TIMED_GL(void, glDrawElements, (GLenum a, GLsizei b, GLenum c, const void* d), (a, b, c, d))
TIMED_GL(void, glDrawElementsInstanced, (GLenum a, GLsizei b, GLenum c, const void* d, GLsizei e), (a, b, c, d, e))
TIMED_GL(void, glEnable, (GLenum a), (a))
TIMED_GL(void, glEnableVertexAttribArray, (GLuint a), (a))
TIMED_GL(void, glFinish, (), ())
TIMED_GL(void, glFramebufferRenderbuffer, (GLenum a, GLenum b, GLenum c, GLuint d), (a, b, c, d))
TIMED_GL(void, glFramebufferTexture2D, (GLenum a, GLenum b, GLenum c, GLuint d, GLint e), (a, b, c, d, e))
TIMED_GL(void, glFrontFace, (GLenum a), (a))
TIMED_GL(void, glGenBuffers, (GLsizei a, GLuint* b), (a, b))
TIMED_GL(void, glGenerateMipmap, (GLenum a), (a))
TIMED_GL(void, glGenFramebuffers, (GLsizei a, GLuint* b), (a, b))
TIMED_GL(void, glGenRenderbuffers, (GLsizei a, GLuint* b), (a, b))
TIMED_GL(void, glGenTextures, (GLsizei a, GLuint* b), (a, b))
TIMED_GL(void, glGenVertexArrays, (GLsizei a, GLuint* b), (a, b))
TIMED_GL(void, glGetIntegerv, (GLenum a, GLint* b), (a, b))
TIMED_GL(void, glGetProgramInfoLog, (GLuint a, GLsizei b, GLsizei* c, GLchar* d), (a, b, c, d))
TIMED_GL(void, glGetProgramiv, (GLuint a, GLenum b, GLint* c), (a, b, c))
TIMED_GL(void, glGetShaderInfoLog, (GLuint a, GLsizei b, GLsizei* c, GLchar* d), (a, b, c, d))
TIMED_GL(void, glGetShaderiv, (GLuint a, GLenum b, GLint* c), (a, b, c))
TIMED_GL(GLint, glGetUniformLocation, (GLuint a, const GLchar* b), (a, b))
TIMED_GL(void, glLinkProgram, (GLuint a), (a))
TIMED_GL(void, glPixelStorei, (GLenum a, GLint b), (a, b))
TIMED_GL(void, glReadPixels, (GLint a, GLint b, GLsizei c, GLsizei d, GLenum e, GLenum f, void* g),
         (a, b, c, d, e, f, g))
TIMED_GL(void, glRenderbufferStorage, (GLenum a, GLenum b, GLsizei c, GLsizei d), (a, b, c, d))
TIMED_GL(void, glRenderbufferStorageMultisample, (GLenum a, GLsizei b, GLenum c, GLsizei d, GLsizei e),
         (a, b, c, d, e))
TIMED_GL(void, glScissor, (GLint a, GLint b, GLsizei c, GLsizei d), (a, b, c, d))
TIMED_GL(void, glShaderSource, (GLuint a, GLsizei b, const GLchar* const* c, const GLint* d), (a, b, c, d))
TIMED_GL(void, glStencilFunc, (GLenum a, GLint b, GLuint c), (a, b, c))
TIMED_GL(void, glStencilMask, (GLuint a), (a))
TIMED_GL(void, glStencilOp, (GLenum a, GLenum b, GLenum c), (a, b, c))
TIMED_GL(void, glTexImage2D,
         (GLenum a, GLint b, GLint c, GLsizei d, GLsizei e, GLint f, GLenum g, GLenum h, const void* i),
         (a, b, c, d, e, f, g, h, i))
TIMED_GL(void, glTexParameteri, (GLenum a, GLenum b, GLint c), (a, b, c))
TIMED_GL(void, glTexSubImage2D,
         (GLenum a, GLint b, GLint c, GLint d, GLsizei e, GLsizei f, GLenum g, GLenum h, const void* i),
         (a, b, c, d, e, f, g, h, i))
TIMED_GL(void, glUniform1f, (GLint a, GLfloat b), (a, b))
TIMED_GL(void, glUniform1i, (GLint a, GLint b), (a, b))
TIMED_GL(void, glUniform2f, (GLint a, GLfloat b, GLfloat c), (a, b, c))
TIMED_GL(void, glUniform3f, (GLint a, GLfloat b, GLfloat c, GLfloat d), (a, b, c, d))
TIMED_GL(void, glUniform4f, (GLint a, GLfloat b, GLfloat c, GLfloat d, GLfloat e), (a, b, c, d, e))
TIMED_GL(void, glUniformMatrix4fv, (GLint a, GLsizei b, GLboolean c, const GLfloat* d), (a, b, c, d))
TIMED_GL(void, glUseProgram, (GLuint a), (a))
TIMED_GL(void, glVertexAttribDivisor, (GLuint a, GLuint b), (a, b))
TIMED_GL(void, glVertexAttribPointer, (GLuint a, GLint b, GLenum c, GLboolean d, GLsizei e, const void* f),
         (a, b, c, d, e, f))
TIMED_GL(void, glViewport, (GLint a, GLint b, GLsizei c, GLsizei d), (a, b, c, d))

#undef TIMED_GL

namespace {

constexpr float kFrameTime = bench::kMatchFrameTime;
constexpr int kWidth = 540;
constexpr int kHeight = 1170;
// 1800 frames of 1/60 s, which is 30 s of match time per printed line.
constexpr int kWindowFrames = 30 * 60;

using bench::Milliseconds;
using bench::ResetBattleStatics;

// Sent through the pipe as raw bytes, so it must stay trivially copyable, without pointers or
// containers. PlayMatch fills it by position, so the order of the fields matters as well.
struct Frame {
    double frameMs = 0;
    double drawMs = 0;        // the display's stage: the renderer and the driver
    double driverMs = 0;      // inside GL calls, all of the frame
    double drawDriverMs = 0;  // inside GL calls during the display's stage
    int soldiers = 0;
};

// Counts the soldiers of living captains, and gives 0 while there is no game instance. The count
// also serves as the fingerprint by which the two runs are compared frame by frame.
int Soldiers(const game::GameData& data) {
    int soldiers = 0;
    if (!data.gameInstance) return 0;
    for (const auto& ref : data.gameInstance->captains)
        if (const game::CaptainController* captain = ref.Get(); captain && !captain->isDead)
            soldiers += static_cast<int>(captain->soldiers.size());
    return soldiers;
}

// An unset variable, text that is not a number, zero and negative values all give 130; "45" gives
// 45.
float MatchSeconds() {
    const char* text = std::getenv("DRAWNMATCH_SECONDS");
    const float seconds = text ? std::strtof(text, nullptr) : 0;
    return seconds > 0 ? seconds : 130;
}

// The frames of the match itself (from the start of play until it ends or the cap), in order.
std::vector<Frame> PlayMatch(uint32_t seed, bool drawn, float matchSeconds, bool& ok) {
    ResetBattleStatics();
    engine::testing::TestEngine::Options options;
    options.frameTime = kFrameTime;
    engine::testing::TestEngine engine(options);
    engine::Graphics::SetFrameRecording(false);
    game::RegisterStartupHooks();
    // Both runs seed the generator here, before any scene loads, so they draw the same random
    // numbers from the start.
    engine::Random::InitState(static_cast<int>(seed));
    content::Register();
    // The sixth level is the first with five captains.
    game::GameData* data = game::GameData::Instance();
    data->levelNumber->SetValue(6);
    engine::SceneManager::LoadScene(content::BootScenePath());
    engine::GameObject* host = engine::GameObject::Create("UnattendedPlay");
    // Keeps the object that plays the game alive through the scene changes from boot to match.
    engine::DontDestroyOnLoad(host);
    auto* play = host->AddComponent<content::UnattendedPlay>();
    host->AddComponent<content::UnattendedSkillPick>();
    play->levelCount = 1;
    play->matchSeconds = matchSeconds;

    // Set in both runs, so the headless screens are laid out at the size of the drawn ones.
    engine::Screen::SetResolution(kWidth, kHeight);
    ok = true;
    std::vector<int> handles;
    // The two stage callbacks hold references to these locals, so they must be removed before the
    // function returns.
    Clock::time_point drawStart;
    int64_t drawDriverStart = 0;
    double drawMs = 0, drawDriverMs = 0;
    if (drawn) {
        // SDL picks its video driver when video starts, so this has to be set before the display
        // opens.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        engine::DisplayOptions display;
        display.width = kWidth;
        display.height = kHeight;
        display.hidden = true;
        display.vsync = false;
        // On failure no frame is played, but the code below still removes the callbacks and closes
        // the display.
        ok = engine::Display::Open(display);
        // Around the display's own stage (priority 100), which ends waiting for the pixels.
        handles.push_back(engine::Engine::AddStageCallback(engine::FrameStage::Render, 99,
                                                           [&](float) {
                                                               // Notes the clock and the driver total just before
                                                               // the display's stage; the callback at 101 takes the
                                                               // differences.
                                                               drawStart = Clock::now();
                                                               drawDriverStart = gDriverNanoseconds;
                                                           }));
        handles.push_back(engine::Engine::AddStageCallback(engine::FrameStage::Render, 101, [&](float) {
            // Must come before the clock is read, so that the wait for the pixels belongs to the
            // draw stage. It goes through the wrapper too, so the wait counts as driver time and
            // not as the renderer's.
            glFinish();
            drawMs += Milliseconds(Clock::now() - drawStart);
            drawDriverMs += static_cast<double>(gDriverNanoseconds - drawDriverStart) / 1e6;
        }));
    }
    std::vector<Frame> frames;
    if (ok) {
        // Allows 120 s beyond the match for the screens around it. With 130 s this is about 15,000
        // frames, after which the loop ends even if the game never asks to quit.
        const long cap = static_cast<long>((matchSeconds + 120) / kFrameTime);
        for (long i = 0; i < cap && !engine::Application::isQuitRequested(); ++i) {
            // The callbacks add to these, so they start each frame at zero; in a headless run they
            // stay there.
            drawMs = drawDriverMs = 0;
            const int64_t driverBefore = gDriverNanoseconds;
            const Clock::time_point before = Clock::now();
            engine.StepFrame();
            // Braces evaluate their values from left to right, so the frame time is taken first
            // and counting the soldiers is not part of it.
            Frame frame{Milliseconds(Clock::now() - before), drawMs,
                        static_cast<double>(gDriverNanoseconds - driverBefore) / 1e6, drawDriverMs, Soldiers(*data)};
            // Frames outside play are stepped but not recorded, so index 0 is the first frame of
            // play in both runs.
            if (!data->IsPlaying()) continue;
            if (frames.empty())
                std::printf("  %s run: level %d, %zu captains at the start of play\n", drawn ? "drawn" : "headless",
                            game::TavikInt::ValueOf(data->levelNumber),
                            data->gameInstance ? data->gameInstance->captains.size() : size_t(0));
            frames.push_back(frame);
        }
    }
    for (int handle : handles) engine::Engine::RemoveStageCallback(handle);
    if (drawn) engine::Display::Close();
    engine::SceneManager::ClearRegisteredScenesForTests();
    return frames;
}

// Each run in a process of its own, so the second starts from the same statics as the first.
std::vector<Frame> PlayMatchApart(uint32_t seed, bool drawn, float matchSeconds, bool& ok) {
    int fds[2];
    if (pipe(fds) != 0) {
        ok = false;
        return {};
    }
    // Empties the buffer before the fork; otherwise the child would inherit pending text and print
    // it a second time.
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        bool childOk = true;
        const std::vector<Frame> frames = PlayMatch(seed, drawn, matchSeconds, childOk);
        // The largest size_t value marks a failed run. Zero cannot do that, as it is a valid count
        // meaning that no frame of play was reached.
        const size_t count = childOk ? frames.size() : ~size_t(0);
        // The count goes first, so the parent knows how many bytes of frames to expect.
        bool written = write(fds[1], &count, sizeof count) == sizeof count;
        const auto bytes = static_cast<ssize_t>(frames.size() * sizeof(Frame));
        if (childOk && bytes > 0) written = written && write(fds[1], frames.data(), static_cast<size_t>(bytes)) == bytes;
        std::fflush(stdout);
        // Leaves without running exit handlers or static destructors inherited from the parent.
        // Standard output is not flushed by this call, hence the flush just before it.
        _exit(written ? 0 : 1);
    }
    // The parent must give up its writing end. While it stays open, a child that dies early would
    // leave the reads below waiting for an end that never comes.
    close(fds[1]);
    std::vector<Frame> frames;
    size_t count = 0;
    // A failed fork gives -1, and the test then stops before reading. A child that ends without
    // writing gives a short read, which also counts as failure.
    ok = child > 0 && read(fds[0], &count, sizeof count) == sizeof count && count != ~size_t(0);
    if (ok) {
        frames.resize(count);
        auto* out = reinterpret_cast<char*>(frames.data());
        size_t left = count * sizeof(Frame);
        // One read may return only part of the data, since a match is larger than a pipe usually
        // holds: 7800 frames of 40 bytes are 312,000 bytes. The loop goes on until everything has
        // arrived, the pipe ends or a read fails.
        while (left > 0) {
            const ssize_t got = read(fds[0], out, left);
            if (got <= 0) break;
            out += got;
            left -= static_cast<size_t>(got);
        }
        ok = left == 0;
    }
    close(fds[0]);
    // Waits only after reading. The other way round, a child blocked on a full pipe and a parent
    // waiting for its exit would hold each other up for good.
    if (child > 0) waitpid(child, nullptr, 0);
    return frames;
}

// Holds sums, not averages, so the same type serves a 30 s stretch and the whole match; the
// division by the frame count happens when the figures are reported.
struct Window {
    double headless = 0, drawn = 0, draw = 0, driver = 0, drawDriver = 0;
    int soldiers = 0, frames = 0;
    void Add(const Frame& h, const Frame& d) {
        headless += h.frameMs;
        drawn += d.frameMs;
        draw += d.drawMs;
        driver += d.driverMs;
        drawDriver += d.drawDriverMs;
        // The peak of the stretch, not its average, and taken from the drawn run.
        soldiers = std::max(soldiers, d.soldiers);
        ++frames;
    }
    void Print(const char* label) const {
        const double n = std::max(frames, 1);
        // With 12 ms in the draw stage, 9 ms of it in the driver, the renderer's own part is 3 ms;
        // in a drawn frame of 15 ms that is 20 %. GL calls outside the draw stage count in driver
        // but not in drawDriver, so they do not reduce this figure.
        const double own = (draw - drawDriver) / n;
        std::printf("  %-10s soldiers %3d: headless %6.2f ms, drawn %6.2f ms, driver %6.2f ms, renderer %6.2f ms "
                    "(%4.1f %% of the drawn frame), drawn / (headless + driver) %.2f\n",
                    label, soldiers, headless / n, drawn / n, driver / n, own, 100 * own * n / std::max(drawn, 1e-9),
                    drawn / std::max(headless + driver, 1e-9));
    }
};

void BM_DrawnMatch(benchmark::State& state) {
    const auto seed = static_cast<uint32_t>(state.range(0));
    const float seconds = MatchSeconds();
    for (auto _ : state) {
        bool ok = true;
        const std::vector<Frame> headless = PlayMatchApart(seed, false, seconds, ok);
        // Skipped if the headless run failed, so the error is reported without playing a second
        // match.
        const std::vector<Frame> drawn = ok ? PlayMatchApart(seed, true, seconds, ok) : std::vector<Frame>{};
        if (!ok) {
            state.SkipWithError("no GL ES 3 context");
            return;
        }
        // Only frames that both runs have can be paired; what the longer run has beyond that is
        // left out of the sums.
        const size_t n = std::min(headless.size(), drawn.size());
        if (n == 0) {
            state.SkipWithError("the match did not start");
            return;
        }
        // Ends as the index of the first frame whose soldier counts differ, or as n if there is
        // none. Runs of unequal length that agree up to n are reported as differing from frame n
        // on.
        size_t differ = 0;
        while (differ < n && headless[differ].soldiers == drawn[differ].soldiers) ++differ;
        const bool same = headless.size() == drawn.size() && differ == n;
        std::printf("seed %u: %zu match frames headless, %zu drawn at %dx%d; the two runs %s", seed, headless.size(),
                    drawn.size(), kWidth, kHeight, same ? "played the same match\n" : "differ");
        if (!same) std::printf(" from match frame %zu on\n", differ);
        Window total, window;
        for (size_t i = 0; i < n; ++i) {
            window.Add(headless[i], drawn[i]);
            total.Add(headless[i], drawn[i]);
            // Also closes the stretch at the last frame, so a shorter remainder is still printed.
            // The label gives the time at its end: i = 1799 prints "to 30 s".
            if (window.frames == kWindowFrames || i + 1 == n) {
                char label[32];
                std::snprintf(label, sizeof label, "to %.0f s", static_cast<double>(i + 1) * kFrameTime);
                window.Print(label);
                // Starts the next stretch from zero, while total keeps growing over the whole
                // match.
                window = Window();
            }
        }
        total.Print("whole");
        std::fflush(stdout);
        // The counters repeat the averages of the "whole" line, with the shares and the ratio as
        // fractions.
        const double frames = std::max(total.frames, 1);
        state.counters["headless_ms"] = total.headless / frames;
        state.counters["drawn_ms"] = total.drawn / frames;
        state.counters["driver_ms"] = total.driver / frames;
        state.counters["renderer_ms"] = (total.draw - total.drawDriver) / frames;
        state.counters["renderer_share"] = (total.draw - total.drawDriver) / std::max(total.drawn, 1e-9);
        state.counters["ratio"] = total.drawn / std::max(total.headless + total.driver, 1e-9);
    }
    ResetBattleStatics();
}
// The argument is the seed. The iteration count is fixed at one because a single iteration already
// plays two full matches.
BENCHMARK(BM_DrawnMatch)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
