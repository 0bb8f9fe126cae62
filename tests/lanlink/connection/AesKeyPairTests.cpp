/*
 * Fixes the byte layout of a serialized AesKeyPair and uses it to carry a key between two sides.
 * The record is a leading 01 followed by the key and the IV, each behind a four-byte length with
 * the high byte first. In the exchange test the record is encrypted with RSA, decrypted at the
 * other end and turned into a second AesCipher, so serializer, RSA and cipher have to agree.
 */
#include "lanlink/connection/AesKeyPair.h"

#include <gtest/gtest.h>

#include <optional>

#include "lanlink/connection/AesCipher.h"
#include "lanlink/connection/RsaDecrypter.h"
#include "lanlink/connection/RsaEncrypter.h"
#include "lanlink/connection/RsaKeyGenerator.h"
#include "lanlink/serializer/DataSerializer.h"
#include "lanlink/serializer/Exceptions.h"
#include "lanlink/serializer/TestBytes.h"

namespace glimmet {
namespace {

using testing::Encode;
using testing::Hex;
using testing::ToHex;

TEST(AesKeyPair, RecordIs57BytesWithTheLibrarysKeys) {
    ByteArray key(32);
    // Counting bytes make a shifted or reversed key visible, which a constant fill would not.
    for (std::size_t i = 0; i < key.size(); ++i) key[i] = static_cast<std::uint8_t>(i);
    const ByteArray iv(16, 0xEE);
    const ConverterPtr converter = DataSerializer::GetConverter<AesKeyPair>();
    const ByteArray bytes = Encode(*converter, Box(AesKeyPair(key, iv)));

    // The 01 marks a value as present and 0x20 is the key's length of 32. The total is 1 + 4 + 32
    // + 4 + 16 = 57.
    ByteArray expected = Hex("01 00 00 00 20");
    expected.insert(expected.end(), key.begin(), key.end());
    const ByteArray ivPart = Hex("00 00 00 10");
    expected.insert(expected.end(), ivPart.begin(), ivPart.end());
    expected.insert(expected.end(), iv.begin(), iv.end());
    ASSERT_EQ(bytes.size(), 57u);
    EXPECT_EQ(ToHex(bytes), ToHex(expected));

    BytePacker measure(bytes);
    EXPECT_EQ(converter->GetDataSize(measure), 57);
    // A new packer, so that reading starts at the first byte wherever measuring left the other
    // one.
    BytePacker reader(bytes);
    EXPECT_EQ(Unbox<AesKeyPair>(converter->Deserialize(reader)), AesKeyPair(key, iv));

    // An empty value is written as the single byte 00, with no lengths after it.
    EXPECT_EQ(ToHex(Encode(*converter, std::any{})), "00");
}

TEST(AesKeyPair, TruncatedOrLyingRecordFails) {
    const ConverterPtr converter = DataSerializer::GetConverter<AesKeyPair>();
    // In order: 32 key bytes announced but two present, the largest signed 32-bit length with
    // nothing behind it, an empty key with no IV length following, and a lone marker byte.
    for (const char* text : {"01 00 00 00 20 01 02", "01 7F FF FF FF", "01 00 00 00 00", "01"}) {
        const ByteArray bytes = Hex(text);
        BytePacker reader(bytes);
        EXPECT_THROW(converter->Deserialize(reader), OutOfRangeException) << text;
    }
}

TEST(AesKeyPair, KeyExchangeRoundTripThroughRsa) {
    RsaParameters publicKey;
    RsaParameters privateKey;
    RsaKeyGenerator::Generate(publicKey, privateKey);
    const RsaDecrypter server(privateKey);
    RsaEncrypter client;
    // The client receives only the public half, as XML text, so only the server can open what it
    // encrypts.
    client.FromPublicKeyXmlString(server.ToPublicKeyXmlString());

    const AesCipher clientAes;
    const ConverterPtr converter = DataSerializer::GetConverter<AesKeyPair>();
    const ByteArray record = Encode(*converter, Box(AesKeyPair(clientAes.Key(), clientAes.IV())));
    const ByteArray ciphertext = client.Encrypt(record);
    // 128 bytes is one RSA block for a 1024-bit key, so the 57-byte record travels in a single
    // block.
    EXPECT_EQ(ciphertext.size(), 128u);

    const ByteArray plaintext = server.Decrypt(ciphertext);
    BytePacker reader(plaintext);
    // Unboxed as an optional, so that a record of 00 would arrive as no value and be caught before
    // the pair is used.
    const auto pair = Unbox<std::optional<AesKeyPair>>(converter->Deserialize(reader));
    ASSERT_TRUE(pair.has_value());
    const AesCipher serverAes(pair->Key(), pair->IV());
    // Succeeds only if both key and IV arrived intact: a wrong IV would garble this single block.
    EXPECT_EQ(serverAes.Decrypt(clientAes.Encrypt(Hex("68 69"))), Hex("68 69"));

    // A peer's record with a key of the wrong size is refused where the cipher is made.
    EXPECT_THROW(AesCipher(ByteArray(31, 0), pair->IV()), CryptographicException);
}

}  // namespace
}  // namespace glimmet
