#pragma once

#include <cstdint>
#include <span>

#include "lanlink/serializer/ByteArray.h"

namespace glimmet {

// A big-endian cursor over a buffer owned by someone else. Every access is bounds-checked: an access
// past the end throws OutOfRangeException and leaves Position() where it was.
class BytePacker {
public:
    explicit BytePacker(std::span<std::uint8_t> buffer, std::int32_t offset = 0);
    explicit BytePacker(ByteArray& buffer, std::int32_t offset = 0);
    // Read-only packers (received datagrams, const payloads): every Write throws InvalidOperationException.
    explicit BytePacker(std::span<const std::uint8_t> buffer, std::int32_t offset = 0);
    explicit BytePacker(const ByteArray& buffer, std::int32_t offset = 0);

    std::span<const std::uint8_t> Buffer() const { return {_data, _size}; }
    bool IsReadOnly() const { return _writable == nullptr; }

    std::int32_t Position() const { return _position; }
    void SetPosition(std::int32_t position) { _position = position; }
    // Bytes between the cursor and the end of the buffer; 0 when the cursor is outside it.
    std::int32_t Remaining() const;
    // Moves the cursor over count bytes without reading them; fails like a read.
    void Skip(std::int32_t count);

    void Write(bool value);
    void Write(std::int8_t value);
    void Write(std::uint8_t value);
    void Write(char16_t value);
    void Write(std::int16_t value);
    void Write(std::uint16_t value);
    void Write(std::int32_t value);
    void Write(std::uint32_t value);
    void Write(std::int64_t value);
    void Write(std::uint64_t value);
    void Write(float value);
    void Write(double value);
    // Copies size bytes of array from index offset.
    void Write(std::span<const std::uint8_t> array, std::int32_t offset, std::int32_t size);
    // Other types (char, long long, ...) would convert silently to the wrong width.
    template <class T>
    void Write(T) = delete;

    bool ReadBool();  // true only for the byte 1
    std::int8_t ReadSByte();
    std::uint8_t ReadByte();
    char16_t ReadChar();
    std::int16_t ReadShort();
    std::uint16_t ReadUShort();
    std::int32_t ReadInt();
    std::uint32_t ReadUInt();
    std::int64_t ReadLong();
    std::uint64_t ReadULong();
    float ReadFloat();
    double ReadDouble();
    // array becomes offset + size bytes: offset zero bytes, then size bytes read at the cursor.
    void ReadByteArray(ByteArray& array, std::int32_t offset, std::int32_t size);

private:
    // Throws unless count bytes lie between the cursor and the end.
    void Require(std::int32_t count) const;
    std::uint8_t* WritableAt(std::int32_t count);
    void WriteBigEndian(std::uint64_t bits, int width);
    std::uint64_t ReadBigEndian(int width);

    const std::uint8_t* _data;
    std::uint8_t* _writable;
    std::size_t _size;
    std::int32_t _position;
};

}  // namespace glimmet
