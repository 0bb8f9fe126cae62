#pragma once

#include <span>

#include "lanlink/serializer/ByteArray.h"

namespace glimmet {

// A ciphertext that does not decrypt throws CryptographicException; the caller drops the frame.
class IDecrypter {
public:
    virtual ~IDecrypter() = default;
    virtual ByteArray Decrypt(std::span<const std::uint8_t> source) const = 0;
};

}  // namespace glimmet
