#pragma once

#include "util/attributes/FieldAttribute.h"

#include <string>
#include <utility>

namespace game {

// A header drawn above a field or property in the inspector.
class PropertyHeaderAttribute : public FieldAttribute {
public:
    explicit PropertyHeaderAttribute(std::string header) : Header(std::move(header)) {}

    std::string Header;
};

}  // namespace game
