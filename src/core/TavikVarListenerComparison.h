#pragma once

#include <cstdint>
#include <string>

namespace game {

// The filters of the variable listener: a value against a threshold or against the value
// handled before it, and a text against a text.
struct TavikVarListenerComparison {
    enum class Comparison : int32_t {
        Always = 0,
        Equals = 1,
        Different = 2,
        Inferior = 3,
        InferiorEquals = 4,
        Superior = 5,
        SuperiorEquals = 6,
        Increase = 7,
        Decrease = 8,
    };
    enum class StringComparison : int32_t { Always = 0, Equals = 1, Different = 2, Contains = 3, Exclude = 4 };
    // The quantity of a vector that is compared.
    enum class Parameter : int32_t { Magnitude = 0, X = 1, Y = 2, Z = 3 };

    // `value` against `threshold`, or against `previous` for Increase and Decrease; floats are
    // compared exactly. Always is true.
    template <class T>
    static bool Compare(Comparison comparison, T value, T threshold, T previous) {
        switch (comparison) {
            case Comparison::Always:
                return true;
            case Comparison::Equals:
                return value == threshold;
            case Comparison::Different:
                return value != threshold;
            case Comparison::Inferior:
                return value < threshold;
            case Comparison::InferiorEquals:
                return value <= threshold;
            case Comparison::Superior:
                return value > threshold;
            case Comparison::SuperiorEquals:
                return value >= threshold;
            case Comparison::Increase:
                return value > previous;
            case Comparison::Decrease:
                return value < previous;
        }
        return false;
    }

    // Ordinal text comparison; every text contains the empty text.
    static bool Compare(StringComparison comparison, const std::string& text, const std::string& reference) {
        switch (comparison) {
            case StringComparison::Always:
                return true;
            case StringComparison::Equals:
                return text == reference;
            case StringComparison::Different:
                return text != reference;
            case StringComparison::Contains:
                return text.find(reference) != std::string::npos;
            case StringComparison::Exclude:
                return text.find(reference) == std::string::npos;
        }
        return false;
    }
};

}  // namespace game
