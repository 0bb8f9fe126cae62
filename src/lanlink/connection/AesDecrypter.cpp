#include "lanlink/connection/AesDecrypter.h"

#include "lanlink/serializer/Exceptions.h"

namespace glimmet {

AesDecrypter::AesDecrypter(std::shared_ptr<const AesCipher> aes) : _aes(std::move(aes)) {
    if (!_aes) throw NullReferenceException();
}

ByteArray AesDecrypter::Decrypt(std::span<const std::uint8_t> source) const { return _aes->Decrypt(source); }

}  // namespace glimmet
