#pragma once

#include "util/splines/CatmullRom.h"

#include "core/TavikBehavior.h"

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <vector>

namespace game {

// A smooth open path whose control points are the object's own transform and then its direct
// children in child order. The samples follow the control transforms (every frame with the
// default switches); the control list is rebuilt whenever the set of children changes.
class Spline : public TavikBehavior {
public:
    Spline() = default;
    // The copy makes its own sampler when it is enabled.
    Spline(const Spline& other);

    // Authored under "Points"; not read at run time.
    engine::Vector3 position{0, 0, 0};
    bool update = true;
    bool updateOnPlayMode = true;
    bool updateOnEditorMode = true;
    bool updateInBuild = true;
    // Authored within 2..20.
    int resolution = 10;
    // Authoring-tool drawing only.
    bool drawSpline = true;
    bool drawHandles = true;
    bool drawNormals = false;
    bool drawTangents = false;
    float extrusion = 2.0f;
    bool overrideColors = false;
    engine::Color splineColor{0, 1, 0, 1};
    engine::Color normalsColor{0, 0, 1, 1};
    engine::Color tangentsColor{1, 0.92156863f, 0.015686275f, 1};

    // Does nothing with fewer than two listed transforms.
    virtual void UpdateSpline();
    // None without sampler.
    virtual const std::vector<CatmullRom::CatmullRomPoint>* GetPoints() const;
    // The last listed transform; none when the list is empty.
    virtual engine::Transform* GetLastPoint() const;
    // -1 without sampler or when no sample equals `point`.
    virtual int GetPointIndex(const CatmullRom::CatmullRomPoint& point) const;
    virtual bool IsLastPoint(const CatmullRom::CatmullRomPoint& point) const;
    virtual engine::Vector3 GetCloserPosition(engine::Vector3 worldPosition) const;
    virtual CatmullRom::CatmullRomPoint GetCloserPoint(engine::Vector3 worldPosition) const;
    // 0 at the first sample, 1 at the last; -1 without sampler or samples; 0 for a path of no
    // length.
    virtual float GetSplineProgression(engine::Vector3 worldPosition) const;

    const CatmullRom* sampler() const { return _spline.get(); }
    const std::vector<engine::Ref<engine::Transform>>& transformPoints() const { return _transformPoints; }

    void OnEnabled() override;
    void OnFrame() override;

private:
    // Rebuilds the control list when the children differ from the last ones seen.
    void RefreshTransformPoints();
    bool ChildrenChanged() const;

    std::vector<engine::Ref<engine::Transform>> _transformPoints;
    bool _transformPointsBuilt = false;
    std::vector<engine::Ref<engine::Transform>> _seenChildren;
    std::unique_ptr<CatmullRom> _spline;
};

}  // namespace game
