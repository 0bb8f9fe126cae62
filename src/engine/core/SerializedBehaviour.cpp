#include "engine/core/SerializedBehaviour.h"

#include <nlohmann/json.hpp>

namespace engine {

using Data = SerializedBehaviour::SerializationData;

Data::SerializationData() : _values(std::make_unique<nlohmann::json>(nlohmann::json::object())) {}
Data::SerializationData(const Data& other) : _values(std::make_unique<nlohmann::json>(*other._values)) {}
// A moved-from record stays a valid empty object: it may still be read or assigned.
Data::SerializationData(Data&& other) : SerializationData() { _values.swap(other._values); }
Data& Data::operator=(const Data& other) {
    if (this != &other) *_values = *other._values;
    return *this;
}
Data& Data::operator=(Data&& other) noexcept {
    _values.swap(other._values);
    return *this;
}
Data::~SerializationData() = default;

}  // namespace engine
