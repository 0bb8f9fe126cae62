#pragma once

#include <memory>

#include "lanlink/connection/AesCipher.h"
#include "lanlink/connection/IEncrypter.h"

namespace glimmet {

class AesEncrypter final : public IEncrypter {
public:
    explicit AesEncrypter(std::shared_ptr<const AesCipher> aes);

    const std::shared_ptr<const AesCipher>& Aes() const { return _aes; }
    ByteArray Encrypt(std::span<const std::uint8_t> source) const override;

private:
    std::shared_ptr<const AesCipher> _aes;
};

}  // namespace glimmet
