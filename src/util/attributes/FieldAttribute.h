#pragma once

namespace game {

// Base of the inspector descriptors that stand in for attributes: a component kind lists its
// marked fields through static descriptors, which the authoring tools read.
class FieldAttribute {
public:
    virtual ~FieldAttribute() = default;
    // Whether the descriptor holds its kind's default values.
    virtual bool IsDefaultAttribute() const { return false; }
};

}  // namespace game
