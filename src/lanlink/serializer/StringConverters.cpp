/*
 * Converts UTF-8 strings to and from three wire encodings that share one frame, a byte count and
 * then the bytes. Writers encode into a buffer first when the encoding changes the length, because
 * the count goes out before the text. Readers go through ReadCount, which checks the count, and
 * then TakeBytes, which relies on that check. The size methods for strings in memory must predict
 * exactly what Serialize writes, while the wire versions share SpanAtCursor.
 */
#include "lanlink/serializer/StringConverters.h"

#include "lanlink/serializer/AnyValue.h"
#include "lanlink/serializer/ReadLimits.h"
#include "lanlink/serializer/Utf8.h"

namespace glimmet {

namespace {

std::span<const std::uint8_t> AsBytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::int32_t CountOf(std::size_t size) {
    // The bound is the int32 maximum less 4, so adding the 4-byte count in GetDataSize cannot
    // overflow.
    if (size > 0x7FFFFFFB) throw OutOfRangeException("The string is too long to encode.");
    return static_cast<std::int32_t>(size);
}

// Reads the count and, for a value, checks that its bytes are there; -1 for none.
std::int32_t ReadCount(BytePacker& packer) {
    const std::int32_t count = packer.ReadInt();
    if (count < 0) return -1;
    ReadLimits::CheckByteCount(count, packer);
    return count;
}

// Returns a view into the packer's buffer, not a copy, so it must be used while that buffer is
// unchanged. The position is read before Skip moves it.
std::span<const std::uint8_t> TakeBytes(BytePacker& packer, std::int32_t count) {
    const auto bytes = packer.Buffer().subspan(static_cast<std::size_t>(packer.Position()), static_cast<std::size_t>(count));
    packer.Skip(count);
    return bytes;
}

// Sizes a string without decoding it and leaves the cursor after it. A count of 3 gives 7.
std::int32_t SpanAtCursor(BytePacker& packer) {
    const std::int32_t count = ReadCount(packer);
    if (count < 0) return 4;
    packer.Skip(count);
    return count + 4;
}

void WriteNone(BytePacker& packer) { packer.Write(std::int32_t{-1}); }

ByteArray ToAscii(const std::string& text) {
    ByteArray out;
    // Enough for any input, as no code point yields more "?" than it took bytes: a four-byte one
    // gives two.
    out.reserve(text.size());
    utf8::Decode(AsBytes(text), [&](char32_t cp) {
        if (cp < 0x80) {
            out.push_back(static_cast<std::uint8_t>(cp));
        } else {
            // One "?" per UTF-16 code unit, as the peer's encoder does.
            out.push_back('?');
            if (cp >= 0x10000) out.push_back('?');
        }
    });
    return out;
}

ByteArray ToUtf16Le(const std::string& text) {
    ByteArray out;
    out.reserve(text.size() * 2);
    // Writes the low byte first. Only values below 0x10000 fit, which is why larger code points
    // are split beforehand.
    auto unit = [&](char32_t u) {
        out.push_back(static_cast<std::uint8_t>(u & 0xFF));
        out.push_back(static_cast<std::uint8_t>(u >> 8));
    };
    utf8::Decode(AsBytes(text), [&](char32_t cp) {
        if (cp >= 0x10000) {
            // U+1F600 less 0x10000 is 0xF600. Its top ten bits give 0xD83D and its low ten give
            // 0xDE00, so the bytes are 3D D8 00 DE.
            cp -= 0x10000;
            unit(0xD800 + (cp >> 10));
            unit(0xDC00 + (cp & 0x3FF));
        } else {
            unit(cp);
        }
    });
    return out;
}

std::string FromUtf16Le(std::span<const std::uint8_t> bytes) {
    std::string out;
    // A starting size only, since one two-byte unit can become three bytes of UTF-8.
    out.reserve(bytes.size());
    const std::size_t units = bytes.size() / 2;
    auto at = [&](std::size_t i) { return static_cast<char32_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8)); };
    for (std::size_t i = 0; i < units; ++i) {
        const char32_t u = at(i);
        // The test of i + 1 against units comes before at(i + 1), which would otherwise read past
        // the end on a final high surrogate.
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units && at(i + 1) >= 0xDC00 && at(i + 1) <= 0xDFFF) {
            utf8::Append(out, 0x10000 + ((u - 0xD800) << 10) + (at(i + 1) - 0xDC00));
            // The low surrogate was consumed with its partner, so it is stepped over.
            ++i;
        } else {
            utf8::Append(out, u);  // a lone surrogate becomes U+FFFD
        }
    }
    // An odd final byte is half a unit and becomes one replacement character.
    if (bytes.size() % 2 != 0) utf8::Append(out, utf8::kReplacement);
    return out;
}

}  // namespace

void StringUtf8Converter::Serialize(BytePacker& packer, const std::any& data) const {
    const std::string* text = AnyPtr<std::string>(data);
    if (text == nullptr) return WriteNone(packer);
    const std::int32_t count = CountOf(text->size());
    packer.Write(count);
    if (count != 0) packer.Write(AsBytes(*text), 0, count);
}

std::any StringUtf8Converter::Deserialize(BytePacker& packer) const {
    const std::int32_t count = ReadCount(packer);
    if (count < 0) return {};
    // Sanitize can lengthen the text, as one bad byte becomes the three bytes of U+FFFD. Sizing
    // the result again may therefore give more than was read.
    return std::any(utf8::Sanitize(TakeBytes(packer, count)));
}

std::int32_t StringUtf8Converter::GetDataSize(const std::any& data) const {
    const std::string* text = AnyPtr<std::string>(data);
    return text == nullptr ? 4 : CountOf(text->size()) + 4;
}

std::int32_t StringUtf8Converter::GetDataSize(BytePacker& packer) const { return SpanAtCursor(packer); }

void StringASCIIConverter::Serialize(BytePacker& packer, const std::any& data) const {
    const std::string* text = AnyPtr<std::string>(data);
    if (text == nullptr) return WriteNone(packer);
    const ByteArray bytes = ToAscii(*text);
    const std::int32_t count = CountOf(bytes.size());
    packer.Write(count);
    if (count != 0) packer.Write(bytes, 0, count);
}

std::any StringASCIIConverter::Deserialize(BytePacker& packer) const {
    const std::int32_t count = ReadCount(packer);
    if (count < 0) return {};
    std::string text;
    text.reserve(static_cast<std::size_t>(count));
    // Each high byte is replaced on its own, so the result is plain ASCII and thus also
    // well-formed UTF-8.
    for (std::uint8_t byte : TakeBytes(packer, count)) text.push_back(byte < 0x80 ? static_cast<char>(byte) : '?');
    return std::any(std::move(text));
}

std::int32_t StringASCIIConverter::GetDataSize(const std::any& data) const {
    const std::string* text = AnyPtr<std::string>(data);
    // Matches ToAscii, which emits one byte per UTF-16 unit: "a" followed by U+1F600 is 3 units,
    // so 7 bytes with the count.
    return text == nullptr ? 4 : CountOf(utf8::Utf16Length(*text)) + 4;
}

std::int32_t StringASCIIConverter::GetDataSize(BytePacker& packer) const { return SpanAtCursor(packer); }

void StringUnicodeConverter::Serialize(BytePacker& packer, const std::any& data) const {
    const std::string* text = AnyPtr<std::string>(data);
    if (text == nullptr) return WriteNone(packer);
    const ByteArray bytes = ToUtf16Le(*text);
    const std::int32_t count = CountOf(bytes.size());
    packer.Write(count);
    if (count != 0) packer.Write(bytes, 0, count);
}

std::any StringUnicodeConverter::Deserialize(BytePacker& packer) const {
    const std::int32_t count = ReadCount(packer);
    if (count < 0) return {};
    return std::any(FromUtf16Le(TakeBytes(packer, count)));
}

std::int32_t StringUnicodeConverter::GetDataSize(const std::any& data) const {
    const std::string* text = AnyPtr<std::string>(data);
    // Two bytes per unit, so the same 3 units take 6 bytes, or 10 with the count.
    return text == nullptr ? 4 : CountOf(utf8::Utf16Length(*text) * 2) + 4;
}

std::int32_t StringUnicodeConverter::GetDataSize(BytePacker& packer) const { return SpanAtCursor(packer); }

}  // namespace glimmet
