#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "lanlink/connection/DataChannelBase.h"
#include "lanlink/connection/IDecrypter.h"
#include "lanlink/connection/IEncrypter.h"
#include "lanlink/connection/LZ4Pickler.h"
#include "lanlink/connection/Util.h"
#include "lanlink/serializer/AnyValue.h"
#include "lanlink/serializer/ByteArrayConverter.h"
#include "lanlink/serializer/DataSerializer.h"

namespace glimmet {

namespace detail {
// Encrypted forms without LZ4: a failure is logged and the frame dropped (its handler never runs).
inline ByteArray DecryptLogged(const Converter& encArrayConverter, BytePacker& packer, const IDecrypter& decrypter) {
    try {
        std::any cipherText = encArrayConverter.Deserialize(packer);
        const ByteArray* bytes = AnyPtr<ByteArray>(cipherText);
        if (bytes == nullptr) throw CryptographicException("The ciphertext is missing.");
        return decrypter.Decrypt(*bytes);
    } catch (const std::exception& e) {
        Util::Log(engine::LogLevel::Warning, std::string("FromStream:") + e.what());
        throw CryptographicException(std::string("Dropped a frame that does not decrypt: ") + e.what());
    }
}

inline ByteArray SerializeToArray(const Converter& converter, const std::any& data) {
    ByteArray plain(static_cast<std::size_t>(converter.GetDataSize(data)));
    BytePacker packer(plain);
    converter.Serialize(packer, data);
    return plain;
}
}  // namespace detail

// A channel of values of type T, wrapped on the wire as its compression and encryption say:
// encryption first, then the LZ4 pickle.
template <class T>
class DataChannel final : public DataChannelBase<T> {
    using Base = DataChannelBase<T>;

public:
    using typename Base::ReceivedHandler;

    // Throws InvalidDataException when T has no converter.
    DataChannel(std::int16_t channelID, QosType qos, glimmet::Compression compression, glimmet::Encryption encryption,
                ReceivedHandler onReceived, glimmet::CheckMode checkMode = glimmet::CheckMode::Sequre)
        : Base(channelID, qos, compression, encryption, std::move(onReceived), checkMode),
          _converter(DataSerializer::GetConverter<T>()) {
        if (compression == glimmet::Compression::LZ4) _byteArrayConverter = ByteArrayConverter::constract();
        if (encryption != glimmet::Encryption::None) _encArrayConverter = ByteArrayConverter::constract();
    }

    void ToStream(const std::any& data, BytePacker& packer, const IEncrypter* encrypter = nullptr) override {
        if (this->Compression() == glimmet::Compression::LZ4) {
            ByteArray bytes = detail::SerializeToArray(*_converter, data);
            if (encrypter != nullptr) bytes = encrypter->Encrypt(bytes);
            _byteArrayConverter->Serialize(packer, std::any(LZ4Pickler::Pickle(bytes)));
        } else if (encrypter != nullptr) {
            ByteArray bytes = detail::SerializeToArray(*_converter, data);
            _encArrayConverter->Serialize(packer, std::any(encrypter->Encrypt(bytes)));
        } else {
            _converter->Serialize(packer, data);
        }
    }

    std::any FromStream(BytePacker& packer, const IDecrypter* decrypter = nullptr) override {
        if (this->Compression() == glimmet::Compression::LZ4) {
            std::any wrapped = _byteArrayConverter->Deserialize(packer);
            const ByteArray* pickle = AnyPtr<ByteArray>(wrapped);
            if (pickle == nullptr) throw NullReferenceException();
            ByteArray bytes = LZ4Pickler::Unpickle(*pickle);
            if (decrypter != nullptr) bytes = decrypter->Decrypt(bytes);
            BytePacker inner(static_cast<const ByteArray&>(bytes));
            return _converter->Deserialize(inner);
        }
        if (decrypter != nullptr) {
            const ByteArray plain = detail::DecryptLogged(*_encArrayConverter, packer, *decrypter);
            BytePacker inner(plain);
            return _converter->Deserialize(inner);
        }
        return _converter->Deserialize(packer);
    }

    std::int32_t GetDataSize(const std::any& data) override {
        const std::int32_t n = _converter->GetDataSize(data);
        if (this->Encryption() == glimmet::Encryption::Rsa && n < 128) return 128;
        if (this->Encryption() != glimmet::Encryption::Aes) return n;
        std::int32_t size = 16;
        while (size <= n) size *= 2;
        return size;
    }

private:
    ConverterPtr _converter;
    ConverterPtr _byteArrayConverter;
    ConverterPtr _encArrayConverter;
};

}  // namespace glimmet
