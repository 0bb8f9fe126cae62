#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

class TavikAsset;

// Typed reads of a variable's stored value. Nothing when the key is absent; a value stored with
// another kind is logged (with the asset as context) and also gives nothing, leaving the store
// as it is.
std::optional<int> ReadStoredInt(const TavikAsset& asset);
std::optional<float> ReadStoredFloat(const TavikAsset& asset);
std::optional<std::string> ReadStoredString(const TavikAsset& asset);

// A stored or downloaded text as a log line quotes it: whole up to `kLogQuoteLimit` bytes, else
// its start (cut on a UTF-8 boundary) and its length, so a huge record cannot make a huge line.
inline constexpr size_t kLogQuoteLimit = 200;
std::string LogQuote(std::string_view text);

}  // namespace game
