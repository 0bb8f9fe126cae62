#pragma once

#include "engine/testing/TestEngine.h"
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tween_test {

// A headless engine (0.02 s frames), one float to tween, and a log of callback names in order.
class TweenFixture : public ::testing::Test {
protected:
    engine::testing::TestEngine engine;
    float value = 0;
    std::vector<std::string> calls;

    engine::Tween FloatTo(float end, float duration) {
        return engine::Tweens::To<float>([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
    std::function<void()> Record(std::string name) {
        return [this, name] { calls.push_back(name); };
    }
    int Count(const std::string& name) const {
        int n = 0;
        for (const auto& call : calls) n += call == name;
        return n;
    }
};

}  // namespace tween_test
