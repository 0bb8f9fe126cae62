/*
 * Adapts byte spans and strings to the engine's UTF-8 routines, which do the decoding and
 * encoding.
 */
#include "lanlink/serializer/Utf8.h"

#include "engine/text/Utf8.h"

namespace glimmet::utf8 {

namespace {
std::string_view AsText(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}
}  // namespace

void Decode(std::span<const std::uint8_t> bytes, const std::function<void(char32_t)>& onCodePoint) {
    engine::ForEachCodePoint(AsText(bytes), onCodePoint);
}

void Append(std::string& out, char32_t cp) {
    engine::AppendUtf8(out, cp);
}

std::string Sanitize(std::span<const std::uint8_t> bytes) {
    std::string out;
    // Replacements can outgrow this, since one bad byte becomes three.
    out.reserve(bytes.size());
    engine::ForEachCodePoint(AsText(bytes), [&](char32_t cp) { Append(out, cp); });
    return out;
}

std::size_t Utf16Length(std::string_view text) {
    std::size_t units = 0;
    // Code points from 0x10000 up need a surrogate pair, hence two units.
    engine::ForEachCodePoint(text, [&](char32_t cp) { units += cp >= 0x10000 ? 2 : 1; });
    return units;
}

}  // namespace glimmet::utf8
