// A match-like frame drawn by the GL ES renderer at 1080 x 1920 offscreen (SDL's offscreen driver,
// Mesa's software GL here): four islands with their ground material, bridges, towers, 500
// soldiers and four captains in team colours, a light, the overlay's joystick and counters,
// a vignette. "Submit" times building and submitting the frame; "Complete" waits for the pixels.
#include "engine/core/GameObject.h"
#include "engine/gl/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderPipelineAsset.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Vignette.h"
#include "engine/render/Volume.h"
#include "engine/render/VolumeProfile.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <utility>

namespace {

using namespace engine;

// Dealt out by i % 4, this gives 125 soldiers to each team.
constexpr int kSoldiers = 500;

// A closed prism of `sides` around Y: 4 * sides triangles (48 for 12 sides), like a low-poly soldier.
std::shared_ptr<Mesh> Prism(int sides, float radius, float height, float turn = 0) {
    // Each side adds ten vertices: four for its wall and three each for its slices of the top and
    // bottom. Sharing none between faces gives each face its own flat normal. Twelve sides make
    // 120 vertices and 48 triangles. The turn argument is a fraction of one side's angle.
    auto mesh = std::make_shared<Mesh>("Soldier");
    std::vector<Vector3> v, n;
    std::vector<int> t;
    for (int i = 0; i < sides; ++i) {
        const float a0 = 6.2831853f * (static_cast<float>(i) + turn) / static_cast<float>(sides);
        const float a1 = 6.2831853f * (static_cast<float>(i + 1) + turn) / static_cast<float>(sides);
        const Vector3 p0(std::cos(a0) * radius, 0, std::sin(a0) * radius), p1(std::cos(a1) * radius, 0, std::sin(a1) * radius);
        // The direction halfway between the two corner angles is perpendicular to the flat wall
        // between them.
        const Vector3 side = Vector3(std::cos((a0 + a1) / 2), 0, std::sin((a0 + a1) / 2));
        const int b = static_cast<int>(v.size());
        for (Vector3 p : {p0, p0 + Vector3(0, height, 0), p1 + Vector3(0, height, 0), p1}) {
            v.push_back(p);
            n.push_back(side);
        }
        for (int k : {0, 2, 1, 0, 3, 2}) t.push_back(b + k);
        const int c = static_cast<int>(v.size());
        // The first three points are the top slice and the last three the bottom one. The normal
        // is chosen by p.y > 0, so the height must be positive.
        for (Vector3 p : {Vector3(0, height, 0), p1 + Vector3(0, height, 0), p0 + Vector3(0, height, 0), Vector3(), p0, p1}) {
            v.push_back(p);
            n.push_back(p.y > 0 ? Vector3::up() : Vector3::down());
        }
        for (int k : {0, 1, 2, 3, 4, 5}) t.push_back(c + k);
    }
    // Front faces wind clockwise seen from outside: each triangle's cross product points out.
    for (size_t k = 0; k + 2 < t.size(); k += 3) {
        const Vector3 a = v[static_cast<size_t>(t[k])], b = v[static_cast<size_t>(t[k + 1])], c = v[static_cast<size_t>(t[k + 2])];
        // Swapping two corners reverses a triangle's winding. The wall triangles listed above
        // point inward and are swapped here; the cap triangles already point out.
        if (Vector3::Dot(Vector3::Cross(b - a, c - a), n[static_cast<size_t>(t[k])]) < 0) std::swap(t[k + 1], t[k + 2]);
    }
    mesh->SetVertices(v);
    mesh->SetNormals(n);
    mesh->SetTriangles(t);
    mesh->RecalculateBounds();
    return mesh;
}

// Half a side of turn puts the corners at 45 degrees, 0.7071 * 0.7071 = 0.5 from each axis, so the
// result is a unit square aligned with the axes. It runs from y = 0 to 1: a placed box is
// positioned by the centre of its base, not by its middle.
std::shared_ptr<Mesh> Box() { return Prism(4, 0.7071f, 1, 0.5f); }

// Returns the renderer so that callers can add a property block for a colour of its own.
MeshRenderer* Place(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material, Vector3 position, Vector3 scale) {
    GameObject* go = GameObject::Create("Part");
    go->transform()->set_position(position);
    go->transform()->set_localScale(scale);
    go->AddComponent<MeshFilter>()->set_sharedMesh(std::move(mesh));
    auto* r = go->AddComponent<MeshRenderer>();
    r->set_sharedMaterial(std::move(material));
    return r;
}

const Color kTeams[4] = {{0.2f, 0.5f, 1, 1}, {1, 0.3f, 0.2f, 1}, {0.3f, 0.9f, 0.3f, 1}, {1, 0.85f, 0.2f, 1}};

// Owns the engine and the display for one benchmark. Callers must check ok before rendering,
// because it stays false when the display cannot be opened and the scene is then not built.
class MatchFrame {
public:
    explicit MatchFrame(bool scene = true) {
        // Has to be set before the display opens, since SDL picks its video driver when it
        // initialises; the 1 overrides a value already in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        _engine = std::make_unique<testing::TestEngine>();
        DisplayOptions options;
        options.width = 1080;
        options.height = 1920;
        options.hidden = true;
        options.vsync = false;
        ok = Display::Open(options);
        if (!ok) return;
        if (scene)
            Build();
        else
            EmptyCamera();
        // The one engine frame that is stepped. The benchmarks afterwards only call RenderNow, so
        // stepping the scene is not part of their timings.
        _engine->StepFrame();
    }
    ~MatchFrame() {
        // The display closes while the engine still exists; the explicit reset after it fixes that
        // order.
        Display::Close();
        _engine.reset();
    }
    bool ok = false;

private:
    void Build() {
        GameObject* cam = GameObject::Create("Main Camera");
        cam->set_tag("MainCamera");
        cam->transform()->set_position(Vector3(0, 38, -30));
        cam->transform()->set_eulerAngles(Vector3(55, 0, 0));
        auto* camera = cam->AddComponent<Camera>();
        camera->clearFlags = CameraClearFlags::SolidColor;
        camera->backgroundColor = Color(0.4f, 0.7f, 0.9f, 1);
        camera->fieldOfView = 50;
        GameObject* sun = GameObject::Create("Sun");
        sun->transform()->set_eulerAngles(Vector3(50, -30, 0));
        sun->AddComponent<Light>()->type = LightType::Directional;

        auto ground = std::make_shared<Material>(Shader::Find("Standard"));
        auto box = Box();
        for (int i = 0; i < 4; ++i) {
            // Centres fall at -12 or 12 on both axes. Islands 20 wide therefore leave a gap 4 wide
            // between them, from -2 to 2.
            const Vector3 centre((i % 2) * 24.0f - 12, 0, (i / 2) * 24.0f - 12);
            // Each island needs its own copy, because tower position, sector flag and colour are
            // set on the material and would otherwise be shared by all four.
            auto own = std::make_shared<Material>(*ground);
            own->SetVector("_TowerPosition", Vector4(centre.x, 0, centre.z, 0));
            own->SetFloat("_SectorColored", i < 3 ? 1.0f : 0.0f);
            own->set_color(kTeams[i]);
            // The box stands on its base, so lowering it by its height of 1 puts the island's top
            // at y = 0.
            Place(box, own, centre - Vector3(0, 1, 0), Vector3(20, 1, 20));
            Place(box, MaterialOf(Color(0.8f, 0.8f, 0.8f, 1)), centre, Vector3(2, 4, 2));  // tower
        }
        auto bridge = MaterialOf(Color(0.6f, 0.45f, 0.3f, 1));
        // A bridge 6 long over a gap of 4 reaches 1 unit into the island at either end. Its top is
        // at -0.5 + 0.4 = -0.1, just under the island's surface, so the overlapping faces do not
        // share a plane.
        for (Vector3 p : {Vector3(0, -0.5f, -12), Vector3(0, -0.5f, 12), Vector3(-12, -0.5f, 0), Vector3(12, -0.5f, 0)})
            Place(box, bridge, p, p.x == 0 ? Vector3(6, 0.4f, 3) : Vector3(3, 0.4f, 6));

        auto soldier = Prism(12, 0.3f, 1);
        // All soldiers and captains share this material and one mesh; team colours come from
        // property blocks, so no material per team is needed.
        auto unit = MaterialOf(Color::white());
        for (int i = 0; i < kSoldiers; ++i) {
            const int team = i % 4;
            const float a = static_cast<float>(i) * 0.37f;
            const Vector3 base((team % 2) * 24.0f - 12, 0, (team / 2) * 24.0f - 12);
            // The angle moves on by 0.37 radians per soldier and the radius cycles through 2 to 8.
            // That keeps them clear of the tower, which reaches 1 from the centre along each axis,
            // and inside the island's half width of 10.
            MeshRenderer* r = Place(soldier, unit, base + Vector3(std::cos(a) * (2 + i % 7), 0, std::sin(a) * (2 + i % 7)),
                                    Vector3::one());
            MaterialPropertyBlock block;
            block.SetColor("_Color", kTeams[team]);
            r->SetPropertyBlock(block);
        }
        for (int team = 0; team < 4; ++team) {
            // Captains are the soldier mesh at double size, 4 units in front of the tower's centre
            // along z, which brings the total to 504 units.
            MeshRenderer* r = Place(soldier, unit, Vector3((team % 2) * 24.0f - 12, 0, (team / 2) * 24.0f - 8),
                                    Vector3(2, 2, 2));
            MaterialPropertyBlock block;
            block.SetColor("_Color", kTeams[team]);
            r->SetPropertyBlock(block);
        }

        auto* volume = GameObject::Create("Post")->AddComponent<Volume>();
        volume->sharedProfile = std::make_shared<VolumeProfile>();
        volume->sharedProfile->Add<Vignette>(true)->intensity.set_value(0.3f);

        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        auto add = [&](Vector2 size, Vector2 position) {
            GameObject* go = GameObject::Create("Widget");
            go->transform()->SetParent(canvas->transform(), false);
            auto* rt = go->AddComponent<RectTransform>();
            rt->set_sizeDelta(size);
            rt->set_anchoredPosition(position);
            return go;
        };
        // The joystick: a translucent plate and, centred on the same point, a smaller knob.
        add({300, 300}, {0, -600})->AddComponent<Image>()->set_color(Color(1, 1, 1, 0.3f));
        add({120, 120}, {0, -600})->AddComponent<Image>();
        for (int i = 0; i < 4; ++i) {
            // The four counters sit at x = -375, -125, 125 and 375, symmetrical about the centre,
            // with 10 units between boxes 240 wide.
            auto* text = add({240, 80}, {static_cast<float>(i) * 250 - 375, 850})->AddComponent<Text>();
            text->set_fontSize(48);
            text->set_text(std::to_string(125 + i));
            text->set_color(kTeams[i]);
        }
    }

    static void EmptyCamera() {
        GameObject* cam = GameObject::Create("Main Camera");
        cam->set_tag("MainCamera");
        cam->AddComponent<Camera>()->clearFlags = CameraClearFlags::SolidColor;
    }

    // Makes a new material on every call, so callers that want to share one keep the result, as
    // the bridges do.
    static std::shared_ptr<Material> MaterialOf(Color c) {
        auto m = std::make_shared<Material>(Shader::Find("Standard"));
        m->set_color(c);
        return m;
    }

    std::unique_ptr<testing::TestEngine> _engine;
};

void MatchFrameSubmit(benchmark::State& state) {
    MatchFrame frame;
    if (!frame.ok) {
        state.SkipWithError("no GL ES 3 context");
        return;
    }
    // Nothing in the loop reads pixels back, so the time covers building and submitting a frame
    // without a forced wait for it to be drawn. The read after the loop waits for the outstanding
    // work.
    for (auto _ : state) Display::RenderNow();
    Display::ReadPixel(0, 0);
    const gl::FrameStats stats = Display::lastFrameStats();
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["instances"] = stats.instances;
    state.counters["triangles"] = stats.triangles;
}
// Wall-clock time is used because drawing may run on driver threads or a GPU, which the main
// thread's CPU time would miss.
BENCHMARK(MatchFrameSubmit)->Unit(benchmark::kMillisecond)->UseRealTime();

// The argument is the pipeline's MSAA sample count (the default pipeline asks for 4).
void MatchFrameComplete(benchmark::State& state) {
    MatchFrame frame;
    if (!frame.ok) {
        state.SkipWithError("no GL ES 3 context");
        return;
    }
    // Must be set before the loop; the frame stepped in the constructor still used the earlier
    // setting.
    QualitySettings::renderPipeline()->set_msaaSampleCount(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Display::RenderNow();
        // The centre of the 1080 x 1920 image.
        benchmark::DoNotOptimize(Display::ReadPixel(540, 960));  // waits for the frame
    }
    // With UseRealTime the rate is per second of wall time, so this is the number of finished
    // frames per second.
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["drawCalls"] = Display::lastFrameStats().drawCalls;
}
BENCHMARK(MatchFrameComplete)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

// The pipeline's fixed cost: one camera clearing an empty scene, the final pass, the read-back.
void EmptyFrameComplete(benchmark::State& state) {
    MatchFrame frame(false);
    if (!frame.ok) {
        state.SkipWithError("no GL ES 3 context");
        return;
    }
    // Set to one sample so that the figure compares with the Arg(1) run of the full scene.
    QualitySettings::renderPipeline()->set_msaaSampleCount(1);
    for (auto _ : state) {
        Display::RenderNow();
        benchmark::DoNotOptimize(Display::ReadPixel(540, 960));
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(EmptyFrameComplete)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
