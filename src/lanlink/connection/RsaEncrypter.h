#pragma once

#include <memory>
#include <string_view>

#include "lanlink/connection/IEncrypter.h"

namespace glimmet {

// Encrypts with the server's public key: RSA with PKCS#1 v1.5 filling, one block per call.
class RsaEncrypter final : public IEncrypter {
public:
    // Bounds on a public key taken from a peer.
    static constexpr int kMinModulusBits = 1024;
    static constexpr int kMaxModulusBits = 4096;
    static constexpr std::size_t kMaxKeyTextSize = 64 * 1024;

    RsaEncrypter();
    ~RsaEncrypter() override;
    RsaEncrypter(const RsaEncrypter&) = delete;
    RsaEncrypter& operator=(const RsaEncrypter&) = delete;

    // Loads "<RSAKeyValue><Modulus>..</Modulus><Exponent>..</Exponent></RSAKeyValue>" (Base64 values).
    // Throws ArgumentException when the document element is not RSAKeyValue, FormatException for text
    // that is not XML, contains a DOCTYPE, or holds bad Base64, and CryptographicException for a
    // missing part, an even modulus or one outside 1024..4096 bits, or an exponent that is even, below 3 or above
    // 32 bits. A failed load leaves any earlier key in place.
    void FromPublicKeyXmlString(std::string_view xmlString);

    bool HasKey() const;
    // The loaded modulus length in bytes (the ciphertext length); 0 without a key.
    int KeySize() const;

    // Throws CryptographicException without a key or for more than KeySize() - 11 bytes.
    ByteArray Encrypt(std::span<const std::uint8_t> source) const override;

private:
    struct Key;
    std::unique_ptr<Key> _rsa;
};

}  // namespace glimmet
