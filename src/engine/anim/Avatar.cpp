/*
 * Turns humanoid bones into names, preferring an avatar's own mapping over the built-in table.
 */
#include "engine/anim/Avatar.h"

namespace engine {

const char* HumanBodyBoneName(HumanBodyBones bone) {
    // Indexed by the enumeration's value, so the order here must follow HumanBodyBones exactly.
    static const char* names[] = {"Hips",         "LeftUpperLeg",  "RightUpperLeg", "LeftLowerLeg", "RightLowerLeg",
                                  "LeftFoot",     "RightFoot",     "Spine",         "Chest",        "Neck",
                                  "Head",         "LeftShoulder",  "RightShoulder", "LeftUpperArm", "RightUpperArm",
                                  "LeftLowerArm", "RightLowerArm", "LeftHand",      "RightHand",    "LeftToes",
                                  "RightToes",    "LeftEye",       "RightEye",      "Jaw",          "UpperChest",
                                  "LastBone"};
    // A negative value becomes a huge size_t, so the single upper bound check below rejects it too
    // and gives "".
    const auto i = static_cast<size_t>(bone);
    return i < sizeof(names) / sizeof(names[0]) ? names[i] : "";
}

std::string Avatar::BoneName(HumanBodyBones bone) const {
    auto it = humanBoneNames.find(bone);
    return it != humanBoneNames.end() ? it->second : HumanBodyBoneName(bone);
}

}  // namespace engine
