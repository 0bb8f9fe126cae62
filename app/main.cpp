// The game executable:
// `crowdbattle [--headless] [--frames N] [--data-dir DIR] [--config-url URL] [--play-levels N]`.
#include "content/GameRun.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

void PrintUsage() {
    std::fprintf(stderr,
                 "usage: crowdbattle [--headless] [--frames N] [--data-dir DIR] [--config-url URL] "
                 "[--play-levels N]\n");
}

std::optional<long> WholeNumber(std::optional<std::string_view> text) {
    long n = 0;
    if (!text || std::from_chars(text->data(), text->data() + text->size(), n).ec != std::errc() || n < 0)
        return std::nullopt;
    return n;
}

std::optional<content::RunOptions> Parse(int argc, char** argv) {
    content::RunOptions options;
    options.headless = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        auto value = [&]() -> std::optional<std::string_view> {
            if (i + 1 >= argc) return std::nullopt;
            return std::string_view(argv[++i]);
        };
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--frames") {
            auto n = WholeNumber(value());
            if (!n) {
                std::fprintf(stderr, "crowdbattle: --frames needs a whole number of 0 or more\n");
                return std::nullopt;
            }
            options.frames = *n;
        } else if (arg == "--play-levels") {
            auto n = WholeNumber(value());
            if (!n || *n > 1000000) {
                std::fprintf(stderr, "crowdbattle: --play-levels needs a whole number from 0 to 1000000\n");
                return std::nullopt;
            }
            options.playLevels = static_cast<int>(*n);
        } else if (arg == "--data-dir") {
            auto text = value();
            if (!text || text->empty()) {
                std::fprintf(stderr, "crowdbattle: --data-dir needs a folder\n");
                return std::nullopt;
            }
            options.dataDir = std::string(*text);
        } else if (arg == "--config-url") {
            auto text = value();
            if (!text) {
                std::fprintf(stderr, "crowdbattle: --config-url needs an address\n");
                return std::nullopt;
            }
            options.configUrl = std::string(*text);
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
    if ((!display || !*display) && (!wayland || !*wayland)) options.headless = true;
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    auto options = Parse(argc, argv);
    if (!options) return 2;
    const content::RunSummary summary = content::RunGame(*options);
    // An unattended run that could not play every level failed.
    const int status = summary.levelsPlayed < options->playLevels ? 1 : 0;
    std::printf("crowdbattle: %ld frames, %.2f s of game time, last scene '%s', level %d, exit %d\n", summary.frames,
                summary.gameTime, summary.lastScene.c_str(), summary.levelNumber, status);
    return status;
}
