#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

// A graphic that masks clip when drawn. Hits are clipped by masks whatever `maskable` says:
// it only decides what is drawn.
class MaskableGraphic : public Graphic {
public:
    MaskableGraphic() = default;
    MaskableGraphic(const MaskableGraphic&) = default;

    bool maskable = true;
};

}  // namespace engine
