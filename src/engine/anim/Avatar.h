#pragma once

#include "engine/anim/HumanBodyBones.h"
#include "engine/core/Object.h"

#include <map>
#include <string>

namespace engine {

// How a skeleton's transforms map onto the humanoid bones. A bone not listed is looked up by its
// own name ("Hips", "LeftUpperArm"...).
class Avatar : public Object {
public:
    Avatar() : Object("Avatar") {}
    explicit Avatar(bool human) : Object("Avatar"), isHuman(human) {}

    bool isHuman = false;
    bool isValid = true;
    std::map<HumanBodyBones, std::string> humanBoneNames;

    std::string BoneName(HumanBodyBones bone) const;
};

}  // namespace engine
