/*
 * Encodes an object as a presence byte and its members back to back, handing each member to its
 * own converter. No index, name or length goes on the wire, so both ends must list the same
 * members in the same order with matching converters. Every operation walks the one parameter
 * list, which is fixed at construction.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "lanlink/serializer/AnyValue.h"
#include "lanlink/serializer/Converter.h"

namespace glimmet {

// A marked class: presence byte (1, or 0 for none; any non-zero byte reads as present), then each
// marked member in encoding order. Built by DataSerializer::GetConverter from the class's DataFields.
template <class T>
class ClassConverter final : public Converter {
public:
    // Ties one member to its converter through type-erased accessors, so members of different
    // types can share a vector. The index served for sorting before construction and is not
    // consulted here.
    struct Parameter {
        std::int32_t index = 0;
        std::function<std::any(const T&)> get;
        std::function<void(T&, std::any&&)> set;
        ConverterPtr converter;
    };

    // parameters in encoding order, each with its converter.
    explicit ClassConverter(std::vector<Parameter> parameters) : _parameters(std::move(parameters)) {}

    const std::vector<Parameter>& Parameters() const { return _parameters; }

    void Serialize(BytePacker& packer, const std::any& data) const override {
        const T* object = AnyPtr<T>(data);
        if (object == nullptr) {
            packer.Write(std::uint8_t{0});
            return;
        }
        packer.Write(std::uint8_t{1});
        for (const auto& parameter : _parameters) parameter.converter->Serialize(packer, parameter.get(*object));
    }

    std::any Deserialize(BytePacker& packer) const override {
        if (packer.ReadByte() == 0) return {};
        // Members without a parameter keep the values this initialisation gives them. If a member
        // fails to decode, the partial object is discarded, but the packer stays past the members
        // already read.
        T object{};
        for (const auto& parameter : _parameters) parameter.set(object, parameter.converter->Deserialize(packer));
        return std::any(std::move(object));
    }

    std::int32_t GetDataSize(const std::any& data) const override {
        const T* object = AnyPtr<T>(data);
        std::int32_t size = 1;
        if (object == nullptr) return size;
        for (const auto& parameter : _parameters) size += parameter.converter->GetDataSize(parameter.get(*object));
        return size;
    }

    std::int32_t GetDataSize(BytePacker& packer) const override {
        std::int32_t size = 1;
        if (packer.ReadByte() == 0) return size;
        // Each call moves the cursor to the next member, so the order matters here too. A present
        // object with a bool and an int32 gives 1 + 1 + 4 = 6.
        for (const auto& parameter : _parameters) size += parameter.converter->GetDataSize(packer);
        return size;
    }

private:
    std::vector<Parameter> _parameters;
};

}  // namespace glimmet
