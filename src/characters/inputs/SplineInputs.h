#pragma once

#include "characters/inputs/BaseInputs.h"
#include "util/splines/CatmullRom.h"
#include "util/splines/ISpline.h"

#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace game {

class Spline;

// Walks the sample points of a spline, from the one after the point nearest the character to
// the end; spline triggers hand it splines.
class SplineInputs : public BaseInputs, public ISpline {
public:
    SplineInputs() = default;
    SplineInputs(const SplineInputs& other) = default;

    // Cleared at its end.
    engine::Ref<Spline> spline;
    // Added to every sample point, turned with the spline object.
    engine::Vector3 offset;
    bool stopOnSplineEnd = true;
    bool drawSpline = false;
    engine::Color splineColor{0, 1, 0, 1};

    void OnCreate() override;
    virtual void Setup();
    void SetSpline(Spline* newSpline) override;
    void OnFrame() override;
    virtual void NextPoint();

    int pointIndex() const { return _pointIndex; }

protected:
    float _stopDistance = 0.5f;
    int _pointIndex = 0;
    CatmullRom::CatmullRomPoint _currentPoint;
    CatmullRom::CatmullRomPoint _nextPoint;
};

}  // namespace game
