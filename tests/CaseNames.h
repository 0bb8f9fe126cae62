#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

namespace testing_support {

// Names a parameterised case by its `name` or `title` member, as an identifier ("beyond the
// left limit" -> "beyond_the_left_limit"), so that test names stay the same from run to run.
struct CaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        std::string_view text;
        if constexpr (requires { info.param.name; })
            text = info.param.name;
        else
            text = info.param.title;
        std::string name;
        for (char c : text) {
            if (std::isalnum(static_cast<unsigned char>(c)))
                name += c;
            else if (!name.empty() && name.back() != '_')
                name += '_';
        }
        while (!name.empty() && name.back() == '_') name.pop_back();
        return name.empty() ? std::to_string(info.index) : name;
    }
};

}  // namespace testing_support
