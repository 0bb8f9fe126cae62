/*
 * Holds the GLSL bodies of the renderer's programs and turns them into linked GL programs.
 * BuildProgram picks a vertex and a fragment body by kind, puts one shared header in front of
 * both, has Compile build each half and then links them. The header carries the version and
 * precision lines plus a #define per requested bit, and the #ifdef blocks in the bodies turn those
 * into variants. Nothing is cached here: the caller owns the returned id, and a GL context must be
 * current while a program is built.
 */
#include "engine/gl/GLShaders.h"

#include "engine/core/Log.h"

#include <vector>

namespace engine::gl {

namespace {

// Attribute locations must match the Attribute enum; the mat4 at 4 takes slots 4 to 7, which is
// why the instance colour starts at 8. The normal is rescaled to unit length after the model
// matrix, and the length test keeps a zero normal from dividing by zero, leaving just the ambient
// light. u_mainTexST scales by xy and then shifts by zw: (2, 2, 0.5, 0) takes uv (0.25, 0.5) to
// (1, 1). View depth is negated so that points ahead of a camera looking down -z come out positive
// for the fog.
constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
layout(location = 4) in mat4 a_model;
layout(location = 8) in vec4 a_instanceColor;
layout(location = 9) in vec4 a_instanceParams;
uniform mat4 u_viewProjection;
uniform mat4 u_view;
uniform vec4 u_mainTexST;
uniform vec3 u_lightDirection;  // towards the light
uniform vec3 u_lightColor;
uniform vec3 u_ambient;
// Lit per vertex: the game's meshes are low-poly, and a software rasteriser pays per fragment.
out vec3 v_light;
out vec2 v_uv;
out vec4 v_color;
out vec3 v_world;
out float v_viewDepth;
out float v_alpha;
void main() {
    vec4 world = a_model * vec4(a_position, 1.0);
    v_world = world.xyz;
#ifdef LIT
    vec3 n = mat3(a_model) * a_normal;
    float len = length(n);
    v_light = u_ambient + u_lightColor * max(dot(len > 0.0 ? n / len : n, u_lightDirection), 0.0);
#else
    v_light = vec3(1.0);
#endif
    v_uv = a_uv * u_mainTexST.xy + u_mainTexST.zw;
    v_color = a_instanceColor;
#ifdef VERTEX_COLOR
    v_color *= a_color;
#endif
    v_alpha = a_instanceParams.x;
    v_viewDepth = -(u_view * world).z;
    gl_Position = u_viewProjection * world;
}
)";

// The alpha test reads the albedo's alpha before v_alpha is multiplied in, so fading an item does
// not make it fail the cutoff. Ground with u_sectorColored 0.5 has reach 30: colour is half
// blended in up to 29 units and gone at 30. The see-through offset is scaled by the aspect ratio,
// so the hole is round and measured in viewport heights; the 1e-4 floor keeps the smoothstep edges
// apart at outline 0. Fog comes last so that light and emission fade too: linear from 10 to 50,
// depth 30 leaves f = 0.5.
constexpr const char* kMeshFragment = R"(
in vec3 v_light;
in vec2 v_uv;
in vec4 v_color;
in vec3 v_world;
in float v_viewDepth;
in float v_alpha;
uniform sampler2D u_mainTex;
uniform vec3 u_emission;
uniform float u_cutoff;
uniform vec4 u_fog;  // rgb, density
uniform vec3 u_fogRange;  // mode (1 linear, 2 exp, 3 exp2), start, end
uniform vec4 u_towerPosition;
uniform float u_sectorColored;
uniform sampler2D u_maskTex;
uniform vec4 u_seeThrough;  // centre x, centre y (viewport), radius, outline (viewport heights)
uniform vec2 u_seeThroughAlpha;  // alpha, offset y
uniform vec2 u_viewportSize;
uniform vec2 u_viewportOrigin;
out vec4 o_color;
void main() {
    vec4 albedo = texture(u_mainTex, v_uv) * v_color;
#ifdef CARVABLE
    if (texture(u_maskTex, v_uv).r < 0.5) discard;
#endif
#ifdef GROUND
    // Owned ground fills outward from the tower as the sector colouring grows.
    float reach = u_sectorColored * 60.0;
    float d = distance(v_world.xz, u_towerPosition.xz);
    float owned = u_sectorColored * (1.0 - smoothstep(reach - 1.0, reach, d));
    albedo.rgb = mix(vec3(0.78, 0.78, 0.74) * texture(u_mainTex, v_uv).rgb, albedo.rgb, clamp(owned, 0.0, 1.0));
#endif
#ifdef ALPHA_TEST
    if (albedo.a < u_cutoff) discard;
#endif
    vec3 rgb = albedo.rgb;
#ifdef LIT
    rgb = albedo.rgb * v_light;
#endif
#ifdef EMISSION
    rgb += u_emission;
#endif
    float alpha = albedo.a;
#ifdef HIDEABLE
    alpha *= v_alpha;
    vec2 p = (gl_FragCoord.xy - u_viewportOrigin) / u_viewportSize;
    vec2 centre = vec2(u_seeThrough.x, u_seeThrough.y + u_seeThroughAlpha.y);
    vec2 delta = (p - centre) * vec2(u_viewportSize.x / u_viewportSize.y, 1.0);
    float r = length(delta);
    if (u_seeThroughAlpha.x > 0.0 && u_seeThrough.z > 0.0) {
        float inside = 1.0 - smoothstep(u_seeThrough.z, u_seeThrough.z + max(u_seeThrough.w, 1e-4), r);
        alpha *= 1.0 - inside * u_seeThroughAlpha.x;
    }
#endif
#ifdef FOG
    float f = 1.0;
    if (u_fogRange.x < 1.5) f = clamp((u_fogRange.z - v_viewDepth) / max(u_fogRange.z - u_fogRange.y, 1e-4), 0.0, 1.0);
    else if (u_fogRange.x < 2.5) f = exp(-u_fog.w * v_viewDepth);
    else f = exp(-(u_fog.w * v_viewDepth) * (u_fog.w * v_viewDepth));
    rgb = mix(u_fog.rgb, rgb, f);
#endif
    o_color = vec4(rgb, alpha);
}
)";

// Sprites, lines, trails, particles and UI: vertices already placed, colour per vertex.
constexpr const char* kSpriteVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
uniform mat4 u_viewProjection;
out vec2 v_uv;
out vec4 v_color;
#ifdef EFFECTS
uniform mat4 u_effectSpace;
out vec2 v_effect;
#endif
void main() {
    v_uv = a_uv;
    v_color = a_color;
#ifdef EFFECTS
    v_effect = (u_effectSpace * vec4(a_position, 1.0)).xy;
#endif
    gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
)";

// Red coverage becomes the alpha of a white texel, so the vertex colour alone tints a glyph.
// Dividing by |d.x| + |d.y| puts the extreme corners at 0 and 1 for any direction: with (1, 1),
// the corner (1, 1) gives 1 / 2 + 0.5 = 1. The band's centre starts and ends half a width outside
// the graphic, from -0.1 to 1.1 for width 0.2, so it slides fully in and out. The added light is
// scaled by alpha, so clear pixels stay dark.
constexpr const char* kSpriteFragment = R"(
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_mainTex;
uniform int u_alphaFromRed;  // glyph atlases hold coverage in red
#ifdef EFFECTS
in vec2 v_effect;  // 0..1 across the graphic
uniform float u_grayscale;
uniform vec4 u_shine;  // location, width, softness, brightness; no band when the width is 0
uniform vec2 u_shineDirection;
#endif
out vec4 o_color;
void main() {
    vec4 t = texture(u_mainTex, v_uv);
    if (u_alphaFromRed != 0) t = vec4(1.0, 1.0, 1.0, t.r);
    vec4 c = t * v_color;
#ifdef EFFECTS
    c.rgb = mix(c.rgb, vec3(dot(c.rgb, vec3(0.299, 0.587, 0.114))), u_grayscale);
    if (u_shine.y > 0.0) {
        // 0..1 along the band's direction from the graphic's first corner to its last.
        vec2 d = u_shineDirection;
        float along = dot(v_effect - 0.5, d) / max(abs(d.x) + abs(d.y), 1e-4) + 0.5;
        float half_ = u_shine.y * 0.5;
        float centre = mix(-half_, 1.0 + half_, u_shine.x);
        float off = abs(along - centre);
        float band = 1.0 - smoothstep(half_ * (1.0 - u_shine.z), half_ + 1e-4, off);
        c.rgb = min(c.rgb + band * u_shine.w * c.a, vec3(1.0));
    }
#endif
    o_color = c;
}
)";

// The carving mask brush: vertices in the slab's plane, mapped into the mask by scale-offset.
// Odd passes grow the footprint along its normals by the outline strength.
constexpr const char* kBrushVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
uniform vec4 u_scaleOffset;  // offset xy, size zw
uniform float u_outline;
void main() {
    vec2 uv = (a_position.xy - u_scaleOffset.xy) / u_scaleOffset.zw;
    uv += normalize(a_normal.xy + vec2(1e-6)) * u_outline * step(1e-6, length(a_normal.xy));
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Writes one flat value over the whole footprint. Read back through the CARVABLE test of the mesh
// shader, which discards below 0.5, a red of 0 means a hole and 1 means solid.
constexpr const char* kBrushFragment = R"(
uniform vec4 u_value;
out vec4 o_color;
void main() { o_color = u_value; }
)";

// Makes one oversized triangle from gl_VertexID alone, so a draw of three vertices needs no vertex
// buffer. Ids 0, 1 and 2 give p = (0,0), (2,0) and (0,2), that is clip positions (-1,-1), (3,-1)
// and (-1,3). Clipping leaves exactly the viewport, over which v_uv runs from 0 to 1.
constexpr const char* kFullscreenVertex = R"(
out vec2 v_uv;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    v_uv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Copies the source with its alpha, stretched over the viewport; any scaling is filtered as the
// source texture's own sampling settings say.
constexpr const char* kBlitFragment = R"(
in vec2 v_uv;
uniform sampler2D u_source;
out vec4 o_color;
void main() { o_color = texture(u_source, v_uv); }
)";

// The final pass: lens distortion, chromatic aberration, bloom, colour adjustments, vignette.
// Each effect is compiled in only when active: a software rasteriser pays for every instruction.
constexpr const char* kPostFragment = R"(
in vec2 v_uv;
uniform sampler2D u_source;
uniform sampler2D u_bloom;
uniform vec2 u_bloomParams;  // intensity
uniform vec3 u_bloomTint;
uniform vec4 u_vignetteColor;  // rgb, intensity
uniform vec4 u_vignetteShape;  // centre xy, smoothness, rounded
uniform float u_aspect;
uniform vec4 u_adjust;  // exposure (stops), contrast, saturation, hue shift (degrees)
uniform vec3 u_colorFilter;
uniform float u_chromatic;
uniform vec4 u_lens;  // intensity, scale, centre xy
out vec4 o_color;
vec3 hueShift(vec3 c, float degrees) {
    float a = radians(degrees);
    vec3 k = vec3(0.57735);
    float cosA = cos(a);
    return c * cosA + cross(k, c) * sin(a) + k * dot(k, c) * (1.0 - cosA);
}
void main() {
    vec2 uv = v_uv;
#ifdef LENS
    vec2 d = (uv - u_lens.zw) / max(u_lens.y, 1e-3);
    uv = u_lens.zw + d * (1.0 + u_lens.x * dot(d, d));
#endif
#ifdef CHROMATIC
    vec2 shift = (uv - 0.5) * u_chromatic * 0.02;
    vec3 c = vec3(texture(u_source, uv - shift).r, texture(u_source, uv).g, texture(u_source, uv + shift).b);
#else
    vec3 c = texture(u_source, uv).rgb;
#endif
#ifdef BLOOM
    c += texture(u_bloom, uv).rgb * u_bloomTint * u_bloomParams.x;
#endif
#ifdef ADJUST
    c *= exp2(u_adjust.x);
    c = (c - 0.5) * (1.0 + u_adjust.y / 100.0) + 0.5;
    float luma = dot(c, vec3(0.2126, 0.7152, 0.0722));
    c = mix(vec3(luma), c, 1.0 + u_adjust.z / 100.0);
    c = hueShift(c, u_adjust.w);
    c *= u_colorFilter;
#endif
#ifdef VIGNETTE
    vec2 v = abs(v_uv - u_vignetteShape.xy) * u_vignetteColor.a;
    if (u_vignetteShape.w > 0.5) v.x *= u_aspect;
    float k = pow(clamp(1.0 - dot(v, v), 0.0, 1.0), u_vignetteShape.z * 5.0);
    c *= mix(u_vignetteColor.rgb, vec3(1.0), k);
#endif
    o_color = vec4(max(c, 0.0), 1.0);
}
)";

// Bright parts of the scene for bloom, at a quarter of the size, blurred by a few taps.
constexpr const char* kBloomFragment = R"(
in vec2 v_uv;
uniform sampler2D u_source;
uniform vec2 u_texel;
uniform float u_threshold;
out vec4 o_color;
void main() {
    vec3 sum = vec3(0.0);
    for (int y = -2; y <= 2; ++y)
        for (int x = -2; x <= 2; ++x) {
            vec3 c = texture(u_source, v_uv + vec2(float(x), float(y)) * u_texel * 2.0).rgb;
            float bright = max(max(c.r, c.g), c.b);
            sum += c * max(bright - u_threshold, 0.0) / max(bright, 1e-4);
        }
    o_color = vec4(sum / 25.0, 1.0);
}
)";

// Expects the complete source, header included. On success the caller must delete the shader; on
// failure nothing is left to free.
GLuint Compile(GLenum type, const std::string& source) {
    GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    // GL copies the text during this call, so the pointer into `source` need not outlive it. With
    // null lengths the string is read up to its terminator.
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    // glCompileShader returns nothing, so the outcome has to be asked for.
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // A driver may report a log length of 0. At least one zeroed char keeps log.data() a valid
        // empty string for the message below.
        std::vector<char> log(static_cast<size_t>(std::max(length, 1)));
        glGetShaderInfoLog(shader, length, nullptr, log.data());
        Log::Error(std::string("GL: shader does not compile: ") + log.data());
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// GLSL ES 3.00 accepts #version only on the very first line, and the raw string bodies start with
// a line break, so this text has to come before them. Fragment shaders have no default float
// precision, hence the precision lines. For kLit | kFog the result ends with the defines LIT and
// FOG; 0 gives the bare header that the other kinds build on.
std::string Header(unsigned features) {
    std::string h = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
    const std::pair<unsigned, const char*> names[] = {
        {kLit, "LIT"},         {kVertexColor, "VERTEX_COLOR"}, {kHideable, "HIDEABLE"}, {kGround, "GROUND"},
        {kCarvable, "CARVABLE"}, {kEmission, "EMISSION"},      {kAlphaTest, "ALPHA_TEST"}, {kFog, "FOG"},
    };
    // Bits with no entry in the table are ignored, so a new feature needs an entry here as well as
    // its enum value.
    for (auto& [bit, name] : names)
        if (features & bit) h += std::string("#define ") + name + "\n";
    return h;
}

// Kept apart from Header because post effects and mesh features reuse the same bit values: bit 0
// is BLOOM here but LIT there. Header(0) supplies the common lines without defining a mesh
// feature.
std::string PostHeader(unsigned effects) {
    std::string h = Header(0);
    const std::pair<unsigned, const char*> names[] = {{kPostBloom, "BLOOM"},         {kPostVignette, "VIGNETTE"},
                                                      {kPostAdjust, "ADJUST"},       {kPostChromatic, "CHROMATIC"},
                                                      {kPostLens, "LENS"}};
    for (auto& [bit, name] : names)
        if (effects & bit) h += std::string("#define ") + name + "\n";
    return h;
}

}  // namespace

// The meaning of `features` depends on `kind`: 5 gives BLOOM and ADJUST for Post but LIT and
// HIDEABLE for Mesh, and the remaining kinds ignore it. A uniform used just inside a disabled
// block may be absent from the linked program; its location is then -1, which glUniform calls
// silently skip.
GLuint BuildProgram(ProgramKind kind, unsigned features) {
    // The mesh bodies are the defaults, so the Mesh case has nothing to set.
    const char* vertex = kMeshVertex;
    const char* fragment = kMeshFragment;
    switch (kind) {
        case ProgramKind::Mesh: break;
        case ProgramKind::Sprite:
        case ProgramKind::SpriteEffects: vertex = kSpriteVertex, fragment = kSpriteFragment; break;
        case ProgramKind::Brush: vertex = kBrushVertex, fragment = kBrushFragment; break;
        case ProgramKind::Post: vertex = kFullscreenVertex, fragment = kPostFragment; break;
        case ProgramKind::Bloom: vertex = kFullscreenVertex, fragment = kBloomFragment; break;
        case ProgramKind::Blit: vertex = kFullscreenVertex, fragment = kBlitFragment; break;
    }
    // Both stages get the same header because their interfaces must agree: v_effect, for one,
    // exists on each side only under EFFECTS.
    const std::string header = kind == ProgramKind::Mesh            ? Header(features)
                               : kind == ProgramKind::Post          ? PostHeader(features)
                               : kind == ProgramKind::SpriteEffects ? Header(0) + "#define EFFECTS\n"
                                                                    : Header(0);
    GLuint vs = Compile(GL_VERTEX_SHADER, header + vertex);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, header + fragment);
    // Both halves are compiled before this check, so errors in both reach the log in one attempt.
    // The half that did compile still has to be deleted.
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Attached shaders are only marked for deletion; GL frees them together with the program, so
    // no shader ids need to be kept.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        // A longer log is cut to fit, with its terminator kept.
        char log[1024] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        Log::Error(std::string("GL: program does not link: ") + log);
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

}  // namespace engine::gl
