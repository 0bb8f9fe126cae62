/*
 * Writes and reads integers in groups of seven bits, lowest group first, with the high bit of a
 * byte meaning that more follow. Two templates hold the loops and take the byte source or sink as
 * a callable, so packer and stream forms produce the same bytes. Signed kinds pass through zigzag
 * mapping around those loops, and unsigned kinds go straight in. The width given to the reader
 * limits how many bytes it accepts.
 */
#include "lanlink/serializer/VarintBitConverter.h"

#include "lanlink/serializer/Exceptions.h"

namespace glimmet {

namespace {

// The raw reader over any byte source; next() throws when the source is exhausted.
template <class NextByte>
std::uint64_t ReadVarint(NextByte next, int sizeBites, std::int32_t& size) {
    // For AC 02, the first byte adds 0x2C, or 44, and the second adds 2 << 7, or 256, giving 300.
    std::uint64_t result = 0;
    int shift = 0;
    size = 0;
    for (;;) {
        const std::uint8_t byte = next();
        // Counted before the length test, so size includes the byte that fails it.
        ++size;
        // Tested before the byte's bits are added, so the byte after the last allowed one fails.
        if (shift > sizeBites) throw ArgumentOutOfRangeException("stream", "too large.");
        // With a width of 16 the shifts 0, 7 and 14 pass and 21 fails, which allows three bytes.
        // With 64 the last shift is 63, still valid for a 64-bit value.
        result |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
        shift += 7;
        if ((byte & 0x80) == 0) return result;
    }
}

template <class PutByte>
void WriteVarint(std::uint64_t value, PutByte put, std::int32_t& size) {
    size = 0;
    // 300 leaves as AC, its low seven bits with the high bit set, and then 02.
    while (value >= 0x80) {
        put(static_cast<std::uint8_t>((value & 0x7F) | 0x80));
        ++size;
        value >>= 7;
    }
    // The last byte has its high bit clear, which ends the reader's loop. Zero skips the loop and
    // still takes one byte.
    put(static_cast<std::uint8_t>(value));
    ++size;
}

std::uint8_t NextStreamByte(std::istream& stream) {
    const auto c = stream.get();
    // Tested before narrowing, because a byte of 0xFF must stay distinct from end of stream.
    if (c == std::istream::traits_type::eof()) throw OutOfRangeException("Unexpected end of stream.");
    return static_cast<std::uint8_t>(c);
}

}  // namespace

std::uint64_t VarintBitConverter::EncodeZigZag(std::int64_t value, int bitLength) {
    // Maps 0, -1, 1, -2 to 0, 1, 2, 3, so small magnitudes stay short. The right shift yields all
    // ones for a negative value and zero otherwise. The left shift is done unsigned, so the sign
    // bit drops out cleanly.
    return (static_cast<std::uint64_t>(value) << 1) ^ static_cast<std::uint64_t>(value >> (bitLength - 1));
}

std::int64_t VarintBitConverter::DecodeZigZag(std::uint64_t value) {
    // The low bit becomes a mask of all ones or zero. For 3, 1 is XORed with all ones, giving -2;
    // for 4, 2 is XORed with zero and stays 2.
    return static_cast<std::int64_t>((value >> 1) ^ (~(value & 1) + 1));
}

void VarintBitConverter::GetVarintBytes(std::uint64_t value, BytePacker& packer, std::int32_t& size) {
    WriteVarint(value, [&](std::uint8_t byte) { packer.Write(byte); }, size);
}

void VarintBitConverter::GetVarintBytes(std::uint64_t value, std::ostream& stream, std::int32_t& size) {
    // put reports failure through the stream's state, so size counts the bytes handed over.
    WriteVarint(value, [&](std::uint8_t byte) { stream.put(static_cast<char>(byte)); }, size);
}

std::uint64_t VarintBitConverter::ToTarget(BytePacker& packer, int sizeBites, std::int32_t& size) {
    return ReadVarint([&] { return packer.ReadByte(); }, sizeBites, size);
}

std::uint64_t VarintBitConverter::ToTarget(std::istream& stream, int sizeBites, std::int32_t& size) {
    return ReadVarint([&] { return NextStreamByte(stream); }, sizeBites, size);
}

void VarintBitConverter::SerializeShort(std::int16_t value, BytePacker& packer, std::int32_t& size) {
    // The width must match the value's type. -300 maps to 599 and is written as D7 04.
    GetVarintBytes(EncodeZigZag(value, 16), packer, size);
}
void VarintBitConverter::SerializeUShort(std::uint16_t value, BytePacker& packer, std::int32_t& size) {
    GetVarintBytes(value, packer, size);
}
void VarintBitConverter::SerializeInt(std::int32_t value, BytePacker& packer, std::int32_t& size) {
    GetVarintBytes(EncodeZigZag(value, 32), packer, size);
}
void VarintBitConverter::SerializeUInt(std::uint32_t value, BytePacker& packer, std::int32_t& size) {
    GetVarintBytes(value, packer, size);
}
void VarintBitConverter::SerializeLong(std::int64_t value, BytePacker& packer, std::int32_t& size) {
    GetVarintBytes(EncodeZigZag(value, 64), packer, size);
}
void VarintBitConverter::SerializeULong(std::uint64_t value, BytePacker& packer, std::int32_t& size) {
    GetVarintBytes(value, packer, size);
}

std::int16_t VarintBitConverter::ToShort(BytePacker& packer, std::int32_t& size) {
    return static_cast<std::int16_t>(DecodeZigZag(ToTarget(packer, 16, size)));
}
std::uint16_t VarintBitConverter::ToUShort(BytePacker& packer, std::int32_t& size) {
    // Three bytes can carry 21 bits, and the cast keeps the low 16.
    return static_cast<std::uint16_t>(ToTarget(packer, 16, size));
}
std::int32_t VarintBitConverter::ToInt(BytePacker& packer, std::int32_t& size) {
    return static_cast<std::int32_t>(DecodeZigZag(ToTarget(packer, 32, size)));
}
std::uint32_t VarintBitConverter::ToUInt(BytePacker& packer, std::int32_t& size) {
    return static_cast<std::uint32_t>(ToTarget(packer, 32, size));
}
std::int64_t VarintBitConverter::ToLong(BytePacker& packer, std::int32_t& size) {
    return DecodeZigZag(ToTarget(packer, 64, size));
}
std::uint64_t VarintBitConverter::ToULong(BytePacker& packer, std::int32_t& size) {
    return ToTarget(packer, 64, size);
}

void VarintBitConverter::SerializeShort(std::int16_t value, std::ostream& stream, std::int32_t& size) {
    GetVarintBytes(EncodeZigZag(value, 16), stream, size);
}
void VarintBitConverter::SerializeUShort(std::uint16_t value, std::ostream& stream, std::int32_t& size) {
    GetVarintBytes(value, stream, size);
}
void VarintBitConverter::SerializeInt(std::int32_t value, std::ostream& stream, std::int32_t& size) {
    GetVarintBytes(EncodeZigZag(value, 32), stream, size);
}
void VarintBitConverter::SerializeUInt(std::uint32_t value, std::ostream& stream, std::int32_t& size) {
    GetVarintBytes(value, stream, size);
}
void VarintBitConverter::SerializeLong(std::int64_t value, std::ostream& stream, std::int32_t& size) {
    GetVarintBytes(EncodeZigZag(value, 64), stream, size);
}
void VarintBitConverter::SerializeULong(std::uint64_t value, std::ostream& stream, std::int32_t& size) {
    GetVarintBytes(value, stream, size);
}

std::int16_t VarintBitConverter::ToShort(std::istream& stream, std::int32_t& size) {
    // Decoding happens in 64 bits, and the result is narrowed last.
    return static_cast<std::int16_t>(DecodeZigZag(ToTarget(stream, 16, size)));
}
std::uint16_t VarintBitConverter::ToUShort(std::istream& stream, std::int32_t& size) {
    return static_cast<std::uint16_t>(ToTarget(stream, 16, size));
}
std::int32_t VarintBitConverter::ToInt(std::istream& stream, std::int32_t& size) {
    return static_cast<std::int32_t>(DecodeZigZag(ToTarget(stream, 32, size)));
}
std::uint32_t VarintBitConverter::ToUInt(std::istream& stream, std::int32_t& size) {
    return static_cast<std::uint32_t>(ToTarget(stream, 32, size));
}
std::int64_t VarintBitConverter::ToLong(std::istream& stream, std::int32_t& size) {
    return DecodeZigZag(ToTarget(stream, 64, size));
}
std::uint64_t VarintBitConverter::ToULong(std::istream& stream, std::int32_t& size) {
    return ToTarget(stream, 64, size);
}

}  // namespace glimmet
