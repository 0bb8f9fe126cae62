#pragma once

namespace engine {

// How a tween with several loops plays each one after the first.
enum class LoopType {
    Restart = 0,      // from the start again
    Yoyo = 1,         // backwards and forwards in turn
    Incremental = 2,  // from where the last loop ended (sequences restart instead)
};

// When a tween advances.
enum class TweenUpdateType {
    Normal = 0,  // after OnFrame and the frame routines
    Late = 1,    // after OnLateFrame
    Fixed = 2,   // in each physics step, by the fixed step
    Manual = 3,  // only through Tweens::ManualUpdate
};

// How a rotation tween reads its end value (Euler angles in degrees).
enum class RotateMode {
    Fast = 0,           // the shortest way to the end rotation
    FastBeyond360 = 1,  // each angle travels the full difference, turns beyond 360 included
    WorldAxisAdd = 2,   // the angles are added to the start rotation about the world axes
    LocalAxisAdd = 3,   // the angles are added about the object's own axes
};

// Characters shown for the part of a text tween not yet written.
enum class ScrambleMode {
    None = 0,  // the start text shows through
    All = 1,
    Uppercase = 2,
    Lowercase = 3,
    Numerals = 4,
    Custom = 5,  // the given characters
};

}  // namespace engine
