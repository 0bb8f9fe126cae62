#pragma once

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/ui/Font.h"

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

namespace engine {

class Canvas;
class Graphic;
struct GUILabelRecord;
class Texture;
class Texture2D;
class WorldText;

struct UIVertex {
    Vector3 position;  // world space (for an overlay canvas: screen pixels)
    Vector2 uv;
    Color color;
};

// Triangles of one graphic, or the shape a mask writes into (or takes out of) the stencil.
struct UIDraw {
    enum class Kind { Graphic, MaskPush, MaskPop };
    Kind kind = Kind::Graphic;
    std::vector<UIVertex> vertices;
    std::vector<uint32_t> indices;
    std::shared_ptr<Texture> texture;  // none: plain colour
    bool glyphs = false;               // a glyph atlas: coverage in the red channel
    bool colorWrite = true;            // a mask that hides its own graphic writes only the stencil
    int stencilDepth = 0;              // masks around the draw: shown where the stencil equals it
    bool clipped = false;
    Rect clip;  // in the root canvas's local space (rect masks, intersected)
    // Shader effects: how grey the draw is (0..1), and a band of light across the graphic.
    float grayscale = 0;
    bool shine = false;
    Vector4 shineBand;  // location, width, softness, brightness
    Vector2 shineDirection;
    // From the draw's positions to 0..1 across the graphic's rectangle, for the band.
    Matrix4x4 effectSpace;

    // Whether the two draw alike in the shader (no effect, or the same effect without a band).
    bool SameEffects(const UIDraw& other) const { return !shine && !other.shine && grayscale == other.grayscale; }
};

// One root canvas's draws, in hierarchy order.
struct CanvasGeometry {
    Canvas* canvas = nullptr;
    Matrix4x4 canvasToWorld;
    std::vector<UIDraw> draws;
};

// Glyph images of every font and size in use, packed into one texture per font.
class GlyphAtlas {
public:
    struct Entry {
        Rect uv;        // in the atlas, 0..1
        Rect quad;  // raster pixels from the pen on the baseline, y up
    };
    static GlyphAtlas& Get();
    // The glyph at an em size in raster pixels; false when it has no image (spaces).
    bool Find(const Font& font, char32_t c, int pixelSize, FontStyle style, Entry& entry);
    const std::shared_ptr<Texture2D>& texture(const Font& font);
    void Reset();

private:
    struct Page {
        std::shared_ptr<Texture2D> texture;
        std::map<std::tuple<char32_t, int, int>, Entry> glyphs;
        int x = 1, y = 1, row = 0;
        bool dirty = false;
    };
    Page& PageFor(const Font& font);
    std::map<int, Page> _pages;  // by font instance id
};

// The UI toolkit's vertex output: what each canvas draws, for the GPU backend (and tests).
class CanvasGeometryBuilder {
public:
    // Every enabled root canvas with its draws, in sorting order (lowest first).
    static std::vector<CanvasGeometry> BuildAll();
    static CanvasGeometry Build(Canvas& canvas);
    // The triangles of one graphic in its own local space; false when it draws nothing.
    static bool BuildGraphic(const Graphic& graphic, UIDraw& draw, float pixelScale = 1);
    // A world text's glyphs in its object's local space (world units).
    static bool BuildWorldText(const WorldText& text, UIDraw& draw);
    // An immediate-mode label's glyphs in screen pixels with y up (the overlay's space), for a
    // screen `screenHeight` pixels high. Appends to `draw`, so labels of one font share a draw.
    static bool BuildLabel(const GUILabelRecord& label, float screenHeight, UIDraw& draw);
};

}  // namespace engine
