#pragma once

#include <memory>
#include <string>

#include "lanlink/connection/IDecrypter.h"
#include "lanlink/connection/RsaParameters.h"

namespace glimmet {

// Decrypts with the server's key pair: RSA with PKCS#1 v1.5 filling, one block per call.
class RsaDecrypter final : public IDecrypter {
public:
    // Takes the full private parameters; throws CryptographicException when they do not load.
    explicit RsaDecrypter(const RsaParameters& privateKey);
    ~RsaDecrypter() override;
    RsaDecrypter(const RsaDecrypter&) = delete;
    RsaDecrypter& operator=(const RsaDecrypter&) = delete;

    int KeySize() const;
    // Throws CryptographicException for a ciphertext that is not KeySize() bytes or does not decrypt.
    ByteArray Decrypt(std::span<const std::uint8_t> source) const override;
    // The public-key text; on failure logs "RSA:" + the error and returns "".
    std::string ToPublicKeyXmlString() const;

private:
    struct Key;
    std::unique_ptr<Key> _rsa;
};

}  // namespace glimmet
