#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// Every test must get the whole environment list of the tests' build file. A runner once passed only
// its first entry, so the sanitizer options of every test were silently the defaults.
TEST(TestRunnerTest, EveryTestGetsTheWholeEnvironment) {
    if (!std::getenv("SDL_VIDEODRIVER"))
        GTEST_SKIP() << "not started by the test runner";
    const char* asan = std::getenv("ASAN_OPTIONS");
    ASSERT_NE(asan, nullptr);
    EXPECT_NE(std::string(asan).find("intercept_tls_get_addr=0"), std::string::npos);
    EXPECT_STREQ(std::getenv("LP_NUM_THREADS"), "0");
    EXPECT_NE(std::getenv("UBSAN_OPTIONS"), nullptr);
}

}  // namespace
