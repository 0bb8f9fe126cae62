#pragma once

#include <memory>

#include "lanlink/connection/AesCipher.h"
#include "lanlink/connection/IDecrypter.h"

namespace glimmet {

class AesDecrypter final : public IDecrypter {
public:
    explicit AesDecrypter(std::shared_ptr<const AesCipher> aes);

    const std::shared_ptr<const AesCipher>& Aes() const { return _aes; }
    ByteArray Decrypt(std::span<const std::uint8_t> source) const override;

private:
    std::shared_ptr<const AesCipher> _aes;
};

}  // namespace glimmet
