#pragma once

#include "engine/platform/RuntimePlatform.h"
#include "engine/text/SystemLanguage.h"

#include <string>

namespace engine {

// The region of the device's locale.
struct RegionInfo {
    // "US", "DE"; "IV" (the invariant region) when the locale names none.
    std::string twoLetterCode = "IV";
    // "United States"; the code itself for a region outside the culture table.
    std::string englishName = "Invariant Country";
};

struct DeviceFacts {
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    // "<product> (<vendor>)" from the firmware tables, else the machine name from uname.
    std::string deviceModel;
    // "Linux 6.1.0-13-amd64 Debian GNU/Linux 12 (bookworm) 64bit": uname and os-release.
    std::string operatingSystem;
    int processorCount = 1;
    // From LC_ALL, LC_MESSAGES, then LANG; English when unknown.
    SystemLanguage systemLanguage = SystemLanguage::English;
    // From LC_ALL, LC_NUMERIC, then LANG (the locale the current culture comes from).
    RegionInfo region;
};

// Facts about the device, read once at the first use. Tests may replace them.
class DeviceInfo {
public:
    static const DeviceFacts& Facts();

    static RuntimePlatform Platform() { return Facts().platform; }
    static const std::string& DeviceModel() { return Facts().deviceModel; }
    static const std::string& OperatingSystem() { return Facts().operatingSystem; }
    static int ProcessorCount() { return Facts().processorCount; }
    static SystemLanguage Language() { return Facts().systemLanguage; }
    static const RegionInfo& Region() { return Facts().region; }

    // Height in pixels of the soft keyboard; only Android has one, so 0 here.
    static int SoftKeyboardHeight(bool includeInput = true);

    // Replaced facts stay until ResetFactsForTests. Main thread only, like the readers.
    static void SetFactsForTests(const DeviceFacts& facts);
    static void ResetFactsForTests();

    // The facts of the running machine and environment.
    static DeviceFacts Detect();
};

}  // namespace engine
