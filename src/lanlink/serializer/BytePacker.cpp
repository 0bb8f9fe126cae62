/*
 * Reads and writes fixed-width numbers and byte runs at a moving position in a borrowed buffer.
 * The typed overloads only convert to or from unsigned bits; two shared loops do the byte work,
 * and both go through the same range check. The position moves only after that check has passed,
 * so a failed call can be caught and the cursor is still where it was. The buffer must outlive the
 * packer and must not be reallocated while it is in use.
 */
#include "lanlink/serializer/BytePacker.h"

#include <bit>
#include <cstring>

#include "lanlink/serializer/Exceptions.h"

namespace glimmet {

BytePacker::BytePacker(std::span<std::uint8_t> buffer, std::int32_t offset)
    : _data(buffer.data()), _writable(buffer.data()), _size(buffer.size()), _position(offset) {}

BytePacker::BytePacker(ByteArray& buffer, std::int32_t offset) : BytePacker(std::span<std::uint8_t>(buffer), offset) {}

BytePacker::BytePacker(std::span<const std::uint8_t> buffer, std::int32_t offset)
    : _data(buffer.data()), _writable(nullptr), _size(buffer.size()), _position(offset) {}

BytePacker::BytePacker(const ByteArray& buffer, std::int32_t offset)
    : BytePacker(std::span<const std::uint8_t>(buffer), offset) {}

// SetPosition accepts any number, so a cursor outside the buffer is possible and is answered here
// with 0 instead of an exception. Longer remainders are capped at the int32 maximum.
std::int32_t BytePacker::Remaining() const {
    if (_position < 0 || static_cast<std::size_t>(_position) > _size) return 0;
    const std::size_t left = _size - static_cast<std::size_t>(_position);
    return left > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<std::int32_t>(left);
}

void BytePacker::Require(std::int32_t count) const {
    // The count is compared with the space left instead of being added to the position, since that
    // sum could overflow. With size 10 and position 8, 2 bytes are left: a count of 2 passes and 3
    // throws. A count of 0 passes even at the very end.
    if (_position < 0 || count < 0 || static_cast<std::size_t>(_position) > _size ||
        static_cast<std::size_t>(count) > _size - static_cast<std::size_t>(_position)) {
        throw OutOfRangeException();
    }
}

void BytePacker::Skip(std::int32_t count) {
    Require(count);
    _position += count;
}

std::uint8_t* BytePacker::WritableAt(std::int32_t count) {
    // This comes before the range check, so a read-only packer refuses even a write of zero bytes.
    if (_writable == nullptr) throw InvalidOperationException("The packer's buffer is read-only.");
    Require(count);
    return _writable + _position;
}

void BytePacker::WriteBigEndian(std::uint64_t bits, int width) {
    std::uint8_t* out = WritableAt(width);
    // Fills from the last byte backwards, taking the lowest eight bits each time. For 0x1234 and
    // width 2, out[1] gets 0x34 and then out[0] gets 0x12.
    for (int i = width - 1; i >= 0; --i) {
        out[i] = static_cast<std::uint8_t>(bits);
        bits >>= 8;
    }
    _position += width;
}

std::uint64_t BytePacker::ReadBigEndian(int width) {
    Require(width);
    const std::uint8_t* in = _data + _position;
    std::uint64_t bits = 0;
    // Each step moves the earlier bytes up by eight bits: 0x12 followed by 0x34 gives 0x1234.
    for (int i = 0; i < width; ++i) bits = (bits << 8) | in[i];
    _position += width;
    return bits;
}

void BytePacker::Write(bool value) { WriteBigEndian(value ? 1 : 0, 1); }
void BytePacker::Write(std::int8_t value) { WriteBigEndian(static_cast<std::uint8_t>(value), 1); }
void BytePacker::Write(std::uint8_t value) { WriteBigEndian(value, 1); }
void BytePacker::Write(char16_t value) { WriteBigEndian(value, 2); }
// Signed values pass through the unsigned type of their own width, so -2 is written as FF FE and
// ReadShort casts it back to -2.
void BytePacker::Write(std::int16_t value) { WriteBigEndian(static_cast<std::uint16_t>(value), 2); }
void BytePacker::Write(std::uint16_t value) { WriteBigEndian(value, 2); }
void BytePacker::Write(std::int32_t value) { WriteBigEndian(static_cast<std::uint32_t>(value), 4); }
void BytePacker::Write(std::uint32_t value) { WriteBigEndian(value, 4); }
void BytePacker::Write(std::int64_t value) { WriteBigEndian(static_cast<std::uint64_t>(value), 8); }
void BytePacker::Write(std::uint64_t value) { WriteBigEndian(value, 8); }
// The bit pattern is sent, not a numeric conversion, so ReadFloat restores exactly the same bits.
void BytePacker::Write(float value) { WriteBigEndian(std::bit_cast<std::uint32_t>(value), 4); }
void BytePacker::Write(double value) { WriteBigEndian(std::bit_cast<std::uint64_t>(value), 8); }

void BytePacker::Write(std::span<const std::uint8_t> array, std::int32_t offset, std::int32_t size) {
    // Checks the source range; WritableAt then checks the destination. Both finish before any byte
    // is copied.
    if (offset < 0 || size < 0 || static_cast<std::size_t>(offset) > array.size() ||
        static_cast<std::size_t>(size) > array.size() - static_cast<std::size_t>(offset)) {
        throw OutOfRangeException();
    }
    std::uint8_t* out = WritableAt(size);
    // An empty span may have a null data pointer, which memcpy must not be given even for zero
    // bytes.
    if (size > 0) std::memcpy(out, array.data() + offset, static_cast<std::size_t>(size));
    _position += size;
}

bool BytePacker::ReadBool() { return ReadBigEndian(1) == 1; }
std::int8_t BytePacker::ReadSByte() { return static_cast<std::int8_t>(ReadBigEndian(1)); }
std::uint8_t BytePacker::ReadByte() { return static_cast<std::uint8_t>(ReadBigEndian(1)); }
char16_t BytePacker::ReadChar() { return static_cast<char16_t>(ReadBigEndian(2)); }
std::int16_t BytePacker::ReadShort() { return static_cast<std::int16_t>(ReadBigEndian(2)); }
std::uint16_t BytePacker::ReadUShort() { return static_cast<std::uint16_t>(ReadBigEndian(2)); }
std::int32_t BytePacker::ReadInt() { return static_cast<std::int32_t>(ReadBigEndian(4)); }
std::uint32_t BytePacker::ReadUInt() { return static_cast<std::uint32_t>(ReadBigEndian(4)); }
std::int64_t BytePacker::ReadLong() { return static_cast<std::int64_t>(ReadBigEndian(8)); }
std::uint64_t BytePacker::ReadULong() { return ReadBigEndian(8); }
float BytePacker::ReadFloat() { return std::bit_cast<float>(static_cast<std::uint32_t>(ReadBigEndian(4))); }
double BytePacker::ReadDouble() { return std::bit_cast<double>(ReadBigEndian(8)); }

void BytePacker::ReadByteArray(ByteArray& array, std::int32_t offset, std::int32_t size) {
    if (offset < 0) throw OutOfRangeException();
    // Checked before the array is touched, so a read that is too long leaves the caller's old
    // contents in place and allocates nothing.
    Require(size);
    array.assign(static_cast<std::size_t>(offset), 0);
    array.insert(array.end(), _data + _position, _data + _position + size);
    _position += size;
}

}  // namespace glimmet
