/*
 * Gathers facts about the machine from uname, the firmware tables, os-release and the locale
 * variables. Detect does the reading afresh on each call, while Facts returns either a replacement
 * set by a test or one cached result of Detect. Each source that yields nothing has a fallback, so
 * the fields always hold usable values.
 */
#include "engine/platform/DeviceInfo.h"

#include "engine/text/CultureInfo.h"

#include <sys/utsname.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <thread>

namespace engine {
namespace {

std::string ReadFirstLine(const char* path) {
    std::ifstream file(path);
    std::string line;
    if (!file || !std::getline(file, line)) return {};
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
    return line;
}

std::string OsReleaseName() {
    std::ifstream file("/etc/os-release");
    std::string line;
    while (std::getline(file, line)) {
        if (!line.starts_with("PRETTY_NAME=")) continue;
        // 12 is the length of "PRETTY_NAME=".
        std::string value = line.substr(12);
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'')) value = value.substr(1, value.size() - 2);
        return value;
    }
    return {};
}

std::string_view FirstNonEmptyEnv(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        const char* value = std::getenv(name);
        // A variable that is set but empty counts as unset, so the next name is tried. The view
        // returned points into the environment and holds only while that variable is unchanged.
        if (value && *value) return value;
    }
    return {};
}

RegionInfo RegionFromLocale(std::string_view locale) {
    RegionInfo region;
    // Cuts the encoding and modifier: "de_DE.UTF-8" becomes "de_DE", and the code after '_' is
    // "DE". "C" and "POSIX" have no '_' and keep the default region.
    locale = locale.substr(0, locale.find_first_of(".@"));
    size_t separator = locale.find('_');
    if (separator == std::string_view::npos) return region;
    std::string code(locale.substr(separator + 1));
    if (code.size() != 2) return region;
    std::transform(code.begin(), code.end(), code.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
    region.twoLetterCode = code;
    region.englishName = code;
    // The country's English name is the part in brackets of a culture of that country.
    for (const CultureInfo& culture : CultureInfo::All()) {
        // The '-' makes the whole last part match, as in "en-US" for "US". The first match ends
        // the search.
        if (!culture.name.ends_with("-" + code)) continue;
        size_t open = culture.englishName.find('(');
        size_t close = culture.englishName.rfind(')');
        // For "English (United States)" open is 8 and close is 22, so substr(9, 13) gives "United
        // States".
        if (open != std::string::npos && close > open) region.englishName = culture.englishName.substr(open + 1, close - open - 1);
        break;
    }
    return region;
}

struct FactsState {
    bool replaced = false;
    DeviceFacts replacement;
};

FactsState& State() {
    static FactsState state;
    return state;
}

const DeviceFacts& DetectedFacts() {
    // Runs at the first Facts call made without a replacement; later changes to the environment
    // are not seen.
    static const DeviceFacts facts = DeviceInfo::Detect();
    return facts;
}

}  // namespace

DeviceFacts DeviceInfo::Detect() {
    DeviceFacts facts;
    facts.platform = RuntimePlatform::LinuxPlayer;

    utsname names{};
    bool haveNames = uname(&names) == 0;
    std::string product = ReadFirstLine("/sys/class/dmi/id/product_name");
    std::string vendor = ReadFirstLine("/sys/class/dmi/id/sys_vendor");
    if (!product.empty())
        facts.deviceModel = vendor.empty() ? product : product + " (" + vendor + ")";
    else
        facts.deviceModel = haveNames ? names.machine : "Unknown";

    std::string system = haveNames ? std::string(names.sysname) + " " + names.release : "Linux";
    std::string distribution = OsReleaseName();
    if (!distribution.empty()) system += " " + distribution;
    system += sizeof(void*) == 8 ? " 64bit" : " 32bit";
    facts.operatingSystem = system;

    // hardware_concurrency may return 0 when the count is unknown.
    facts.processorCount = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    facts.systemLanguage = SystemLanguageFromLocale(FirstNonEmptyEnv({"LC_ALL", "LC_MESSAGES", "LANG"}));
    facts.region = RegionFromLocale(FirstNonEmptyEnv({"LC_ALL", "LC_NUMERIC", "LANG"}));
    return facts;
}

const DeviceFacts& DeviceInfo::Facts() { return State().replaced ? State().replacement : DetectedFacts(); }

int DeviceInfo::SoftKeyboardHeight(bool includeInput) {
    (void)includeInput;
    return 0;
}

void DeviceInfo::SetFactsForTests(const DeviceFacts& facts) {
    State().replacement = facts;
    State().replaced = true;
}

// The replacement stays stored but unread, and Facts goes back to the detected facts.
void DeviceInfo::ResetFactsForTests() { State().replaced = false; }

}  // namespace engine
