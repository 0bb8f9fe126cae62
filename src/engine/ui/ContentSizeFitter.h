#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/internal/LayoutWatch.h"

namespace engine {

// Sizes its own rectangle to its layout's min or preferred size (from the layout elements and
// groups on the same object), axis by axis.
class ContentSizeFitter : public Behaviour, public ILayoutSelfController, public detail::LayoutWatch {
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    ContentSizeFitter() = default;
    ContentSizeFitter(const ContentSizeFitter&) = default;

    FitMode horizontalFit() const { return _fit[0]; }
    void set_horizontalFit(FitMode value);
    FitMode verticalFit() const { return _fit[1]; }
    void set_verticalFit(FitMode value);

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

    uint64_t LayoutSignature() const override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    void Fit(int axis);
    void SetDirty();
    FitMode _fit[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace engine
