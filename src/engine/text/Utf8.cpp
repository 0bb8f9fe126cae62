/*
 * Converts between UTF-8 bytes and Unicode code points, replacing whatever is ill-formed with
 * U+FFFD instead of failing. Decoding advances one step at a time through DecodeUtf8At, whose
 * returned length tells the loop where the next step starts; encoding appends one code point after
 * another to a string.
 */
#include "engine/text/Utf8.h"

#include <cstdint>

namespace engine {

Utf8Step DecodeUtf8At(std::string_view text, std::size_t offset) {
    const auto byte = [&](std::size_t at) { return static_cast<std::uint8_t>(text[at]); };
    const std::uint8_t b0 = byte(offset);
    if (b0 < 0x80) return {b0, 1};
    // The lead byte fixes the length and the range of the second byte; the narrowed ranges after
    // E0, ED, F0 and F4 are what exclude overlong forms, surrogates and values beyond U+10FFFF.
    int length = 0;
    char32_t cp = 0;
    std::uint8_t lower = 0x80;
    std::uint8_t upper = 0xBF;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        length = 2;
        cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3;
        cp = b0 & 0x0F;
        if (b0 == 0xE0) lower = 0xA0;
        if (b0 == 0xED) upper = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4;
        cp = b0 & 0x07;
        if (b0 == 0xF0) lower = 0x90;
        if (b0 == 0xF4) upper = 0x8F;
    } else {
        // A stray continuation byte (80 to BF), C0, C1 or F5 to FF can't begin a sequence, so just
        // this byte is consumed.
        return {kReplacementCharacter, 1};
    }
    std::size_t at = offset + 1;
    for (int k = 1; k < length; ++k, ++at) {
        const std::uint8_t lo = k == 1 ? lower : 0x80;
        const std::uint8_t hi = k == 1 ? upper : 0xBF;
        // The offending byte is not counted in the length, so it is decoded afresh in the next
        // step: E2 82 41 gives U+FFFD with length 2, then "A".
        if (at >= text.size() || byte(at) < lo || byte(at) > hi) return {kReplacementCharacter, at - offset};
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        cp = (cp << 6) | (byte(at) & 0x3F);
    }
    return {cp, at - offset};
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    // Each step takes at least one byte, so the byte count is an upper bound for the number of
    // code points.
    out.reserve(text.size());
    ForEachCodePoint(text, [&](char32_t cp) { out.push_back(cp); });
    return out;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacementCharacter;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        // U+00E9 becomes C3 A9: the upper bits 3 go into the lead byte, the lower six bits 0x29
        // into the continuation byte.
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    // A lower bound only; the string grows further for code points above U+007F.
    out.reserve(text.size());
    for (char32_t c : text) AppendUtf8(out, c);
    return out;
}

}  // namespace engine
