#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/InstanceList.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/TextGenerator.h"

#include <memory>
#include <string>

namespace engine {

class Material;

// Text placed in the world, drawn by the render backend at the object's transform (not on a
// canvas). One world unit is 10 font pixels times `characterSize`. `anchor` says which point of
// the text block sits at the object's origin; `alignment` lines up the lines within the block.
class WorldText : public Behaviour, public InstanceList<WorldText> {
public:
    enum class Alignment { Left = 0, Center = 1, Right = 2 };

    WorldText() = default;
    WorldText(const WorldText&) = default;

    std::string text;
    std::shared_ptr<Font> font;  // none: the default font
    std::shared_ptr<Material> fontMaterial;
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    float characterSize = 1;
    float lineSpacing = 1;
    TextAnchor anchor = TextAnchor::UpperLeft;
    Alignment alignment = Alignment::Left;
    bool richText = true;
    Color color = Color::white();
    int sortingOrder = 0;
    // Wraps at `wrapWidth` world units when on.
    bool enableWordWrapping = false;
    float wrapWidth = 0;

    float worldUnitsPerPixel() const { return characterSize * 0.1f; }
    // Laid out in font pixels, the block's upper-left corner at (0, 0).
    TextLayout layout() const;
    // The text block's size in world units (before the transform's scale).
    Vector2 size() const;
    // The block's upper-left corner relative to the object's origin, in world units.
    Vector2 blockOrigin() const;
};

}  // namespace engine
