#pragma once

namespace game {

class Spline;

// Implemented by components that follow a spline; a spline trigger hands its spline to them.
class ISpline {
public:
    virtual ~ISpline() = default;
    virtual void SetSpline(Spline* spline) = 0;
};

}  // namespace game
