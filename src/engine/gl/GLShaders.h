#pragma once

#include <GLES3/gl3.h>

#include <string>

namespace engine::gl {

// Attribute slots shared by every program, so one vertex layout serves them all.
enum Attribute : GLuint {
    kPosition = 0,
    kNormal = 1,
    kUv = 2,
    kColor = 3,
    kInstanceModel = 4,  // four columns: 4..7
    kInstanceColor = 8,
    kInstanceParams = 9,  // x: alpha
};

// Variants of the mesh program, one bit each.
enum MeshFeature : unsigned {
    kLit = 1u << 0,
    kVertexColor = 1u << 1,
    kHideable = 1u << 2,
    kGround = 1u << 3,
    kCarvable = 1u << 4,
    kEmission = 1u << 5,
    kAlphaTest = 1u << 6,
    kFog = 1u << 7,
};

// Effects of the final pass, one bit each.
enum PostEffect : unsigned {
    kPostBloom = 1u << 0,
    kPostVignette = 1u << 1,
    kPostAdjust = 1u << 2,
    kPostChromatic = 1u << 3,
    kPostLens = 1u << 4,
};

// SpriteEffects: the sprite program with the interface's shader effects (grey, a band of light).
enum class ProgramKind { Mesh, Sprite, SpriteEffects, Brush, Post, Bloom, Blit };

// Compiles and links one program (`features`: mesh features or post effects); logs and returns 0
// on failure.
GLuint BuildProgram(ProgramKind kind, unsigned features);

}  // namespace engine::gl
