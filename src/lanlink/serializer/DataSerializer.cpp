/*
 * Holds the process-wide tables behind converter lookup: factories by type, and finished
 * converters by type. The templates in the header ask MakeRegistered for a factory's product first
 * and build a composite or class converter only when it returns nullptr. Serialize and Deserialize
 * go through Cached, which keeps the result. Built-in factories are added on first use, and one
 * mutex guards both tables.
 */
#include "lanlink/serializer/DataSerializer.h"

#include <mutex>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "lanlink/serializer/ByteArrayConverter.h"
#include "lanlink/serializer/FixedWidthConverters.h"
#include "lanlink/serializer/StringConverters.h"
#include "lanlink/serializer/TimeConverters.h"
#include "lanlink/serializer/VectorConverters.h"

namespace glimmet {

namespace {

struct Registry {
    // Recursive because the same thread locks it again: Cached holds it while make() calls
    // MakeRegistered, and both may call Setup, which locks too.
    std::recursive_mutex mutex;
    bool setup = false;
    std::unordered_map<std::type_index, ConverterConstractor> constractorMap;
    std::unordered_map<std::type_index, ConverterPtr> converterMap;
};

// Never destroyed: a network thread may still read a frame while the process exits.
Registry& TheRegistry() {
    static Registry* registry = new Registry;
    return *registry;
}

// Kept per thread because GetConverter can build the same class on two threads at once; a shared
// set would mistake the second build for a class containing itself.
thread_local std::set<std::type_index> classesUnderConstruction;

template <class T, class C>
void Register(Registry& registry) {
    // An application's earlier registration for a built-in type stays in force.
    registry.constractorMap.try_emplace(std::type_index(typeid(T)), &C::constract);
}

}  // namespace

void DataSerializer::Setup() {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    Register<bool, BoolConverter>(registry);
    Register<char16_t, CharConverter>(registry);
    Register<std::int8_t, SByteConverter>(registry);
    Register<std::uint8_t, ByteConverter>(registry);
    Register<std::int16_t, ShortConverter>(registry);
    Register<std::uint16_t, UShortConverter>(registry);
    Register<std::int32_t, IntConverter>(registry);
    Register<std::uint32_t, UIntConverter>(registry);
    Register<std::int64_t, LongConverter>(registry);
    Register<std::uint64_t, ULongConverter>(registry);
    Register<float, FloatConverter>(registry);
    Register<double, DoubleConverter>(registry);
    Register<std::string, StringUtf8Converter>(registry);
    Register<DateTime, DateTimeConverter>(registry);
    Register<TimeSpan, TimeSpanConverter>(registry);
    Register<ByteArray, ByteArrayConverter>(registry);
    Register<engine::Vector2, Vector2Converter>(registry);
    Register<engine::Vector3, Vector3Converter>(registry);
    Register<engine::Vector4, Vector4Converter>(registry);
    Register<engine::Quaternion, QuaternionConverter>(registry);
    registry.setup = true;
}

bool DataSerializer::IsSetup() {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    return registry.setup;
}

ConverterPtr DataSerializer::MakeRegistered(std::type_index type) {
    ConverterConstractor constractor;
    {
        Registry& registry = TheRegistry();
        std::lock_guard lock(registry.mutex);
        if (!registry.setup) Setup();
        const auto found = registry.constractorMap.find(type);
        if (found == registry.constractorMap.end()) return nullptr;
        constractor = found->second;
    }
    // The factory is copied out and run after this lock is released, so a direct GetConverter call
    // does not hold the mutex during it. Under Cached the outer lock is still held.
    return constractor();
}

ConverterPtr DataSerializer::Cached(std::type_index type, ConverterPtr (*make)()) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    if (!registry.setup) Setup();
    if (const auto found = registry.converterMap.find(type); found != registry.converterMap.end()) {
        return found->second;
    }
    // Built under the lock, so threads asking together share one converter. If make() throws,
    // nothing is stored and the next call tries again.
    ConverterPtr converter = make();
    registry.converterMap.emplace(type, converter);
    return converter;
}

void DataSerializer::AddConverterConstructor(std::type_index type, ConverterConstractor constractor) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    // Does not run Setup, so a factory added before first use wins over the built-in one. After
    // Setup, the existing factory must be removed first.
    registry.constractorMap.try_emplace(type, std::move(constractor));
}

void DataSerializer::RemoveConverterConstructor(std::type_index type) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    // A converter already in converterMap is untouched, so Serialize and Deserialize go on using
    // it; only new converters are affected.
    registry.constractorMap.erase(type);
}

void DataSerializer::ResetForTests() {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    registry.setup = false;
    registry.constractorMap.clear();
    registry.converterMap.clear();
}

void DataSerializer::ThrowNotSupported(const std::type_info& type) {
    throw InvalidDataException("The class " + SimpleTypeName(type) + " is not supported.");
}

// The insert reports false when the type is already in the set, which MakeClassConverter turns
// into the not-supported exception. Its Leave guard calls LeaveClass even when building a member
// throws.
bool DataSerializer::EnterClass(std::type_index type) { return classesUnderConstruction.insert(type).second; }

void DataSerializer::LeaveClass(std::type_index type) { classesUnderConstruction.erase(type); }

}  // namespace glimmet
