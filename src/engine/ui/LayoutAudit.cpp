/*
 * Lists what the overlay canvases draw, in draw order, then checks that list for texts that
 * overflow, leave the screen or come out too small, and for widgets lying over one another.
 * Audit::Run drives it: Visit walks each root canvas depth first, carrying the clip of the masks
 * above, Add turns a visible graphic into a Shown entry, and the checks run from the last backdrop
 * onwards. Text faults therefore come ahead of covered ones in the result. Entries keep raw
 * pointers into the scene, so nothing in it may be destroyed during an audit.
 */
#include "engine/ui/LayoutAudit.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <set>
#include <utility>

namespace engine {
namespace {

// Gives the upright rectangle around the four transformed corners, so a tilted element gets a box
// larger than itself. The first corner seeds the limits; starting from zero would stretch the box
// to include the origin.
Rect ScreenBounds(const Transform& t, const Rect& local) {
    const Matrix4x4 m = t.localToWorldMatrix();
    float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    const Vector2 corners[] = {{local.xMin(), local.yMin()}, {local.xMax(), local.yMin()},
                               {local.xMax(), local.yMax()}, {local.xMin(), local.yMax()}};
    for (int i = 0; i < 4; ++i) {
        const Vector3 p = m.MultiplyPoint(Vector3(corners[i].x, corners[i].y, 0));
        xMin = i == 0 ? p.x : std::min(xMin, p.x);
        yMin = i == 0 ? p.y : std::min(yMin, p.y);
        xMax = i == 0 ? p.x : std::max(xMax, p.x);
        yMax = i == 0 ? p.y : std::max(yMax, p.y);
    }
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

// Rectangles that merely touch count as apart: x spans 0..100 and 100..200 give xMax 100, which is
// not above xMin 100, so the result is an empty Rect().
Rect Intersect(const Rect& a, const Rect& b) {
    const float xMin = std::max(a.xMin(), b.xMin()), yMin = std::max(a.yMin(), b.yMin());
    const float xMax = std::min(a.xMax(), b.xMax()), yMax = std::min(a.yMax(), b.yMax());
    return xMax > xMin && yMax > yMin ? Rect::MinMaxRect(xMin, yMin, xMax, yMax) : Rect();
}

// Each edge may fall short by the tolerance on its own: with 2, an outer span of 0..100 still
// covers -2..102 but not -3..100.
bool Covers(const Rect& outer, const Rect& inner, float tolerance) {
    return outer.xMin() <= inner.xMin() + tolerance && outer.yMin() <= inner.yMin() + tolerance &&
           outer.xMax() >= inner.xMax() - tolerance && outer.yMax() >= inner.yMax() - tolerance;
}

// Rounds for the messages only; the checks compare the unrounded values.
std::string Size(const Rect& r) {
    char text[64];
    std::snprintf(text, sizeof text, "%.0fx%.0f at (%.0f, %.0f)", r.width, r.height, r.x, r.y);
    return text;
}

// One graphic as drawn: in draw order, with what it shows on screen.
struct Shown {
    const Graphic* graphic = nullptr;
    const Text* text = nullptr;
    // What it covers on screen (a text: its lines), cut to its masks.
    Rect area;
    // The unit for overlaps: entries with the same widget are not reported against each other.
    const Transform* widget = nullptr;
    bool backdrop = false;
};

class Audit {
public:
    explicit Audit(const LayoutAuditOptions& options)
        : _options(options),
          _screen(0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())) {}

    std::vector<LayoutFault> Run() {
        // Must come before any measuring, so that pending canvas updates show in the rectangles
        // and text layouts read below.
        Canvas::ForceUpdateCanvases();
        std::vector<Canvas*> roots;
        for (Canvas* c : Canvas::allCanvases())
            if (c->isRootCanvas() && c->isActiveAndEnabled() && c->renderMode == RenderMode::ScreenSpaceOverlay)
                roots.push_back(c);
        // A lower sortingOrder is drawn earlier; the stable sort keeps canvases of equal order in
        // the sequence allCanvases() gave.
        std::stable_sort(roots.begin(), roots.end(),
                         [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
        for (Canvas* root : roots) Visit(*root->transform(), root->transform(), std::nullopt);
        // A backdrop hides everything drawn before it.
        size_t first = 0;
        for (size_t i = 0; i < _shown.size(); ++i)
            if (_shown[i].backdrop) first = i;
        // With backdrops at entries 0 and 5, entries 0 to 4 are skipped; with none, first stays 0
        // and the whole list is checked.
        for (size_t i = first; i < _shown.size(); ++i) CheckText(_shown[i]);
        for (size_t i = first; i < _shown.size(); ++i) CheckCovered(i);
        // Moves the result out and leaves _shown filled, so an Audit serves for one Run.
        return std::move(_faults);
    }

private:
    // Recurses up to the root, so one failing ancestor disqualifies the rectangles below it. A bar
    // anchored across x alone is not stretched and passes only if it covers the screen.
    bool IsContainer(const Transform& t, const Transform* root) const {
        if (&t == root) return true;
        const auto* rect = t.gameObject()->GetComponent<RectTransform>();
        if (!rect) return false;
        if (const Graphic* g = t.gameObject()->GetComponent<Graphic>(); g && g->isActiveAndEnabled() && Alpha(*g) > 0.01f)
            return false;
        const bool stretched = rect->anchorMin().x < rect->anchorMax().x && rect->anchorMin().y < rect->anchorMax().y;
        if (!stretched && !Covers(ScreenBounds(t, rect->rect()), _screen, _options.tolerance)) return false;
        // Layers nest in layers only: a stretched row inside a widget is part of that widget.
        return t.parent() && IsContainer(*t.parent(), root);
    }

    // The factors multiply: a colour alpha of 0.5 under an inherited alpha of 0.5, with the others
    // at 1, gives 0.25, too faint for a backdrop.
    static float Alpha(const Graphic& g) {
        return g.color().a * g.canvasRendererColor().a * g.canvasRendererAlpha() * g.inheritedAlpha();
    }

    // Adds a parent before its children and children in index order, the draw order CheckCovered
    // relies on. The clip is passed by value, so a mask narrows its own subtree and leaves
    // siblings alone.
    void Visit(const Transform& t, const Transform* root, std::optional<Rect> clip) {
        const GameObject* go = t.gameObject();
        if (!go || !go->activeInHierarchy()) return;
        if (auto* nested = go->GetComponent<Canvas>(); nested && &t != root && !nested->enabled()) return;
        if (auto* mask = go->GetComponent<RectMask2D>(); mask && mask->isActiveAndEnabled())
            if (const auto* rect = go->GetComponent<RectTransform>()) {
                // Done before Add, so a graphic on the masked object itself is cut as well; nested
                // masks leave only their common area.
                const Rect r = ScreenBounds(t, rect->rect());
                clip = clip ? Intersect(*clip, r) : r;
            }
        if (const Graphic* g = go->GetComponent<Graphic>(); g && g->isActiveAndEnabled()) Add(*g, t, root, clip);
        for (int i = 0; i < t.childCount(); ++i)
            if (const Transform* child = t.GetChild(i)) Visit(*child, root, clip);
    }

    void Add(const Graphic& g, const Transform& t, const Transform* root, const std::optional<Rect>& clip) {
        const RectTransform* rect = g.rectTransform();
        if (!rect || Alpha(g) < 0.02f) return;
        Shown shown;
        shown.graphic = &g;
        shown.text = dynamic_cast<const Text*>(&g);
        if (shown.text && shown.text->text().find_first_not_of(" \t\r\n") == std::string::npos) return;
        // A text counts by its lines: empty space in a large box covers nothing, while lines
        // running past the box do count.
        shown.area = ScreenBounds(t, shown.text ? shown.text->TextRect() : rect->rect());
        if (clip) shown.area = Intersect(shown.area, *clip);
        if (shown.area.width < 1 || shown.area.height < 1) return;
        // Tested on the masked area, so a full-screen image cut down to a panel is no backdrop.
        shown.backdrop = !shown.text && Alpha(g) >= 0.5f && Covers(shown.area, _screen, _options.tolerance);
        // Climbs until the parent is a container. In Canvas/Hud/Button/Label, with Hud a stretched
        // layer that draws nothing and Button a small image, Label climbs to Button and stops, so
        // both belong to one widget.
        const Transform* widget = &t;
        while (widget->parent() && widget != root && !IsContainer(*widget->parent(), root)) widget = widget->parent();
        shown.widget = widget;
        _shown.push_back(shown);
    }

    void Report(LayoutFault::Kind kind, const Shown& s, std::string detail, const Transform* other = nullptr) {
        LayoutFault fault;
        fault.kind = kind;
        fault.element = HierarchyPath(s.graphic->transform());
        if (other) fault.other = HierarchyPath(other);
        if (s.text) fault.text = s.text->text();
        fault.rect = s.area;
        fault.detail = std::move(detail);
        _faults.push_back(std::move(fault));
    }

    void CheckText(const Shown& s) {
        if (!s.text) return;
        const Text& text = *s.text;
        const RectTransform* rect = text.rectTransform();
        const Rect box = rect->rect();
        if (!text.FitsRect()) {
            const TextLayout& layout = text.layout();
            char detail[160];
            std::snprintf(detail, sizeof detail, "needs %.0fx%.0f at size %.0f in a box of %.0fx%.0f%s%s",
                          layout.width, layout.height, layout.fontSizeUsed, box.width, box.height,
                          layout.truncated ? ", lines cut off" : "", layout.wordBroken ? ", a word split" : "");
            Report(LayoutFault::Kind::TextDoesNotFit, s, detail);
        }
        if (!Covers(_screen, s.area, _options.tolerance))
            Report(LayoutFault::Kind::OffScreen, s, "lies at " + Size(s.area) + " on a screen of " + Size(_screen));
        const Rect onScreen = ScreenBounds(*text.transform(), box);
        // Scale from the text's own units to the screen: a box 50 high shown 100 pixels high gives
        // 2, so a font size of 14 has an em of 28 pixels.
        const float pixelsPerUnit = box.height > 0 ? onScreen.height / box.height : 0;
        const float em = text.layout().fontSizeUsed * pixelsPerUnit;
        if (em < _options.minTextPixels) {
            char detail[96];
            std::snprintf(detail, sizeof detail, "glyphs %.1f pixels high", em);
            Report(LayoutFault::Kind::TextTooSmall, s, detail);
        }
    }

    // Compares the name of the widget's object exactly, not that of the graphic inside it.
    bool MayCover(const Transform* widget) const {
        const std::string& name = widget->gameObject()->name;
        return std::find(_options.mayCover.begin(), _options.mayCover.end(), name) != _options.mayCover.end();
    }

    void CheckCovered(size_t index) {
        const Shown& under = _shown[index];
        if (under.backdrop || MayCover(under.widget)) return;
        for (size_t j = index + 1; j < _shown.size(); ++j) {
            const Shown& over = _shown[j];
            if (over.backdrop || over.widget == under.widget || MayCover(over.widget)) continue;
            const Rect both = Intersect(under.area, over.area);
            // The overlap must exceed the tolerance on both axes: with 2, a strip 1.5 wide and 300
            // high is let through.
            if (both.width <= _options.tolerance || both.height <= _options.tolerance) continue;
            // Widgets with several graphics overlap many times, so each ordered pair is reported
            // once, with the first overlap found. Testing this after the size check keeps a slight
            // overlap from using up the pair's report.
            if (!_reported.insert({under.widget, over.widget}).second) continue;
            Report(LayoutFault::Kind::Covered, under, "lies under " + Size(both) + " of the other", over.widget);
        }
    }

    // Held by reference, so the options must outlive the audit.
    const LayoutAuditOptions& _options;
    const Rect _screen;
    std::vector<Shown> _shown;
    std::vector<LayoutFault> _faults;
    std::set<std::pair<const Transform*, const Transform*>> _reported;
};

}  // namespace

std::string HierarchyPath(const Transform* transform) {
    std::string path;
    // Climbs from the element and puts each name in front of the path so far; a null transform
    // gives an empty string.
    for (const Transform* t = transform; t; t = t->parent())
        path = t->gameObject()->name + (path.empty() ? "" : "/" + path);
    return path;
}

std::string LayoutFault::Describe() const {
    // Indexed by the value of Kind, so the order must match the enum and a new kind needs an entry
    // here.
    static const char* const kinds[] = {"text does not fit", "text too small", "off screen", "covered"};
    std::string line = std::string(kinds[static_cast<int>(kind)]) + ": " + element;
    if (!text.empty()) line += " \"" + text + "\"";
    if (!detail.empty()) line += ", " + detail;
    if (!other.empty()) line += " (" + other + ")";
    return line;
}

std::vector<LayoutFault> AuditLayout(const LayoutAuditOptions& options) { return Audit(options).Run(); }

}  // namespace engine
