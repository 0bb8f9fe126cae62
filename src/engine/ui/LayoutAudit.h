#pragma once

#include "engine/math/Rect.h"

#include <string>
#include <vector>

namespace engine {

class Transform;

// A fault in what the screen-space canvases show, as a player would read it.
struct LayoutFault {
    enum class Kind {
        TextDoesNotFit,  // lines cut off, a word split, or text past its box
        TextTooSmall,    // glyphs fewer screen pixels high than can be read
        OffScreen,       // shown text that lies (partly) outside the screen
        Covered,         // a widget drawn under another widget
    };
    Kind kind = Kind::TextDoesNotFit;
    // Hierarchy paths: the element at fault, and for Covered the widget over it.
    std::string element;
    std::string other;
    std::string text;
    // Screen pixels, y up.
    Rect rect;
    std::string detail;

    std::string Describe() const;
};

struct LayoutAuditOptions {
    // Object names of widgets meant to lie over others (a touch joystick, a hint hand).
    std::vector<std::string> mayCover;
    // Screen pixels an edge may pass the screen or another widget by.
    float tolerance = 2;
    // The least height, in screen pixels, of a font's em that still reads.
    float minTextPixels = 8;
};

// Walks the enabled screen-space canvases in draw order and reports what a player could not
// read. A widget is an element whose parent is a container: the canvas, or a rectangle inside
// a container that draws nothing itself and is stretched over it or covers the whole screen
// (a view, a HUD layer);
// widgets drawn over one another are faults, within a widget overlaps are its design. A graphic covering the whole screen at
// least half opaque is a backdrop: it hides what was drawn before it.
std::vector<LayoutFault> AuditLayout(const LayoutAuditOptions& options = {});

// "Root/Child/Grandchild".
std::string HierarchyPath(const Transform* transform);

}  // namespace engine
