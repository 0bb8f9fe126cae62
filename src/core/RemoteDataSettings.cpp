/*
 * Keeps one normalised base address in a static string and builds the configuration URL from it;
 * an empty address yields an empty URL.
 */
#include "core/RemoteDataSettings.h"

#include "engine/core/Application.h"

#include <cctype>
#include <cstdlib>

namespace game {
namespace {
// Built on the first call, so it is ready even when used during static initialisation elsewhere.
std::string& Address() {
    static std::string address;
    return address;
}

// True for empty text too. The cast is needed because isspace is undefined for negative char
// values.
bool IsBlank(std::string_view text) {
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c))) return false;
    return true;
}
}  // namespace

const std::string& RemoteDataSettings::BaseAddress() { return Address(); }

void RemoteDataSettings::SetBaseAddress(std::string_view address) {
    while (!address.empty() && std::isspace(static_cast<unsigned char>(address.front()))) address.remove_prefix(1);
    while (!address.empty() && (std::isspace(static_cast<unsigned char>(address.back())) || address.back() == '/'))
        address.remove_suffix(1);
    std::string value(address);
    // Trimming came first: " host// " is already "host" here, and blanks or slashes alone leave an
    // empty address, which gets no scheme.
    if (!value.empty() && value.find("://") == std::string::npos) value = "https://" + value;
    Address() = std::move(value);
}

void RemoteDataSettings::ReadEnvironment() {
    const char* value = std::getenv(EnvironmentVariable);
    if (value && !IsBlank(value)) SetBaseAddress(value);
}

std::string RemoteDataSettings::ConfigurationUrl() {
    if (Address().empty()) return {};
    return Address() + "/data/" + engine::Application::identifier() + "_" + engine::Application::version() + ".json";
}

void RemoteDataSettings::ResetForTests() { Address().clear(); }

}  // namespace game
