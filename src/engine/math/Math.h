#pragma once

// Umbrella header for the engine maths library (value types, namespace engine).
//
// Conventions:
//  - Left-handed, Y up, +Z forward, +X right. Cross(right, up) == forward.
//  - Angles are degrees at the interface (Euler, AngleAxis, Angle, DeltaAngle...); Mathf's
//    Sin/Cos/... and Vector3::RotateTowards's maxRadiansDelta are radians.
//  - Quaternion::Euler(x, y, z) rotates about Z, then X, then Y. AngleAxis(90, up) * forward == right;
//    Euler(90, 0, 0) * forward == down. q1 * q2 applies q2 first.
//  - Matrix4x4 uses column vectors (M * v), column-major storage, fields mRC (row R, column C).
//  - Rect::Contains is half-open: the min edges are inside, the max edges outside.
//  - == on float types is approximate (vectors/colours: squared distance < 1e-10; quaternions:
//    dot > 1 - 1e-6); Rect and Keyframe compare exactly.
//  - Normalising a vector of length <= 1e-5 gives zero. A zero / non-finite quaternion normalises to
//    identity (Quaternion::Sanitized()); transforms store sanitised rotations.
//  - Defaults: Quaternion() and Matrix4x4() are identity, Color32() is opaque black,
//    Ray() points forward, Plane() faces up. SmoothDamp takes deltaTime explicitly
//    (pass Mathf::Infinity as maxSpeed for "no limit"). Mathf::IsPowerOfTwo(0) is false.

#include "engine/math/AnimationCurve.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/ColorUtility.h"
#include "engine/math/Mathf.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Plane.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "engine/math/Vector4.h"
