#pragma once

#include <cstdint>
#include <span>

#include "lanlink/serializer/ByteArray.h"

namespace glimmet {

// The AES object of one link: key, IV, CBC mode and PKCS7 filling. Immutable, so the encrypter and
// the decrypter of a peer may run transforms on it from several threads at once. Every message is
// encrypted on its own from the link's IV (the peer's protocol; there is no message authentication).
class AesCipher {
public:
    static constexpr std::size_t kBlockSize = 16;
    static constexpr std::size_t kDefaultKeySize = 32;

    // A fresh random 256-bit key and IV from OpenSSL's random source.
    AesCipher();
    // Key of 16, 24 or 32 bytes and an IV of 16 bytes; anything else throws CryptographicException.
    AesCipher(ByteArray key, ByteArray iv);

    const ByteArray& Key() const { return _key; }
    const ByteArray& IV() const { return _iv; }

    // Ciphertext: the smallest multiple of 16 bytes above the plaintext length.
    ByteArray Encrypt(std::span<const std::uint8_t> plaintext) const;
    // Throws CryptographicException for a length that is not a positive multiple of 16 or bad filling.
    ByteArray Decrypt(std::span<const std::uint8_t> ciphertext) const;

private:
    ByteArray _key;
    ByteArray _iv;
};

}  // namespace glimmet
