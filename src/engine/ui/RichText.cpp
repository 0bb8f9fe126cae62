/*
 * Splits marked-up text into runs of one style each. Parse walks the decoded code points and hands
 * whatever stands between angle brackets to ReadTag; a recognised tag changes the open-style state
 * and starts a new run, while anything else stays as visible text. Bold and italic are counters,
 * colours and sizes are stacks, so nested tags fall back to the outer style when closed. Strip
 * reuses Parse and keeps only the text.
 */
#include "engine/ui/RichText.h"

#include "engine/math/ColorUtility.h"
#include "engine/text/Utf8.h"

#include <charconv>
#include <optional>

namespace engine {

namespace {

enum class TagKind { Bold, Italic, Color, Size };

// `color` is filled only for opening colour tags and `size` only for opening size tags.
struct Tag {
    TagKind kind = TagKind::Bold;
    bool closing = false;
    Color color;
    float size = 0;
};

Tag MakeTag(TagKind kind, bool closing = false) {
    Tag t;
    t.kind = kind;
    t.closing = closing;
    return t;
}

std::string Ascii(std::u32string_view s) {
    std::string out;
    for (char32_t c : s) {
        // One character outside ASCII empties the result, which ReadTag takes as not a tag.
        if (c > 0x7F) return {};
        out.push_back(static_cast<char>(c));
    }
    return out;
}

std::string Unquote(std::string v) {
    // The length check keeps a lone quote from counting as both ends of a pair.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
    return v;
}

// Names match exactly and in lower case; an empty result tells Parse to keep the characters as
// text.
std::optional<Tag> ReadTag(std::u32string_view body) {
    const std::string tag = Ascii(body);
    if (tag.empty()) return std::nullopt;
    if (tag == "b") return MakeTag(TagKind::Bold);
    if (tag == "/b") return MakeTag(TagKind::Bold, true);
    if (tag == "i") return MakeTag(TagKind::Italic);
    if (tag == "/i") return MakeTag(TagKind::Italic, true);
    if (tag == "/color") return MakeTag(TagKind::Color, true);
    if (tag == "/size") return MakeTag(TagKind::Size, true);
    if (tag.starts_with("color=")) {
        Color c;
        if (!ColorUtility::TryParseHtmlString(Unquote(tag.substr(6)), c)) return std::nullopt;
        Tag t = MakeTag(TagKind::Color);
        t.color = c;
        return t;
    }
    if (tag.starts_with("size=")) {
        std::string v = Unquote(tag.substr(5));
        if (v.ends_with("px")) v.resize(v.size() - 2);
        float size = 0;
        auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), size);
        // The number must use up the whole value: "12px" has lost its suffix and gives 12, while
        // "12em" is refused. Writing the test as !(size > 0) turns away NaN as well as zero and
        // negatives.
        if (ec != std::errc() || end != v.data() + v.size() || !(size > 0)) return std::nullopt;
        Tag t = MakeTag(TagKind::Size);
        t.size = size;
        return t;
    }
    return std::nullopt;
}

}  // namespace

std::vector<RichTextSpan> RichText::Parse(std::string_view utf8, bool richText) {
    const std::u32string text = DecodeUtf8(utf8);
    std::vector<RichTextSpan> spans;
    if (!richText) {
        spans.push_back({text});
        return spans;
    }
    // Each kind is tracked on its own, so tags may close in any order, and an unclosed one lasts
    // to the end of the text.
    int bold = 0, italic = 0;
    std::vector<Color> colors;
    std::vector<float> sizes;
    RichTextSpan current;
    // Emits the pending text under the style it was collected with, then loads the style now in
    // force. It must therefore run after a counter or stack changes for the new style to apply.
    // Empty runs produce no span.
    auto flush = [&] {
        if (!current.text.empty()) spans.push_back(current);
        current.text.clear();
        current.bold = bold > 0;
        current.italic = italic > 0;
        current.hasColor = !colors.empty();
        current.color = colors.empty() ? Color::white() : colors.back();
        // 0 stands for no open size tag.
        current.size = sizes.empty() ? 0 : sizes.back();
    };
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == U'<') {
            // In "a < b <b>c" the first bracket pairs with the only '>', giving " b <b", which is
            // no tag. That '<' is kept as text and the scan resumes one character on, so the real
            // tag is still found.
            const size_t close = text.find(U'>', i + 1);
            if (close != std::u32string::npos) {
                if (auto tag = ReadTag(std::u32string_view(text).substr(i + 1, close - i - 1))) {
                    bool applied = true;
                    switch (tag->kind) {
                        case TagKind::Bold:
                            // A closing tag with nothing open is not applied and stays visible;
                            // this also keeps the counter from going below zero.
                            if (tag->closing) applied = bold > 0;
                            if (applied) { flush(); bold += tag->closing ? -1 : 1; }
                            break;
                        case TagKind::Italic:
                            if (tag->closing) applied = italic > 0;
                            if (applied) { flush(); italic += tag->closing ? -1 : 1; }
                            break;
                        case TagKind::Color:
                            if (tag->closing) applied = !colors.empty();
                            if (applied) { flush(); if (tag->closing) colors.pop_back(); else colors.push_back(tag->color); }
                            break;
                        case TagKind::Size:
                            if (tag->closing) applied = !sizes.empty();
                            if (applied) { flush(); if (tag->closing) sizes.pop_back(); else sizes.push_back(tag->size); }
                            break;
                    }
                    if (applied) {
                        flush();
                        // The loop's increment then steps past the '>'.
                        i = close;
                        continue;
                    }
                }
            }
        }
        current.text.push_back(text[i]);
    }
    flush();
    // Empty input, or input made only of tags, still yields one empty, unstyled span.
    if (spans.empty()) spans.push_back({});
    return spans;
}

std::string RichText::Strip(std::string_view text) {
    std::u32string out;
    // Only tags that Parse applies disappear: "<b>a</b><x>" becomes "a<x>".
    for (const RichTextSpan& span : Parse(text, true)) out += span.text;
    return EncodeUtf8(out);
}

}  // namespace engine
