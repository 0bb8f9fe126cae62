/*
 * Checks the size, generates a key pair and splits it into a public and a private set. Both
 * outputs are assigned only after generation and export have succeeded.
 */
#include "lanlink/connection/RsaKeyGenerator.h"

#include <string>

#include "lanlink/connection/RsaKey.h"
#include "lanlink/serializer/Exceptions.h"

namespace glimmet {

void RsaKeyGenerator::Generate(RsaParameters& publicKey, RsaParameters& privateKey, int bits) {
    if (bits < 1024 || bits > 16384) throw CryptographicException("RSA: " + std::to_string(bits) + " is not a valid key size.");
    const rsa::KeyPtr key = rsa::Generate(bits);
    RsaParameters generated = rsa::Export(key.get(), true);
    // Copied before the move below empties generated.
    publicKey = RsaParameters{generated.Modulus, generated.Exponent, {}, {}, {}, {}, {}, {}};
    privateKey = std::move(generated);
}

}  // namespace glimmet
