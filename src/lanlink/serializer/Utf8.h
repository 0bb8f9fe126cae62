#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace glimmet::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

// Calls onCodePoint for each code point; each maximal ill-formed subsequence gives one U+FFFD.
void Decode(std::span<const std::uint8_t> bytes, const std::function<void(char32_t)>& onCodePoint);
void Append(std::string& out, char32_t codePoint);
// The bytes as well-formed UTF-8, ill-formed parts replaced.
std::string Sanitize(std::span<const std::uint8_t> bytes);
// Number of UTF-16 code units the text takes.
std::size_t Utf16Length(std::string_view text);

}  // namespace glimmet::utf8
