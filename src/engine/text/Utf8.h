#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

struct Utf8Step {
    char32_t codePoint = kReplacementCharacter;
    // Bytes taken, at least 1 while text is left.
    std::size_t length = 0;
};

// The code point at `offset` (which is below text.size()). Strict: an overlong form, a surrogate, a
// value beyond U+10FFFF or a cut sequence is U+FFFD, one for each maximal ill-formed subsequence,
// never another character.
Utf8Step DecodeUtf8At(std::string_view text, std::size_t offset);

template <class OnCodePoint>
void ForEachCodePoint(std::string_view text, OnCodePoint&& onCodePoint) {
    for (std::size_t i = 0; i < text.size();) {
        const Utf8Step step = DecodeUtf8At(text, i);
        onCodePoint(step.codePoint);
        i += step.length;
    }
}

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
// Surrogates and values beyond U+10FFFF are written as U+FFFD.
void AppendUtf8(std::string& out, char32_t codepoint);

}  // namespace engine
