// The game executable:
// `crowdbattle [--headless] [--frames N] [--data-dir DIR] [--config-url URL] [--play-levels N]`,
// and the map tools: `crowdbattle --generate-map OUT.json [--seed S]`,
// `crowdbattle --build-bridge MAP.json FROM_X FROM_Y TO_X TO_Y`, `crowdbattle --fill-corners MAP.json`.
#include "battle/map/MapCommands.h"
#include "content/GameRun.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

void PrintUsage() {
    std::fprintf(stderr,
                 "usage: crowdbattle [--headless] [--frames N] [--data-dir DIR] [--config-url URL] "
                 "[--play-levels N]\n"
                 "       crowdbattle --generate-map OUT.json [--seed S]\n"
                 "       crowdbattle --build-bridge MAP.json FROM_X FROM_Y TO_X TO_Y\n"
                 "       crowdbattle --fill-corners MAP.json\n");
}

template <class T>
std::optional<T> Number(std::string_view text) {
    T n{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return n;
}

// The map tools; none when the arguments name no map tool.
std::optional<int> RunMapCommand(int argc, char** argv) {
    if (argc < 2) return std::nullopt;
    const std::string_view tool = argv[1];
    auto refuse = [&](const char* why) {
        std::fprintf(stderr, "crowdbattle: %s\n", why);
        PrintUsage();
        return 2;
    };
    if (tool == "--generate-map") {
        if (argc != 3 && argc != 5) return refuse("--generate-map needs an output file and optionally --seed S");
        std::optional<std::uint32_t> seed;
        if (argc == 5) {
            if (std::string_view(argv[3]) != "--seed") return refuse("--generate-map takes only --seed");
            seed = Number<std::uint32_t>(argv[4]);
            if (!seed) return refuse("--seed needs a whole number from 0 to 4294967295");
        }
        return game::MapCommands::GenerateMap(argv[2], seed);
    }
    if (tool == "--build-bridge") {
        if (argc != 7) return refuse("--build-bridge needs a map file and two cells FROM_X FROM_Y TO_X TO_Y");
        int cell[4];
        for (int i = 0; i < 4; ++i) {
            auto n = Number<int>(argv[3 + i]);
            if (!n) return refuse("--build-bridge cells are whole numbers");
            cell[i] = *n;
        }
        return game::MapCommands::BuildBridge(argv[2], {cell[0], cell[1]}, {cell[2], cell[3]});
    }
    if (tool == "--fill-corners") {
        if (argc != 3) return refuse("--fill-corners needs a map file");
        return game::MapCommands::FillUnwalkableColliderCorners(argv[2]);
    }
    return std::nullopt;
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
    if (auto status = RunMapCommand(argc, argv)) return *status;
    auto options = Parse(argc, argv);
    if (!options) return 2;
    const content::RunSummary summary = content::RunGame(*options);
    // An unattended run that could not play every level failed.
    const int status = summary.levelsPlayed < options->playLevels ? 1 : 0;
    std::printf("crowdbattle: %ld frames, %.2f s of game time, last scene '%s', level %d, exit %d\n", summary.frames,
                summary.gameTime, summary.lastScene.c_str(), summary.levelNumber, status);
    return status;
}
