/*
 * Holds one private key, loaded in the constructor, and hands each operation on it to the rsa
 * functions. Since a key that does not load makes the constructor throw, a finished object has a
 * key.
 */
#include "lanlink/connection/RsaDecrypter.h"

#include <exception>

#include "lanlink/connection/Base64.h"
#include "lanlink/connection/RsaKey.h"
#include "lanlink/connection/Util.h"

namespace glimmet {

struct RsaDecrypter::Key {
    rsa::KeyPtr handle;
};

RsaDecrypter::RsaDecrypter(const RsaParameters& privateKey)
    : _rsa(std::make_unique<Key>(Key{rsa::LoadPrivate(privateKey)})) {}

// Defined here, where Key is complete, because unique_ptr cannot delete an incomplete type.
RsaDecrypter::~RsaDecrypter() = default;

int RsaDecrypter::KeySize() const { return rsa::SizeInBytes(_rsa->handle.get()); }

ByteArray RsaDecrypter::Decrypt(std::span<const std::uint8_t> source) const {
    return rsa::Decrypt(_rsa->handle.get(), source);
}

std::string RsaDecrypter::ToPublicKeyXmlString() const {
    try {
        // Passing false leaves D and the primes out of the exported copy.
        const RsaParameters key = rsa::Export(_rsa->handle.get(), false);
        return "<RSAKeyValue><Modulus>" + Base64::Encode(key.Modulus) + "</Modulus><Exponent>" +
               Base64::Encode(key.Exponent) + "</Exponent></RSAKeyValue>";
    } catch (const std::exception& error) {
        Util::Log(engine::LogLevel::Error, std::string("RSA:") + error.what());
        return "";
    }
}

}  // namespace glimmet
