/*
 * Turns the active UI hierarchy into ordered lists of textured triangles with mask, clip and
 * effect data. BuildAll sorts the root canvases and Build walks each one depth first, parents
 * before children. For each graphic, BuildGraphic makes vertices in the graphic's own space, then
 * the walk moves them to world space and adds the effects. Text takes its quads from a glyph atlas
 * with one page per font, filled on demand and applied to its texture when a finished run of
 * glyphs asks for it. World texts and GUI labels skip the walk and share only the glyph path.
 */
#include "engine/ui/CanvasGeometry.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GUI.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextGenerator.h"
#include "engine/ui/UIEffect.h"
#include "engine/ui/WorldText.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Side of a square page in texels, and the divisor that turns texel positions into uvs. At four
// bytes a texel, a page holds 4 MiB per font.
constexpr int kAtlasSize = 1024;

// Appends triangles to a draw it does not own. The colour is stamped on each vertex as it is
// added, so changing it affects only later quads; GlyphQuads relies on this to colour each glyph.
struct Builder {
    UIDraw& draw;
    Color color;

    void Quad(Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax) {
        // Empty or inverted quads add nothing. Callers lean on this: collapsed slices vanish, and
        // a graphic without area ends up with no indices, which BuildGraphic reports as false.
        if (max.x <= min.x || max.y <= min.y) return;
        // Indices are relative to the vertices already present, so many quads can share one draw.
        const auto base = static_cast<uint32_t>(draw.vertices.size());
        draw.vertices.push_back({Vector3(min.x, min.y, 0), uvMin, color});
        draw.vertices.push_back({Vector3(min.x, max.y, 0), Vector2(uvMin.x, uvMax.y), color});
        draw.vertices.push_back({Vector3(max.x, max.y, 0), uvMax, color});
        draw.vertices.push_back({Vector3(max.x, min.y, 0), Vector2(uvMax.x, uvMin.y), color});
        for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) draw.indices.push_back(base + i);
    }
    // A fan from `centre` through boundary points; positions and uvs are in 0..1 of `rect`.
    void Fan(Rect rect, Rect uv, Vector2 centre, const std::vector<Vector2>& boundary) {
        // A triangle needs the centre and two boundary points; n points give n - 1 triangles, and
        // the fan is not closed back to its first point.
        if (boundary.size() < 2) return;
        auto vertex = [&](Vector2 p) {
            return UIVertex{Vector3(rect.x + p.x * rect.width, rect.y + p.y * rect.height, 0),
                            Vector2(uv.x + p.x * uv.width, uv.y + p.y * uv.height), color};
        };
        const auto base = static_cast<uint32_t>(draw.vertices.size());
        draw.vertices.push_back(vertex(centre));
        for (Vector2 p : boundary) draw.vertices.push_back(vertex(p));
        for (uint32_t i = 1; i < boundary.size(); ++i)
            for (uint32_t k : {0u, i, i + 1}) draw.indices.push_back(base + k);
    }
};

// The sprite's part of its texture in 0..1. A 64 by 64 sprite at (64, 0) in a 256 by 128 texture
// gives x 0.25, y 0, width 0.25, height 0.5. Without a usable texture the whole range is returned,
// which also avoids dividing by zero.
Rect SpriteUv(const Sprite* sprite) {
    if (!sprite || !sprite->texture() || sprite->texture()->width() <= 0 || sprite->texture()->height() <= 0)
        return {0, 0, 1, 1};
    const float w = static_cast<float>(sprite->texture()->width()), h = static_cast<float>(sprite->texture()->height());
    const Rect r = sprite->rect();
    return {r.x / w, r.y / h, r.width / w, r.height / h};
}

// The point where a ray from `centre` at `degrees` leaves the box [lo, hi] (normalised space).
Vector2 OnBoundary(Vector2 centre, float degrees, Vector2 lo, Vector2 hi) {
    const float a = degrees * Mathf::Deg2Rad;
    const Vector2 d(std::cos(a), std::sin(a));
    // The nearest side facing the ray decides. From (0.5, 0.5) at 45 degrees both the right and
    // the top side give t of about 0.707, so the point is the corner (1, 1).
    float t = 1e9f;
    // The threshold drops sides the ray runs along. The cosine of 90 degrees comes out as a tiny
    // negative number, and with the centre at x 0 the left side would then give t = 0 and collapse
    // the point onto the centre.
    if (d.x > 1e-6f) t = std::min(t, (hi.x - centre.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, (lo.x - centre.x) / d.x);
    if (d.y > 1e-6f) t = std::min(t, (hi.y - centre.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, (lo.y - centre.y) / d.y);
    return {centre.x + d.x * t, centre.y + d.y * t};
}

// Radial fills sweep from a start direction by `sweep` degrees (negative: clockwise); the box
// corners seen from the centre are added so the edges stay straight.
std::vector<Vector2> RadialBoundary(Vector2 centre, float start, float sweep, Vector2 lo, Vector2 hi) {
    // For origin (0, 0), start 0 and sweep 90, the corner (1, 1) lies at 45 degrees, so the angles
    // 0, 45, 90 give the points (1, 0), (1, 1), (0, 1): two triangles that cover the whole square.
    std::vector<float> angles{start};
    const Vector2 corners[4] = {{hi.x, hi.y}, {lo.x, hi.y}, {lo.x, lo.y}, {hi.x, lo.y}};
    const float from = std::min(start, start + sweep), to = std::max(start, start + sweep);
    for (const Vector2& c : corners) {
        const Vector2 d = c - centre;
        // A corner that coincides with the centre has no direction.
        if (d.sqrMagnitude() < 1e-12f) continue;
        float a = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
        // atan2 answers within -180..180 while sweeps run beyond that. A full counter-clockwise
        // turn from 270 ends at 630, and the lower-left corner, at -135, falls inside it only as
        // 585, which takes k = 2.
        for (int k = -2; k <= 2; ++k) {
            const float candidate = a + 360.0f * static_cast<float>(k);
            // Strict comparisons, because the two ends of the sweep are added separately.
            if (candidate > from && candidate < to) angles.push_back(candidate);
        }
    }
    angles.push_back(start + sweep);
    // The fan joins neighbouring points, so they must follow the sweep's own direction.
    if (sweep < 0)
        std::sort(angles.begin(), angles.end(), std::greater<float>());
    else
        std::sort(angles.begin(), angles.end());
    std::vector<Vector2> points;
    for (float a : angles) points.push_back(OnBoundary(centre, a, lo, hi));
    return points;
}

void BuildFilled(const Image& image, Rect rect, Rect uv, Builder& b) {
    const float amount = image.fillAmount();
    // Nothing is emitted for an empty fill, so the graphic yields no draw at all.
    if (amount <= 0) return;
    const float direction = image.fillClockwise ? -1.0f : 1.0f;
    switch (image.fillMethod) {
        case Image::FillMethod::Horizontal:
        case Image::FillMethod::Vertical: {
            // Straight fills crop the quad and the uvs by the same fractions, so the picture is
            // cut off and not squeezed: a filled part covering the left quarter gives u0 = 0 and
            // u1 = 0.25.
            const Rect filled = image.GetFilledRect();
            const float u0 = rect.width > 0 ? (filled.x - rect.x) / rect.width : 0;
            const float v0 = rect.height > 0 ? (filled.y - rect.y) / rect.height : 0;
            const float u1 = rect.width > 0 ? (filled.xMax() - rect.x) / rect.width : 1;
            const float v1 = rect.height > 0 ? (filled.yMax() - rect.y) / rect.height : 1;
            b.Quad(filled.min(), filled.max(), Vector2(uv.x + u0 * uv.width, uv.y + v0 * uv.height),
                   Vector2(uv.x + u1 * uv.width, uv.y + v1 * uv.height));
            return;
        }
        case Image::FillMethod::Radial90: {
            // Each origin spans a quarter turn from `bases`; clockwise sweeps from its far end.
            static const Vector2 origins[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            static const float bases[4] = {0, 270, 180, 90};
            const int o = std::clamp(image.fillOrigin, 0, 3);
            // Origin 0 clockwise starts at 90 and sweeps negatively; at amount 0.5 it stops at 45
            // degrees, the diagonal of the normalised square. Angles are measured in that square,
            // so they stretch with a rectangle that is not square.
            const float start = image.fillClockwise ? bases[o] + 90.0f : bases[o];
            b.Fan(rect, uv, origins[o], RadialBoundary(origins[o], start, direction * 90.0f * amount, {0, 0}, {1, 1}));
            return;
        }
        case Image::FillMethod::Radial180: {
            // The centres are edge midpoints here, each seeing a half turn that begins at its base
            // angle.
            static const Vector2 origins[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
            static const float bases[4] = {0, -90, 180, 90};
            const int o = std::clamp(image.fillOrigin, 0, 3);
            const float start = image.fillClockwise ? bases[o] + 180.0f : bases[o];
            b.Fan(rect, uv, origins[o], RadialBoundary(origins[o], start, direction * 180.0f * amount, {0, 0}, {1, 1}));
            return;
        }
        case Image::FillMethod::Radial360: {
            static const float starts[4] = {270, 0, 90, 180};  // bottom, right, top, left
            const int o = std::clamp(image.fillOrigin, 0, 3);
            // At amount 1 the first and last points coincide, which closes the fan.
            b.Fan(rect, uv, {0.5f, 0.5f},
                  RadialBoundary({0.5f, 0.5f}, starts[o], direction * 360.0f * amount, {0, 0}, {1, 1}));
            return;
        }
    }
}

// Cuts the rectangle into a 3 by 3 grid: corners keep the border size, edges stretch along one
// axis, and the centre stretches or, with `tiledCentre`, repeats. The caller must have checked
// that the sprite has a texture.
void BuildSliced(const Image& image, Rect rect, const Sprite& sprite, Rect uv, Builder& b, bool tiledCentre) {
    const float ppu = image.pixelsPerUnit();
    Vector4 border = sprite.border();
    float l = border.x / ppu, bt = border.y / ppu, r = border.z / ppu, t = border.w / ppu;
    // Borders larger than the rectangle shrink in proportion.
    if (l + r > rect.width && l + r > 0) {
        // Two borders of 30 in a width of 40 give k = 2/3, so each becomes 20 and the middle
        // column has no width left for Quad to draw.
        const float k = rect.width / (l + r);
        l *= k;
        r *= k;
    }
    if (bt + t > rect.height && bt + t > 0) {
        const float k = rect.height / (bt + t);
        bt *= k;
        t *= k;
    }
    const Rect sr = sprite.rect();
    const float tw = static_cast<float>(sprite.texture()->width()), th = static_cast<float>(sprite.texture()->height());
    const float xs[4] = {rect.x, rect.x + l, rect.xMax() - r, rect.xMax()};
    const float ys[4] = {rect.y, rect.y + bt, rect.yMax() - t, rect.yMax()};
    // The uv cuts use the unscaled border in texels, so a shrunken border still shows its whole
    // picture, only smaller.
    const float us[4] = {uv.x, (sr.x + border.x) / tw, (sr.xMax() - border.z) / tw, uv.xMax()};
    const float vs[4] = {uv.y, (sr.y + border.y) / th, (sr.yMax() - border.w) / th, uv.yMax()};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            const bool centre = i == 1 && j == 1;
            // Leaving out the centre leaves a hollow frame, in the tiled form as well.
            if (centre && !image.fillCenter) continue;
            if (centre && tiledCentre) {
                // The centre repeats at the sprite's own size.
                const float tileW = (sr.width - border.x - border.z) / ppu, tileH = (sr.height - border.y - border.w) / ppu;
                // A step of zero would never advance the loops below; the centre stays empty while
                // the borders are still drawn.
                if (tileW <= 0 || tileH <= 0) continue;
                // The small margin keeps rounding in the repeated additions from adding a sliver
                // of a tile at the far edge.
                for (float y = ys[1]; y < ys[2] - 1e-4f; y += tileH)
                    for (float x = xs[1]; x < xs[2] - 1e-4f; x += tileW) {
                        const float x1 = std::min(x + tileW, xs[2]), y1 = std::min(y + tileH, ys[2]);
                        // The last tile is cut in both size and uv. With a centre 100 wide and
                        // tiles of 40, tiles start at 0, 40 and 80, and the third is 20 wide and
                        // shows half of the picture.
                        b.Quad({x, y}, {x1, y1}, {us[1], vs[1]},
                               {us[1] + (us[2] - us[1]) * (x1 - x) / tileW, vs[1] + (vs[2] - vs[1]) * (y1 - y) / tileH});
                    }
                continue;
            }
            b.Quad({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j]}, {us[i + 1], vs[j + 1]});
        }
    }
}

void BuildImage(const Image& image, Builder& b) {
    const Sprite* sprite = image.overrideSprite().get();
    b.draw.texture = sprite ? sprite->texture() : nullptr;
    const Rect uv = SpriteUv(sprite);
    const Rect rect = image.GetDrawingRect();
    // Slicing needs a texture and at least one border; without them sliced images fall back to a
    // plain quad, and tiled ones repeat the whole sprite.
    const bool bordered = sprite && sprite->texture() && sprite->border().sqrMagnitude() > 0;
    switch (image.type()) {
        case Image::Type::Simple: b.Quad(rect.min(), rect.max(), uv.min(), uv.max()); break;
        case Image::Type::Sliced:
            if (bordered)
                BuildSliced(image, rect, *sprite, uv, b, false);
            else
                b.Quad(rect.min(), rect.max(), uv.min(), uv.max());
            break;
        case Image::Type::Tiled:
            if (bordered) {
                BuildSliced(image, rect, *sprite, uv, b, true);
            } else if (sprite) {
                const float ppu = image.pixelsPerUnit();
                const float tileW = sprite->rect().width / ppu, tileH = sprite->rect().height / ppu;
                // Guards the stepping below against a tile without size, as in BuildSliced.
                if (tileW <= 0 || tileH <= 0) break;
                for (float y = rect.y; y < rect.yMax() - 1e-4f; y += tileH)
                    for (float x = rect.x; x < rect.xMax() - 1e-4f; x += tileW) {
                        const float x1 = std::min(x + tileW, rect.xMax()), y1 = std::min(y + tileH, rect.yMax());
                        b.Quad({x, y}, {x1, y1}, uv.min(),
                               {uv.x + uv.width * (x1 - x) / tileW, uv.y + uv.height * (y1 - y) / tileH});
                    }
            } else {
                b.Quad(rect.min(), rect.max(), uv.min(), uv.max());
            }
            break;
        case Image::Type::Filled: BuildFilled(image, rect, uv, b); break;
    }
}

// Glyph quads of a layout whose box has its upper-left corner at `topLeft`; `unit` is the size
// of one font pixel in the output's space, `pixelScale` the raster pixels per font pixel.
void GlyphQuads(const TextLayout& layout, const Font& font, Vector2 topLeft, float unit, float pixelScale, Color tint,
                Builder& b) {
    GlyphAtlas& atlas = GlyphAtlas::Get();
    b.draw.glyphs = true;
    // Saved first because the loop overwrites the builder's colour for each glyph; reading it back
    // there would multiply the fade of one glyph into the next.
    const float alpha = b.color.a;
    for (const TextGlyph& g : layout.glyphs) {
        const FontStyle style = static_cast<FontStyle>((g.bold ? 1 : 0) | (g.italic ? 2 : 0));
        // The atlas holds whole pixel sizes only. Size 14 at scale 1.25 is 17.5 and is rasterised
        // at 18, and the factor k of 14/18 below brings the quad back to exactly 14 units.
        const int pixels = std::max(1, static_cast<int>(std::lround(g.size * pixelScale)));
        GlyphAtlas::Entry e;
        // Characters without visible pixels, such as spaces, need no quad; the layout has already
        // placed the glyphs after them.
        if (!atlas.Find(font, g.character, pixels, style, e)) continue;
        const float k = unit * g.size / static_cast<float>(pixels);  // raster pixels to output units
        const Vector2 pen(topLeft.x + g.position.x * unit, topLeft.y + g.position.y * unit);
        b.color = g.color * tint;
        b.color.a *= alpha;
        b.Quad({pen.x + e.quad.x * k, pen.y + e.quad.y * k}, {pen.x + e.quad.xMax() * k, pen.y + e.quad.yMax() * k},
               e.uv.min(), e.uv.max());
    }
    // Asked for after the loop, since Find may have packed new glyphs and this call is what
    // applies them to the texture.
    b.draw.texture = atlas.texture(font);
}

void BuildText(const Text& text, Builder& b, float pixelScale) {
    const RectTransform* rt = text.rectTransform();
    if (!rt || text.text().empty()) return;
    const std::shared_ptr<Font> font = text.font();
    if (!font) return;
    const Rect box = rt->rect();
    // A font pixel is one canvas unit here; `pixelScale` changes only the sharpness of the raster,
    // not the size of the text.
    GlyphQuads(text.layout(), *font, Vector2(box.x, box.yMax()), 1.0f, pixelScale, text.canvasRendererColor(), b);
}

// What the interface materials add, folded into the vertex colours: the material's colour, a
// vertical two-colour gradient ("_ColorA" at the top, "_ColorB" at the bottom) and "_Grayscale".
void ApplyMaterial(const Graphic& graphic, UIDraw& draw) {
    const std::shared_ptr<Material> material = graphic.material();
    if (!material || draw.vertices.empty()) return;
    const MaterialProperties& values = material->values();
    const Color tint = material->HasProperty(material->shader() ? material->shader()->mainColorProperty() : "")
                           ? material->color()
                           : Color::white();
    // Both colours must be set on the material, otherwise there is no gradient.
    const bool gradient = values.vectors.count("_ColorA") && values.vectors.count("_ColorB");
    const Color top = gradient ? material->GetColor("_ColorA") : Color::white();
    const Color bottom = gradient ? material->GetColor("_ColorB") : Color::white();
    const float grey = values.floats.count("_Grayscale") ? Mathf::Clamp01(material->GetFloat("_Grayscale")) : 0.0f;
    // The extent is taken over the whole draw, so a text gets one gradient across its block and
    // not one per glyph. It must be measured before the vertices go to world space, where a
    // rotated graphic would no longer have its top at the highest y.
    float low = draw.vertices.front().position.y, high = low;
    for (const UIVertex& v : draw.vertices) low = std::min(low, v.position.y), high = std::max(high, v.position.y);
    for (UIVertex& v : draw.vertices) {
        Color c = v.color * tint;
        // Vertices all at one height take the midpoint of the two colours, which avoids a division
        // by zero.
        if (gradient) c = c * Color::Lerp(bottom, top, high > low ? (v.position.y - low) / (high - low) : 0.5f);
        if (grey > 0) {
            // Grey comes after tint and gradient, so it acts on the final vertex colour: pure red
            // at full grey becomes 0.299 in each channel, with alpha kept.
            const float luma = c.r * 0.299f + c.g * 0.587f + c.b * 0.114f;
            c = Color(Mathf::Lerp(c.r, luma, grey), Mathf::Lerp(c.g, luma, grey), Mathf::Lerp(c.b, luma, grey), c.a);
        }
        v.color = c;
    }
    // The texture greys too, in the shader.
    draw.grayscale = std::max(draw.grayscale, grey);
}

// The enabled shader effects beside the graphic, with the band placed over its rectangle.
void ApplyEffects(const Graphic& graphic, const Transform& t, UIDraw& draw) {
    for (const auto& component : graphic.gameObject()->components()) {
        const auto* effect = dynamic_cast<const UIEffect*>(component.get());
        if (!effect || !effect->enabled() || effect->IsDestroyRequested()) continue;
        if (const auto* colour = dynamic_cast<const UIColorEffect*>(effect)) {
            // Several grey sources do not add up; the strongest one counts.
            draw.grayscale = std::max(draw.grayscale, colour->grayscale());
            continue;
        }
        const auto* shine = dynamic_cast<const UIShineEffect*>(effect);
        const RectTransform* rt = graphic.rectTransform();
        // A band without width or brightness would not show, so the draw keeps its plain settings.
        if (!shine || !rt || shine->width <= 0 || shine->brightness == 0) continue;
        const Rect r = rt->rect();
        if (r.width <= 0 || r.height <= 0) continue;
        // A draw has room for one band, so with several shine effects the last component wins.
        draw.shine = true;
        draw.shineBand = Vector4(Mathf::Clamp01(shine->location), shine->width, Mathf::Clamp01(shine->softness),
                                 shine->brightness);
        const float a = shine->rotation * Mathf::Deg2Rad;
        draw.shineDirection = Vector2(std::cos(a), std::sin(a));
        // Read from right to left: world to the graphic's own space, then the rectangle's corner
        // to zero, then its size to one. With x = -50 and width 100, local -50 maps to 0 and 50 to
        // 1. The empty rectangles skipped above would divide by zero here.
        draw.effectSpace = Matrix4x4::Scale(Vector3(1 / r.width, 1 / r.height, 1)) *
                           Matrix4x4::Translate(Vector3(-r.x, -r.y, 0)) * t.worldToLocalMatrix();
    }
}

}  // namespace

// --- glyph atlas ---------------------------------------------------------------------------

GlyphAtlas& GlyphAtlas::Get() {
    static GlyphAtlas* atlas = new GlyphAtlas;  // textures are Objects: never torn down at exit
    return *atlas;
}

// Drops glyph tables and textures together; PageFor makes new pages when fonts are next used.
void GlyphAtlas::Reset() { _pages.clear(); }

GlyphAtlas::Page& GlyphAtlas::PageFor(const Font& font) {
    // The lookup creates a missing page, and its missing texture then triggers the set-up below.
    // All sizes and styles of a font share the page.
    Page& page = _pages[font.GetInstanceID()];
    if (!page.texture) {
        page.texture = std::make_shared<Texture2D>(kAtlasSize, kAtlasSize, TextureFormat::RGBA32, false);
        page.texture->name = "GlyphAtlas " + font.name;
        page.texture->wrapMode = TextureWrapMode::Clamp;
        page.texture->SetPixels32(std::vector<Color32>(kAtlasSize * kAtlasSize, Color32(0, 0, 0, 0)));
        page.dirty = true;
    }
    return page;
}

// Returns false for a glyph with nothing to draw. That result is cached as well, so a space is
// rasterised only once per size and style.
bool GlyphAtlas::Find(const Font& font, char32_t c, int pixelSize, FontStyle style, Entry& entry) {
    Page& page = PageFor(font);
    const auto key = std::make_tuple(c, pixelSize, static_cast<int>(style));
    if (auto it = page.glyphs.find(key); it != page.glyphs.end()) {
        entry = it->second;
        return entry.quad.width > 0;
    }
    GlyphBitmap bitmap;
    font.RasterizeGlyph(c, static_cast<float>(pixelSize), style, bitmap);
    Entry e;
    // A bitmap of 1022 texels or more on a side is not packed and is remembered as empty.
    if (bitmap.width > 0 && bitmap.height > 0 && bitmap.width < kAtlasSize - 2 && bitmap.height < kAtlasSize - 2) {
        // Glyphs are packed in rows from left to right. At x 1000 a glyph 30 wide would need 1031,
        // so a new row begins; after a row at y 1 whose tallest glyph is 40, it starts at y 42.
        if (page.x + bitmap.width + 1 > kAtlasSize) {
            page.x = 1;
            page.y += page.row + 1;
            page.row = 0;
        }
        if (page.y + bitmap.height + 1 > kAtlasSize) {
            // Full: start over; glyphs still in use are packed again as they are asked for.
            Log::Warning("GlyphAtlas: the atlas of '" + font.name + "' is full; rebuilding it");
            // Table, packing position and pixels are reset together, since a surviving entry would
            // point at cleared texels.
            page.glyphs.clear();
            page.x = page.y = 1;
            page.row = 0;
            page.texture->SetPixels32(std::vector<Color32>(kAtlasSize * kAtlasSize, Color32(0, 0, 0, 0)));
        }
        std::vector<Color> pixels(static_cast<size_t>(bitmap.width) * static_cast<size_t>(bitmap.height));
        // Texture rows run from the bottom, the bitmap's from the top.
        for (int y = 0; y < bitmap.height; ++y)
            for (int x = 0; x < bitmap.width; ++x) {
                const float v = bitmap.coverage[static_cast<size_t>(y * bitmap.width + x)] / 255.0f;
                // With a height of 10, bitmap row 0 lands in row 9. Coverage goes into all four
                // channels alike.
                pixels[static_cast<size_t>((bitmap.height - 1 - y) * bitmap.width + x)] = Color(v, v, v, v);
            }
        page.texture->SetPixels(page.x, page.y, bitmap.width, bitmap.height, pixels);
        const float s = static_cast<float>(kAtlasSize);
        e.uv = Rect(static_cast<float>(page.x) / s, static_cast<float>(page.y) / s, static_cast<float>(bitmap.width) / s,
                    static_cast<float>(bitmap.height) / s);
        // The quad is relative to the pen, in raster pixels: a top of 12 and a height of 15 put
        // the lower edge at -3, below the pen position.
        e.quad = Rect(static_cast<float>(bitmap.left), static_cast<float>(bitmap.top - bitmap.height),
                      static_cast<float>(bitmap.width), static_cast<float>(bitmap.height));
        // The extra texel leaves a gap between neighbours, so filtered sampling at one glyph's
        // edge does not pick up the next.
        page.x += bitmap.width + 1;
        page.row = std::max(page.row, bitmap.height);
        // Only marked here; texture() applies the change later, so a run of new glyphs costs one
        // Apply.
        page.dirty = true;
    }
    page.glyphs.emplace(key, e);
    entry = e;
    return e.quad.width > 0;
}

// Call this after the Find calls of a run; glyphs packed later wait for the next call.
const std::shared_ptr<Texture2D>& GlyphAtlas::texture(const Font& font) {
    Page& page = PageFor(font);
    if (page.dirty) {
        page.texture->Apply(false);
        page.dirty = false;
    }
    return page.texture;
}

// --- canvases ------------------------------------------------------------------------------

bool CanvasGeometryBuilder::BuildGraphic(const Graphic& graphic, UIDraw& draw, float pixelScale) {
    // The draw is emptied first, so the result covers this graphic alone. Vertices stay in its
    // local space; Walk moves them afterwards.
    draw.vertices.clear();
    draw.indices.clear();
    // Fades multiply: the colour's own alpha, the renderer's alpha and the one inherited from
    // above all scale the result.
    Color color = graphic.color() * graphic.canvasRendererColor();
    color.a *= graphic.canvasRendererAlpha() * graphic.inheritedAlpha();
    Builder b{draw, color};
    if (auto* image = dynamic_cast<const Image*>(&graphic)) {
        BuildImage(*image, b);
    } else if (auto* raw = dynamic_cast<const RawImage*>(&graphic)) {
        if (const RectTransform* rt = raw->rectTransform()) {
            const Rect r = rt->rect();
            draw.texture = raw->texture;
            b.Quad(r.min(), r.max(), raw->uvRect.min(), raw->uvRect.max());
        }
    } else if (auto* text = dynamic_cast<const Text*>(&graphic)) {
        BuildText(*text, b, pixelScale);
    } else if (const RectTransform* rt = graphic.rectTransform()) {
        // A graphic of another kind is drawn as a plain quad over its rectangle, with the full uv
        // range.
        const Rect r = rt->rect();
        b.Quad(r.min(), r.max(), {0, 0}, {1, 1});
    }
    // Must run last, as it recolours finished vertices and measures their height.
    if (graphic.hasCustomMaterial()) ApplyMaterial(graphic, draw);
    return !draw.indices.empty();
}

bool CanvasGeometryBuilder::BuildWorldText(const WorldText& text, UIDraw& draw) {
    draw.vertices.clear();
    draw.indices.clear();
    if (text.text.empty()) return false;
    const std::shared_ptr<Font> font = text.font ? text.font : Font::Default();
    if (!font) return false;
    Builder b{draw, Color::white()};
    // Rasterised at least at 32 pixels so that small world texts stay legible close up.
    const float pixelScale = std::max(1.0f, 32.0f / static_cast<float>(std::max(text.fontSize, 1)));
    GlyphQuads(text.layout(), *font, text.blockOrigin(), text.worldUnitsPerPixel(), pixelScale, Color::white(), b);
    return !draw.indices.empty();
}

// Unlike the other builders this one appends, so several labels can be gathered in one draw. That
// draw has a single texture, so its labels must share a font.
bool CanvasGeometryBuilder::BuildLabel(const GUILabelRecord& label, float screenHeight, UIDraw& draw) {
    if (label.text.empty()) return false;
    const TextGenerationSettings settings = label.style.GenerationSettings(label.position.size());
    if (!settings.font) return false;
    const TextLayout layout = TextGenerator::Generate(label.text, settings);
    // Remembered so that the result tells whether this label added anything, whatever the draw
    // held before.
    const size_t before = draw.indices.size();
    Builder b{draw, Color::white()};
    // Label positions count down from the top and the output counts up: y 100 on a screen 1080
    // high becomes 980.
    GlyphQuads(layout, *settings.font, Vector2(label.position.x, screenHeight - label.position.y), 1.0f, 1.0f,
               Color::white(), b);
    return draw.indices.size() > before;
}

namespace {

// Carries what stays the same throughout one canvas; depth and clip travel as arguments by value,
// so a subtree's masks never reach its siblings.
struct Walk {
    CanvasGeometry& out;
    Matrix4x4 worldToCanvas;
    float pixelScale;

    void Visit(const Transform& t, int depth, bool clipped, Rect clip) {
        const GameObject* go = t.gameObject();
        if (!go || !go->activeInHierarchy()) return;
        // A disabled nested canvas hides its whole subtree; the canvas being built is exempt from
        // this test.
        if (auto* nested = go->GetComponent<Canvas>(); nested && nested != out.canvas && !nested->enabled()) return;
        if (auto* rectMask = go->GetComponent<RectMask2D>(); rectMask && rectMask->isActiveAndEnabled()) {
            // The mask's rectangle in the canvas's space (axis-aligned under the canvas).
            const Rect local = rectMask->canvasRect();
            const Matrix4x4 m = worldToCanvas * t.localToWorldMatrix();
            const Vector3 a = m.MultiplyPoint(Vector3(local.x, local.y, 0));
            const Vector3 b = m.MultiplyPoint(Vector3(local.xMax(), local.yMax(), 0));
            // Taking minimum and maximum of both corners keeps the rectangle upright when a
            // negative scale swaps them.
            Rect r = Rect::MinMaxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
            if (clipped)
                r = Rect::MinMaxRect(std::max(r.xMin(), clip.xMin()), std::max(r.yMin(), clip.yMin()),
                                     std::min(r.xMax(), clip.xMax()), std::min(r.yMax(), clip.yMax()));
            // Nested masks intersect: 0..100 outside and 50..150 inside leave 50..100. As this
            // happens before the graphic is built, a graphic on the mask's own object is clipped
            // too.
            clip = r;
            clipped = true;
        }
        const Mask* mask = go->GetComponent<Mask>();
        if (mask && !mask->isActiveAndEnabled()) mask = nullptr;
        const Graphic* graphic = go->GetComponent<Graphic>();
        const bool graphicOn = graphic && graphic->isActiveAndEnabled();
        UIDraw maskShape;
        bool masking = false;
        if (graphicOn) {
            UIDraw draw;
            if (CanvasGeometryBuilder::BuildGraphic(*graphic, draw, pixelScale)) {
                ToWorld(t, draw);
                ApplyEffects(*graphic, t, draw);
                const auto* maskable = dynamic_cast<const MaskableGraphic*>(graphic);
                // A graphic that opts out ignores both kinds of mask: it is drawn at stencil depth
                // 0 and without a clip.
                const bool obeysMasks = !maskable || maskable->maskable;
                draw.stencilDepth = obeysMasks ? depth : 0;
                draw.clipped = clipped && obeysMasks;
                draw.clip = clip;
                if (mask) {
                    // The mask's own graphic marks the stencil; its children draw inside the mark.
                    maskShape = draw;
                    maskShape.kind = UIDraw::Kind::MaskPush;
                    maskShape.colorWrite = mask->showMaskGraphic;
                    // Set only once a shape was really pushed. A mask whose graphic is off or
                    // empty marks nothing, so its children keep the parent's depth and no pop
                    // follows.
                    masking = true;
                    out.draws.push_back(maskShape);
                } else {
                    out.draws.push_back(std::move(draw));
                }
            }
        }
        const int childDepth = masking ? depth + 1 : depth;
        for (int i = 0; i < t.childCount(); ++i)
            if (const Transform* child = t.GetChild(i)) Visit(*child, childDepth, clipped, clip);
        // The pop repeats the pushed geometry after the last child, so each push is closed in
        // nested order. It writes no colour, or the mask's graphic would cover its children.
        if (masking) {
            maskShape.kind = UIDraw::Kind::MaskPop;
            maskShape.colorWrite = false;
            out.draws.push_back(std::move(maskShape));
        }
    }

    static void ToWorld(const Transform& t, UIDraw& draw) {
        const Matrix4x4 m = t.localToWorldMatrix();
        for (auto& v : draw.vertices) v.position = m.MultiplyPoint(v.position);
    }
};

}  // namespace

CanvasGeometry CanvasGeometryBuilder::Build(Canvas& canvas) {
    CanvasGeometry out;
    out.canvas = &canvas;
    const Transform* t = canvas.transform();
    if (!t) return out;
    out.canvasToWorld = t->localToWorldMatrix();
    // Text is rasterised at the pixels it covers on screen.
    const float pixelScale = canvas.renderMode == RenderMode::WorldSpace ? 1.0f : std::max(canvas.scaleFactor(), 0.01f);
    Walk walk{out, t->worldToLocalMatrix(), pixelScale};
    walk.Visit(*t, 0, false, Rect());
    return out;
}

std::vector<CanvasGeometry> CanvasGeometryBuilder::BuildAll() {
    std::vector<Canvas*> roots;
    // Nested canvases are left out because the walk from their root already reaches them.
    for (Canvas* c : Canvas::allCanvases())
        if (c->isRootCanvas()) roots.push_back(c);
    // Ascending, so canvases with a higher order come later in the result; the stable sort keeps
    // equal ones in the order allCanvases gave.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    std::vector<CanvasGeometry> all;
    for (Canvas* c : roots) all.push_back(Build(*c));
    return all;
}

}  // namespace engine
