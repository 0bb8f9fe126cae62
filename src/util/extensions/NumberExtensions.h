#pragma once

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

// Rounding, remapping, angles and approximate comparisons of the extension library.
// Divisions by a zero step or range give the float result of the division.
namespace game::TavikExtensions {

// value / round rounded to the nearest integer, ties to even, times round.
float RoundToNearest(float value, float round);
float RoundToFloor(float value, float round);
float RoundToCeiling(float value, float round);

float Remap(float value, float from1, float to1, float from2, float to2, bool clampValue = false);
float Remap(int value, float from1, float to1, float from2, float to2, bool clampValue = false);
float NormalizeValue(float value, float minValue, float maxValue);
float GetRangedValueFromNormalized(float value, float rangeMin, float rangeMax);

// Into -180..180 for angles up to 360; the remainder keeps the sign of `angle`.
float WrapAngle(float angle);
float UnwrapAngle(float angle);
float ClampAngle(float angle, float from, float to);

engine::Vector3 Abs(engine::Vector3 vector);
// NaN components become 0; infinities pass.
engine::Vector3 ZeroNaN(engine::Vector3 vector);

// q and -q count as equal.
bool EqualsApproximately(engine::Quaternion rotation, engine::Quaternion otherRotation, float tolerance = 0.999f);
bool EqualsApproximately(engine::Color color, engine::Color other, float tolerance = 0.00001f);

}  // namespace game::TavikExtensions
