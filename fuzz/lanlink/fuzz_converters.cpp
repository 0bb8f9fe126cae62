// Decodes arbitrary bytes with the LAN value converters. Bad input may only raise the library's
// exceptions; whatever decodes must measure, re-encode and decode again consistently.
#include <cstdint>
#include <cstdlib>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "lanlink/connection/AesKeyPair.h"
#include "lanlink/serializer/DataSerializer.h"
#include "lanlink/serializer/DateTime.h"
#include "lanlink/serializer/Exceptions.h"
#include "lanlink/serializer/StringConverters.h"
#include "lanlink/serializer/TimeSpan.h"
#include "lanlink/serializer/VarintConverters.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace {

using namespace glimmet;

// A record that mixes the harder shapes in one target: containers nested three deep, an optional,
// a list of byte arrays and two members with a converter of their own choice. The explicit index
// on each attribute ties a member to its place in the record, separately from the order of
// declaration.
class Nested : public TransferableAttribute {
public:
    std::vector<std::map<std::string, std::vector<bool>>> table;
    std::int16_t small = 0;
    std::optional<std::string> label;
    std::list<ByteArray> blobs;
    TimeSpan span;

    static constexpr auto DataFields() {
        return std::tuple{DataAttribute<&Nested::table>(0), DataAttribute<&Nested::small, VarShortConverter>(1),
                          DataAttribute<&Nested::label, StringUnicodeConverter>(2), DataAttribute<&Nested::blobs>(3),
                          DataAttribute<&Nested::span>(4)};
    }
};

// One converter under test, plus the two allowances that relax the checks for it.
struct Target {
    ConverterPtr converter;
    bool stableBytes;  // local date-times may shift across a zone change, so their bytes are not compared
    bool noneSizeIsUpperBound = false;  // the vector kinds estimate the full size for none
};

// The order matters: the first input byte picks the entry modulo the list size. With these 16
// entries a byte of 20 picks index 4, the DateTime converter, so inserting or reordering entries
// changes what a saved input exercises.
std::vector<Target> MakeTargets() {
    return {
        {DataSerializer::GetConverter<std::string>(), true},
        {StringASCIIConverter::constract(), true},
        {StringUnicodeConverter::constract(), true},
        {DataSerializer::GetConverter<ByteArray>(), true},
        {DataSerializer::GetConverter<DateTime>(), false},
        {DataSerializer::GetConverter<TimeSpan>(), true},
        {DataSerializer::GetConverter<engine::Vector3>(), true, true},
        {DataSerializer::GetConverter<engine::Quaternion>(), true, true},
        {VarIntConverter::constract(), true},
        {VarULongConverter::constract(), true},
        {DataSerializer::GetConverter<std::vector<std::int32_t>>(), true},
        {DataSerializer::GetConverter<std::list<std::optional<std::string>>>(), true},
        {DataSerializer::GetConverter<std::map<std::int16_t, std::string>>(), true},
        {DataSerializer::GetConverter<AesKeyPair>(), true},
        {DataSerializer::GetConverter<Nested>(), true},
        {DataSerializer::GetConverter<std::vector<std::vector<double>>>(), true},
    };
}

// Sizes the buffer from the converter's own estimate, serializes into it and checks that the write
// ended exactly at its end.
ByteArray Encode(const Target& target, const std::any& value) {
    ByteArray bytes(static_cast<std::size_t>(target.converter->GetDataSize(value)));
    BytePacker packer(bytes);
    target.converter->Serialize(packer, value);
    const bool exact = packer.Position() == static_cast<std::int32_t>(bytes.size());
    // A short write is tolerated only for an empty value of a target flagged for it; the resize
    // below then trims the unused tail.
    if (!exact && !(target.noneSizeIsUpperBound && !value.has_value())) std::abort();  // size estimate wrong
    bytes.resize(static_cast<std::size_t>(packer.Position()));
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<Target> targets = MakeTargets();
    // An empty input has no selector byte to read.
    if (size == 0) return 0;
    const Target& target = targets[data[0] % targets.size()];
    const std::span<const std::uint8_t> input(data + 1, size - 1);

    // Stays -1 when measuring throws, so bytes that cannot be measured but still decode fail the
    // comparison after decoding.
    std::int32_t measured = -1;
    try {
        BytePacker measure(input);
        measured = target.converter->GetDataSize(measure);
        if (measured != measure.Position()) std::abort();
    } catch (const GlimmetException&) {
        measured = -1;
    }

    std::any value;
    try {
        // A second packer over the same bytes, since measuring has already advanced the first one.
        BytePacker reader(input);
        value = target.converter->Deserialize(reader);
        // Decoding and measuring agree on the span of every value that decodes.
        if (measured != reader.Position()) std::abort();
    } catch (const GlimmetException&) {
        // Rejected bytes end the run here, even if they could be measured.
        return 0;
    }

    // From here on nothing is caught: a value that decoded has to encode and decode again without
    // an exception.
    const ByteArray first = Encode(target, value);
    BytePacker again(first);
    const std::any decodedAgain = target.converter->Deserialize(again);
    if (again.Position() != static_cast<std::int32_t>(first.size())) std::abort();
    // The values sit in std::any, which has no equality, so the two encodings are compared
    // instead.
    if (target.stableBytes && Encode(target, decodedAgain) != first) std::abort();
    return 0;
}
