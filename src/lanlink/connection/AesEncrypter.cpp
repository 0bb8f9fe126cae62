#include "lanlink/connection/AesEncrypter.h"

#include "lanlink/serializer/Exceptions.h"

namespace glimmet {

AesEncrypter::AesEncrypter(std::shared_ptr<const AesCipher> aes) : _aes(std::move(aes)) {
    if (!_aes) throw NullReferenceException();
}

ByteArray AesEncrypter::Encrypt(std::span<const std::uint8_t> source) const { return _aes->Encrypt(source); }

}  // namespace glimmet
