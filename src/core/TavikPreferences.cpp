/*
 * Reads typed values from PlayerPrefs under an asset's key and shortens text for the log. A
 * missing key gives nullopt silently, while a value of another kind also logs a warning.
 */
#include "core/TavikPreferences.h"

#include "core/TavikAsset.h"

#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"

namespace game {
namespace {
void ReportWrongKind(const TavikAsset& asset, const std::string& key, const char* kind) {
    engine::Log::Warning("Stored value " + key + " is not " + kind + " and was ignored", &asset);
}
}  // namespace

// The store gives a getter's default for a value of another kind, so two different defaults
// tell a stored value from a mismatch.
std::optional<int> ReadStoredInt(const TavikAsset& asset) {
    const std::string key = asset.PreferenceKey();
    if (!engine::PlayerPrefs::HasKey(key)) return std::nullopt;
    int value = engine::PlayerPrefs::GetInt(key, 0);
    // A stored 5 reads as 5 both times; a stored text reads as 0 and then 1, which exposes the
    // mismatch.
    if (value != engine::PlayerPrefs::GetInt(key, 1)) {
        ReportWrongKind(asset, key, "an int");
        return std::nullopt;
    }
    return value;
}

std::optional<float> ReadStoredFloat(const TavikAsset& asset) {
    const std::string key = asset.PreferenceKey();
    if (!engine::PlayerPrefs::HasKey(key)) return std::nullopt;
    float value = engine::PlayerPrefs::GetFloat(key, 0.0f);
    float other = engine::PlayerPrefs::GetFloat(key, 1.0f);
    // NaN never equals itself, so the second test accepts two NaN reads as a genuine stored float.
    if (!(value == other || (value != value && other != other))) {
        ReportWrongKind(asset, key, "a float");
        return std::nullopt;
    }
    return value;
}

std::optional<std::string> ReadStoredString(const TavikAsset& asset) {
    const std::string key = asset.PreferenceKey();
    if (!engine::PlayerPrefs::HasKey(key)) return std::nullopt;
    std::string value = engine::PlayerPrefs::GetString(key, "");
    if (value != engine::PlayerPrefs::GetString(key, "\x01")) {
        ReportWrongKind(asset, key, "a text");
        return std::nullopt;
    }
    return value;
}

std::string LogQuote(std::string_view text) {
    if (text.size() <= kLogQuoteLimit) return std::string(text);
    // Backs up over UTF-8 continuation bytes so that no character is split: if a three-byte
    // character starts one byte before the limit, the cut moves back by one.
    size_t cut = kLogQuoteLimit;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return std::string(text.substr(0, cut)) + "... (" + std::to_string(text.size()) + " characters)";
}

}  // namespace game
