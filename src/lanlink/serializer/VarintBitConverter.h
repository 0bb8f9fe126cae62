/*
 * Declares a stateless set of functions that turn integers into variable-length bytes and back,
 * over either a packer or a standard stream. Signed writers map through EncodeZigZag and then call
 * GetVarintBytes, and signed readers call ToTarget and then DecodeZigZag. Unsigned kinds skip the
 * mapping. Nothing on the wire records the kind, so the reader must know which one was written.
 */
#pragma once

#include <cstdint>
#include <istream>
#include <ostream>

#include "lanlink/serializer/BytePacker.h"

namespace glimmet {

// LEB128 varints, zigzag-mapped for signed kinds. size receives the bytes written or read.
// A varint longer than its kind allows (3, 5 or 10 bytes) throws ArgumentOutOfRangeException
// ("stream", "too large.") with the failing byte consumed.
class VarintBitConverter {
public:
    static void SerializeShort(std::int16_t value, BytePacker& packer, std::int32_t& size);
    static void SerializeUShort(std::uint16_t value, BytePacker& packer, std::int32_t& size);
    // Signed and unsigned forms are not interchangeable: the int 1 is written as 02, which ToUInt
    // reads as 2.
    static void SerializeInt(std::int32_t value, BytePacker& packer, std::int32_t& size);
    static void SerializeUInt(std::uint32_t value, BytePacker& packer, std::int32_t& size);
    static void SerializeLong(std::int64_t value, BytePacker& packer, std::int32_t& size);
    static void SerializeULong(std::uint64_t value, BytePacker& packer, std::int32_t& size);

    // size is overwritten, not added to, so a caller reading several values must keep its own
    // total.
    static std::int16_t ToShort(BytePacker& packer, std::int32_t& size);
    static std::uint16_t ToUShort(BytePacker& packer, std::int32_t& size);
    static std::int32_t ToInt(BytePacker& packer, std::int32_t& size);
    static std::uint32_t ToUInt(BytePacker& packer, std::int32_t& size);
    static std::int64_t ToLong(BytePacker& packer, std::int32_t& size);
    static std::uint64_t ToULong(BytePacker& packer, std::int32_t& size);

    // The raw writer: no mapping.
    static void GetVarintBytes(std::uint64_t value, BytePacker& packer, std::int32_t& size);

    // Stream forms. Reading past the end of the stream throws OutOfRangeException.
    static void SerializeShort(std::int16_t value, std::ostream& stream, std::int32_t& size);
    static void SerializeUShort(std::uint16_t value, std::ostream& stream, std::int32_t& size);
    static void SerializeInt(std::int32_t value, std::ostream& stream, std::int32_t& size);
    static void SerializeUInt(std::uint32_t value, std::ostream& stream, std::int32_t& size);
    static void SerializeLong(std::int64_t value, std::ostream& stream, std::int32_t& size);
    static void SerializeULong(std::uint64_t value, std::ostream& stream, std::int32_t& size);

    // On a throw, size holds the count of bytes taken so far.
    static std::int16_t ToShort(std::istream& stream, std::int32_t& size);
    static std::uint16_t ToUShort(std::istream& stream, std::int32_t& size);
    static std::int32_t ToInt(std::istream& stream, std::int32_t& size);
    static std::uint32_t ToUInt(std::istream& stream, std::int32_t& size);
    static std::int64_t ToLong(std::istream& stream, std::int32_t& size);
    static std::uint64_t ToULong(std::istream& stream, std::int32_t& size);

    static void GetVarintBytes(std::uint64_t value, std::ostream& stream, std::int32_t& size);

private:
    // sizeBites is the kind's width, 16, 32 or 64, and sets the longest varint accepted.
    static std::uint64_t ToTarget(BytePacker& packer, int sizeBites, std::int32_t& size);
    static std::uint64_t ToTarget(std::istream& stream, int sizeBites, std::int32_t& size);
    // bitLength is the width of the original type; value arrives already sign-extended to 64 bits.
    static std::uint64_t EncodeZigZag(std::int64_t value, int bitLength);
    static std::int64_t DecodeZigZag(std::uint64_t value);
};

}  // namespace glimmet
