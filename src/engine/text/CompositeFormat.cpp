/*
 * Builds a text by copying a format string and replacing its numbered items with the arguments'
 * texts. One scan runs left to right: doubled braces are resolved first, then ReadItem tries to
 * parse an item, and FormatArg::ToText turns the chosen argument into text, which is padded by
 * code points rather than bytes. Braces that form no usable item are copied through and reported
 * once at the end, so a bad format still yields output.
 */
#include "engine/text/CompositeFormat.h"

#include "engine/core/Log.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/Utf8.h"


namespace engine {
namespace {

// Both limits are tested after each digit read, so the running value stays far from int overflow:
// at most 1'000'000 * 10 + 9 is computed.
constexpr int kMaxIndex = 1'000'000;
constexpr int kMaxWidth = 100'000;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

size_t CodePointCount(std::string_view text) {
    size_t count = 0;
    ForEachCodePoint(text, [&](char32_t) { ++count; });
    return count;
}

struct Item {
    int index = 0;
    int width = 0;
    bool leftAligned = false;
    std::string_view format;
    size_t end = 0;  // one past the closing brace
};

// Reads "{index[,alignment][:format]}" starting at the opening brace.
bool ReadItem(std::string_view text, size_t open, Item& item) {
    size_t i = open + 1;
    auto skipSpaces = [&] {
        while (i < text.size() && text[i] == ' ') ++i;
    };
    auto readNumber = [&](int limit, int& value) {
        if (i >= text.size() || !IsDigit(text[i])) return false;
        value = 0;
        while (i < text.size() && IsDigit(text[i])) {
            value = value * 10 + (text[i++] - '0');
            if (value > limit) return false;
        }
        return true;
    };

    // No space may precede the index, but spaces are accepted after the index, after the comma and
    // after the width.
    if (!readNumber(kMaxIndex, item.index)) return false;
    skipSpaces();
    if (i < text.size() && text[i] == ',') {
        ++i;
        skipSpaces();
        if (i < text.size() && text[i] == '-') {
            item.leftAligned = true;
            ++i;
        }
        if (!readNumber(kMaxWidth, item.width)) return false;
        skipSpaces();
    }
    if (i < text.size() && text[i] == ':') {
        size_t start = ++i;
        while (i < text.size() && text[i] != '}' && text[i] != '{') ++i;
        item.format = text.substr(start, i - start);
    }
    // The format scan stops at either brace, so "{0:a{b}" ends on '{' and is rejected here.
    if (i >= text.size() || text[i] != '}') return false;
    item.end = i + 1;
    return true;
}

}  // namespace

std::string FormatArg::ToText(std::string_view format, const CultureInfo& culture) const {
    switch (_kind) {
        case Kind::Bool: return _bool ? "True" : "False";
        case Kind::Char: return std::string(1, _char);
        case Kind::Signed: return FormatNumber(_signed, format, culture);
        case Kind::Unsigned: return FormatNumber(_unsigned, format, culture);
        case Kind::Float: return FormatNumber(_float, format, culture);
        case Kind::Double: return FormatNumber(_double, format, culture);
        case Kind::Text: return std::string(_text);
    }
    return {};
}

std::string FormatComposite(const CultureInfo& culture, std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 16 * args.size());
    bool malformed = false;
    size_t i = 0;
    while (i < format.size()) {
        char c = format[i];
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            out += c;
            i += 2;
            continue;
        }
        Item item;
        // Plain characters take this path too. After a failed item only the brace is copied and
        // scanning resumes right behind it, so with one argument "{5}" comes out unchanged.
        if (c != '{' || !ReadItem(format, i, item) || item.index >= static_cast<int>(args.size())) {
            malformed = malformed || c == '{' || c == '}';
            out += c;
            ++i;
            continue;
        }
        std::string text = args[item.index].ToText(item.format, culture);
        size_t length = CodePointCount(text);
        // Compared before subtracting because the difference is unsigned. 42 in "{0,5}" gets 3
        // spaces; a text wider than its width is not cut.
        size_t padding = static_cast<size_t>(item.width) > length ? item.width - length : 0;
        if (!item.leftAligned) out.append(padding, ' ');
        out += text;
        if (item.leftAligned) out.append(padding, ' ');
        i = item.end;
    }
    if (malformed) Log::Warning("Malformed composite format \"" + std::string(format) + "\": bad items copied as written.");
    return out;
}

}  // namespace engine
