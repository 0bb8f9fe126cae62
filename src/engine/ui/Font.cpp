/*
 * Reads up to four TrueType faces, one per style, and scales their font units to a requested size.
 * Load fills the face slots, FaceFor picks one, and the metric methods multiply its numbers by
 * size over units per em. RasterizeGlyph instead lets stb_truetype scale and draw the outline.
 * Copies of a font share the faces, including their cached advances.
 */
#include "engine/ui/Font.h"

#include "engine/core/Log.h"
#include "engine/ui/internal/UIResources.h"

#include <stb/stb_truetype.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unordered_map>
#include <vector>

namespace engine {

// stb_truetype keeps a pointer into `data`, not a copy, so the bytes must stay in place while
// `info` is in use.
struct Font::Face {
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
    float unitsPerEm = 2048;
    int ascent = 0, descent = 0, lineGap = 0;
    // Holds unscaled advances, so one entry per character serves every size.
    mutable std::unordered_map<char32_t, int> advances;

    static std::shared_ptr<Face> Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        if (!in) return nullptr;
        auto face = std::make_shared<Face>();
        face->data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (face->data.empty()) return nullptr;
        const int offset = stbtt_GetFontOffsetForIndex(face->data.data(), 0);
        if (offset < 0 || !stbtt_InitFont(&face->info, face->data.data(), offset)) return nullptr;
        // The scale for a one-pixel em is 1 / unitsPerEm, so a scale of 1/2048 gives back 2048.
        face->unitsPerEm = 1.0f / stbtt_ScaleForMappingEmToPixels(&face->info, 1.0f);
        stbtt_GetFontVMetrics(&face->info, &face->ascent, &face->descent, &face->lineGap);
        return face;
    }
    int Advance(char32_t c) const {
        if (auto it = advances.find(c); it != advances.end()) return it->second;
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(&info, static_cast<int>(c), &advance, &bearing);
        advances.emplace(c, advance);
        return advance;
    }
};

Font::Font() = default;
Font::~Font() = default;
Font::Font(const Font& other) : Object(other), _path(other._path) {
    for (int i = 0; i < 4; ++i) _faces[i] = other._faces[i];
}

std::shared_ptr<Font> Font::Load(const std::string& path) {
    auto regular = Face::Read(path);
    if (!regular) {
        Log::Error("Could not read the font \"" + path + "\"");
        return nullptr;
    }
    auto font = std::make_shared<Font>();
    font->_path = path;
    font->name = std::filesystem::path(path).stem().string();
    font->_faces[0] = regular;
    // "a/Foo.ttf" gives the stem "a/Foo" and so the sibling "a/Foo-Bold.ttf". With another
    // extension the stem is empty and every style uses the regular face.
    const std::string stem = path.size() > 4 && path.ends_with(".ttf") ? path.substr(0, path.size() - 4) : "";
    const char* suffixes[4] = {"", "-Bold.ttf", "-Oblique.ttf", "-BoldOblique.ttf"};
    for (int i = 1; i < 4; ++i) {
        std::shared_ptr<Face> face;
        if (!stem.empty() && std::filesystem::exists(stem + suffixes[i])) face = Face::Read(stem + suffixes[i]);
        // An absent or unreadable sibling falls back to the regular face, so Load leaves no slot
        // empty.
        font->_faces[i] = face ? face : regular;
    }
    return font;
}

std::shared_ptr<Font> Font::Default() { return detail::UIResources::DefaultFont(); }

const Font::Face& Font::FaceFor(FontStyle style) const {
    const auto& face = _faces[static_cast<int>(style) & 3];
    return face ? *face : *_faces[0];
}

// Glyph index 0 is the font's missing glyph. Only the regular face is asked.
bool Font::HasCharacter(char32_t c) const { return stbtt_FindGlyphIndex(&FaceFor(FontStyle::Normal).info, static_cast<int>(c)) != 0; }

float Font::Ascent(float size, FontStyle style) const {
    const Face& f = FaceFor(style);
    return static_cast<float>(f.ascent) * size / f.unitsPerEm;
}

float Font::Descent(float size, FontStyle style) const {
    const Face& f = FaceFor(style);
    return static_cast<float>(f.descent) * size / f.unitsPerEm;
}

// Descent is normally negative, so subtracting it adds height: ascent 1900, descent -500 and gap 0
// at size 16 with 2048 units per em give 2400 * 16 / 2048 = 18.75.
float Font::LineHeight(float size, FontStyle style) const {
    const Face& f = FaceFor(style);
    return static_cast<float>(f.ascent - f.descent + f.lineGap) * size / f.unitsPerEm;
}

float Font::GetAdvance(char32_t c, float size, FontStyle style) const {
    const Face& f = FaceFor(style);
    return static_cast<float>(f.Advance(c)) * size / f.unitsPerEm;
}

float Font::GetKerning(char32_t left, char32_t right, float size, FontStyle style) const {
    const Face& f = FaceFor(style);
    const int kern = stbtt_GetCodepointKernAdvance(&f.info, static_cast<int>(left), static_cast<int>(right));
    return static_cast<float>(kern) * size / f.unitsPerEm;
}

bool Font::RasterizeGlyph(char32_t c, float pixelSize, FontStyle style, GlyphBitmap& out) const {
    out = GlyphBitmap{};
    // The negated test also refuses NaN. `out` is already reset, so a refused size leaves an empty
    // bitmap.
    if (!(pixelSize > 0) || pixelSize > 4096) return false;
    const Face& f = FaceFor(style);
    const float scale = stbtt_ScaleForMappingEmToPixels(&f.info, pixelSize);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetCodepointBitmapBox(&f.info, static_cast<int>(c), scale, scale, &x0, &y0, &x1, &y1);
    out.left = x0;
    // The box has y down from the baseline: y0 = -12 and y1 = 3 give top 12 and height 15.
    out.top = -y0;
    out.width = std::max(0, x1 - x0);
    out.height = std::max(0, y1 - y0);
    out.coverage.assign(static_cast<size_t>(out.width) * static_cast<size_t>(out.height), 0);
    // A glyph without ink, such as a space, has an empty box and still succeeds.
    if (out.width > 0 && out.height > 0)
        stbtt_MakeCodepointBitmap(&f.info, out.coverage.data(), out.width, out.height, out.width, scale, scale,
                                  static_cast<int>(c));
    return true;
}

}  // namespace engine
