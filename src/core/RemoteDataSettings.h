#pragma once

#include <string>
#include <string_view>

namespace game {

// The one place that holds the remote-data base address (scheme and host of the data server).
// Empty by default: nothing is downloaded and the saved or built-in configuration is used.
class RemoteDataSettings {
public:
    static constexpr const char* EnvironmentVariable = "CROWDBATTLE_CONFIG_URL";

    static const std::string& BaseAddress();
    // A configured address without a scheme is taken as HTTPS; trailing slashes are dropped.
    static void SetBaseAddress(std::string_view address);
    // Takes the address from the environment variable when it is set and not empty.
    static void ReadEnvironment();
    // The configuration file of this application and version; empty without a base address.
    static std::string ConfigurationUrl();

    static void ResetForTests();
};

}  // namespace game
