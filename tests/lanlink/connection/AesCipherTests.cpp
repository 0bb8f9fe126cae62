/*
 * Pins down AesCipher as AES in CBC mode with PKCS7 filling, using one key and IV for the life of
 * the object. The tests cover a known answer, ciphertext lengths, accepted key and IV sizes, and
 * failures, which surface as CryptographicException. Encrypt and Decrypt work on a const cipher,
 * and the last test relies on that by sharing one between four threads through AesEncrypter and
 * AesDecrypter.
 */
#include "lanlink/connection/AesCipher.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "lanlink/connection/AesDecrypter.h"
#include "lanlink/connection/AesEncrypter.h"
#include "lanlink/serializer/Exceptions.h"
#include "lanlink/serializer/TestBytes.h"

namespace glimmet {
namespace {

using testing::Hex;
using testing::ToHex;

ByteArray Filled(std::size_t size, std::uint8_t value) { return ByteArray(size, value); }

TEST(AesCipher, KnownAnswerForAes256Cbc) {
    // NIST SP 800-38A F.2.5, first block; the second block is the PKCS7 filling.
    const AesCipher aes(Hex("60 3d eb 10 15 ca 71 be 2b 73 ae f0 85 7d 77 81 1f 35 2c 07 3b 61 08 d7 2d 98 10 a3 09 14 df f4"),
                        Hex("00 01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f"));
    const ByteArray ciphertext = aes.Encrypt(Hex("6b c1 be e2 2e 40 9f 96 e9 3d 7e 11 73 93 17 2a"));
    ASSERT_EQ(ciphertext.size(), 32u);
    EXPECT_EQ(ToHex(ByteArray(ciphertext.begin(), ciphertext.begin() + 16)),
              "F5 8C 4C 04 D6 E5 F1 BA 77 9E AB FB 5F 7B FB D6");
}

TEST(AesCipher, CiphertextLengthIsTheNextMultipleOf16AndRoundTrips) {
    const AesCipher aes;
    // The lengths sit on and around the 16-byte block boundary, where the filling changes size,
    // with the empty message and one long message added.
    for (std::size_t length : {0u, 1u, 15u, 16u, 17u, 4080u}) {
        const ByteArray plaintext = Filled(length, 0x5A);
        const ByteArray ciphertext = aes.Encrypt(plaintext);
        // PKCS7 adds between 1 and 16 bytes, so a full last block gains a whole extra one: 15
        // gives 16, 16 gives 32, and 0 gives 16.
        EXPECT_EQ(ciphertext.size(), (length / 16 + 1) * 16) << length;
        EXPECT_EQ(aes.Decrypt(ciphertext), plaintext) << length;
    }
}

TEST(AesCipher, SameMessageOnOneLinkGivesTheSameCiphertext) {
    const AesCipher aes;
    // Encryption starts from the same IV on each call. If the chain ran on from the previous
    // message, the second result would differ, and a receiver would need the messages in order.
    EXPECT_EQ(aes.Encrypt(Hex("01 02 03")), aes.Encrypt(Hex("01 02 03")));
}

TEST(AesCipher, FreshCiphersGetRandomKeysOfTheDefaultSize) {
    const AesCipher a;
    const AesCipher b;
    EXPECT_EQ(a.Key().size(), 32u);
    EXPECT_EQ(a.IV().size(), 16u);
    // Two random 256-bit keys or 128-bit IVs coincide so rarely that equality here would mean they
    // are not random.
    EXPECT_NE(a.Key(), b.Key());
    EXPECT_NE(a.IV(), b.IV());
}

TEST(AesCipher, AcceptsOnlyAesKeySizesAndBlockSizedIv) {
    const ByteArray iv = Filled(16, 1);
    for (std::size_t size : {16u, 24u, 32u}) {
        const AesCipher aes(Filled(size, 2), iv);
        EXPECT_EQ(aes.Decrypt(aes.Encrypt(Hex("AA"))), Hex("AA"));
    }
    // 31 and 33 are one byte off a valid size: a key must be refused, not padded or cut to fit.
    for (std::size_t size : {0u, 8u, 31u, 33u, 64u}) {
        EXPECT_THROW(AesCipher(Filled(size, 2), iv), CryptographicException) << size;
    }
    // The key is valid here, so only the IV can cause the exception. 32 shows that an IV as long
    // as the key is not shortened either.
    for (std::size_t size : {0u, 8u, 15u, 17u, 32u}) {
        EXPECT_THROW(AesCipher(Filled(32, 2), Filled(size, 1)), CryptographicException) << size;
    }
}

TEST(AesCipher, DecryptionFailuresAreReported) {
    const AesCipher aes;
    const AesCipher other;
    const ByteArray ciphertext = aes.Encrypt(Filled(20, 7));
    // Even an empty message encrypts to 16 bytes, so an empty ciphertext can't be a real one.
    EXPECT_THROW(aes.Decrypt({}), CryptographicException);
    EXPECT_THROW(aes.Decrypt(ByteArray(ciphertext.begin(), ciphertext.end() - 1)), CryptographicException);
    // A wrong key nearly always breaks the filling; count the failures over many keys.
    int reported = 0;
    for (int i = 0; i < 32; ++i) {
        try {
            // A new random key in each round. One in about 256 leaves a valid filling by chance,
            // so the check below tolerates up to four of 32.
            const AesCipher wrong;
            (void)wrong.Decrypt(ciphertext);
        } catch (const CryptographicException&) {
            ++reported;
        }
    }
    EXPECT_GE(reported, 28);
    // In CBC a flipped byte of the block before the last flips the same byte of the last plain
    // block, so the filling's count 0x0C becomes 0xF3 every time (tampering the last block itself
    // would leave a valid filling about once in 256 runs).
    ByteArray tampered = ciphertext;
    // The 20 bytes became 32, so the index is 32 - 17 = 15, the last byte of the first block. The
    // last block ends in twelve bytes of 0x0C, and 0xF3 is 243, more than a block can hold.
    tampered[ciphertext.size() - 17] ^= 0xFF;
    EXPECT_THROW(aes.Decrypt(tampered), CryptographicException);
    (void)other;
}

TEST(AesCipher, EncrypterAndDecrypterShareOneCipherAcrossThreads) {
    const auto aes = std::make_shared<const AesCipher>();
    const AesEncrypter encrypter(aes);
    const AesDecrypter decrypter(aes);
    EXPECT_EQ(encrypter.Aes(), decrypter.Aes());
    std::vector<std::thread> threads;
    // One counter per thread, allocated before the threads start, so they write to separate
    // elements and need no lock.
    std::vector<int> failures(4, 0);
    for (int t = 0; t < 4; ++t) {
        // t is captured by value because the loop goes on changing it; the objects captured by
        // reference outlive the threads through the join below.
        threads.emplace_back([&, t] {
            for (int i = 0; i < 200; ++i) {
                // Lengths run from 0 to 199 and the fill byte is the thread's number, so data
                // mixed up between threads would not compare equal.
                const ByteArray plaintext = Filled(static_cast<std::size_t>(i), static_cast<std::uint8_t>(t));
                if (decrypter.Decrypt(encrypter.Encrypt(plaintext)) != plaintext) ++failures[static_cast<std::size_t>(t)];
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(failures, std::vector<int>(4, 0));
}

}  // namespace
}  // namespace glimmet
