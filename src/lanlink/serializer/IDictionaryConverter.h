/*
 * Encodes a map as a counted run of key and value pairs and rebuilds it, handing the bytes of keys
 * and values to two converters fixed at construction. The converter keeps no other state, so a
 * call's result depends on its arguments and those two. Both size methods mirror the wire layout:
 * one walks a map in memory, the other walks encoded bytes. Keys and values must be visited in the
 * same alternating order in all four methods, or the cursor lands on the wrong field.
 */
#pragma once

#include <cstdint>
#include <utility>

#include "lanlink/serializer/AnyValue.h"
#include "lanlink/serializer/Converter.h"
#include "lanlink/serializer/ReadLimits.h"

namespace glimmet {

// std::map and std::unordered_map: int32 entry count (-1 for none), then key and value of each
// entry in the map's iteration order. A key received twice throws ArgumentException.
template <class C>
class IDictionaryConverter final : public Converter {
public:
    using Key = typename C::key_type;
    using Value = typename C::mapped_type;

    IDictionaryConverter(ConverterPtr keyConverter, ConverterPtr valueConverter)
        : _keyConverter(std::move(keyConverter)), _valueConverter(std::move(valueConverter)) {}

    void Serialize(BytePacker& packer, const std::any& data) const override {
        const C* map = AnyPtr<C>(data);
        if (map == nullptr) {
            packer.Write(std::int32_t{-1});
            return;
        }
        packer.Write(static_cast<std::int32_t>(map->size()));
        for (const auto& [key, value] : *map) {
            _keyConverter->Serialize(packer, Box(key));
            _valueConverter->Serialize(packer, Box(value));
        }
    }

    std::any Deserialize(BytePacker& packer) const override {
        const std::int32_t count = packer.ReadInt();
        // None comes back as an empty std::any, while a count of 0 comes back as a map with no
        // entries.
        if (count < 0) return {};
        // Must follow the negative test, because the check is meant for counts of zero or more.
        ReadLimits::CheckElementCount(count, packer);
        C map;
        for (std::int32_t i = 0; i < count; ++i) {
            Key key = Unbox<Key>(_keyConverter->Deserialize(packer));
            Value value = Unbox<Value>(_valueConverter->Deserialize(packer));
            // emplace reports false when the key is already present. The throw drops the partly
            // filled map, and the cursor stays after the repeated entry.
            if (!map.emplace(std::move(key), std::move(value)).second) {
                throw ArgumentException("An item with the same key has already been added.");
            }
        }
        return std::any(std::move(map));
    }

    std::int32_t GetDataSize(const std::any& data) const override {
        const C* map = AnyPtr<C>(data);
        std::int32_t size = 4;
        if (map == nullptr) return size;
        for (const auto& [key, value] : *map) {
            size += _keyConverter->GetDataSize(Box(key));
            size += _valueConverter->GetDataSize(Box(value));
        }
        return size;
    }

    // Walking the entries moves the cursor past the map. No map is built, so a repeated key is
    // counted here, whereas Deserialize throws on it.
    std::int32_t GetDataSize(BytePacker& packer) const override {
        const std::int32_t count = packer.ReadInt();
        if (count < 0) return 4;
        ReadLimits::CheckElementCount(count, packer);
        std::int32_t size = 4;
        for (std::int32_t i = 0; i < count; ++i) {
            size += _keyConverter->GetDataSize(packer);
            size += _valueConverter->GetDataSize(packer);
        }
        return size;
    }

private:
    ConverterPtr _keyConverter;
    ConverterPtr _valueConverter;
};

}  // namespace glimmet
