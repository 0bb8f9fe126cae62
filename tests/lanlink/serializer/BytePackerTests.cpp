/*
 * Pins the byte layout, cursor movement and bounds checks of BytePacker. The parameterized suite
 * runs one write per case into a zeroed buffer, cuts the buffer at the final position and compares
 * it as hex text, so both the bytes and the amount of cursor movement are checked. The plain tests
 * read values back through a second packer over the same array, then cover failing access,
 * read-only use and array copies. A rejected call is expected to leave the cursor where it was,
 * which the tests check through Position().
 */
#include "lanlink/serializer/BytePacker.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <utility>

#include "lanlink/serializer/Exceptions.h"
#include "lanlink/serializer/TestBytes.h"

namespace glimmet {
namespace {

using testing::Hex;
using testing::ToHex;

// One row of the write table: the name becomes the test suffix, write performs a single packer
// call, and bytes is the expected output in the format ToHex produces.
struct FixedCase {
    const char* name;
    std::function<void(BytePacker&)> write;
    const char* bytes;
};

class BytePackerWriteForms : public ::testing::TestWithParam<FixedCase> {};

TEST_P(BytePackerWriteForms, WritesBigEndian) {
    ByteArray buffer(16, 0);
    BytePacker packer(buffer);
    GetParam().write(packer);
    // Trimming to Position() drops the unused zeros, so a write that moved the cursor too far or
    // too little changes the compared text even when its bytes are right.
    buffer.resize(static_cast<std::size_t>(packer.Position()));
    EXPECT_EQ(ToHex(buffer), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, BytePackerWriteForms,
    ::testing::Values(FixedCase{"BoolTrue", [](BytePacker& p) { p.Write(true); }, "01"},
                      FixedCase{"BoolFalse", [](BytePacker& p) { p.Write(false); }, "00"},
                      FixedCase{"SByte", [](BytePacker& p) { p.Write(std::int8_t{-1}); }, "FF"},
                      FixedCase{"Char", [](BytePacker& p) { p.Write(u'A'); }, "00 41"},
                      FixedCase{"Short", [](BytePacker& p) { p.Write(std::int16_t{-2}); }, "FF FE"},
                      FixedCase{"UShort", [](BytePacker& p) { p.Write(std::uint16_t{0x1234}); }, "12 34"},
                      FixedCase{"Int", [](BytePacker& p) { p.Write(std::int32_t{1}); }, "00 00 00 01"},
                      FixedCase{"UInt", [](BytePacker& p) { p.Write(std::uint32_t{0xDEADBEEF}); }, "DE AD BE EF"},
                      FixedCase{"Long", [](BytePacker& p) { p.Write(std::int64_t{-2}); }, "FF FF FF FF FF FF FF FE"},
                      FixedCase{"ULong", [](BytePacker& p) { p.Write(std::uint64_t{0x0102030405060708}); },
                                "01 02 03 04 05 06 07 08"},
                      FixedCase{"Float", [](BytePacker& p) { p.Write(1.0f); }, "3F 80 00 00"},
                      FixedCase{"Double", [](BytePacker& p) { p.Write(1.0); }, "3F F0 00 00 00 00 00 00"},
                      FixedCase{"ArraySlice",
                                [](BytePacker& p) {
                                    const ByteArray source = Hex("AA BB CC DD");
                                    // Offset 1 and count 2 pick BB CC out of four bytes. No length
                                    // goes in front of them, so a caller that needs one has to
                                    // write it separately.
                                    p.Write(source, 1, 2);
                                },
                                "BB CC"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(BytePacker, ReadsBackWhatItWrote) {
    ByteArray buffer(64);
    BytePacker writer(buffer);
    writer.Write(std::int16_t{-12345});
    writer.Write(std::uint32_t{4000000000u});
    writer.Write(std::int64_t{std::numeric_limits<std::int64_t>::min()});
    writer.Write(u'\u00E9');
    writer.Write(-0.5f);
    writer.Write(std::numeric_limits<double>::max());

    // The const view selects read-only access to the same bytes. The stream carries no type tags,
    // so the reads must repeat the order and widths of the writes: 2 + 4 + 8 + 2 + 4 + 8 = 28 of
    // the 64 bytes.
    BytePacker reader(std::as_const(buffer));
    EXPECT_EQ(reader.ReadShort(), -12345);
    EXPECT_EQ(reader.ReadUInt(), 4000000000u);
    EXPECT_EQ(reader.ReadLong(), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(reader.ReadChar(), u'\u00E9');
    EXPECT_EQ(reader.ReadFloat(), -0.5f);
    EXPECT_EQ(reader.ReadDouble(), std::numeric_limits<double>::max());
    EXPECT_EQ(reader.Position(), writer.Position());
}

// A NaN compares unequal to itself, so the values are compared as integers through bit_cast. The
// buffer is exactly 4 + 8 bytes long.
TEST(BytePacker, FloatsKeepTheirExactBitPatternIncludingNaNPayloads) {
    const std::uint32_t floatNaN = 0x7FC12345;
    const std::uint64_t doubleNaN = 0xFFF8000000ABCDEFull;
    ByteArray buffer(12);
    BytePacker writer(buffer);
    writer.Write(std::bit_cast<float>(floatNaN));
    writer.Write(std::bit_cast<double>(doubleNaN));
    EXPECT_EQ(ToHex(buffer), "7F C1 23 45 FF F8 00 00 00 AB CD EF");

    BytePacker reader(buffer);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(reader.ReadFloat()), floatNaN);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(reader.ReadDouble()), doubleNaN);
}

// Unlike the presence bytes of the converters, where every non-zero value counts, 02 and FF read
// as false here.
TEST(BytePacker, ReadBoolIsTrueOnlyForOne) {
    const ByteArray bytes = Hex("01 00 02 FF");
    BytePacker packer(bytes);
    EXPECT_TRUE(packer.ReadBool());
    EXPECT_FALSE(packer.ReadBool());
    EXPECT_FALSE(packer.ReadBool());
    EXPECT_FALSE(packer.ReadBool());
}

TEST(BytePacker, AccessPastTheEndFailsAndLeavesThePosition) {
    ByteArray buffer(8, 0);
    // Starting at 5 in an 8-byte buffer leaves 3 bytes, one too few for an int32. A failed write
    // must not store even the part that would fit, hence the check that the buffer is still all
    // zeros.
    BytePacker packer(buffer, 5);
    EXPECT_THROW(packer.ReadInt(), OutOfRangeException);
    EXPECT_EQ(packer.Position(), 5);
    EXPECT_THROW(packer.Write(std::int32_t{7}), OutOfRangeException);
    EXPECT_EQ(packer.Position(), 5);
    EXPECT_EQ(ToHex(buffer), "00 00 00 00 00 00 00 00");
    EXPECT_THROW(packer.Skip(4), OutOfRangeException);
    // Skipping exactly the 3 remaining bytes is allowed and puts the cursor at the end, where the
    // next read of even one byte fails.
    packer.Skip(3);
    EXPECT_EQ(packer.Remaining(), 0);
    EXPECT_THROW(packer.ReadByte(), OutOfRangeException);

    // SetPosition accepts a negative value without complaint; the access that follows is what
    // fails. Remaining() then reports 0, not 9.
    packer.SetPosition(-1);
    EXPECT_THROW(packer.ReadByte(), OutOfRangeException);
    EXPECT_EQ(packer.Remaining(), 0);
}

TEST(BytePacker, ArrayWriteChecksTheSourceSlice) {
    ByteArray buffer(8);
    BytePacker packer(buffer);
    const ByteArray source = Hex("01 02 03");
    // Start 2 plus count 2 would end at 4 in a 3-byte source. The 8-byte target has room for it,
    // so the failure comes from the source slice alone.
    EXPECT_THROW(packer.Write(source, 2, 2), OutOfRangeException);
    EXPECT_THROW(packer.Write(source, -1, 1), OutOfRangeException);
    EXPECT_THROW(packer.Write(source, 0, -1), OutOfRangeException);
    EXPECT_EQ(packer.Position(), 0);
}

TEST(BytePacker, ReadOnlyPackerRefusesWrites) {
    const ByteArray bytes = Hex("00 01");
    BytePacker packer(bytes);
    EXPECT_TRUE(packer.IsReadOnly());
    EXPECT_THROW(packer.Write(std::uint8_t{1}), InvalidOperationException);
    // Reading 00 01 as the value 1 also shows that the refused write left the cursor at 0.
    EXPECT_EQ(packer.ReadShort(), 1);
}

TEST(BytePacker, ReadByteArrayPlacesTheBytesAfterTheOffset) {
    const ByteArray bytes = Hex("AA BB CC");
    BytePacker packer(bytes, 1);
    ByteArray out;
    // The offset applies to the output array, while the input comes from the cursor: starting at
    // 1, two bytes give BB CC and the cursor ends at 3. The empty output array is sized by the
    // call.
    packer.ReadByteArray(out, 0, 2);
    EXPECT_EQ(ToHex(out), "BB CC");
    EXPECT_EQ(packer.Position(), 3);

    packer.SetPosition(0);
    // The output becomes offset + count = 3 bytes long, with zeros before the offset. The BB CC
    // left by the first call is gone, so earlier contents must not be relied on.
    packer.ReadByteArray(out, 2, 1);
    EXPECT_EQ(ToHex(out), "00 00 AA");

    packer.SetPosition(0);
    EXPECT_THROW(packer.ReadByteArray(out, 0, 4), OutOfRangeException);
    EXPECT_EQ(packer.Position(), 0);
}

}  // namespace
}  // namespace glimmet
