#pragma once

#include <algorithm>
#include <any>
#include <memory>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "lanlink/serializer/AnyValue.h"
#include "lanlink/serializer/ClassConverter.h"
#include "lanlink/serializer/CollectionTraits.h"
#include "lanlink/serializer/Converter.h"
#include "lanlink/serializer/DataAttribute.h"
#include "lanlink/serializer/IDictionaryConverter.h"
#include "lanlink/serializer/SequenceConverter.h"
#include "lanlink/serializer/TransferableAttribute.h"
#include "lanlink/serializer/TypeName.h"

namespace glimmet {

// Which converter encodes the values of a type. The static type alone decides: a registered factory,
// an enumeration's integer, an array, list or dictionary of convertible types, or a marked class.
// Nothing is ever chosen or constructed from what the wire says.
class DataSerializer {
public:
    // Registers the 20 built-in factories. A type the application registered earlier keeps its factory.
    static void Setup();
    static bool IsSetup();

    // A new converter for T (composites with new member converters). Throws InvalidDataException
    // "The class <name> is not supported." for a type it cannot encode, including a marked class
    // that contains itself.
    template <class T>
    static ConverterPtr GetConverter();

    // Through one cached converter per type.
    template <class T>
    static void Serialize(BytePacker& packer, const T& data);
    template <class T>
    static T Deserialize(BytePacker& packer);

    // Leaves an existing factory in force.
    static void AddConverterConstructor(std::type_index type, ConverterConstractor constractor);
    static void RemoveConverterConstructor(std::type_index type);
    template <class T>
    static void AddConverterConstructor(ConverterConstractor constractor) {
        AddConverterConstructor(std::type_index(typeid(T)), std::move(constractor));
    }
    template <class T>
    static void RemoveConverterConstructor() {
        RemoveConverterConstructor(std::type_index(typeid(T)));
    }

    // Empties the registry and the cache.
    static void ResetForTests();

private:
    // A new converter from the type's factory, or nullptr. Runs Setup first.
    static ConverterPtr MakeRegistered(std::type_index type);
    static ConverterPtr Cached(std::type_index type, ConverterPtr (*make)());
    [[noreturn]] static void ThrowNotSupported(const std::type_info& type);
    // Guards against a marked class that reaches itself; false when type is already being built.
    static bool EnterClass(std::type_index type);
    static void LeaveClass(std::type_index type);

    template <class T>
    static ConverterPtr MakeClassConverter();
    template <class T>
    struct PendingParameter {
        typename ClassConverter<T>::Parameter parameter;
        ConverterPtr (*makeConverter)() = nullptr;
    };
    template <class T, class Attribute>
    static PendingParameter<T> MakeParameter(const Attribute& attribute);
};

template <class T>
ConverterPtr DataSerializer::GetConverter() {
    using U = std::remove_cvref_t<T>;
    if constexpr (detail::IsOptional<U>::value) {
        return GetConverter<typename U::value_type>();
    } else {
        if (ConverterPtr registered = MakeRegistered(std::type_index(typeid(U)))) return registered;
        if constexpr (std::is_enum_v<U>) {
            if (ConverterPtr registered = MakeRegistered(std::type_index(typeid(std::underlying_type_t<U>)))) {
                return registered;
            }
            ThrowNotSupported(typeid(U));
        } else if constexpr (IsArrayType<U> || IsListType<U>) {
            return std::make_shared<SequenceConverter<U>>(GetConverter<typename U::value_type>());
        } else if constexpr (IsDictionaryType<U>) {
            return std::make_shared<IDictionaryConverter<U>>(GetConverter<typename U::key_type>(),
                                                             GetConverter<typename U::mapped_type>());
        } else {
            return MakeClassConverter<U>();
        }
    }
}

template <class T>
ConverterPtr DataSerializer::MakeClassConverter() {
    if constexpr (IsTransferable<T> && std::is_default_constructible_v<T> && std::is_copy_constructible_v<T>) {
        const std::type_index type(typeid(T));
        if (!EnterClass(type)) ThrowNotSupported(typeid(T));
        struct Leave {
            std::type_index type;
            ~Leave() { LeaveClass(type); }
        } leave{type};

        std::vector<PendingParameter<T>> pending;
        if constexpr (requires { T::DataFields(); }) {
            std::apply([&](const auto&... attributes) { (pending.push_back(MakeParameter<T>(attributes)), ...); },
                       T::DataFields());
        }
        std::stable_sort(pending.begin(), pending.end(),
                         [](const auto& a, const auto& b) { return a.parameter.index < b.parameter.index; });
        // Member converters are made in encoding order, so the first unsupported one is reported.
        std::vector<typename ClassConverter<T>::Parameter> parameters;
        parameters.reserve(pending.size());
        for (auto& entry : pending) {
            entry.parameter.converter = entry.makeConverter();
            parameters.push_back(std::move(entry.parameter));
        }
        return std::make_shared<ClassConverter<T>>(std::move(parameters));
    } else {
        ThrowNotSupported(typeid(T));
    }
}

template <class T, class Attribute>
DataSerializer::PendingParameter<T> DataSerializer::MakeParameter(const Attribute& attribute) {
    using Member = typename Attribute::MemberType;
    using Chosen = typename Attribute::ConverterType;
    constexpr auto member = Attribute::member;
    PendingParameter<T> pending;
    pending.parameter.index = attribute.Index();
    pending.parameter.get = [](const T& object) { return Box(object.*member); };
    pending.parameter.set = [](T& object, std::any&& value) { object.*member = Unbox<Member>(std::move(value)); };
    if constexpr (std::is_void_v<Chosen>) {
        pending.makeConverter = [] { return GetConverter<Member>(); };
    } else {
        static_assert(std::is_base_of_v<Converter, Chosen> && std::is_default_constructible_v<Chosen>,
                      "DataAttribute's converter type must be a default-constructible Converter");
        pending.makeConverter = []() -> ConverterPtr { return std::make_shared<Chosen>(); };
    }
    return pending;
}

template <class T>
void DataSerializer::Serialize(BytePacker& packer, const T& data) {
    Cached(std::type_index(typeid(T)), [] { return GetConverter<T>(); })->Serialize(packer, Box(data));
}

template <class T>
T DataSerializer::Deserialize(BytePacker& packer) {
    return Unbox<T>(Cached(std::type_index(typeid(T)), [] { return GetConverter<T>(); })->Deserialize(packer));
}

}  // namespace glimmet
