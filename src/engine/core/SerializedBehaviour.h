#pragma once

#include "engine/core/Behaviour.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>

namespace engine {

// The serializing component base: for components whose authored values include maps or
// two-dimensional arrays, which the plain member lists do not carry. Such values live in the
// serialization data, a JSON tree; the hooks move them between it and the live members when the
// component is written (before) and read (after). Subclasses that fill the tree include
// engine/platform/JsonCodec.h.
class SerializedBehaviour : public Behaviour {
public:
    // A JSON object, held out of line so that this header needs only the JSON declarations;
    // copies are deep.
    struct SerializationData {
        SerializationData();
        SerializationData(const SerializationData& other);
        SerializationData(SerializationData&& other);
        SerializationData& operator=(const SerializationData& other);
        SerializationData& operator=(SerializationData&& other) noexcept;
        ~SerializationData();

        nlohmann::json& values() { return *_values; }
        const nlohmann::json& values() const { return *_values; }

    private:
        std::unique_ptr<nlohmann::json> _values;
    };

    SerializedBehaviour() = default;
    SerializedBehaviour(const SerializedBehaviour& other) = default;

    // The receiver's pair: run around a write and after a read of the component.
    virtual void OnBeforeSerialize() { OnSerializing(serializationData.values()); }
    virtual void OnAfterDeserialize() { OnDeserialized(serializationData.values()); }
    // The stored form itself.
    virtual const SerializationData& GetSerializationData() const { return serializationData; }
    virtual void SetSerializationData(SerializationData data) { serializationData = std::move(data); }

protected:
    // What a subclass writes into, and reads back from, the stored form.
    virtual void OnSerializing(nlohmann::json& /*values*/) {}
    virtual void OnDeserialized(const nlohmann::json& /*values*/) {}

    SerializationData serializationData;
};

}  // namespace engine
