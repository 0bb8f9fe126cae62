/*
 * Moves values that are already encoded between a ByteArray and a BytePacker, using T's converter
 * only to find where an encoded value ends. The compression given to the constructor picks one of
 * two layouts, and the three overrides branch on it alike, so sender and receiver must agree on
 * it.
 */
#pragma once

#include <utility>

#include "lanlink/connection/DataChannelBase.h"
#include "lanlink/serializer/AnyValue.h"
#include "lanlink/serializer/ByteArrayConverter.h"
#include "lanlink/serializer/DataSerializer.h"

namespace glimmet {

// Carries values already in T's encoding, as bytes, without decoding them. Never encrypted,
// whatever its Encryption says; with LZ4 the bytes travel with a count but uncompressed.
template <class T>
class RawDataChannel final : public DataChannelBase<ByteArray> {
public:
    RawDataChannel(std::int16_t channelID, QosType qos, glimmet::Compression compression,
                   glimmet::Encryption encryption, ReceivedHandler onReceived,
                   glimmet::CheckMode checkMode = glimmet::CheckMode::Sequre)
        : DataChannelBase(channelID, qos, compression, encryption, std::move(onReceived), checkMode),
          _converter(DataSerializer::GetConverter<T>()) {
        // Made for LZ4 alone, so each use must sit behind the same compression test.
        if (compression == glimmet::Compression::LZ4) _byteArrayConverter = ByteArrayConverter::constract();
    }

    void ToStream(const std::any& data, BytePacker& packer, const IEncrypter* = nullptr) override {
        if (Compression() == glimmet::Compression::LZ4) {
            _byteArrayConverter->Serialize(packer, data);
            return;
        }
        const ByteArray& bytes = AnyRef<ByteArray>(data);
        packer.Write(bytes, 0, static_cast<std::int32_t>(bytes.size()));
    }

    std::any FromStream(BytePacker& packer, const IDecrypter* = nullptr) override {
        if (Compression() == glimmet::Compression::LZ4) return _byteArrayConverter->Deserialize(packer);
        // Measuring moves the packer past one value, and the bytes it crossed are the result: a
        // value that starts at 4 and takes 6 bytes leaves the position at 10, so bytes 4 to 9 are
        // copied.
        const std::int32_t start = packer.Position();
        _converter->GetDataSize(packer);
        const auto buffer = packer.Buffer();
        return std::any(ByteArray(buffer.begin() + start, buffer.begin() + packer.Position()));
    }

    std::int32_t GetDataSize(const std::any& data) override {
        if (Compression() == glimmet::Compression::LZ4) return _byteArrayConverter->GetDataSize(data);
        const ByteArray& bytes = AnyRef<ByteArray>(data);
        // Measures one encoded T, while ToStream writes the whole array; the two agree only when
        // the array holds exactly one value.
        BytePacker measure(bytes);
        return _converter->GetDataSize(measure);
    }

private:
    ConverterPtr _converter;
    ConverterPtr _byteArrayConverter;
};

}  // namespace glimmet
