#pragma once

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

#include <type_traits>

namespace engine {

// A post-processing parameter: a value and whether this volume overrides it. A parameter whose
// override flag is off takes no part in the blend of volumes.
class VolumeParameterBase {
public:
    virtual ~VolumeParameterBase() = default;
    bool overrideState = false;
    // Moves this value toward `target`'s by t (numbers and colours interpolate, the rest switch
    // when t > 0). `target` must be a parameter of the same type.
    virtual void BlendTowards(const VolumeParameterBase& target, float t) = 0;
};

template <class T>
class VolumeParameter : public VolumeParameterBase {
public:
    VolumeParameter(T value = T{}, bool overrides = false) : _value(value) { overrideState = overrides; }
    // A float kept within [min, max], as the render pipeline's clamped parameters.
    VolumeParameter(T value, T min, T max) requires std::is_same_v<T, float>
        : _value(value), _min(min), _max(max), _bounded(true) {}

    const T& value() const { return _value; }
    void set_value(T value) {
        if constexpr (std::is_same_v<T, float>) {
            if (_bounded) value = Mathf::Clamp(value, _min, _max);
        }
        _value = value;
    }
    // Sets the value and switches the override on.
    void Override(T value) {
        overrideState = true;
        set_value(value);
    }
    T min() const { return _min; }
    T max() const { return _max; }

    void BlendTowards(const VolumeParameterBase& target, float t) override {
        const T& to = static_cast<const VolumeParameter<T>&>(target)._value;
        if constexpr (std::is_same_v<T, float>)
            set_value(Mathf::LerpUnclamped(_value, to, t));
        else if constexpr (std::is_same_v<T, Color>)
            _value = Color::LerpUnclamped(_value, to, t);
        else if constexpr (std::is_same_v<T, Vector2>)
            _value = Vector2::LerpUnclamped(_value, to, t);
        else if (t > 0)
            _value = to;
    }

private:
    T _value;
    T _min{};
    T _max{};
    bool _bounded = false;
};

using FloatParameter = VolumeParameter<float>;
using BoolParameter = VolumeParameter<bool>;
using ColorParameter = VolumeParameter<Color>;
using Vector2Parameter = VolumeParameter<Vector2>;

}  // namespace engine
