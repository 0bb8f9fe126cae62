/*
 * Keeps the registered passes and the labels they draw in one shared state. The first AddPass on
 * an initialised engine hooks RunPasses into the Render stage; each run clears the old labels,
 * then calls the passes, whose Label calls append new ones. Readers get the result through
 * lastPassLabels.
 */
#include "engine/ui/GUI.h"

#include "engine/core/Engine.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextGenerator.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

struct Pass {
    int handle = 0;
    std::function<void()> run;
};

struct State {
    bool registered = false;
    int nextHandle = 1;
    std::vector<Pass> passes;
    std::vector<GUILabelRecord> labels;
    bool inPass = false;
};

State& S() {
    static State state;
    return state;
}

// Does nothing until the engine is initialised; each AddPass tries again.
void EnsureRegistered() {
    State& s = S();
    if (s.registered || !Engine::IsInitialized()) return;
    s.registered = true;
    // After the scene's render was recorded, before the display presents it.
    Engine::AddStageCallback(FrameStage::Render, 50, [](float) { GUI::RunPasses(); });
    // Resetting the whole state drops passes and labels and clears `registered`, so a later engine
    // start can register again. Handles restart at 1 too.
    Engine::AddShutdownHook([] { S() = State{}; });
}

}  // namespace

TextGenerationSettings GUIStyle::GenerationSettings(Vector2 extents) const {
    TextGenerationSettings settings;
    settings.font = font ? font : Font::Default();
    // A negative size also selects the default.
    settings.fontSize = static_cast<float>(fontSize > 0 ? fontSize : kDefaultFontSize);
    settings.alignment = alignment;
    settings.horizontalOverflow = HorizontalWrapMode::Overflow;
    settings.verticalOverflow = VerticalWrapMode::Overflow;
    settings.richText = false;
    settings.color = textColor;
    settings.extents = extents;
    return settings;
}

Vector2 GUIStyle::CalcSize(const std::string& text) const {
    const TextGenerationSettings settings = GenerationSettings({});
    return {TextGenerator::GetPreferredWidth(text, settings), TextGenerator::GetPreferredHeight(text, settings)};
}

void GUI::Label(const Rect& position, const std::string& text, const GUIStyle& style) {
    State& s = S();
    if (!s.inPass) return;
    s.labels.push_back({position, text, style});
}

int GUI::AddPass(std::function<void()> pass) {
    EnsureRegistered();
    State& s = S();
    const int handle = s.nextHandle++;
    s.passes.push_back({handle, std::move(pass)});
    return handle;
}

void GUI::RemovePass(int handle) {
    auto& passes = S().passes;
    std::erase_if(passes, [handle](const Pass& pass) { return pass.handle == handle; });
}

void GUI::RunPasses() {
    State& s = S();
    // A pass that calls RunPasses itself returns here; otherwise the nested run would clear the
    // labels gathered so far.
    if (s.inPass) return;
    s.labels.clear();
    s.inPass = true;
    // By handle: a pass may add or remove passes, and a removed one must not run.
    std::vector<int> handles;
    // Passes added during the run are not in this list and wait for the next one.
    for (const Pass& pass : s.passes) handles.push_back(pass.handle);
    for (int handle : handles) {
        auto it = std::find_if(s.passes.begin(), s.passes.end(), [handle](const Pass& p) { return p.handle == handle; });
        if (it == s.passes.end() || !it->run) continue;
        // Runs a copy, because a pass that removes itself or adds another can destroy or move the
        // stored function while it executes.
        const std::function<void()> run = it->run;
        run();
    }
    s.inPass = false;
}

// Refers to the live list, which the next run clears; copy it to keep the labels longer.
const std::vector<GUILabelRecord>& GUI::lastPassLabels() { return S().labels; }

}  // namespace engine
