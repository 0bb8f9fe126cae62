/*
 * Writes one text over another by cutting both into tokens, each a tag or a single character.
 * InterpolateText does this without stored state: it joins the written part of the end text with
 * either the rest of the start text or random characters. TextTweener supplies the two texts,
 * fixed by Startup or SetFrom, and passes each result to the setter. Scrambled characters are
 * drawn anew on each call, so they flicker while the written part stays steady.
 */
#include "engine/tween/detail/TextTweener.h"

#include "engine/core/Random.h"
#include "engine/text/Utf8.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine::detail {
namespace {

// A view into the text that was split, which must outlive the token.
struct Token {
    std::string_view text;
    bool tag = false;
};

std::vector<Token> Split(std::string_view text, bool richText) {
    std::vector<Token> tokens;
    size_t i = 0;
    while (i < text.size()) {
        if (richText && text[i] == '<') {
            // A '<' with no '>' after it falls through and counts as an ordinary character.
            const size_t close = text.find('>', i + 1);
            if (close != std::string_view::npos) {
                tokens.push_back({text.substr(i, close - i + 1), true});
                i = close + 1;
                continue;
            }
        }
        const size_t length = DecodeUtf8At(text, i).length;
        tokens.push_back({text.substr(i, length), false});
        i += length;
    }
    return tokens;
}

std::vector<std::string_view> ScrambleSet(ScrambleMode mode, std::string_view custom) {
    static constexpr std::string_view kUpper = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    static constexpr std::string_view kLower = "abcdefghijklmnopqrstuvwxyz";
    static constexpr std::string_view kDigits = "0123456789";
    static constexpr std::string_view kAll = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string_view source = kAll;
    switch (mode) {
        case ScrambleMode::Uppercase:
            source = kUpper;
            break;
        case ScrambleMode::Lowercase:
            source = kLower;
            break;
        case ScrambleMode::Numerals:
            source = kDigits;
            break;
        case ScrambleMode::Custom:
            // An empty custom set keeps the full alphabet, so there is a character to draw from.
            if (!custom.empty()) source = custom;
            break;
        default:
            break;
    }
    std::vector<std::string_view> set;
    // Split with rich text off, so '<' is a character like the rest and a multi-byte character
    // stays in one piece.
    for (const Token& token : Split(source, false)) set.push_back(token.text);
    return set;
}

}  // namespace

int VisibleLength(std::string_view text, bool richText) {
    int count = 0;
    for (const Token& token : Split(text, richText))
        if (!token.tag) ++count;
    return count;
}

std::string InterpolateText(std::string_view start, std::string_view end, float t, bool richText, ScrambleMode mode,
                            std::string_view customCharacters) {
    const std::vector<Token> endTokens = Split(end, richText);
    const int total = VisibleLength(end, richText);
    // The inner clamp holds back eases that overshoot 0..1. Halves round up: 5 characters at t =
    // 0.5 give 3 written.
    const int written = std::clamp(static_cast<int>(std::lround(std::clamp(t, 0.0f, 1.0f) * total)), 0, total);
    std::string result;
    int shown = 0;
    for (const Token& token : endTokens) {
        // Stops at the first character not yet due, not at tags, so tags standing before it are
        // already copied: "ab<b>c" with 2 written gives "ab<b>".
        if (!token.tag && shown == written) break;
        result += token.text;
        if (!token.tag) ++shown;
    }
    if (written == total) {
        // Tags after the last character (closing tags) belong to the finished text.
        return std::string(end);
    }
    // Scrambling fills up to the length of the end text, and the start text is not shown at all.
    if (mode != ScrambleMode::None) {
        const std::vector<std::string_view> set = ScrambleSet(mode, customCharacters);
        for (int i = written; i < total; ++i)
            result += set[static_cast<size_t>(Random::Range(0, static_cast<int>(set.size())))];
        return result;
    }
    // Drops as many characters of the start as were written: "abcd" over "hello" with 2 written
    // shows "abllo". Tags inside the dropped part go too, and a start shorter than the written
    // part adds nothing.
    int skipped = 0;
    for (const Token& token : Split(start, richText)) {
        if (!token.tag && skipped < written) {
            ++skipped;
            continue;
        }
        if (skipped >= written) result += token.text;
    }
    return result;
}

TextTweener::TextTweener(std::function<std::string()> getter, std::function<void(const std::string&)> setter,
                         std::string endValue, float seconds, bool richText, ScrambleMode mode,
                         std::string customCharacters)
    : TweenCore(Kind::Tweener),
      _getter(std::move(getter)),
      _setter(std::move(setter)),
      _end(std::move(endValue)),
      _richText(richText),
      _mode(mode),
      _customCharacters(std::move(customCharacters)) {
    duration = seconds;
}

bool TextTweener::Startup() {
    _start = _getter ? _getter() : std::string();
    // The end becomes the whole joined text, so Distance and the progress count the start's
    // characters as well.
    if (relative) _end = _start + _end;
    return true;
}

double TextTweener::Distance() const {
    return VisibleLength(_end, _richText);
}

void TextTweener::ApplyLoop(int loop, double loopPosition, bool /*events*/) {
    const double d = LoopDuration();
    const bool reversed = loopType == LoopType::Yoyo && loop % 2 == 1;
    const float progress = Progress(static_cast<float>((reversed ? d - loopPosition : loopPosition) / d));
    if (_setter) _setter(InterpolateText(_start, _end, progress, _richText, _mode, _customCharacters));
}

bool TextTweener::SetFrom(bool fromRelative) {
    if (started) return true;
    // Read before the ends are swapped, because the current text becomes the new end. With "Hi"
    // showing and "Yo" given, the tween runs from "Yo" to "Hi", or from "HiYo" to "Hi" when
    // relative.
    const std::string current = _getter ? _getter() : std::string();
    _start = fromRelative ? current + _end : _end;
    _end = current;
    relative = false;
    // Makes a second call return early; it would otherwise take the swapped end for the given
    // text.
    started = true;
    // Shows the from text at once, without waiting for the first step.
    if (_setter) _setter(_start);
    return true;
}

}  // namespace engine::detail
