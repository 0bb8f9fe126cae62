#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace game {

// Samples a Catmull-Rom path through control points into `resolution` points per segment,
// evenly spaced in the parameter (not in distance). An open path starts exactly on the first
// control point and ends exactly on the last.
//
// Misuse (too few control points, a resolution below 2, an empty transform list) throws
// std::invalid_argument: these are caller errors, which the Spline component's authored
// ranges keep from occurring.
class CatmullRom {
public:
    struct CatmullRomPoint {
        engine::Vector3 position;
        engine::Vector3 tangent;
        engine::Vector3 normal;

        CatmullRomPoint() = default;
        CatmullRomPoint(engine::Vector3 position_, engine::Vector3 tangent_, engine::Vector3 normal_)
            : position(position_), tangent(tangent_), normal(normal_) {}

        // Each vector equals zero under the engine's approximate vector equality.
        bool IsNull() const;
        // Exact, all nine components.
        bool operator==(const CatmullRomPoint& other) const {
            return position.x == other.position.x && position.y == other.position.y && position.z == other.position.z &&
                   tangent.x == other.tangent.x && tangent.y == other.tangent.y && tangent.z == other.tangent.z &&
                   normal.x == other.normal.x && normal.y == other.normal.y && normal.z == other.normal.z;
        }
    };

    using Transforms = std::vector<engine::Ref<engine::Transform>>;

    // Every transform must exist; at least two, and a resolution of at least 2.
    CatmullRom(const Transforms& controlPoints, int resolution, bool closedLoop);
    virtual ~CatmullRom() = default;
    CatmullRom(const CatmullRom&) = default;
    CatmullRom& operator=(const CatmullRom&) = default;

    // New control points from the transforms that still exist (missing ones skipped). With none
    // left the control points are emptied and the previous samples stay.
    virtual void Update(const Transforms& controlPoints);
    // Nothing without control points.
    virtual void Update(int resolution, bool closedLoop);

    // Replaced (not changed in place) by each generation: copy it to keep it.
    const std::vector<CatmullRomPoint>& GetPoints() const { return splinePoints; }

    // The sample nearest to `position`, the earliest among equals; the default point without
    // sampler or samples.
    static CatmullRomPoint GetCloserPoint(const CatmullRom* sampler, engine::Vector3 position);

    // Authoring-tool drawing of the sample polyline; nothing in the player.
    void DrawSpline(engine::Color /*color*/) const {}
    void DrawNormals(float /*extrusion*/, engine::Color /*color*/) const {}
    void DrawTangents(float /*extrusion*/, engine::Color /*color*/) const {}

    int resolution() const { return _resolution; }
    bool closedLoop() const { return _closedLoop; }
    const std::vector<engine::Vector3>& controlPoints() const { return _controlPoints; }

    float length = 0;
    std::vector<CatmullRomPoint> splinePoints;

private:
    void GenerateSplinePoints();

    int _resolution = 2;
    bool _closedLoop = false;
    std::vector<engine::Vector3> _controlPoints;
};

}  // namespace game
