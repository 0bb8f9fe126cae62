// Loads arbitrary text as a peer's public-key text. Bad text may only raise the library's
// exceptions; an accepted key must encrypt the key-exchange record into one block of its size.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "lanlink/connection/Base64.h"
#include "lanlink/connection/RsaEncrypter.h"
#include "lanlink/serializer/Exceptions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    try {
        const glimmet::ByteArray decoded = glimmet::Base64::Decode(text);
        if (glimmet::Base64::Decode(glimmet::Base64::Encode(decoded)) != decoded) std::abort();
    } catch (const glimmet::GlimmetException&) {
    }

    glimmet::RsaEncrypter encrypter;
    try {
        encrypter.FromPublicKeyXmlString(text);
    } catch (const glimmet::GlimmetException&) {
        if (encrypter.HasKey()) std::abort();
        return 0;
    }
    const int keySize = encrypter.KeySize();
    if (keySize < 128 || keySize > 512) std::abort();
    const glimmet::ByteArray record(57, 0x01);
    try {
        if (static_cast<int>(encrypter.Encrypt(record).size()) != keySize) std::abort();
    } catch (const glimmet::GlimmetException&) {
        // OpenSSL may refuse a key that passed the shape checks (for example a modulus below e).
    }
    return 0;
}
