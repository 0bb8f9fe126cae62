/*
 * Fixes the variable-length integer format: seven value bits per byte, lowest group first, with
 * the top bit set while more bytes follow. Signed kinds are first folded so that small negative
 * numbers stay short. The table checks exact bytes together with the size each call reports
 * through its reference argument; the remaining tests cover limits, overlong and cut-off input,
 * and agreement between the packer and stream variants. Overlong input and input that ends too
 * early raise different exceptions.
 */
#include "lanlink/serializer/VarintBitConverter.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <sstream>

#include "lanlink/serializer/Exceptions.h"
#include "lanlink/serializer/TestBytes.h"

namespace glimmet {
namespace {

using testing::Hex;
using testing::ToHex;

// One row of the table. The callback receives the packer and the size variable the encoder has to
// fill in.
struct VarintCase {
    const char* name;
    std::function<void(BytePacker&, std::int32_t&)> write;
    const char* bytes;
};

class VarintForms : public ::testing::TestWithParam<VarintCase> {};

TEST_P(VarintForms, EncodesAndReportsTheSize) {
    ByteArray buffer(16, 0);
    BytePacker packer(buffer);
    // Starting at -1, which no encoding can have as its length, exposes an encoder that forgets to
    // set the size.
    std::int32_t size = -1;
    GetParam().write(packer, size);
    buffer.resize(static_cast<std::size_t>(packer.Position()));
    EXPECT_EQ(ToHex(buffer), GetParam().bytes);
    EXPECT_EQ(size, packer.Position());
}

using V = VarintBitConverter;
// 300 splits into the low group 0x2C and the rest 2, so it is written as AC 02. Signed values map
// 0, -1, 1, -2 to 0, 1, 2, 3, so the short -32768 becomes 65535 and shares FF FF 03 with the
// largest unsigned short. A full 64-bit value needs nine groups of seven bits plus one last bit,
// ten bytes in all.
INSTANTIATE_TEST_SUITE_P(
    Values, VarintForms,
    ::testing::Values(
        VarintCase{"Zero", [](BytePacker& p, std::int32_t& s) { V::GetVarintBytes(0, p, s); }, "00"},
        VarintCase{"Max1Byte", [](BytePacker& p, std::int32_t& s) { V::GetVarintBytes(127, p, s); }, "7F"},
        VarintCase{"Min2Bytes", [](BytePacker& p, std::int32_t& s) { V::GetVarintBytes(128, p, s); }, "80 01"},
        VarintCase{"ThreeHundred", [](BytePacker& p, std::int32_t& s) { V::GetVarintBytes(300, p, s); }, "AC 02"},
        VarintCase{"IntMinusOne", [](BytePacker& p, std::int32_t& s) { V::SerializeInt(-1, p, s); }, "01"},
        VarintCase{"IntOne", [](BytePacker& p, std::int32_t& s) { V::SerializeInt(1, p, s); }, "02"},
        VarintCase{"IntMinusTwo", [](BytePacker& p, std::int32_t& s) { V::SerializeInt(-2, p, s); }, "03"},
        VarintCase{"IntMax",
                   [](BytePacker& p, std::int32_t& s) { V::SerializeInt(std::numeric_limits<std::int32_t>::max(), p, s); },
                   "FE FF FF FF 0F"},
        VarintCase{"ShortMin", [](BytePacker& p, std::int32_t& s) { V::SerializeShort(-32768, p, s); }, "FF FF 03"},
        VarintCase{"UShortMax", [](BytePacker& p, std::int32_t& s) { V::SerializeUShort(65535, p, s); }, "FF FF 03"},
        VarintCase{"UIntMax", [](BytePacker& p, std::int32_t& s) { V::SerializeUInt(0xFFFFFFFFu, p, s); },
                   "FF FF FF FF 0F"},
        VarintCase{"LongMin",
                   [](BytePacker& p, std::int32_t& s) { V::SerializeLong(std::numeric_limits<std::int64_t>::min(), p, s); },
                   "FF FF FF FF FF FF FF FF FF 01"},
        VarintCase{"ULongMax",
                   [](BytePacker& p, std::int32_t& s) {
                       V::SerializeULong(std::numeric_limits<std::uint64_t>::max(), p, s);
                   },
                   "FF FF FF FF FF FF FF FF FF 01"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(VarintBitConverter, SignedKindsRoundTripAtTheirLimits) {
    // The buffer is reused without clearing. Leftover bytes from a longer value do no harm,
    // because the cleared top bit in the last byte ends each read.
    ByteArray buffer(16);
    for (std::int64_t value : {std::numeric_limits<std::int64_t>::min(), std::int64_t{-1}, std::int64_t{0},
                               std::numeric_limits<std::int64_t>::max()}) {
        BytePacker writer(buffer);
        std::int32_t written = 0;
        V::SerializeLong(value, writer, written);
        BytePacker reader(buffer);
        std::int32_t read = 0;
        EXPECT_EQ(V::ToLong(reader, read), value);
        // The reader reports the bytes it consumed, which must equal what the writer reported.
        EXPECT_EQ(read, written);
    }
    for (std::int16_t value : {std::int16_t{-32768}, std::int16_t{-1}, std::int16_t{32767}}) {
        BytePacker writer(buffer);
        std::int32_t size = 0;
        V::SerializeShort(value, writer, size);
        BytePacker reader(buffer);
        EXPECT_EQ(V::ToShort(reader, size), value);
    }
}

TEST(VarintBitConverter, TooLongFailsOnTheByteAfterTheLimit) {
    struct Case {
        const char* bytes;
        std::function<void(BytePacker&, std::int32_t&)> read;
        std::int32_t consumed;
    };
    // The limits are 3 bytes for 16-bit, 5 for 32-bit and 10 for 64-bit kinds. Each input carries
    // one more byte, and it is refused even though that byte is 00 and the value would be zero.
    const Case cases[] = {
        {"80 80 80 00", [](BytePacker& p, std::int32_t& s) { V::ToUShort(p, s); }, 4},
        {"80 80 80 80 80 00", [](BytePacker& p, std::int32_t& s) { V::ToInt(p, s); }, 6},
        {"80 80 80 80 80 80 80 80 80 80 00", [](BytePacker& p, std::int32_t& s) { V::ToULong(p, s); }, 11},
    };
    for (const Case& c : cases) {
        const ByteArray bytes = Hex(c.bytes);
        BytePacker packer(bytes);
        std::int32_t size = 0;
        try {
            c.read(packer, size);
            // Reached only when the call did not throw; without it, accepted input would go
            // unnoticed until the position check.
            ADD_FAILURE() << c.bytes << " was accepted";
        } catch (const ArgumentOutOfRangeException& error) {
            EXPECT_STREQ(error.what(), "too large.");
            EXPECT_EQ(error.ParamName(), "stream");
        }
        // The byte beyond the limit has been consumed by the time the call fails, so the cursor
        // stands behind it and not at the start of the number.
        EXPECT_EQ(packer.Position(), c.consumed) << c.bytes;
    }
}

TEST(VarintBitConverter, LongestAcceptedFormsKeepOnlyTheKindsBits) {
    // Zero padded to the full three bytes is accepted, so decoding does not insist on the shortest
    // form. Two different byte sequences can therefore mean the same number.
    const ByteArray three = Hex("80 80 00");
    BytePacker packer(three);
    std::int32_t size = 0;
    EXPECT_EQ(V::ToUShort(packer, size), 0);
    EXPECT_EQ(size, 3);

    // 21 bits accepted, the low 16 survive.
    const ByteArray wide = Hex("FF FF 7F");
    BytePacker widePacker(wide);
    // Three groups of seven ones make 0x1FFFFF. The upper five bits are dropped without an error,
    // leaving 0xFFFF.
    EXPECT_EQ(V::ToUShort(widePacker, size), 0xFFFF);
}

TEST(VarintBitConverter, TruncatedVarintFailsOutOfRangeWithTheCursorPastReadBytes) {
    const ByteArray bytes = Hex("00 80 80");
    BytePacker packer(bytes, 1);
    std::int32_t size = 0;
    EXPECT_THROW(V::ToInt(packer, size), OutOfRangeException);
    // Both bytes from position 1 onwards were consumed before the data ran out. Fixed-width reads
    // differ here: they check first and leave the cursor unmoved.
    EXPECT_EQ(packer.Position(), 3);
}

TEST(VarintBitConverter, StreamFormsMatchThePackerForms) {
    std::stringstream stream;
    std::int32_t size = 0;
    V::SerializeInt(-2, stream, size);
    V::SerializeULong(300, stream, size);
    // Each call overwrites the size instead of adding to it, so after 1 byte and then 2 bytes it
    // holds 2, not 3.
    EXPECT_EQ(size, 2);
    const std::string written = stream.str();
    EXPECT_EQ(ToHex(ByteArray(written.begin(), written.end())), "03 AC 02");
    EXPECT_EQ(V::ToInt(stream, size), -2);
    EXPECT_EQ(V::ToULong(stream, size), 300u);
    // Both values have been read, so this call meets the end of the stream and fails as a packer
    // does at the end of its buffer.
    EXPECT_THROW(V::ToInt(stream, size), OutOfRangeException);

    // The length 4 is given explicitly because the last byte is 00, where a plain C string would
    // end. With three bytes the read would run out of data instead of going past the limit.
    std::stringstream tooLong(std::string("\x80\x80\x80\x00", 4));
    EXPECT_THROW(V::ToShort(tooLong, size), ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace glimmet
