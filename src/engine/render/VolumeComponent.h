#pragma once

#include "engine/render/VolumeParameter.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

// One effect's settings inside a volume profile.
class VolumeComponent {
public:
    virtual ~VolumeComponent() = default;
    bool active = true;

    virtual const char* typeName() const = 0;
    // The effect's parameters, in declaration order.
    virtual std::vector<VolumeParameterBase*> parameters() = 0;
    std::vector<const VolumeParameterBase*> parameters() const;
    virtual std::unique_ptr<VolumeComponent> Clone() const = 0;
    // A component of the same type holding the render pipeline's defaults.
    virtual std::unique_ptr<VolumeComponent> CreateDefault() const = 0;

    void SetAllOverridesTo(bool state);
    bool AnyPropertiesIsOverridden() const;
};

// Supplies the copying members of an effect type.
template <class T>
class VolumeComponentOf : public VolumeComponent {
public:
    std::unique_ptr<VolumeComponent> Clone() const override {
        return std::make_unique<T>(static_cast<const T&>(*this));
    }
    std::unique_ptr<VolumeComponent> CreateDefault() const override { return std::make_unique<T>(); }
};

}  // namespace engine
