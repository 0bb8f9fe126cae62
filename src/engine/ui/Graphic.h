#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

#include <memory>

namespace engine {

class Camera;
class Canvas;
class Material;
class RectTransform;

// Base of everything a canvas draws: a colour, a material and whether pointers hit it. Hits
// are tested against the RectTransform (grown by `raycastPadding`: left, bottom, right, top)
// and then filtered up the hierarchy by masks and canvas groups. A graphic with alpha 0 is
// still hit; callers that care read the colour and inherited alpha of the hit.
//
// The renderer tint and alpha (`canvasRendererColor`, `canvasRendererAlpha`) are what
// selectable transitions and cross-fades change; they multiply the colour when drawn and
// leave `color` alone. Fades are state only: they take their target at once.
class Graphic : public Behaviour {
public:
    Graphic() = default;
    Graphic(const Graphic&) = default;

    Color color() const { return _color; }
    void set_color(Color value) { _color = value; }
    // The set material, else the default UI material.
    std::shared_ptr<Material> material() const;
    void set_material(std::shared_ptr<Material> value) { _material = std::move(value); }
    bool hasCustomMaterial() const { return _material != nullptr; }
    static const std::shared_ptr<Material>& defaultGraphicMaterial();

    bool raycastTarget = true;
    Vector4 raycastPadding;

    RectTransform* rectTransform() const;
    // The nearest enabled canvas on this object or above.
    Canvas* canvas() const;
    // Product of the enclosing canvas groups' alphas.
    float inheritedAlpha() const;

    Color canvasRendererColor() const { return _rendererColor; }
    float canvasRendererAlpha() const { return _rendererAlpha; }
    void SetCanvasRendererColor(Color value) { _rendererColor = value; }
    void SetCanvasRendererAlpha(float value) { _rendererAlpha = value; }
    void CrossFadeColor(Color targetColor, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB = true);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

    // Whether a screen point hits this graphic, masks and canvas groups considered.
    virtual bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const;

    // Asks the layout to recompute the element's parent group.
    void SetLayoutDirty();

    void OnEnabled() override;
    void OnDisabled() override;

private:
    Color _color = Color::white();
    std::shared_ptr<Material> _material;
    Color _rendererColor = Color::white();
    float _rendererAlpha = 1.0f;
};

}  // namespace engine
