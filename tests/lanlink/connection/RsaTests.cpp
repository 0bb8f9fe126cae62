/*
 * Tests RSA key generation, the XML text that carries a public key, encryption and decryption with
 * such keys, and the Base64 coding inside that text. The usual path is that a decrypter made from
 * the private key prints its public half, an encrypter loads that text, and what it encrypts comes
 * back through the decrypter. Bad key texts are sorted by the kind of exception they raise, and a
 * refused text must leave the encrypter as it was. The RSA tests share one key pair, which they
 * only read.
 */
#include <gtest/gtest.h>

#include <string>

#include "lanlink/connection/Base64.h"
#include "lanlink/connection/RsaDecrypter.h"
#include "lanlink/connection/RsaEncrypter.h"
#include "lanlink/connection/RsaKeyGenerator.h"
#include "lanlink/serializer/Exceptions.h"
#include "lanlink/serializer/TestBytes.h"

namespace glimmet {
namespace {

using testing::Hex;

// Writes key text in the exact form that ToPublicKeyXmlString gives. It checks nothing, so the
// refusal cases can use it for impossible keys.
std::string KeyText(const ByteArray& modulus, const ByteArray& exponent) {
    return "<RSAKeyValue><Modulus>" + Base64::Encode(modulus) + "</Modulus><Exponent>" + Base64::Encode(exponent) +
           "</Exponent></RSAKeyValue>";
}

// One 1024-bit key pair for the whole suite: generating keys is slow.
class RsaTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite; the pair is freed after the last one. Tests
    // reach it through const references, so none can change the key for the next.
    static void SetUpTestSuite() {
        _public = new RsaParameters();
        _private = new RsaParameters();
        RsaKeyGenerator::Generate(*_public, *_private);
    }
    static void TearDownTestSuite() {
        delete _public;
        delete _private;
    }
    static const RsaParameters& PublicKey() { return *_public; }
    static const RsaParameters& PrivateKey() { return *_private; }

private:
    static inline RsaParameters* _public = nullptr;
    static inline RsaParameters* _private = nullptr;
};

TEST_F(RsaTest, GeneratedKeyHasTheDefaultShape) {
    // 1024 bits are 128 bytes, and the exponent 01 00 01 is 65537, big-endian. The private member
    // D must not appear in the public half.
    EXPECT_EQ(PublicKey().Modulus.size(), 128u);
    EXPECT_EQ(PublicKey().Exponent, Hex("01 00 01"));
    EXPECT_TRUE(PublicKey().D.empty());
    EXPECT_FALSE(PrivateKey().D.empty());
    EXPECT_FALSE(PrivateKey().InverseQ.empty());
}

TEST_F(RsaTest, PublicKeyTextCarriesTheKeyToANewEncrypter) {
    const RsaDecrypter decrypter(PrivateKey());
    const std::string text = decrypter.ToPublicKeyXmlString();
    EXPECT_EQ(text, KeyText(PublicKey().Modulus, PublicKey().Exponent));
    // AQAB is the Base64 form of the three bytes 01 00 01.
    EXPECT_NE(text.find("<Exponent>AQAB</Exponent>"), std::string::npos);

    RsaEncrypter encrypter;
    encrypter.FromPublicKeyXmlString(text);
    ASSERT_TRUE(encrypter.HasKey());
    EXPECT_EQ(encrypter.KeySize(), 128);
    const ByteArray record(57, 0x42);
    const ByteArray ciphertext = encrypter.Encrypt(record);
    EXPECT_EQ(ciphertext.size(), 128u);
    EXPECT_EQ(decrypter.Decrypt(ciphertext), record);
    // PKCS#1 v1.5 filling is random: the same record encrypts differently each time.
    EXPECT_NE(encrypter.Encrypt(record), ciphertext);
}

TEST_F(RsaTest, PlaintextLimitIsTheModulusLengthLessEleven) {
    RsaEncrypter encrypter;
    encrypter.FromPublicKeyXmlString(KeyText(PublicKey().Modulus, PublicKey().Exponent));
    // PKCS#1 v1.5 filling takes at least 11 bytes of the block, so a 128-byte modulus leaves 117
    // for the record; 118 is the first size that fails.
    EXPECT_EQ(encrypter.Encrypt(ByteArray(117, 1)).size(), 128u);
    EXPECT_THROW(encrypter.Encrypt(ByteArray(118, 1)), CryptographicException);
    // An encrypter that has loaded no key reports this in the same way.
    EXPECT_THROW(RsaEncrypter().Encrypt(ByteArray(1, 1)), CryptographicException);
}

TEST_F(RsaTest, DecryptionFailuresAreReported) {
    const RsaDecrypter decrypter(PrivateKey());
    RsaEncrypter encrypter;
    encrypter.FromPublicKeyXmlString(decrypter.ToPublicKeyXmlString());
    const ByteArray ciphertext = encrypter.Encrypt(ByteArray(57, 3));
    // Ciphertext has to be exactly one modulus long, so 127 bytes and none at all are both
    // refused.
    EXPECT_THROW(decrypter.Decrypt(ByteArray(ciphertext.begin(), ciphertext.end() - 1)), CryptographicException);
    EXPECT_THROW(decrypter.Decrypt({}), CryptographicException);

    RsaParameters otherPublic;
    RsaParameters otherPrivate;
    RsaKeyGenerator::Generate(otherPublic, otherPrivate);
    // The other key has the same size, so the length check passes and only the contents can show
    // the mismatch.
    EXPECT_THROW(RsaDecrypter(otherPrivate).Decrypt(ciphertext), CryptographicException);
}

TEST_F(RsaTest, AcceptsChildrenInAnyOrderAndIgnoresOthers) {
    const std::string modulus = Base64::Encode(PublicKey().Modulus);
    // The second text holds a P element whose content is not valid Base64, which shows that
    // unknown children are not decoded. It also has two Modulus elements, and blanks around the
    // exponent.
    const std::string texts[] = {
        "<RSAKeyValue><Exponent>AQAB</Exponent><Modulus>" + modulus + "</Modulus></RSAKeyValue>",
        "<?xml version=\"1.0\"?>\n<RSAKeyValue>\n  <P>xx</P><Modulus>AAAA</Modulus>\n  <Modulus>" + modulus +
            "</Modulus><!-- note --><Exponent>\n  AQAB\n</Exponent></RSAKeyValue>",
    };
    for (const std::string& text : texts) {
        RsaEncrypter encrypter;
        EXPECT_NO_THROW(encrypter.FromPublicKeyXmlString(text)) << text;
        // The first Modulus of the second text, AAAA, is only three zero bytes, so a size of 128
        // shows that the later one counts.
        EXPECT_EQ(encrypter.KeySize(), 128);
    }
}

TEST_F(RsaTest, RefusesBadKeyText) {
    const std::string modulus = Base64::Encode(PublicKey().Modulus);
    // Has the right length and its top bit set, so evenness is the only thing wrong with it. A
    // product of two odd primes is odd.
    const ByteArray evenModulus = [] {
        ByteArray bytes(128, 0xFF);
        bytes.back() = 0xFE;
        return bytes;
    }();
    // Argument stands for well-formed text with the wrong root element, Format for text that
    // cannot be parsed or decoded, and Crypto for readable text whose key is incomplete or has
    // unusable numbers.
    struct Case {
        const char* name;
        std::string text;
        enum { Argument, Format, Crypto } error;
    };
    // Most entries differ from a good key in one respect, so the refusal points at that rule. The
    // Doctype entry holds a complete key after its declaration. The PrefixedElement entry also
    // lacks an exponent, yet expects Argument: the root's name is judged before its children. 01
    // 00 00 is 65536, which is even, and the five-byte exponent is 2^32 + 1, beyond 32 bits.
    const Case cases[] = {
        {"OtherElement", "<KeyValue><Modulus>" + modulus + "</Modulus><Exponent>AQAB</Exponent></KeyValue>",
         Case::Argument},
        {"PrefixedElement", "<ds:RSAKeyValue><Modulus>" + modulus + "</Modulus></ds:RSAKeyValue>", Case::Argument},
        {"NotXml", "RSA please", Case::Format},
        {"Unclosed", "<RSAKeyValue><Modulus>", Case::Format},
        {"TwoRoots", KeyText(PublicKey().Modulus, PublicKey().Exponent) + "<RSAKeyValue/>", Case::Format},
        {"Doctype",
         "<!DOCTYPE RSAKeyValue [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><RSAKeyValue><Modulus>" + modulus +
             "</Modulus><Exponent>AQAB</Exponent></RSAKeyValue>",
         Case::Format},
        {"BadBase64", "<RSAKeyValue><Modulus>!!!!</Modulus><Exponent>AQAB</Exponent></RSAKeyValue>", Case::Format},
        {"BadFilling", "<RSAKeyValue><Modulus>" + modulus + "</Modulus><Exponent>A=AB</Exponent></RSAKeyValue>",
         Case::Format},
        {"MissingExponent", "<RSAKeyValue><Modulus>" + modulus + "</Modulus></RSAKeyValue>", Case::Crypto},
        {"MissingModulus", "<RSAKeyValue><Exponent>AQAB</Exponent></RSAKeyValue>", Case::Crypto},
        {"Modulus512", KeyText(ByteArray(64, 0xFF), Hex("01 00 01")), Case::Crypto},
        {"Modulus8192", KeyText(ByteArray(1024, 0xFF), Hex("01 00 01")), Case::Crypto},
        {"LeadingZerosDoNotCount", KeyText(ByteArray(200, 0x00), Hex("01 00 01")), Case::Crypto},
        {"EvenExponent", KeyText(PublicKey().Modulus, Hex("01 00 00")), Case::Crypto},
        {"ExponentOne", KeyText(PublicKey().Modulus, Hex("01")), Case::Crypto},
        {"HugeExponent", KeyText(PublicKey().Modulus, Hex("01 00 00 00 01")), Case::Crypto},
        {"EvenModulus", KeyText(evenModulus, Hex("01 00 01")), Case::Crypto},
        {"TooLong", std::string(RsaEncrypter::kMaxKeyTextSize + 1, ' '), Case::Format},
    };
    for (const Case& c : cases) {
        RsaEncrypter encrypter;
        try {
            encrypter.FromPublicKeyXmlString(c.text);
            // Reached only when no exception was thrown. An exception of some other type leaves
            // the loop and fails the test.
            ADD_FAILURE() << c.name << " was accepted";
        } catch (const ArgumentException&) {
            EXPECT_EQ(c.error, Case::Argument) << c.name;
        } catch (const FormatException&) {
            EXPECT_EQ(c.error, Case::Format) << c.name;
        } catch (const CryptographicException&) {
            EXPECT_EQ(c.error, Case::Crypto) << c.name;
        }
        // A refused text must not leave a half-loaded key behind.
        EXPECT_FALSE(encrypter.HasKey()) << c.name;
    }
}

TEST_F(RsaTest, FailedLoadKeepsTheEarlierKey) {
    RsaEncrypter encrypter;
    encrypter.FromPublicKeyXmlString(KeyText(PublicKey().Modulus, PublicKey().Exponent));
    // The root is right but both children are missing, so loading fails only after parsing. The
    // earlier key may be replaced only once the new one has passed.
    EXPECT_THROW(encrypter.FromPublicKeyXmlString("<RSAKeyValue/>"), CryptographicException);
    EXPECT_EQ(encrypter.KeySize(), 128);
}

TEST(Base64, EncodesAndDecodesStandardForm) {
    EXPECT_EQ(Base64::Encode(Hex("01 00 01")), "AQAB");
    // One byte fills two symbols, and two fill characters complete the group of four.
    EXPECT_EQ(Base64::Encode(Hex("FF")), "/w==");
    EXPECT_EQ(Base64::Encode({}), "");
    EXPECT_EQ(Base64::Decode("/w=="), Hex("FF"));
    EXPECT_EQ(Base64::Decode(" AQ\nAB "), Hex("01 00 01"));
    // FB FF needs both + and /, the two symbols in which the standard and the URL alphabets
    // differ.
    EXPECT_EQ(Base64::Decode("+/8="), Hex("FB FF"));
    EXPECT_TRUE(Base64::Decode("").empty());
    // In turn: an incomplete group, a lone symbol with too few bits for a byte, filling before a
    // symbol, the URL alphabet, filling alone, and filling after a complete group.
    for (const char* bad : {"AQA", "A===", "AQ=B", "AQ-_", "====", "AQAB="}) {
        EXPECT_THROW(Base64::Decode(bad), FormatException) << bad;
    }
}

}  // namespace
}  // namespace glimmet
