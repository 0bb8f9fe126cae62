/*
 * Keeps the toolkit's registries as lists of Refs in one static State and drives canvases, layouts
 * and input from two stage callbacks. Objects add and remove themselves through the static
 * methods, and readers get a filtered list of those still active. Layout roots marked dirty wait
 * in State until the next update, which rebuilds outer ones before inner ones. The rebuilding flag
 * stops an update from starting inside a rebuild.
 */
#include "engine/ui/internal/UISystem.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGeometry.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/internal/LayoutWatch.h"
#include "engine/ui/internal/MouseMessages.h"
#include "engine/ui/internal/UIResources.h"

#include <algorithm>

namespace engine::detail {

void RunLayoutPasses(RectTransform* root);

namespace {

struct State {
    bool registered = false;
    std::vector<Ref<Canvas>> canvases;
    std::vector<Ref<BaseRaycaster>> raycasters;
    std::vector<Ref<EventSystem>> eventSystems;
    Ref<EventSystem> forcedCurrent;
    std::vector<Ref<Behaviour>> layoutControllers;
    std::vector<Ref<RectTransform>> dirtyRoots;
    bool rebuilding = false;
    bool mousePresent = false;
    bool mouseSeen = false;
    Vector2 firstMouse;
};

State& S() {
    static State state;
    return state;
}

// Adding a listed item again leaves its place unchanged, so order is that of first addition. Dead
// Refs are swept out on the way.
template <class T>
void AddUnique(std::vector<Ref<T>>& list, T* item) {
    std::erase_if(list, [](const Ref<T>& r) { return !r; });
    if (std::find(list.begin(), list.end(), Ref<T>(item)) == list.end()) list.emplace_back(item);
}

template <class T>
void Remove(std::vector<Ref<T>>& list, T* item) {
    std::erase_if(list, [item](const Ref<T>& r) { return !r || r.Get() == item; });
}

// The result is a snapshot, so the registry may change while a caller loops over it. Its raw
// pointers do not track destruction; take a Ref before running code that can destroy an item.
template <class T>
std::vector<T*> Live(const std::vector<Ref<T>>& list) {
    std::vector<T*> out;
    for (const Ref<T>& r : list)
        if (T* item = r.Get(); item && item->isActiveAndEnabled()) out.push_back(item);
    return out;
}

// Listed from the root down so that comparing two vectors gives hierarchy order: {0, 2} comes
// before {1}, and a parent {0} before its child {0, 2}.
std::vector<int> SiblingPath(const Transform* t) {
    std::vector<int> path;
    for (; t; t = t->parent()) path.push_back(t->GetSiblingIndex());
    std::reverse(path.begin(), path.end());
    return path;
}

int Depth(const Transform* t) {
    int depth = 0;
    for (; t; t = t->parent()) ++depth;
    return depth;
}

}  // namespace

void UISystem::EnsureRegistered() {
    State& s = S();
    // Before the engine is initialised this returns with the flag still false, so a later call
    // tries again.
    if (s.registered || !Engine::IsInitialized()) return;
    s.registered = true;
    Engine::AddStageCallback(FrameStage::Input, 100, [](float) {
        UpdateCanvasesAndLayouts();
        if (EventSystem* system = CurrentEventSystem()) system->Process();
        MouseMessages::Process();
    });
    Engine::AddStageCallback(FrameStage::Render, -1000, [](float) { UpdateCanvasesAndLayouts(); });
    Engine::AddShutdownHook([] { Reset(); });
}

void UISystem::Reset() {
    // Replacing the whole State also clears `registered`, so the next use after a new engine start
    // adds the callbacks again.
    S() = State{};
    MouseMessages::Reset();
    GlyphAtlas::Get().Reset();
    UIResources::Release();
}

void UISystem::AddCanvas(Canvas* canvas) {
    EnsureRegistered();
    AddUnique(S().canvases, canvas);
}
void UISystem::RemoveCanvas(Canvas* canvas) { Remove(S().canvases, canvas); }
std::vector<Canvas*> UISystem::Canvases() { return Live(S().canvases); }

// The rank is the index among active root canvases only: of three, the middle one gets 1. A canvas
// not among them gets 0, the same as the first.
int UISystem::RootCanvasRenderOrder(const Canvas* root) {
    std::vector<std::pair<std::vector<int>, const Canvas*>> roots;
    for (Canvas* c : Canvases())
        if (c->isRootCanvas()) roots.emplace_back(SiblingPath(c->transform()), c);
    std::sort(roots.begin(), roots.end());
    for (size_t i = 0; i < roots.size(); ++i)
        if (roots[i].second == root) return static_cast<int>(i);
    return 0;
}

void UISystem::AddEventSystem(EventSystem* system) {
    EnsureRegistered();
    AddUnique(S().eventSystems, system);
}
void UISystem::RemoveEventSystem(EventSystem* system) { Remove(S().eventSystems, system); }

// A forced system counts only while it is active and enabled; otherwise the latest addition that
// is enabled wins.
EventSystem* UISystem::CurrentEventSystem() {
    State& s = S();
    if (EventSystem* forced = s.forcedCurrent.Get(); forced && forced->isActiveAndEnabled()) return forced;
    auto live = Live(s.eventSystems);
    return live.empty() ? nullptr : live.back();
}

// Null drops the override.
void UISystem::SetCurrentEventSystem(EventSystem* system) { S().forcedCurrent = system; }

// The first position is only a baseline. If it is (0, 0), a second call with (0, 0) and no button
// still gives false, and one with (5, 0) gives true, which then holds until Reset().
bool UISystem::MousePresent(Vector2 position, bool anyButton) {
    State& s = S();
    if (s.mousePresent) return true;
    if (!s.mouseSeen) {
        s.mouseSeen = true;
        s.firstMouse = position;
    }
    if (anyButton || position != s.firstMouse) s.mousePresent = true;
    return s.mousePresent;
}

void UISystem::AddRaycaster(BaseRaycaster* raycaster) {
    EnsureRegistered();
    AddUnique(S().raycasters, raycaster);
}
void UISystem::RemoveRaycaster(BaseRaycaster* raycaster) { Remove(S().raycasters, raycaster); }
std::vector<BaseRaycaster*> UISystem::Raycasters() { return Live(S().raycasters); }

void UISystem::AddLayoutController(Behaviour* controller) {
    EnsureRegistered();
    AddUnique(S().layoutControllers, controller);
}
void UISystem::RemoveLayoutController(Behaviour* controller) { Remove(S().layoutControllers, controller); }

void UISystem::MarkLayoutRoot(RectTransform* root) {
    EnsureRegistered();
    AddUnique(S().dirtyRoots, root);
}

bool UISystem::IsRebuildingLayout() { return S().rebuilding; }

void UISystem::RebuildLayoutNow(RectTransform* root) {
    if (!root || !root->gameObject() || !root->gameObject()->activeInHierarchy()) return;
    State& s = S();
    // Rebuilds can nest, and only the outermost call may clear the flag; an inner one clearing it
    // would let an update start in the middle of the outer rebuild.
    const bool outer = !s.rebuilding;
    s.rebuilding = true;
    RunLayoutPasses(root);
    if (outer) s.rebuilding = false;
}

void UISystem::UpdateCanvasesAndLayouts() {
    State& s = S();
    if (s.rebuilding) return;
    for (Canvas* canvas : Canvases()) {
        Ref<Canvas> keep(canvas);
        if (keep && canvas->isRootCanvas()) canvas->UpdateRootRect();
    }
    // Controllers whose children changed since their last layout.
    std::vector<Ref<Behaviour>> controllers = s.layoutControllers;
    for (const Ref<Behaviour>& c : controllers) {
        Behaviour* b = c.Get();
        auto* watch = dynamic_cast<LayoutWatch*>(b);
        if (!b || !watch || !b->isActiveAndEnabled()) continue;
        if (watch->LayoutSignature() != watch->lastLayoutSignature)
            if (auto* rt = RectTransform::Of(b->gameObject())) {
                LayoutRebuilder::MarkLayoutForRebuild(rt);
            }
    }
    if (!s.dirtyRoots.empty()) {
        std::vector<Ref<RectTransform>> roots;
        // Taken out of State first, because a rebuild may mark more roots and so change the list
        // being walked.
        roots.swap(s.dirtyRoots);
        std::vector<std::pair<int, RectTransform*>> ordered;
        for (const Ref<RectTransform>& r : roots)
            if (RectTransform* rt = r.Get(); rt && rt->gameObject()->activeInHierarchy())
                ordered.emplace_back(Depth(rt->transform()), rt);
        // Shallow roots go first, as the covered test looks only at roots already done. A root at
        // depth 2 is rebuilt before one at depth 4 beneath it, which is then skipped. Equal depths
        // keep their marking order.
        std::stable_sort(ordered.begin(), ordered.end(), [](auto& a, auto& b) { return a.first < b.first; });
        std::vector<Ref<RectTransform>> done;
        for (auto& [depth, rt] : ordered) {
            // A root inside one already rebuilt was laid out with it.
            bool covered = false;
            for (const Ref<RectTransform>& d : done)
                if (d && rt->transform()->IsChildOf(d->transform())) covered = true;
            if (covered) continue;
            Ref<RectTransform> keep(rt);
            RebuildLayoutNow(rt);
            // The rebuild may have destroyed the root, so it counts as done only if it still
            // exists.
            if (keep) done.push_back(keep);
        }
        // Marks made during the passes above are dropped, so a layout that marks itself while
        // running does not come round again on the next update.
        s.dirtyRoots.clear();
    }
    // Signatures are stored after the rebuild, which may itself change child sizes. Stored
    // earlier, they would make the layout's own result look like a new change.
    for (const Ref<Behaviour>& c : s.layoutControllers)
        if (auto* watch = dynamic_cast<LayoutWatch*>(c.Get())) watch->lastLayoutSignature = watch->LayoutSignature();
}

}  // namespace engine::detail
