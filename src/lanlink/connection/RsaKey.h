#pragma once

#include <memory>
#include <span>
#include <string>

#include "lanlink/connection/RsaParameters.h"

namespace glimmet::rsa {

// An opaque OpenSSL key (EVP_PKEY) shared by the RSA classes' implementation files.
struct KeyHandle;
struct KeyHandleDeleter {
    void operator()(KeyHandle* key) const;
};
using KeyPtr = std::unique_ptr<KeyHandle, KeyHandleDeleter>;

// Public key from (n, e), or key pair from all parameters. Throws CryptographicException.
KeyPtr LoadPublic(const ByteArray& modulus, const ByteArray& exponent);
KeyPtr LoadPrivate(const RsaParameters& parameters);
int SizeInBytes(const KeyHandle* key);
ByteArray Encrypt(const KeyHandle* key, std::span<const std::uint8_t> plaintext);
ByteArray Decrypt(const KeyHandle* key, std::span<const std::uint8_t> ciphertext);
// Fills the parameters present in the key (all for a key pair, Modulus and Exponent for a public key).
RsaParameters Export(const KeyHandle* key, bool includePrivate);
KeyPtr Generate(int bits);

}  // namespace glimmet::rsa
