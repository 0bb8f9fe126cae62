#pragma once

#include "engine/math/Color.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A piece of text with one style.
struct RichTextSpan {
    std::u32string text;
    bool bold = false;
    bool italic = false;
    bool hasColor = false;
    Color color = Color::white();
    float size = 0;  // 0: the label's size
};

// The rich-text subset of UI labels: <b>, <i>, <color=#RRGGBB>, <color=#RRGGBBAA> (also a
// quoted value or a colour name such as "red") and <size=N>, each closed by its end tag.
// Tags nest. A tag left open runs to the end of the text; an end tag with nothing open, and
// anything else between angle brackets, is shown as written.
class RichText {
public:
    static std::vector<RichTextSpan> Parse(std::string_view text, bool richText = true);
    // The text without the recognised tags.
    static std::string Strip(std::string_view text);
};

}  // namespace engine
