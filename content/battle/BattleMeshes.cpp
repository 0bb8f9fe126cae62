#include "content/battle/BattleMeshes.h"

#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

#include <cmath>
#include <vector>

namespace content {

namespace {

constexpr float kPi = 3.14159265f;
constexpr int kSides = 12;

std::shared_ptr<engine::Mesh> Finish(const std::string& name, std::vector<engine::Vector3> vertices, std::vector<int> triangles) {
    auto mesh = std::make_shared<engine::Mesh>(name);
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

// A ring of kSides points at height y and radius r.
void Ring(std::vector<engine::Vector3>& v, float y, float r) {
    for (int i = 0; i < kSides; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / kSides;
        v.emplace_back(r * std::cos(a), y, r * std::sin(a));
    }
}

// Joins ring `a` to ring `b` (each kSides points starting at those indexes).
void Band(std::vector<int>& t, int a, int b) {
    for (int i = 0; i < kSides; ++i) {
        const int j = (i + 1) % kSides;
        t.insert(t.end(), {a + i, b + i, b + j, a + i, b + j, a + j});
    }
}

void Cap(std::vector<int>& t, int ring, int tip, bool up) {
    for (int i = 0; i < kSides; ++i) {
        const int j = (i + 1) % kSides;
        if (up)
            t.insert(t.end(), {tip, ring + j, ring + i});
        else
            t.insert(t.end(), {tip, ring + i, ring + j});
    }
}

}  // namespace

std::shared_ptr<engine::Mesh> BoxMesh() {
    static const auto mesh = [] {
        std::vector<engine::Vector3> v;
        for (int i = 0; i < 8; ++i)
            v.emplace_back((i & 1) ? 0.5f : -0.5f, (i & 2) ? 1.0f : 0.0f, (i & 4) ? 0.5f : -0.5f);
        std::vector<int> t = {0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6, 0, 1, 5, 0, 5, 4,
                              2, 6, 7, 2, 7, 3, 0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5};
        return Finish("Box", std::move(v), std::move(t));
    }();
    return mesh;
}

namespace {

// A closed tube of radius 0.5 about Y: its side from `bottom` to `top`, each end closed by a cap
// whose centre stands at `bottomApex` and `topApex` (flat when they equal the ends).
std::shared_ptr<engine::Mesh> Tube(const char* name, float bottom, float top, float bottomApex, float topApex) {
    std::vector<engine::Vector3> v;
    Ring(v, bottom, 0.5f);
    Ring(v, top, 0.5f);
    v.emplace_back(0, bottomApex, 0);
    v.emplace_back(0, topApex, 0);
    std::vector<int> t;
    Band(t, 0, kSides);
    Cap(t, 0, 2 * kSides, false);
    Cap(t, kSides, 2 * kSides + 1, true);
    return Finish(name, std::move(v), std::move(t));
}

}  // namespace

std::shared_ptr<engine::Mesh> CylinderMesh() {
    static const auto mesh = Tube("Cylinder", 0, 1, 0, 1);
    return mesh;
}

// A cylinder of radius 0.5 from 0.5 to 1.5 with a shallow cone cap at each end: a capsule of
// height 2 at the resolution a stand-in needs.
std::shared_ptr<engine::Mesh> CapsuleMesh() {
    static const auto mesh = Tube("Capsule", 0.5f, 1.5f, 0, 2);
    return mesh;
}

std::shared_ptr<engine::Mesh> RingMesh() {
    static const auto mesh = [] {
        std::vector<engine::Vector3> v;
        Ring(v, 0, 0.5f);
        Ring(v, 0, 0.4f);
        std::vector<int> t;
        Band(t, 0, kSides);
        return Finish("Ring", std::move(v), std::move(t));
    }();
    return mesh;
}

std::shared_ptr<engine::Mesh> DiamondMesh() {
    static const auto mesh = [] {
        // Each face has its own corners, so each is shaded flat.
        const engine::Vector3 tip(0, 0, 0), top(0, 1, 0);
        const engine::Vector3 waist[] = {{0.5f, 0.6f, 0}, {0, 0.6f, 0.5f}, {-0.5f, 0.6f, 0}, {0, 0.6f, -0.5f}};
        std::vector<engine::Vector3> v;
        std::vector<int> t;
        auto face = [&](engine::Vector3 a, engine::Vector3 b, engine::Vector3 c) {
            const int first = static_cast<int>(v.size());
            v.insert(v.end(), {a, b, c});
            t.insert(t.end(), {first, first + 1, first + 2});
        };
        for (int i = 0; i < 4; ++i) {
            const engine::Vector3 a = waist[i], b = waist[(i + 1) % 4];
            face(top, b, a);
            face(tip, a, b);
        }
        return Finish("Diamond", std::move(v), std::move(t));
    }();
    return mesh;
}

}  // namespace content
