#pragma once

#include <span>

#include "lanlink/serializer/ByteArray.h"

namespace glimmet {

// Thread-safe: one encrypter serves concurrent send tasks. Failures throw CryptographicException.
class IEncrypter {
public:
    virtual ~IEncrypter() = default;
    virtual ByteArray Encrypt(std::span<const std::uint8_t> source) const = 0;
};

}  // namespace glimmet
