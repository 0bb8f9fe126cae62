#pragma once

#include "lanlink/connection/RsaParameters.h"

namespace glimmet {

// A fresh RSA key pair (exponent 65537): the server's default key generator.
class RsaKeyGenerator {
public:
    static constexpr int kDefaultBits = 1024;
    // Throws CryptographicException when OpenSSL fails.
    static void Generate(RsaParameters& publicKey, RsaParameters& privateKey, int bits = kDefaultBits);
};

}  // namespace glimmet
