/*
 * Pins the wire form of each leaf converter and the way it treats absent, oversized, truncated and
 * wrongly typed input. The table-driven test takes one converter and value through encoding,
 * measuring, decoding and encoding again, and the separate tests cover inputs that the table
 * cannot express. Values travel as std::any, where an empty one stands for none. Counted kinds
 * (text and byte arrays) mark none with a negative count, kinds with a presence byte mark it with
 * 00, and plain value kinds refuse it. These tests use no fixture, so one that changes the global
 * read limits must restore them itself.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "lanlink/serializer/ByteArrayConverter.h"
#include "lanlink/serializer/Exceptions.h"
#include "lanlink/serializer/FixedWidthConverters.h"
#include "lanlink/serializer/ReadLimits.h"
#include "lanlink/serializer/StringConverters.h"
#include "lanlink/serializer/TestBytes.h"
#include "lanlink/serializer/TimeConverters.h"
#include "lanlink/serializer/VarintConverters.h"
#include "lanlink/serializer/VectorConverters.h"

namespace glimmet {
namespace {

using testing::Encode;
using testing::Hex;
using testing::ToHex;

// One row of the table. The value must hold exactly the type the converter expects, since a wrong
// type in the box is refused, not converted.
struct EncodingCase {
    const char* name;
    ConverterPtr converter;
    std::any value;
    const char* bytes;
};

// Each case: the exact bytes, GetDataSize(data) equal to their count (Encode checks), the span that
// GetDataSize(packer) measures, and the value read back re-encoding to the same bytes.
class LeafEncodings : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(LeafEncodings, EncodeMeasureAndDecode) {
    const EncodingCase& c = GetParam();
    // The size estimate of the value is checked here as well, because Encode throws when the
    // written length differs from it.
    const ByteArray bytes = Encode(*c.converter, c.value);
    EXPECT_EQ(ToHex(bytes), c.bytes);

    ByteArray framed = bytes;
    // Without a byte behind the value, a converter that simply ran to the end of the buffer would
    // pass.
    framed.push_back(0xEE);  // the measure must stop at the value's end
    BytePacker measure(framed);
    EXPECT_EQ(c.converter->GetDataSize(measure), static_cast<std::int32_t>(bytes.size()));
    EXPECT_EQ(measure.Position(), static_cast<std::int32_t>(bytes.size()));

    BytePacker reader(framed);
    const std::any decoded = c.converter->Deserialize(reader);
    EXPECT_EQ(reader.Position(), static_cast<std::int32_t>(bytes.size()));
    // Presence is compared on its own so that none and an empty value cannot be confused.
    EXPECT_EQ(decoded.has_value(), c.value.has_value());
    // std::any has no equality operator, so the decoded value is compared by encoding it again.
    EXPECT_EQ(ToHex(Encode(*c.converter, decoded)), c.bytes);
}

// Gives the table an explicit empty std::any for its rows about absent values.
std::any None() { return {}; }

// The counts in front of text are bytes, not characters, and are big-endian even where the text is
// not. The Unicode form is little-endian UTF-16, so U+1F600, the pair D83D DE00, becomes count 4
// and 3D D8 00 DE. A date keeps its kind in the top two bits of its 64-bit value: with one tick,
// Utc gives a first byte of 40, while Unspecified leaves those bits at zero.
INSTANTIATE_TEST_SUITE_P(
    Forms, LeafEncodings,
    ::testing::Values(
        EncodingCase{"Bool", BoolConverter::constract(), true, "01"},
        EncodingCase{"Char", CharConverter::constract(), u'A', "00 41"},
        EncodingCase{"Int", IntConverter::constract(), std::int32_t{1}, "00 00 00 01"},
        EncodingCase{"Double", DoubleConverter::constract(), 1.0, "3F F0 00 00 00 00 00 00"},
        EncodingCase{"Utf8", StringUtf8Converter::constract(), std::string("abc"), "00 00 00 03 61 62 63"},
        EncodingCase{"Utf8Multibyte", StringUtf8Converter::constract(), std::string("\xC3\xA9"), "00 00 00 02 C3 A9"},
        EncodingCase{"Utf8Empty", StringUtf8Converter::constract(), std::string(), "00 00 00 00"},
        EncodingCase{"Utf8None", StringUtf8Converter::constract(), None(), "FF FF FF FF"},
        EncodingCase{"Unicode", StringUnicodeConverter::constract(), std::string("A"), "00 00 00 02 41 00"},
        EncodingCase{"UnicodeSurrogatePair", StringUnicodeConverter::constract(), std::string("\xF0\x9F\x98\x80"),
                     "00 00 00 04 3D D8 00 DE"},
        EncodingCase{"UnicodeNone", StringUnicodeConverter::constract(), None(), "FF FF FF FF"},
        EncodingCase{"Ascii", StringASCIIConverter::constract(), std::string("Hi"), "00 00 00 02 48 69"},
        EncodingCase{"AsciiNone", StringASCIIConverter::constract(), None(), "FF FF FF FF"},
        EncodingCase{"ByteArray", ByteArrayConverter::constract(), Hex("01 02"), "00 00 00 02 01 02"},
        EncodingCase{"ByteArrayEmpty", ByteArrayConverter::constract(), ByteArray{}, "00 00 00 00"},
        EncodingCase{"ByteArrayNone", ByteArrayConverter::constract(), None(), "FF FF FF FF"},
        EncodingCase{"TimeSpan", TimeSpanConverter::constract(), TimeSpan{-1}, "01 FF FF FF FF FF FF FF FF"},
        EncodingCase{"TimeSpanNone", TimeSpanConverter::constract(), None(), "00"},
        EncodingCase{"DateTimeUtc", DateTimeConverter::constract(), DateTime{1, DateTimeKind::Utc},
                     "01 40 00 00 00 00 00 00 01"},
        EncodingCase{"DateTimeUnspecified", DateTimeConverter::constract(),
                     DateTime{DateTime::kMaxTicks, DateTimeKind::Unspecified}, "01 2B CA 28 75 F4 37 3F FF"},
        EncodingCase{"DateTimeNone", DateTimeConverter::constract(), None(), "00"},
        EncodingCase{"Vector2", Vector2Converter::constract(), engine::Vector2(1, -2), "01 3F 80 00 00 C0 00 00 00"},
        EncodingCase{"Vector3", Vector3Converter::constract(), engine::Vector3(1, 2, 3),
                     "01 3F 80 00 00 40 00 00 00 40 40 00 00"},
        EncodingCase{"Quaternion", QuaternionConverter::constract(), engine::Quaternion(0, 0, 0, 1),
                     "01 00 00 00 00 00 00 00 00 00 00 00 00 3F 80 00 00"},
        EncodingCase{"VarIntMinusOne", VarIntConverter::constract(), std::int32_t{-1}, "01"},
        EncodingCase{"VarIntMax", VarIntConverter::constract(), std::numeric_limits<std::int32_t>::max(),
                     "FE FF FF FF 0F"},
        EncodingCase{"VarUShort", VarUShortConverter::constract(), std::uint16_t{300}, "AC 02"},
        EncodingCase{"VarULongMax", VarULongConverter::constract(), std::numeric_limits<std::uint64_t>::max(),
                     "FF FF FF FF FF FF FF FF FF 01"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(LeafConverters, NegativeCountReadsAsNoneForEveryCountedKind) {
    // This count is -5. The converters write -1 for none, but on reading the sign alone decides.
    const ByteArray bytes = Hex("FF FF FF FB");
    for (const ConverterPtr& converter : {StringUtf8Converter::constract(), StringASCIIConverter::constract(),
                                          StringUnicodeConverter::constract(), ByteArrayConverter::constract()}) {
        BytePacker reader(bytes);
        EXPECT_FALSE(converter->Deserialize(reader).has_value());
        EXPECT_EQ(reader.Position(), 4);
        BytePacker measure(bytes);
        // Measuring stops after the count as well; treating -5 as a length would move the cursor
        // backwards.
        EXPECT_EQ(converter->GetDataSize(measure), 4);
    }
}

TEST(LeafConverters, CountBeyondTheBytesLeftFailsBeforeAllocating) {
    // A count of 0x7FFFFFFF behind 3 bytes: nothing is allocated, the cursor stands behind the count.
    const ByteArray bytes = Hex("7F FF FF FF 61 62 63");
    for (const ConverterPtr& converter : {StringUtf8Converter::constract(), StringASCIIConverter::constract(),
                                          StringUnicodeConverter::constract(), ByteArrayConverter::constract()}) {
        BytePacker reader(bytes);
        EXPECT_THROW(converter->Deserialize(reader), OutOfRangeException);
        // The count itself has been consumed when the check fails, so a caller that wants to retry
        // must reset the position.
        EXPECT_EQ(reader.Position(), 4);
        BytePacker measure(bytes);
        EXPECT_THROW(converter->GetDataSize(measure), OutOfRangeException);
        EXPECT_EQ(measure.Position(), 4);
    }
}

TEST(LeafConverters, ByteCountCapRefusesLongValuesThatTheBufferHolds) {
    // The cap of 2 is below the count of 3 although all 3 bytes are present, so the buffer bounds
    // cannot be what fails. The cap applies to measuring as well as to reading.
    ReadLimits::SetMaxByteCount(2);
    const ByteArray bytes = Hex("00 00 00 03 61 62 63");
    BytePacker reader(bytes);
    EXPECT_THROW(StringUtf8Converter().Deserialize(reader), OutOfRangeException);
    BytePacker measure(bytes);
    // The same bytes serve both converters, because UTF-8 text and byte arrays share the form of a
    // count followed by raw bytes.
    EXPECT_THROW(ByteArrayConverter().GetDataSize(measure), OutOfRangeException);
    // The limit is global. Leaving it at 2 would make later reads fail, starting with the one
    // below.
    ReadLimits::ResetForTests();
    BytePacker again(bytes);
    EXPECT_EQ(std::any_cast<std::string>(StringUtf8Converter().Deserialize(again)), "abc");
}

TEST(LeafConverters, TextEncodingsReplaceWhatTheyCannotCarry) {
    // Writing: a non-ASCII character is "?", a character outside the BMP "??" (two code units).
    EXPECT_EQ(ToHex(Encode(StringASCIIConverter(), std::string("\xC3\xA9"))), "00 00 00 01 3F");
    EXPECT_EQ(ToHex(Encode(StringASCIIConverter(), std::string("\xF0\x9F\x98\x80"))), "00 00 00 02 3F 3F");

    struct ReadCase {
        ConverterPtr converter;
        const char* bytes;
        std::string text;
    };
    // EF BF BD is the UTF-8 form of the replacement character U+FFFD. In C3 28 only the broken
    // lead byte is replaced and the parenthesis survives. The literal before "b" is split because
    // a hex escape would otherwise swallow the b as another digit.
    const ReadCase cases[] = {
        {StringASCIIConverter::constract(), "00 00 00 02 41 C8", "A?"},
        {StringUtf8Converter::constract(), "00 00 00 03 61 FF 62", "a\xEF\xBF\xBD" "b"},
        {StringUtf8Converter::constract(), "00 00 00 02 C3 28", "\xEF\xBF\xBD("},
        {StringUnicodeConverter::constract(), "00 00 00 02 00 D8", "\xEF\xBF\xBD"},  // lone surrogate
        {StringUnicodeConverter::constract(), "00 00 00 03 41 00 42", "A\xEF\xBF\xBD"},  // odd count
    };
    for (const ReadCase& c : cases) {
        const ByteArray bytes = Hex(c.bytes);
        BytePacker reader(bytes);
        // Malformed text is never a failure in these cases: the result is a string with
        // replacements.
        EXPECT_EQ(std::any_cast<std::string>(c.converter->Deserialize(reader)), c.text) << c.bytes;
    }
}

TEST(LeafConverters, PresenceByteOtherThanZeroCountsAsPresent) {
    // The presence byte is 07, followed by the floats 1, 2 and 3. Checking x and z covers the
    // first and last field, so a misplaced cursor would show.
    const ByteArray bytes = Hex("07 3F 80 00 00 40 00 00 00 40 40 00 00");
    BytePacker reader(bytes);
    const auto value = std::any_cast<engine::Vector3>(Vector3Converter().Deserialize(reader));
    EXPECT_EQ(value.x, 1.0f);
    EXPECT_EQ(value.z, 3.0f);

    const ByteArray none = Hex("00");
    BytePacker measure(none);
    // Measuring real bytes sees the 00 and stops after one byte, while the estimate below is 1 + 3
    // * 4 = 13.
    EXPECT_EQ(Vector3Converter().GetDataSize(measure), 1);
    // The estimate of none stays the full size, a safe upper bound for a frame buffer.
    EXPECT_EQ(Vector3Converter().GetDataSize(std::any{}), 13);
}

TEST(LeafConverters, BoolMeasuresOneByteWhateverItHolds) {
    const ByteArray bytes = Hex("02");
    BytePacker reader(bytes);
    // The byte 02 is not 1 and therefore reads as false, yet it is not an error, and measuring
    // does not look at its value.
    EXPECT_FALSE(std::any_cast<bool>(BoolConverter().Deserialize(reader)));
    BytePacker measure(bytes);
    EXPECT_EQ(BoolConverter().GetDataSize(measure), 1);
    EXPECT_EQ(measure.Position(), 1);
}

TEST(LeafConverters, ValueKindsRefuseNoneAndOtherKinds) {
    ByteArray buffer(16);
    BytePacker packer(buffer);
    EXPECT_THROW(IntConverter().Serialize(packer, std::any{}), NullReferenceException);
    EXPECT_THROW(VarIntConverter().Serialize(packer, std::any{}), NullReferenceException);
    // A varint's length depends on its value, so even the size estimate needs a value to work
    // with.
    EXPECT_THROW(VarIntConverter().GetDataSize(std::any{}), NullReferenceException);
    // An int64 holding 1 would fit an int32, but the boxed type must match exactly.
    EXPECT_THROW(IntConverter().Serialize(packer, std::any(std::int64_t{1})), InvalidCastException);
    EXPECT_THROW(StringUtf8Converter().Serialize(packer, std::any(7)), InvalidCastException);
    EXPECT_THROW(Vector2Converter().Serialize(packer, std::any(engine::Vector3())), InvalidCastException);
    // The type check comes before any output: a refused string leaves no count behind and a
    // refused vector no presence byte.
    EXPECT_EQ(packer.Position(), 0);
}

TEST(LeafConverters, SerializeIntoTooSmallBufferFails) {
    // The text needs 4 + 3 = 7 bytes. The double needs 8, more than the entire buffer, so it fails
    // wherever the first attempt left the cursor.
    ByteArray buffer(5);
    BytePacker packer(buffer);
    EXPECT_THROW(StringUtf8Converter().Serialize(packer, std::any(std::string("abc"))), OutOfRangeException);
    EXPECT_THROW(DoubleConverter().Serialize(packer, std::any(1.0)), OutOfRangeException);
}

TEST(LeafConverters, TruncatedFixedAndPresenceFormsFail) {
    // The presence byte 01 promises a full value, but only two bytes follow, where Vector2 needs 8
    // and TimeSpan needs 8.
    const ByteArray bytes = Hex("01 3F 80");
    BytePacker reader(bytes);
    EXPECT_THROW(Vector2Converter().Deserialize(reader), OutOfRangeException);
    BytePacker measure(bytes);
    EXPECT_THROW(TimeSpanConverter().GetDataSize(measure), OutOfRangeException);
    // From position 1 only two bytes remain for an 8-byte long. Measuring a fixed-width kind still
    // checks the bounds, and a failure leaves the cursor in place.
    BytePacker fixed(bytes, 1);
    EXPECT_THROW(LongConverter().GetDataSize(fixed), OutOfRangeException);
    EXPECT_EQ(fixed.Position(), 1);
}

TEST(LeafConverters, LocalDateTimeTravelsAsUtcAndComesBackLocal) {
    const DateTime local{DateTime::kUnixEpochTicks + 1'700'000'000 * DateTime::kTicksPerSecond, DateTimeKind::Local};
    const std::int64_t binary = DateTimeConverter::ToBinary(local);
    // The top two bits hold the kind, and 2 stands for Local. The cast to unsigned comes before
    // the shift because bit 63 is set: a signed shift would copy the sign and give -2.
    EXPECT_EQ(static_cast<std::uint64_t>(binary) >> 62, 2u);
    EXPECT_EQ(DateTimeConverter::FromBinary(binary), local);

    // Ticks beyond the last representable day are refused, not turned into a date.
    EXPECT_THROW(DateTimeConverter::FromBinary(0x3FFFFFFFFFFFFFFF), ArgumentException);
}

}  // namespace
}  // namespace glimmet
