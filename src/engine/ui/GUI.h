#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/TextAnchor.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Font;
struct TextGenerationSettings;

// How an immediate-mode label looks.
struct GUIStyle {
    TextAnchor alignment = TextAnchor::UpperLeft;
    Color textColor = Color::white();
    // 0: the default size.
    int fontSize = 0;
    std::shared_ptr<Font> font;  // none: the default font

    static constexpr int kDefaultFontSize = 14;

    // The size of the text on one line per line break, in screen pixels.
    Vector2 CalcSize(const std::string& text) const;
    // How a label's text is laid out in a box of this size: plain text, never wrapped or cut.
    TextGenerationSettings GenerationSettings(Vector2 extents) const;
};

// A label as the interface pass drew it.
struct GUILabelRecord {
    // Screen pixels, origin at the top left, y down.
    Rect position;
    std::string text;
    GUIStyle style;
};

// Immediate-mode interface: passes registered here run in every frame's render, after the scene
// was recorded, and draw labels in screen rectangles. The display draws the latest pass's labels
// above everything else; headless, they are recorded only.
class GUI {
public:
    // Only inside a pass.
    static void Label(const Rect& position, const std::string& text, const GUIStyle& style);

    static int AddPass(std::function<void()> pass);
    static void RemovePass(int handle);
    // One interface pass: every registered pass in the order added. The render runs one per
    // frame; the platform may run more.
    static void RunPasses();

    // The labels of the latest interface pass.
    static const std::vector<GUILabelRecord>& lastPassLabels();
};

}  // namespace engine
