/*
 * Resizes the element to texture pixels times `uvRect`: 200 by 100 with a half-width window gives
 * 100 by 100.
 */
#include "engine/ui/RawImage.h"

#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void RawImage::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!texture || !rt) return;
    // With both anchors equal the parent's size adds nothing, so `sizeDelta` is the whole size.
    rt->set_anchorMax(rt->anchorMin());
    rt->set_sizeDelta({static_cast<float>(texture->width()) * uvRect.width,
                       static_cast<float>(texture->height()) * uvRect.height});
}

}  // namespace engine
