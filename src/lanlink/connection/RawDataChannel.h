#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "lanlink/connection/IDataChannel.h"
#include "lanlink/serializer/AnyValue.h"
#include "lanlink/serializer/ByteArrayConverter.h"
#include "lanlink/serializer/DataSerializer.h"

namespace glimmet {

class ComNode;

// Carries values already in T's encoding, as bytes, without decoding them. Never encrypted,
// whatever its Encryption says; with LZ4 the bytes travel with a count but uncompressed.
template <class T>
class RawDataChannel final : public IDataChannel {
public:
    using ReceivedHandler = std::function<void(const std::shared_ptr<ComNode>& node, const ByteArray& data)>;

    RawDataChannel(std::int16_t channelID, QosType qos, glimmet::Compression compression,
                   glimmet::Encryption encryption, ReceivedHandler onReceived,
                   glimmet::CheckMode checkMode = glimmet::CheckMode::Sequre)
        : _channelID(channelID),
          _qos(qos),
          _compression(compression),
          _encryption(encryption),
          _onReceived(std::move(onReceived)),
          _checkMode(checkMode),
          _converter(DataSerializer::GetConverter<T>()) {
        if (_compression == glimmet::Compression::LZ4) _byteArrayConverter = ByteArrayConverter::constract();
    }

    std::int16_t ChannelID() const override { return _channelID; }
    QosType Qos() const override { return _qos; }
    glimmet::Compression Compression() const override { return _compression; }
    glimmet::Encryption Encryption() const override { return _encryption; }
    glimmet::CheckMode CheckMode() const override { return _checkMode; }
    void SetOnReceived(ReceivedHandler handler) { _onReceived = std::move(handler); }

    void Received(const std::shared_ptr<ComNode>& node, const std::any& data) override {
        if (_onReceived) _onReceived(node, Unbox<ByteArray>(data));
    }

    void ToStream(const std::any& data, BytePacker& packer, const IEncrypter* = nullptr) override {
        if (_compression == glimmet::Compression::LZ4) {
            _byteArrayConverter->Serialize(packer, data);
            return;
        }
        const ByteArray& bytes = AnyRef<ByteArray>(data);
        packer.Write(bytes, 0, static_cast<std::int32_t>(bytes.size()));
    }

    std::any FromStream(BytePacker& packer, const IDecrypter* = nullptr) override {
        if (_compression == glimmet::Compression::LZ4) return _byteArrayConverter->Deserialize(packer);
        const std::int32_t start = packer.Position();
        _converter->GetDataSize(packer);
        const auto buffer = packer.Buffer();
        return std::any(ByteArray(buffer.begin() + start, buffer.begin() + packer.Position()));
    }

    std::int32_t GetDataSize(const std::any& data) override {
        if (_compression == glimmet::Compression::LZ4) return _byteArrayConverter->GetDataSize(data);
        const ByteArray& bytes = AnyRef<ByteArray>(data);
        BytePacker measure(bytes);
        return _converter->GetDataSize(measure);
    }

private:
    std::int16_t _channelID;
    QosType _qos;
    glimmet::Compression _compression;
    glimmet::Encryption _encryption;
    ReceivedHandler _onReceived;
    glimmet::CheckMode _checkMode;
    ConverterPtr _converter;
    ConverterPtr _byteArrayConverter;
};

}  // namespace glimmet
