/*
 * Encodes a sequence container as a count followed by its elements, and rebuilds it by appending.
 * One element converter, fixed at construction, handles the content of each item, so nesting comes
 * from passing another container's converter. The in-memory size method follows Serialize, and the
 * wire size method follows Deserialize without building a container.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>

#include "lanlink/serializer/AnyValue.h"
#include "lanlink/serializer/Converter.h"
#include "lanlink/serializer/ReadLimits.h"

namespace glimmet {

// Arrays (std::vector) and lists (std::list, std::deque): int32 count (-1 for none, any negative
// reads as none), then each element in order.
template <class C>
class SequenceConverter final : public Converter {
public:
    using Element = typename C::value_type;

    explicit SequenceConverter(ConverterPtr converter) : _converter(std::move(converter)) {}

    const ConverterPtr& ElementConverter() const { return _converter; }

    void Serialize(BytePacker& packer, const std::any& data) const override {
        const C* sequence = AnyPtr<C>(data);
        if (sequence == nullptr) {
            packer.Write(std::int32_t{-1});
            return;
        }
        packer.Write(static_cast<std::int32_t>(sequence->size()));
        // The cast gives Box an Element even where iteration yields another type, as a
        // vector<bool> proxy can.
        for (const auto& element : *sequence) _converter->Serialize(packer, Box(static_cast<const Element&>(element)));
    }

    std::any Deserialize(BytePacker& packer) const override {
        const std::int32_t count = packer.ReadInt();
        if (count < 0) return {};
        ReadLimits::CheckElementCount(count, packer);
        C sequence;
        // std::list and std::deque have no reserve, so this branch is compiled out for them.
        if constexpr (requires { sequence.reserve(std::size_t{}); }) {
            // Elements are appended as they parse, so a lying count costs little.
            sequence.reserve(static_cast<std::size_t>(std::min<std::int32_t>(count, 1024)));
        }
        for (std::int32_t i = 0; i < count; ++i) sequence.push_back(Unbox<Element>(_converter->Deserialize(packer)));
        return std::any(std::move(sequence));
    }

    std::int32_t GetDataSize(const std::any& data) const override {
        const C* sequence = AnyPtr<C>(data);
        std::int32_t size = 4;
        if (sequence == nullptr) return size;
        for (const auto& element : *sequence) size += _converter->GetDataSize(Box(static_cast<const Element&>(element)));
        return size;
    }

    // Leaves the cursor after the last element, so a caller that wants to read the data afterwards
    // has to return to the start.
    std::int32_t GetDataSize(BytePacker& packer) const override {
        const std::int32_t count = packer.ReadInt();
        if (count < 0) return 4;
        ReadLimits::CheckElementCount(count, packer);
        std::int32_t size = 4;
        for (std::int32_t i = 0; i < count; ++i) size += _converter->GetDataSize(packer);
        return size;
    }

private:
    ConverterPtr _converter;
};

// Both aliases name the same class for a given C, so type checks cannot tell an array converter
// from a list converter.
template <class C>
using ArrayConverter = SequenceConverter<C>;
template <class C>
using IListConverter = SequenceConverter<C>;

}  // namespace glimmet
