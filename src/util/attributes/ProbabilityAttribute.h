#pragma once

#include "util/attributes/FieldAttribute.h"

#include <string>
#include <utility>

namespace game {

// Marks a list of probabilities, drawn by the inspector against the member named `DataMember`
// (the objects) in the colour set `ColorName`.
class ProbabilityAttribute : public FieldAttribute {
public:
    ProbabilityAttribute(std::string dataMember, std::string colorName)
        : DataMember(std::move(dataMember)), ColorName(std::move(colorName)) {}

    std::string DataMember;
    std::string ColorName;
};

}  // namespace game
