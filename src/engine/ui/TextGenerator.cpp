/*
 * Turns a string and its settings into positioned glyphs and lines. Layout does the work at one
 * font size: it flattens the rich text into styled characters, breaks them into lines, stacks the
 * lines, drops those that do not fit and aligns the rest. Generate calls it once, or repeatedly to
 * search for the best-fit size with Fits as the test. The preferred sizes call it with limits
 * lifted and read only the total width or height.
 */
#include "engine/ui/TextGenerator.h"

#include "engine/ui/RichText.h"

namespace engine {

namespace {

// A character with its span's size and colour resolved. The bold and italic flags come from the
// span alone; StyleOf adds the base style.
struct StyledChar {
    char32_t c;
    float size;
    bool bold, italic;
    Color color;
};

// Relies on FontStyle being bit flags, 1 for bold and 2 for italic. Spans can add to the base
// style but not remove from it: a bold base with an italic span gives 3.
FontStyle StyleOf(const TextGenerationSettings& s, bool bold, bool italic) {
    const int base = static_cast<int>(s.fontStyle);
    return static_cast<FontStyle>(base | (bold ? 1 : 0) | (italic ? 2 : 0));
}

std::vector<StyledChar> Flatten(const std::string& text, const TextGenerationSettings& s, float fontSize) {
    std::vector<StyledChar> out;
    for (const RichTextSpan& span : RichText::Parse(text, s.richText)) {
        const Color color = span.hasColor ? span.color : s.color;
        // A span with its own size keeps it whatever fontSize is, so best fit does not scale such
        // text.
        for (char32_t c : span.text) out.push_back({c, span.size > 0 ? span.size : fontSize, span.bold, span.italic, color});
    }
    return out;
}

TextLayout Layout(const std::string& text, const TextGenerationSettings& s, float fontSize) {
    TextLayout layout;
    layout.fontSizeUsed = fontSize;
    const Font* font = s.font.get();
    const std::vector<StyledChar> chars = Flatten(text, s, fontSize);
    const bool wrap = s.horizontalOverflow == HorizontalWrapMode::Wrap && s.extents.x > 0;
    const float maxWidth = s.extents.x;

    auto advance = [&](const StyledChar& ch, const StyledChar* prev) {
        if (!font || ch.c == U'\n') return 0.0f;
        const FontStyle style = StyleOf(s, ch.bold, ch.italic);
        float a = font->GetAdvance(ch.c, ch.size, style);
        // Kerning applies only between neighbours of equal size and style. The base style is
        // common to both, so comparing the span flags is enough.
        if (prev && prev->size == ch.size && prev->bold == ch.bold && prev->italic == ch.italic)
            a += font->GetKerning(prev->c, ch.c, ch.size, style);
        return a;
    };
    auto lineHeightOf = [&](float size, FontStyle style) { return font ? font->LineHeight(size, style) * s.lineSpacing : 0.0f; };

    // Break into lines of glyph index ranges.
    struct Pending {
        std::vector<TextGlyph> glyphs;
        float width = 0;
    };
    // Starting with one line gives empty text a line of its own, and text ending in a newline an
    // empty last line.
    std::vector<Pending> lines(1);
    auto measure = [](const std::vector<TextGlyph>& glyphs) {
        // Trailing spaces of a line take no width.
        size_t end = glyphs.size();
        while (end > 0 && glyphs[end - 1].character == U' ') --end;
        return end == 0 ? 0.0f : glyphs[end - 1].position.x + glyphs[end - 1].advance;
    };
    float x = 0;
    const StyledChar* prev = nullptr;
    for (size_t i = 0; i < chars.size(); ++i) {
        const StyledChar& ch = chars[i];
        if (ch.c == U'\n') {
            lines.push_back({});
            x = 0;
            prev = nullptr;
            continue;
        }
        const float a = advance(ch, prev);
        Pending& line = lines.back();
        // A space never starts a new line; it hangs past the edge, where measure ignores it. The
        // small tolerance absorbs float rounding. A glyph wider than the box stays on an empty
        // line, as breaking there would only leave a blank line before it.
        if (wrap && ch.c != U' ' && x + a > maxWidth + 0.001f && !line.glyphs.empty()) {
            // Break after the last space, else inside the word.
            size_t breakAt = line.glyphs.size();
            bool atSpace = false;
            for (size_t k = line.glyphs.size(); k > 0; --k)
                if (line.glyphs[k - 1].character == U' ') {
                    // k is one past the space, so the space stays on the old line. With glyphs 10
                    // wide and a limit of 50, "abc def" overflows at e: breakAt is 4, d moves from
                    // 40 to 0, and e follows at 10.
                    breakAt = k;
                    atSpace = true;
                    break;
                }
            // Without a space, breakAt stays at the end, so only the new character goes to the
            // next line.
            if (!atSpace) layout.wordBroken = true;
            Pending next;
            if (breakAt < line.glyphs.size()) {
                const float shift = line.glyphs[breakAt].position.x;
                for (size_t k = breakAt; k < line.glyphs.size(); ++k) {
                    TextGlyph g = line.glyphs[k];
                    g.position.x -= shift;
                    next.glyphs.push_back(g);
                }
                line.glyphs.resize(breakAt);
            }
            x = next.glyphs.empty() ? 0 : next.glyphs.back().position.x + next.glyphs.back().advance;
            lines.push_back(std::move(next));
            prev = nullptr;
        }
        // A wrap clears prev, so the advance is taken again without kerning.
        const float a2 = prev ? a : advance(ch, nullptr);
        TextGlyph glyph{ch.c, {x, 0}, a2, ch.size, ch.color, ch.bold, ch.italic};
        lines.back().glyphs.push_back(glyph);
        x += a2;
        prev = &ch;
    }

    // Vertical placement.
    float y = 0;
    for (Pending& pending : lines) {
        pending.width = measure(pending.glyphs);
        float height = 0, ascent = 0;
        const FontStyle baseStyle = StyleOf(s, false, false);
        // A blank line has no glyphs to measure and takes its height from the base font size and
        // style.
        if (pending.glyphs.empty()) {
            height = lineHeightOf(fontSize, baseStyle);
            ascent = font ? font->Ascent(fontSize, baseStyle) : 0;
        }
        for (const TextGlyph& g : pending.glyphs) {
            const FontStyle style = StyleOf(s, g.bold, g.italic);
            height = Mathf::Max(height, lineHeightOf(g.size, style));
            if (font) ascent = Mathf::Max(ascent, font->Ascent(g.size, style));
        }
        TextLine line;
        line.width = pending.width;
        line.height = height;
        line.baseline = -(y + ascent);
        y += height;
        layout.width = Mathf::Max(layout.width, pending.width);
        layout.lines.push_back(line);
    }
    layout.height = y;

    // Truncation: only whole lines that fit.
    size_t kept = lines.size();
    if (s.verticalOverflow == VerticalWrapMode::Truncate && s.extents.y > 0) {
        float used = 0;
        kept = 0;
        for (const TextLine& line : layout.lines) {
            // Stops at the first line that does not fit, even if a later one is shorter. Three
            // lines of 20 in a box of 50 keep two; a first line that is too tall leaves none.
            if (used + line.height > s.extents.y + 0.001f) break;
            used += line.height;
            ++kept;
        }
        layout.truncated = kept < lines.size();
    }
    float keptHeight = 0;
    for (size_t i = 0; i < kept; ++i) keptHeight += layout.lines[i].height;

    const float hAlign = HorizontalAlignment(s.alignment);
    const float vAlign = VerticalAlignment(s.alignment);
    // Uses the height of the kept lines only. A box of 100 with 40 kept moves lower-aligned text
    // by -60; text taller than the box gets a positive offset and rises above the top when not
    // upper-aligned.
    const float yOffset = -(s.extents.y - keptHeight) * vAlign;
    std::vector<TextLine> placed;
    for (size_t i = 0; i < kept; ++i) {
        TextLine line = layout.lines[i];
        const float xOffset = (s.extents.x - line.width) * hAlign;
        line.baseline += yOffset;
        line.firstGlyph = static_cast<int>(layout.glyphs.size());
        line.glyphCount = static_cast<int>(lines[i].glyphs.size());
        for (TextGlyph g : lines[i].glyphs) {
            g.position = {g.position.x + xOffset, line.baseline};
            layout.glyphs.push_back(g);
        }
        placed.push_back(line);
    }
    // From here lines holds only the kept ones, while width and height still cover the whole text.
    layout.lines = std::move(placed);
    return layout;
}

}  // namespace

// Best fit is a binary search over whole sizes, which assumes that if one size fits, smaller ones
// do too. For 10 to 40 it tries 25, then 33 or 17, at most five trials before the final layout. A
// maximum below the minimum is raised to it, and if nothing fits the minimum is used, possibly
// truncated.
TextLayout TextGenerator::Generate(const std::string& text, const TextGenerationSettings& settings) {
    if (!settings.resizeTextForBestFit) return Layout(text, settings, settings.fontSize);
    // Best fit wraps and truncates whatever the overflow settings say.
    TextGenerationSettings fit = settings;
    fit.horizontalOverflow = HorizontalWrapMode::Wrap;
    fit.verticalOverflow = VerticalWrapMode::Truncate;
    int low = Mathf::Max(1, settings.resizeTextMinSize);
    int high = Mathf::Max(low, settings.resizeTextMaxSize);
    int best = low;
    while (low <= high) {
        const int mid = (low + high) / 2;
        if (TextGenerator::Fits(Layout(text, fit, static_cast<float>(mid)), fit)) {
            best = mid;
            low = mid + 1;
        } else {
            high = mid - 1;
        }
    }
    return Layout(text, fit, static_cast<float>(best));
}

bool TextGenerator::Fits(const TextLayout& layout, const TextGenerationSettings& s) {
    if (layout.truncated || layout.wordBroken) return false;
    if (s.extents.y > 0 && layout.height > s.extents.y + 0.01f) return false;
    // Catches lines wider than the box that no break flagged, such as unwrapped text or a single
    // glyph wider than the box.
    return !(s.extents.x > 0 && layout.width > s.extents.x + 0.01f);
}

// The settings are taken by value, so the overrides stay local. Explicit newlines still split
// lines.
float TextGenerator::GetPreferredWidth(const std::string& text, TextGenerationSettings settings) {
    settings.horizontalOverflow = HorizontalWrapMode::Overflow;
    settings.verticalOverflow = VerticalWrapMode::Overflow;
    settings.resizeTextForBestFit = false;
    return Layout(text, settings, settings.fontSize).width;
}

// The horizontal mode is kept, so in Overflow mode only explicit newlines add height.
float TextGenerator::GetPreferredHeight(const std::string& text, TextGenerationSettings settings) {
    settings.verticalOverflow = VerticalWrapMode::Overflow;
    settings.resizeTextForBestFit = false;
    return Layout(text, settings, settings.fontSize).height;
}

}  // namespace engine
