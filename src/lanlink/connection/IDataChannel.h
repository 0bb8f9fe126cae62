#pragma once

#include <any>
#include <cstdint>
#include <memory>

#include "lanlink/connection/ChannelOptions.h"
#include "lanlink/serializer/BytePacker.h"

namespace glimmet {

class ComNode;
class IEncrypter;
class IDecrypter;

// A typed channel registered by id on every link end. Keeps no per-message state: ToStream and
// GetDataSize run on send workers while FromStream and Received run on the main thread.
class IDataChannel {
public:
    virtual ~IDataChannel() = default;

    virtual std::int16_t ChannelID() const = 0;
    virtual QosType Qos() const = 0;
    virtual glimmet::Compression Compression() const = 0;
    virtual glimmet::Encryption Encryption() const = 0;
    // node is the sender, or nullptr.
    virtual void Received(const std::shared_ptr<ComNode>& node, const std::any& data) = 0;
    virtual glimmet::CheckMode CheckMode() const = 0;
    // Reads one payload at the cursor. A payload whose decryption fails throws after a log line.
    virtual std::any FromStream(BytePacker& packer, const IDecrypter* decrypter = nullptr) = 0;
    virtual void ToStream(const std::any& data, BytePacker& packer, const IEncrypter* encrypter = nullptr) = 0;
    // The estimate frame builders size their buffers by (see DataChannel).
    virtual std::int32_t GetDataSize(const std::any& data) = 0;
};

using DataChannelPtr = std::shared_ptr<IDataChannel>;

}  // namespace glimmet
