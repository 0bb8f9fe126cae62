/*
 * Keeps three lists of reusable slots, for lines, timed labels and attached labels, and offers
 * static calls that fill them through one overlay object. The Behaviour hooks drive the rest:
 * OnCreate prepares the batches and the GUI pass, OnLateFrame draws lines and ages entries, and
 * OnDestroyed gives up the pass and the meshes. Callers need no setup, because a drawing call
 * makes the overlay when there is none. With ENGINE_DEBUG_BUILD at 0 the drawing calls have empty
 * bodies.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/ui/GUI.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The build sets this only for the sources that read it (crowd_debug_build_sources), so that the
// rest compile alike with the debug tools on and off.
#ifndef ENGINE_DEBUG_BUILD
#error "a source that includes TavikRuntimeDebug.h needs crowd_debug_build_sources() in its CMakeLists.txt"
#endif

namespace engine {
class Camera;
class Material;
class Mesh;
}  // namespace engine

namespace game {

// A self-contained overlay for development builds: timed lines and rays (depth-tested or on top),
// timed screen labels anchored at world points, and labels that follow an object with a text
// from a callback. Its calls vanish from release builds.
class TavikRuntimeDebug : public engine::Behaviour {
public:
    static constexpr const char* GO_NAME = "Runtime Debug Manager";
    static constexpr std::int32_t DrawLineLayer = 4;
    static constexpr std::int32_t DrawTextDefaultSize = 12;
    static inline const engine::Color DrawDefaultColor{1, 1, 1, 1};

    // Bits that hold a label back until it has been shown. Labels are registered with DrawnGizmo
    // and the GUI pass adds DrawnGUI, so 1 | 2 = 3 equals DrawnAll; TickTexts then frees a timed
    // label that has run out or fetches new text for an attached one.
    enum DrawFlag : std::uint8_t { None = 0, DrawnGizmo = 1, DrawnGUI = 2, DrawnAll = 3 };

    struct DrawLineEntry {
        bool occupied = false;
        engine::Vector3 start;
        engine::Vector3 end;
        engine::Color color;
        // Time left; the slot is freed when this drops below zero, not at zero.
        float timer = 0;
        // The opposite of the `depthTest` argument: true puts the line in the batch drawn on top.
        bool noZTest = false;
    };

    struct DrawTextEntry {
        bool occupied = false;
        std::string content;
        engine::Vector3 anchor;
        std::int32_t size = DrawTextDefaultSize;
        engine::Color color;
        float timer = 0;
        bool popUp = false;
        // The full time, kept beside the falling `timer` so that a pop-up can tell how far it has
        // come.
        float duration = 0;
        std::uint8_t flag = None;
    };

    // Has no timer: the slot is held until `transform` no longer refers to an object, and Clear
    // leaves it alone.
    struct AttachTextEntry {
        bool occupied = false;
        std::string content;
        engine::Vector3 offset;
        std::int32_t size = DrawTextDefaultSize;
        engine::Color color;
        engine::Ref<engine::Transform> transform;
        // May be empty, which gives an empty label.
        std::function<std::string()> strFunc;
        std::uint8_t flag = None;
    };

    // Lines batched into one line mesh with one material.
    class BatchedLineDraw {
    public:
        explicit BatchedLineDraw(bool depthTest);
        // The mesh is held by shared pointer, so a copy would refill and clear the same mesh as
        // its source.
        BatchedLineDraw(const BatchedLineDraw&) = delete;
        BatchedLineDraw& operator=(const BatchedLineDraw&) = delete;
        ~BatchedLineDraw();

        // AddLine gathers, BuildBatch hands the lists to the mesh, and Clear has to come before
        // the next round or the old lines stay in.
        void AddLine(engine::Vector3 from, engine::Vector3 to, engine::Color color);
        void Clear();
        void BuildBatch();
        void Dispose();

        const engine::Mesh* mesh() const { return _mesh.get(); }
        const engine::Material* mat() const { return _mat.get(); }
        const std::vector<engine::Vector3>& vertices() const { return _vertices; }
        const std::vector<engine::Color>& colors() const { return _colors; }

    private:
        std::shared_ptr<engine::Mesh> _mesh;
        std::shared_ptr<engine::Material> _mat;
        std::vector<engine::Vector3> _vertices;
        std::vector<engine::Color> _colors;
        std::vector<int> _indices;
    };

    TavikRuntimeDebug() = default;
    // A copy starts empty: its batches and passes are its own.
    TavikRuntimeDebug(const TavikRuntimeDebug&) : engine::Behaviour() {}

#if ENGINE_DEBUG_BUILD
    // A duration of 0 shows the line until the first tick with a positive time step.
    static void DrawLine(engine::Vector3 start, engine::Vector3 end, engine::Color color = DrawDefaultColor,
                         float duration = 0, bool depthTest = true);
    static void DrawRay(engine::Vector3 start, engine::Vector3 dir, engine::Color color = DrawDefaultColor,
                        float duration = 0, bool depthTest = true);
    static void DrawText(engine::Vector3 pos, const std::string& text, engine::Color color = DrawDefaultColor,
                         std::int32_t size = DrawTextDefaultSize, float duration = 0, bool popUp = false);
    // The label ends with `transform`. `strFunc` is called at once and then again after the label
    // has been drawn, so whatever it refers to must last as long as the object.
    static void AttachText(engine::Transform* transform, std::function<std::string()> strFunc,
                           engine::Vector3 offset = {}, engine::Color color = DrawDefaultColor,
                           std::int32_t size = DrawTextDefaultSize);
#else
    // Same signatures as above, so call sites compile unchanged. Arguments are still evaluated by
    // the caller, so one with side effects acts in both builds.
    static void DrawLine(engine::Vector3, engine::Vector3, engine::Color = DrawDefaultColor, float = 0, bool = true) {}
    static void DrawRay(engine::Vector3, engine::Vector3, engine::Color = DrawDefaultColor, float = 0, bool = true) {}
    static void DrawText(engine::Vector3, const std::string&, engine::Color = DrawDefaultColor,
                         std::int32_t = DrawTextDefaultSize, float = 0, bool = false) {}
    static void AttachText(engine::Transform*, std::function<std::string()>, engine::Vector3 = {},
                           engine::Color = DrawDefaultColor, std::int32_t = DrawTextDefaultSize) {}
#endif

    // Makes sure the overlay exists: the known one, one of the loaded scenes, or a new object.
    static void CheckAndBuildHiddenRTDrawObject();
    static engine::Camera* GetDebugDrawCamera();
    static TavikRuntimeDebug* Instance() { return _instance.Get(); }

    // Removes every line and world-anchored label; attached labels stay.
    void Clear();

    void OnCreate() override;
    void OnLateFrame() override;
    void OnDestroyed() override;

    // The lists include freed slots; check `occupied` before reading an entry.
    const std::vector<DrawLineEntry>& lineEntries() const { return _lineEntries; }
    const std::vector<DrawTextEntry>& drawTextEntries() const { return _drawTextEntries; }
    const std::vector<AttachTextEntry>& attachTextEntries() const { return _attachTextEntries; }
    const BatchedLineDraw* zTestBatch() const { return _ZTestBatch.get(); }
    const BatchedLineDraw* alwaysBatch() const { return _AlwaysBatch.get(); }

private:
    void RegisterLine(engine::Vector3 start, engine::Vector3 end, engine::Color color, float timer, bool noZTest);
    void RegisterDrawText(engine::Vector3 anchor, const std::string& text, engine::Color color, std::int32_t size,
                          float timer, bool popUp);
    void RegisterAttachText(engine::Transform* target, std::function<std::string()> strFunc, engine::Vector3 offset,
                            engine::Color color, std::int32_t size);
    void CheckInitialized();
    void TickAndDrawLines();
    void RebuildDrawLineBatchMesh();
    void TickTexts();
    void DrawTextOnGUI();
    void GUIDrawTextEntry(const engine::Camera& camera, DrawTextEntry& entry);
    void GUIAttachTextEntry(const engine::Camera& camera, AttachTextEntry& entry);
    void DrawLabel(engine::Vector3 screenPoint, float riseY, const std::string& content, engine::Color color,
                   std::int32_t size);

    static inline engine::Ref<TavikRuntimeDebug> _instance;

    std::vector<DrawLineEntry> _lineEntries;
    std::unique_ptr<BatchedLineDraw> _ZTestBatch;
    std::unique_ptr<BatchedLineDraw> _AlwaysBatch;
    // Set when a line is registered, expires or is cleared; TickAndDrawLines resets it after the
    // rebuild.
    bool _linesNeedRebuild = false;
    bool _initialized = false;
    std::vector<DrawTextEntry> _drawTextEntries;
    std::vector<AttachTextEntry> _attachTextEntries;
    engine::GUIStyle _textStyle;
    int _guiPass = 0;
};

}  // namespace game
