#pragma once

#include <string>
#include <string_view>

namespace engine::detail {

// Invalid bytes decode as U+FFFD, one per byte.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
void AppendUtf8(std::string& out, char32_t codepoint);

}  // namespace engine::detail
