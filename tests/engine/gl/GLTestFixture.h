/*
 * Gives rendering tests a fixture that opens an offscreen window, builds small scenes and reads
 * back pixels. A test adds a camera and meshes through the static helpers, calls Frame to step the
 * engine, then compares At with an expected colour using ExpectColor. The helpers create objects
 * in the engine made by SetUp, so they belong in a test body and not in static initialisers.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/gl/Display.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "engine/testing/OffscreenDisplay.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace gl_test {

using namespace engine;

// A hidden window on SDL's offscreen driver (a real GL ES context without a display) over a
// fresh engine. Skips when the machine cannot make a GL ES 3 context.
class GLTest : public ::testing::Test {
public:
    // The window is square; tests take its centre as kSize / 2, which is pixel 100.
    static constexpr int kSize = 200;

protected:
    void SetUp() override {
        _engine = std::make_unique<engine::testing::TestEngine>();
        _display = std::make_unique<engine::testing::OffscreenDisplay>(kSize, kSize);
        // The skip returns from SetUp here and the test body does not run, but TearDown still
        // does.
        if (!_display->open()) GTEST_SKIP() << "no GL ES 3 context can be made here";
        // With no ambient light by default, a test that wants some sets its own value in its body,
        // after this line.
        RenderSettings::ambientLight = Color::black();
    }
    void TearDown() override {
        // Closed in the reverse order of SetUp, so the engine still exists while the display goes
        // away.
        _display.reset();
        _engine.reset();
    }

    void Frame() { _engine->StepFrame(); }
    static Color32 At(int x, int y) { return Display::ReadPixel(x, y); }

    static Camera* AddCamera(Vector3 position, bool orthographic = false, Color background = Color::black()) {
        GameObject* go = GameObject::Create("Camera");
        go->set_tag("MainCamera");
        go->transform()->set_position(position);
        auto* camera = go->AddComponent<Camera>();
        camera->orthographic = orthographic;
        // Pixels that no object covers get exactly the background colour, which lets tests
        // recognise an empty spot.
        camera->clearFlags = CameraClearFlags::SolidColor;
        camera->backgroundColor = background;
        return camera;
    }

    static std::shared_ptr<Material> MaterialOf(const std::string& shader, Color color) {
        auto material = std::make_shared<Material>(Shader::Find(shader));
        material->set_color(color);
        return material;
    }

    // A unit cube whose faces wind clockwise seen from outside (the engine's front faces).
    static std::shared_ptr<Mesh> Cube() {
        auto mesh = std::make_shared<Mesh>("Cube");
        std::vector<Vector3> vertices, normals;
        std::vector<int> triangles;
        const Vector3 axes[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
        for (int a = 0; a < 3; ++a) {
            for (float sign : {-1.0f, 1.0f}) {
                // The other two axes follow cyclically at half length: for a = 2 (forward), u lies
                // along right and v along up.
                const Vector3 n = axes[a] * sign, u = axes[(a + 1) % 3] * 0.5f, v = axes[(a + 2) % 3] * 0.5f;
                // Each face adds its own four vertices, 24 in all, because corners shared between
                // faces could not carry different normals.
                const int base = static_cast<int>(vertices.size());
                for (Vector3 corner : {n * 0.5f - u - v, n * 0.5f - u + v, n * 0.5f + u + v, n * 0.5f + u - v}) {
                    vertices.push_back(corner);
                    normals.push_back(n);
                }
                // Clockwise from outside: the triangle's cross product points out of the face.
                const bool outward = Vector3::Dot(Vector3::Cross(vertices[base + 1] - vertices[base],
                                                                 vertices[base + 2] - vertices[base]),
                                                  n) > 0;
                // The corners run in the same sense for both signs, so opposite faces need
                // opposite index orders. On the +x face the first two edges give a cross product
                // along -x, the dot product is negative and kReversed is taken; the -x face takes
                // kForward.
                static constexpr int kForward[6] = {0, 1, 2, 0, 2, 3}, kReversed[6] = {0, 2, 1, 0, 3, 2};
                for (int i : outward ? kForward : kReversed) triangles.push_back(base + i);
            }
        }
        mesh->SetVertices(vertices);
        mesh->SetNormals(normals);
        // Every vertex has the same texture coordinate, so a texture contributes one uniform
        // colour over the whole cube.
        mesh->SetUVs(std::vector<Vector2>(vertices.size(), Vector2(0.5f, 0.5f)));
        mesh->SetTriangles(triangles);
        mesh->RecalculateBounds();
        return mesh;
    }

    static MeshRenderer* AddMesh(const std::string& name, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material,
                                 Vector3 position) {
        GameObject* go = GameObject::Create(name);
        go->transform()->set_position(position);
        go->AddComponent<MeshFilter>()->set_sharedMesh(std::move(mesh));
        auto* renderer = go->AddComponent<MeshRenderer>();
        renderer->set_sharedMaterial(std::move(material));
        // The renderer is returned because callers reach both the material and, through it, the
        // object's transform.
        return renderer;
    }

private:
    std::unique_ptr<engine::testing::TestEngine> _engine;
    std::unique_ptr<engine::testing::OffscreenDisplay> _display;
};

// Alpha is not compared. The tolerance applies to each channel separately, and a mismatch does not
// stop the test.
inline void ExpectColor(Color32 actual, Color32 expected, int tolerance = 8) {
    EXPECT_NEAR(actual.r, expected.r, tolerance) << "red";
    EXPECT_NEAR(actual.g, expected.g, tolerance) << "green";
    EXPECT_NEAR(actual.b, expected.b, tolerance) << "blue";
}

}  // namespace gl_test
