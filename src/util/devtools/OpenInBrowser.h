#pragma once

#include <functional>
#include <string>

namespace game {

// Reveals a file or folder in the desktop file browser. A developer convenience: it does
// nothing outside debug builds. Programs are started directly with an argument vector, never
// through a shell; a failure to start is ignored.
class OpenInBrowser {
public:
    // Starts `program` (looked up on the search path) with one argument.
    using Launcher = std::function<void(const std::string& program, const std::string& argument)>;

    static bool IsInWinOS();
    static bool IsInMacOS();

    // Windows: OpenInWin; Mac: OpenInMac; any other system: both, OpenInWin first.
    static void Open(const std::string& path);
    static void OpenInWin(const std::string& path);
    static void OpenInMac(const std::string& path);

    // Replaces the program starter (tests); an empty one restores the real one.
    static void SetLauncherForTests(Launcher launcher);

private:
    static void Start(const std::string& program, const std::string& argument);
};

}  // namespace game
