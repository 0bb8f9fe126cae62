/*
 * Checks the bytes that link frames put on the wire, and how channels encode, size, encrypt and
 * read back the payload inside them. Most tests build a frame through a channel and compare it
 * with bytes written out by hand: a two-byte payload length, a two-byte channel id, both
 * big-endian, then the payload. Reading skips those four header bytes and gives the rest to the
 * channel's FromStream. The walk tests go the other way and feed hand-written datagrams, some
 * malformed, to see which channel ids are reported. No sockets are opened for sending, so the
 * cases do not depend on one another or on timing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lanlink/connection/AesCipher.h"
#include "lanlink/connection/AesDecrypter.h"
#include "lanlink/connection/AesEncrypter.h"
#include "lanlink/connection/AesKeyPair.h"
#include "lanlink/connection/ComServer.h"
#include "lanlink/connection/DataChannel.h"
#include "lanlink/connection/LinkFrame.h"
#include "lanlink/connection/RawDataChannel.h"
#include "lanlink/connection/RsaDecrypter.h"
#include "lanlink/connection/RsaEncrypter.h"
#include "lanlink/connection/RsaKeyGenerator.h"

namespace glimmet {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Builds one frame and returns just its bytes. The pool's buffer may be longer than the frame, so
// frame.size and not the buffer's own length marks the end. The bytes are copied out because the
// pool lives only for this call.
Bytes FrameOf(IDataChannel& channel, const std::any& value, const IEncrypter* encrypter = nullptr) {
    SimpleArrayPool<std::uint8_t> pool;
    BuiltFrame frame = LinkFrame::Build(pool, channel, value, encrypter, 10);
    return Bytes(frame.buffer.begin(), frame.buffer.begin() + frame.size);
}

// The length field counts the payload without the four header bytes: "u001" is a four-byte count
// plus four characters, so 8. Negative channel ids travel as two's complement, so -2 is FF FE and
// -7 is FF F9.
TEST(LinkFrame, ReservedChannelFramesOnTheWire) {
    DataChannel<std::string> login(-2, QosType::Reliable, Compression::None, Encryption::None, nullptr);
    DataChannel<ByteArray> health(-3, QosType::Unreliable, Compression::None, Encryption::None, nullptr);
    DataChannel<std::string> notify(-4, QosType::Unreliable, Compression::None, Encryption::None, nullptr);
    DataChannel<std::int32_t> notifyAck(-5, QosType::Reliable, Compression::None, Encryption::None, nullptr);
    DataChannel<std::int32_t> keyAck(-7, QosType::Reliable, Compression::None, Encryption::None, nullptr);
    EXPECT_EQ(FrameOf(login, std::any(std::string("u001"))), (Bytes{0, 8, 0xFF, 0xFE, 0, 0, 0, 4, 'u', '0', '0', '1'}));
    EXPECT_EQ(FrameOf(health, std::any(ByteArray{9, 8, 7, 6})), (Bytes{0, 8, 0xFF, 0xFD, 0, 0, 0, 4, 9, 8, 7, 6}));
    EXPECT_EQ(FrameOf(notify, std::any(std::string("u001"))), (Bytes{0, 8, 0xFF, 0xFC, 0, 0, 0, 4, 'u', '0', '0', '1'}));
    // An int32 has a fixed size and carries no count: 32002 is 0x7D02, sent as 0, 0, 7D, 02.
    EXPECT_EQ(FrameOf(notifyAck, std::any(std::int32_t{32002})), (Bytes{0, 4, 0xFF, 0xFB, 0, 0, 0x7D, 0x02}));
    EXPECT_EQ(FrameOf(keyAck, std::any(std::int32_t{0})), (Bytes{0, 4, 0xFF, 0xF9, 0, 0, 0, 0}));

    RsaParameters publicKey;
    RsaParameters privateKey;
    RsaKeyGenerator::Generate(publicKey, privateKey);
    RsaDecrypter decrypter(privateKey);
    RsaEncrypter encrypter;
    encrypter.FromPublicKeyXmlString(decrypter.ToPublicKeyXmlString());
    DataChannel<AesKeyPair> keyExchange(-6, QosType::Reliable, Compression::None, Encryption::Rsa, nullptr);
    const AesKeyPair pair(ByteArray(32, 1), ByteArray(16, 2));
    // The size asked for is that of the ciphertext: one RSA block is as long as the 1024-bit
    // modulus, 128 bytes, however short the pair is.
    EXPECT_EQ(keyExchange.GetDataSize(std::any(pair)), 128);
    const Bytes frame = FrameOf(keyExchange, std::any(pair), &encrypter);
    ASSERT_EQ(frame.size(), 136u);
    // The payload is a four-byte count, 128, followed by the ciphertext, so the length field says
    // 132 and the whole frame takes 136 bytes.
    EXPECT_EQ(Bytes(frame.begin(), frame.begin() + 8), (Bytes{0, 132, 0xFF, 0xFA, 0, 0, 0, 128}));
    // FromStream expects to start at the payload, so the four header bytes are left out of the
    // span.
    BytePacker packer(std::span<const std::uint8_t>(frame.data() + 4, 132));
    EXPECT_EQ(Unbox<AesKeyPair>(keyExchange.FromStream(packer, &decrypter)), pair);
}

// The default beacon is an ordinary text frame on channel -1: seven characters and their count
// make 11, and the header brings the datagram to 15 bytes.
TEST(LinkFrame, BeaconDatagram) {
    ComServer server;
    ByteArray datagram;
    ASSERT_EQ(server.CreateBeaconData(datagram), 15);
    EXPECT_EQ(datagram, (ByteArray{0, 11, 255, 255, 0, 0, 0, 7, 'G', 'l', 'i', 'm', 'm', 'e', 't'}));
    // 4 + 32764 is 32768, one more than a signed 16-bit length can hold. The refusal shows as a
    // size of 0, not as an exception.
    server.SetBeaconDataCreateFunction([] { return std::optional<std::string>(std::string(32764, 'b')); });
    EXPECT_EQ(server.CreateBeaconData(datagram), 0);  // 4 + n would not fit the length field
}

TEST(LinkFrame, RefusesPayloadsTheLengthFieldCannotCarry) {
    // The raw channel copies its bytes even when LZ4 is set, so 40000 equal bytes are not squeezed
    // below the limit of 32767.
    RawDataChannel<ByteArray> raw(1, QosType::Reliable, Compression::LZ4, Encryption::None, nullptr);
    EXPECT_THROW(FrameOf(raw, std::any(ByteArray(40000, 1))), InvalidOperationException);
    // A raw value without any encoded bytes is refused when building, although the walk below
    // accepts a received frame whose payload is empty.
    RawDataChannel<std::int32_t> empty(2, QosType::Reliable, Compression::None, Encryption::None, nullptr);
    EXPECT_THROW(FrameOf(empty, std::any(ByteArray{})), GlimmetException);
}

// One datagram and the channel ids that must be reported, in order, before the walk ends.
struct WalkCase {
    const char* name;
    Bytes datagram;
    std::vector<std::int16_t> channels;
};

TEST(LinkFrame, DatagramWalk) {
    // A bad frame ends the walk but keeps the frames before it. In the first case 0, 1 is the
    // length, 0, 5 the channel and 9 the payload, so the next header starts at the sixth byte. FF
    // FC is -4: added to the four header bytes it would advance by zero, and a walk that took it
    // would never move on. The fourth case declares nine bytes where one is left.
    const WalkCase cases[] = {
        {"two frames", {0, 1, 0, 5, 9, 0, 2, 0, 6, 1, 2}, {5, 6}},
        {"negative first length", {0xFF, 0xFC, 0, 5, 1, 2, 3, 4}, {}},
        {"negative second length", {0, 1, 0, 5, 9, 0xFF, 0xFF, 0, 6}, {5}},
        {"second past the end", {0, 1, 0, 5, 9, 0, 9, 0, 6, 1}, {5}},
        {"cut header", {0, 1, 0, 5, 9, 0, 0}, {5}},
        {"empty payload", {0, 0, 0, 3}, {3}},
    };
    for (const WalkCase& c : cases) {
        std::vector<std::int16_t> seen;
        LinkFrame::ForEachDatagramFrame(c.datagram, [&](std::int16_t id, std::span<const std::uint8_t>) {
            seen.push_back(id);
            return true;
        });
        EXPECT_EQ(seen, c.channels) << c.name;
    }
}

TEST(DataChannel, PayloadFormsAndSizeEstimates) {
    DataChannel<std::string> lz4(0, QosType::Reliable, Compression::LZ4, Encryption::None, nullptr);
    ByteArray buffer(64);
    BytePacker packer(buffer);
    lz4.ToStream(std::any(std::string("abc")), packer);
    // "abc" encodes to seven bytes, its count and its characters. LZ4 mode puts a zero byte before
    // them and an outer count of 8 before that; text this short is left uncompressed.
    EXPECT_EQ(ByteArray(buffer.begin(), buffer.begin() + packer.Position()),
              (ByteArray{0, 0, 0, 8, 0, 0, 0, 0, 3, 'a', 'b', 'c'}));

    DataChannel<ByteArray> aes(1, QosType::Reliable, Compression::None, Encryption::Aes, nullptr);
    // The estimate must be at least the size of the ciphertext, but need not equal it. Twelve
    // bytes and their count make 16, and filling adds a whole further block, giving 32. For 100
    // encoded bytes the filled blocks need 112, while the estimate is 128.
    EXPECT_EQ(aes.GetDataSize(std::any(ByteArray(12))), 32);   // 16 encoded bytes
    EXPECT_EQ(aes.GetDataSize(std::any(ByteArray(96))), 128);  // 100
    EXPECT_EQ(aes.GetDataSize(std::any(ByteArray(4076))), 4096);
    DataChannel<ByteArray> rsa(2, QosType::Reliable, Compression::None, Encryption::Rsa, nullptr);
    // 53 bytes and their count fit one RSA block, so the size is again the modulus length.
    EXPECT_EQ(rsa.GetDataSize(std::any(ByteArray(53))), 128);  // 57
}

TEST(DataChannel, CompressedCipherIsUnpickledThenDecrypted) {
    // Both ends share one cipher object, hence one key and initialization vector.
    auto cipher = std::make_shared<const AesCipher>();
    AesEncrypter encrypter(cipher);
    AesDecrypter decrypter(cipher);
    DataChannel<std::string> channel(0, QosType::Reliable, Compression::LZ4, Encryption::Aes, nullptr);
    const std::string text(4080 - 4, 'q');  // 4080 encoded bytes: the estimate, 4096, still fits
    SimpleArrayPool<std::uint8_t> pool;
    BuiltFrame frame = LinkFrame::Build(pool, channel, std::any(text), &encrypter, 10);
    BytePacker packer(std::span<const std::uint8_t>(frame.buffer.data() + 4, frame.size - 4));
    EXPECT_EQ(Unbox<std::string>(channel.FromStream(packer, &decrypter)), text);

    DataChannel<std::string> plainAes(1, QosType::Reliable, Compression::None, Encryption::Aes, nullptr);
    BuiltFrame big = LinkFrame::Build(pool, plainAes, std::any(text), &encrypter, 10);
    // 4080 encoded bytes grow by a full block of filling to 4096; the count and the header add
    // four bytes each.
    EXPECT_EQ(big.size, 4104);
}

TEST(DataChannel, UndecryptablePayloadIsDroppedNotDecodedFromGarbage) {
    // A fixed key: with a random one the garbage block would end in valid filling 1 time in 256.
    ByteArray key(32);
    ByteArray iv(16);
    for (std::size_t i = 0; i < key.size(); ++i) key[i] = static_cast<std::uint8_t>(i);
    for (std::size_t i = 0; i < iv.size(); ++i) iv[i] = static_cast<std::uint8_t>(0xA0 + i);
    auto cipher = std::make_shared<const AesCipher>(key, iv);
    AesDecrypter decrypter(cipher);
    DataChannel<std::string> channel(0, QosType::Reliable, Compression::None, Encryption::Aes, nullptr);
    // The count announces 16 bytes, one whole AES block, so the length is acceptable and the
    // failure has to come from the decrypted contents.
    ByteArray payload{0, 0, 0, 16};
    payload.resize(20, 0x33);
    BytePacker packer(static_cast<const ByteArray&>(payload));
    EXPECT_THROW(channel.FromStream(packer, &decrypter), CryptographicException);
}

TEST(RawDataChannel, CopiesEncodedBytes) {
    RawDataChannel<std::int32_t> plain(0, QosType::Reliable, Compression::None, Encryption::None, nullptr);
    ByteArray buffer(16);
    BytePacker writer(buffer);
    // A raw channel takes the value already encoded, as a ByteArray, and not as the int32 the
    // channel is declared with.
    plain.ToStream(std::any(ByteArray{1, 2, 3, 4}), writer);
    EXPECT_EQ(writer.Position(), 4);
    BytePacker reader(static_cast<const ByteArray&>(buffer));
    EXPECT_EQ(Unbox<ByteArray>(plain.FromStream(reader)), (ByteArray{1, 2, 3, 4}));
    // The reader spans all 16 bytes and no count was written, so the four bytes taken follow from
    // the fixed size of an int32.
    EXPECT_EQ(reader.Position(), 4);

    // With LZ4 set, a count goes before the bytes, but the bytes themselves stay as they are,
    // without the extra zero byte that DataChannel writes.
    RawDataChannel<std::int32_t> counted(1, QosType::Reliable, Compression::LZ4, Encryption::None, nullptr);
    BytePacker second(buffer);
    counted.ToStream(std::any(ByteArray{1, 2, 3, 4}), second);
    EXPECT_EQ(ByteArray(buffer.begin(), buffer.begin() + 8), (ByteArray{0, 0, 0, 4, 1, 2, 3, 4}));
}

}  // namespace
}  // namespace glimmet
