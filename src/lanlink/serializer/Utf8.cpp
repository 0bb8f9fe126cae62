#include "lanlink/serializer/Utf8.h"

#include "engine/text/Utf8.h"

namespace glimmet::utf8 {

namespace {
std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}
}  // namespace

void Decode(std::span<const std::uint8_t> bytes, const std::function<void(char32_t)>& onCodePoint) {
    std::size_t i = 0;
    const std::size_t n = bytes.size();
    while (i < n) {
        const std::uint8_t b0 = bytes[i];
        if (b0 < 0x80) {
            onCodePoint(b0);
            ++i;
            continue;
        }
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
            if (b0 == 0xED) upper = 0x9F;  // no surrogates
        } else if (b0 >= 0xF0 && b0 <= 0xF4) {
            length = 4;
            cp = b0 & 0x07;
            if (b0 == 0xF0) lower = 0x90;
            if (b0 == 0xF4) upper = 0x8F;
        } else {
            onCodePoint(kReplacement);
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        bool complete = true;
        for (int k = 1; k < length; ++k, ++j) {
            const std::uint8_t lo = k == 1 ? lower : 0x80;
            const std::uint8_t hi = k == 1 ? upper : 0xBF;
            if (j >= n || bytes[j] < lo || bytes[j] > hi) {
                complete = false;
                break;
            }
            cp = (cp << 6) | (bytes[j] & 0x3F);
        }
        onCodePoint(complete ? cp : kReplacement);
        i = j;
    }
}

void Append(std::string& out, char32_t cp) { engine::AppendUtf8(out, cp); }

std::string Sanitize(std::span<const std::uint8_t> bytes) {
    std::string out;
    out.reserve(bytes.size());
    Decode(bytes, [&](char32_t cp) { Append(out, cp); });
    return out;
}

std::size_t Utf16Length(std::string_view text) {
    std::size_t units = 0;
    Decode(AsBytes(text), [&](char32_t cp) { units += cp >= 0x10000 ? 2 : 1; });
    return units;
}

}  // namespace glimmet::utf8
