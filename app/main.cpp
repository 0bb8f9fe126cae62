// The game executable: `crowdbattle [--headless] [--frames N] [--data-dir DIR]`.
#include "content/Content.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

#include <chrono>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace {

struct Arguments {
    bool headless = false;
    std::optional<long> frames;
    std::string dataDir;
};

void PrintUsage() {
    std::fprintf(stderr, "usage: crowdbattle [--headless] [--frames N] [--data-dir DIR]\n");
}

std::optional<Arguments> Parse(int argc, char** argv) {
    Arguments args;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        auto value = [&]() -> std::optional<std::string_view> {
            if (i + 1 >= argc) return std::nullopt;
            return std::string_view(argv[++i]);
        };
        if (arg == "--headless") {
            args.headless = true;
        } else if (arg == "--frames") {
            auto text = value();
            long n = 0;
            if (!text || std::from_chars(text->data(), text->data() + text->size(), n).ec != std::errc() || n < 0) {
                std::fprintf(stderr, "crowdbattle: --frames needs a whole number of 0 or more\n");
                return std::nullopt;
            }
            args.frames = n;
        } else if (arg == "--data-dir") {
            auto text = value();
            if (!text || text->empty()) {
                std::fprintf(stderr, "crowdbattle: --data-dir needs a folder\n");
                return std::nullopt;
            }
            args.dataDir = std::string(*text);
        } else if (arg == "--help" || arg == "-h") {
            PrintUsage();
            std::exit(0);
        } else {
            std::fprintf(stderr, "crowdbattle: unknown argument '%s'\n", argv[i]);
            PrintUsage();
            return std::nullopt;
        }
    }
    // Without a display there is no window to open.
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((!display || !*display) && (!wayland || !*wayland)) args.headless = true;
    return args;
}

}  // namespace

int main(int argc, char** argv) {
    auto args = Parse(argc, argv);
    if (!args) return 2;

    engine::EngineOptions options;
    options.headless = args->headless;
    options.dataDir = args->dataDir;
    engine::Engine::Initialize(options);
    content::Register();
    engine::SceneManager::LoadScene(content::BootScenePath());

    // Headless runs step at a fixed 60 Hz without waiting, so they are fast and repeatable.
    constexpr float kFrameTime = 1.0f / 60.0f;
    long frames = 0;
    while (!engine::Application::isQuitRequested()) {
        engine::Engine::Frame(kFrameTime);
        ++frames;
        if (args->frames && frames >= *args->frames) engine::Application::Quit();
        if (!args->headless) std::this_thread::sleep_for(std::chrono::duration<float>(kFrameTime));
    }
    std::string scene = engine::SceneManager::GetActiveScene().name();
    double gameTime = engine::Time::time();
    engine::Engine::Shutdown();
    std::printf("crowdbattle: %ld frames, %.2f s of game time, last scene '%s', exit 0\n", frames, gameTime,
                scene.c_str());
    return 0;
}
