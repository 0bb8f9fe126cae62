#pragma once

#include "engine/tween/TweenTypes.h"
#include "engine/tween/detail/TweenCore.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine::detail {

// The text shown at progress t (0..1): the first part of `end` is written over `start` one
// character (UTF-8 code point) at a time. With rich text, tags of the form <...> are copied
// whole and not counted. With scrambling, the part not yet written shows random characters in
// place of the start text (drawn from engine::Random; Custom uses `customCharacters`).
std::string InterpolateText(std::string_view start, std::string_view end, float t, bool richText, ScrambleMode mode,
                            std::string_view customCharacters);
// Visible characters of a text (code points, tags excluded with rich text).
int VisibleLength(std::string_view text, bool richText);

class TextTweener final : public TweenCore {
public:
    TextTweener(std::function<std::string()> getter, std::function<void(const std::string&)> setter,
                std::string endValue, float seconds, bool richText, ScrambleMode mode, std::string customCharacters);

    bool Startup() override;
    double Distance() const override;  // characters, so that a speed reads as characters per second
    void ApplyLoop(int loop, double loopPosition, bool events) override;
    bool SetFrom(bool fromRelative) override;

private:
    std::function<std::string()> _getter;
    std::function<void(const std::string&)> _setter;
    std::string _start;
    std::string _end;
    bool _richText;
    ScrambleMode _mode;
    std::string _customCharacters;
};

}  // namespace engine::detail
