/*
 * Checks the pickle format byte by byte and then the errors for damaged input. A pickle is a
 * header byte, a size difference of zero, one, two or four bytes, and the data; the difference is
 * the original size minus the stored size.
 */
#include <gtest/gtest.h>

#include "lanlink/connection/LZ4Pickler.h"
#include "lanlink/serializer/Exceptions.h"

namespace glimmet {
namespace {

TEST(LZ4Pickler, EmptyAndIncompressibleForms) {
    EXPECT_TRUE(LZ4Pickler::Pickle({}).empty());
    EXPECT_TRUE(LZ4Pickler::Unpickle({}).empty());
    // The leading 0, 0, 0, 3 belongs to the input. Seven bytes do not shrink, so they are stored
    // unchanged behind a zero header, eight bytes in all.
    const ByteArray abc{0, 0, 0, 3, 'a', 'b', 'c'};
    const ByteArray pickle = LZ4Pickler::Pickle(abc);
    EXPECT_EQ(pickle, (ByteArray{0x00, 0, 0, 0, 3, 'a', 'b', 'c'}));
    EXPECT_EQ(LZ4Pickler::Unpickle(pickle), abc);
}

TEST(LZ4Pickler, LargeInputUsesAFourByteLittleEndianDifference) {
    const ByteArray zeros(100000, 0);
    const ByteArray pickle = LZ4Pickler::Pickle(zeros);
    ASSERT_GT(pickle.size(), 5u);
    EXPECT_EQ(pickle[0], 0xC0);
    const std::uint32_t difference = pickle[1] | (pickle[2] << 8) | (pickle[3] << 16) | (pickle[4] << 24);
    // Five bytes are header and difference, so the rest is the compressed block.
    EXPECT_EQ(difference, 100000u - (pickle.size() - 5));
    EXPECT_EQ(LZ4Pickler::Unpickle(pickle), zeros);
}

TEST(LZ4Pickler, MidSizedDifferencesPickSmallerFields) {
    for (const std::size_t n : {std::size_t{200}, std::size_t{3000}}) {
        const ByteArray pickle = LZ4Pickler::Pickle(ByteArray(n, 'x'));
        // For 200 bytes the difference fits in one byte, for 3000 it needs two, and the header
        // byte changes accordingly.
        EXPECT_EQ(pickle[0], n < 300 ? 0x40 : 0x80) << n;
        EXPECT_EQ(LZ4Pickler::Unpickle(pickle), ByteArray(n, 'x'));
        EXPECT_LE(pickle.size(), n + 1);
    }
}

struct BadPickle {
    ByteArray bytes;
    const char* message;
};

TEST(LZ4Pickler, RejectsBadInputWithItsMessage) {
    ByteArray shortBlock = LZ4Pickler::Pickle(ByteArray(200, 'x'));
    // The difference is below 200, so adding one cannot wrap. The pickle now claims 201 bytes
    // while its block still decodes to 200.
    shortBlock[1] = static_cast<std::uint8_t>(shortBlock[1] + 1);  // promises one byte more
    const std::size_t expected = 201;
    const BadPickle cases[] = {
        {{0x01, 1, 2}, "Pickle version 1 is not supported"},
        {{0x80, 1}, "Pickle is corrupted: Source buffer is too small."},
        // 4 stored bytes can never decode to 16 MiB: refused before anything is allocated.
        {{0xC0, 0xFF, 0xFF, 0xFF, 0x00, 1, 2, 3, 4}, "Pickle is corrupted: declared size"},
        {{0xC0, 0xFF, 0xFF, 0xFF, 0x7F, 1, 2, 3, 4}, "Pickle is corrupted: declared size"},
    };
    for (const BadPickle& c : cases) {
        try {
            LZ4Pickler::Unpickle(c.bytes);
            ADD_FAILURE() << c.message;
        } catch (const InvalidDataException& e) {
            // A search limited to position 0 tests for a prefix, so the details after it may vary.
            EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
        }
    }
    try {
        LZ4Pickler::Unpickle(shortBlock);
        ADD_FAILURE();
    } catch (const InvalidDataException& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Expected " + std::to_string(expected) + " bytes but ", 0), 0u)
            << e.what();
    }
}

}  // namespace
}  // namespace glimmet
