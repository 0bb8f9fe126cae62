#pragma once

#include "engine/math/Rect.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/MaskableGraphic.h"

#include <memory>

namespace engine {

class Sprite;

// A sprite drawn in the element's rectangle: stretched (Simple), nine-sliced by the sprite's
// border (Sliced), tiled, or partly shown (Filled, by `fillAmount` along `fillMethod` from
// `fillOrigin`). Its preferred size is the sprite's size in canvas units.
class Image : public MaskableGraphic, public ILayoutElement {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
    enum class OriginHorizontal { Left = 0, Right = 1 };
    enum class OriginVertical { Bottom = 0, Top = 1 };
    enum class Origin90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
    enum class Origin180 { Bottom = 0, Left = 1, Top = 2, Right = 3 };
    enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

    Image() = default;
    Image(const Image&) = default;

    const std::shared_ptr<Sprite>& sprite() const { return _sprite; }
    void set_sprite(std::shared_ptr<Sprite> value);
    // Shown instead of `sprite` while set.
    const std::shared_ptr<Sprite>& overrideSprite() const { return _overrideSprite ? _overrideSprite : _sprite; }
    void set_overrideSprite(std::shared_ptr<Sprite> value);
    Type type() const { return _type; }
    void set_type(Type value);
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool fillCenter = true;
    float fillAmount() const { return _fillAmount; }
    // Clamped to 0..1.
    void set_fillAmount(float value);
    bool preserveAspect = false;
    float pixelsPerUnitMultiplier = 1;

    // Sprite pixels per canvas unit.
    float pixelsPerUnit() const;
    // Sizes the rectangle to the sprite.
    void SetNativeSize();
    // Where the sprite is drawn in the element's local space: the rectangle, shrunk to the
    // sprite's proportions with `preserveAspect` (Simple and Filled).
    Rect GetDrawingRect() const;
    // The part a horizontal or vertical fill shows; the drawing rect for other types.
    Rect GetFilledRect() const;

    float minWidth() const override;
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1; }
    float minHeight() const override;
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1; }
    int layoutPriority() const override { return 0; }

private:
    std::shared_ptr<Sprite> _sprite;
    std::shared_ptr<Sprite> _overrideSprite;
    Type _type = Type::Simple;
    float _fillAmount = 1;
};

}  // namespace engine
