#pragma once

#include <tuple>
#include <utility>

#include "lanlink/serializer/ByteArray.h"
#include "lanlink/serializer/DataAttribute.h"
#include "lanlink/serializer/TransferableAttribute.h"

namespace glimmet {

// The key-exchange record: presence byte, Key as a byte array, IV as a byte array (57 bytes with a
// 32-byte key and a 16-byte IV).
class AesKeyPair : public TransferableAttribute {
public:
    AesKeyPair() = default;
    AesKeyPair(ByteArray key, ByteArray iv) : _key(std::move(key)), _iv(std::move(iv)) {}

    const ByteArray& Key() const { return _key; }
    void SetKey(ByteArray key) { _key = std::move(key); }
    const ByteArray& IV() const { return _iv; }
    void SetIV(ByteArray iv) { _iv = std::move(iv); }

    static constexpr auto DataFields() {
        return std::tuple{DataAttribute<&AesKeyPair::_key>(0), DataAttribute<&AesKeyPair::_iv>(1)};
    }

    friend bool operator==(const AesKeyPair& a, const AesKeyPair& b) { return a._key == b._key && a._iv == b._iv; }

private:
    ByteArray _key;
    ByteArray _iv;
};

}  // namespace glimmet
