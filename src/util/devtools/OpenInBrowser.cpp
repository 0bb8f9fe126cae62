/*
 * Shows a path in the desktop's file browser by starting a helper program. Open chooses the branch
 * by operating system name and tries both when neither matches. Each branch adjusts the slashes,
 * tests for a folder and builds one argument, which Start passes to the test launcher or to a
 * spawned process. Outside debug builds Start does nothing.
 */
#include "util/devtools/OpenInBrowser.h"

#include "engine/core/Application.h"
#include "engine/platform/DeviceInfo.h"

#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <thread>
#include <vector>

extern char** environ;

namespace game {
namespace {

OpenInBrowser::Launcher& TestLauncher() {
    static OpenInBrowser::Launcher launcher;
    return launcher;
}

bool IsFolder(const std::string& path) {
    std::error_code error;
    // The error_code overload does not throw for a missing or unreadable path; such a path counts
    // as no folder.
    return std::filesystem::is_directory(path, error);
}

void Spawn(const std::string& program, const std::string& argument) {
    std::string programArg = program;
    std::string argumentArg = argument;
    // argv needs writable, null-terminated strings and a closing null pointer, hence the local
    // copies of both texts.
    std::vector<char*> argv{programArg.data(), argumentArg.data(), nullptr};
    pid_t pid = 0;
    // A failed spawn is dropped silently and leaves no child to wait for.
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return;
    // Reaped in the background so that no finished child lingers.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
}

}  // namespace

bool OpenInBrowser::IsInMacOS() {
    return engine::DeviceInfo::OperatingSystem().find("Mac OS") != std::string::npos;
}

bool OpenInBrowser::IsInWinOS() {
    return engine::DeviceInfo::OperatingSystem().find("Windows") != std::string::npos;
}

// Setting an empty launcher brings real spawning back, as Start tests whether one is held.
void OpenInBrowser::SetLauncherForTests(Launcher launcher) {
    TestLauncher() = std::move(launcher);
}

void OpenInBrowser::Start(const std::string& program, const std::string& argument) {
    if (!engine::Application::isDebugBuild()) return;
    if (TestLauncher()) {
        TestLauncher()(program, argument);
        return;
    }
    Spawn(program, argument);
}

void OpenInBrowser::OpenInMac(const std::string& path) {
    std::string macPath = path;
    std::replace(macPath.begin(), macPath.end(), '\\', '/');
    // Tested before the quotes go on, since they would become part of the name looked up.
    const bool openInsideFolder = IsFolder(macPath);
    // Each quote is added only where missing, so a path that arrives quoted is not quoted twice.
    // An empty path becomes a pair of quotes.
    if (macPath.empty() || macPath.front() != '"') macPath.insert(macPath.begin(), '"');
    if (macPath.back() != '"') macPath.push_back('"');
    Start("open", openInsideFolder ? macPath : "-R " + macPath);
}

void OpenInBrowser::OpenInWin(const std::string& path) {
    std::string winPath = path;
    std::replace(winPath.begin(), winPath.end(), '/', '\\');
    // Tested on the path as given: back-slashes only name folders on Windows.
    const bool openInsideFolder = IsFolder(path) || IsFolder(winPath);
    // A folder is opened itself, anything else is selected in its parent: the file "shots/a.png"
    // gives "/select,shots\a.png".
    Start("explorer.exe", (openInsideFolder ? "/root," : "/select,") + winPath);
}

void OpenInBrowser::Open(const std::string& path) {
    if (IsInWinOS()) {
        OpenInWin(path);
    } else if (IsInMacOS()) {
        OpenInMac(path);
    } else {
        OpenInWin(path);
        OpenInMac(path);
    }
}

}  // namespace game
