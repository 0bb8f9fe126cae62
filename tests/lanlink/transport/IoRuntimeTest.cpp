#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <system_error>
#include <thread>

#include "lanlink/connection/AesCipher.h"
#include "lanlink/transport/IoRuntime.h"
#include "lanlink/transport/UDPReceiver.h"
#include "lanlink/transport/UDPTerminal.h"

namespace glimmet {
namespace {

std::atomic<bool> completing{false};
std::atomic<bool> exitBegan{false};

// A send fails while the process exits. Its completion builds the error's message, as a send task
// does, after drawing random bytes, so the worker holds OpenSSL state of its own and OpenSSL's
// cleanup at exit is registered after the workers started. Unless exit waits for the completion,
// it runs beside the static destructors (the error categories among them) or is cut off; under
// LeakSanitizer a joined worker whose OpenSSL state was not freed fails as well.
TEST(NetworkThreadsAtExit, ASendFailingAsTheProcessExitsCompletesFirst) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            auto terminal = std::make_shared<UDPTerminal>();
            constexpr std::int32_t kTooLong = 70000;
            terminal->Send("127.0.0.1", 9, ByteArray(kTooLong), kTooLong, [](const std::error_code& error, ByteArray&&) {
                const AesCipher cipher;
                completing = true;
                while (!exitBegan) std::this_thread::yield();
                // Holds on until the workers are told to stop: the latest a completion can run.
                while (!IoRuntime::Context().stopped()) std::this_thread::yield();
                const std::system_error failure(error);
                std::fprintf(stderr, "send failed: %s\n", failure.what());
            });
            // Queued work is dropped at exit; this completion is already running then.
            while (!completing) std::this_thread::yield();
            // Registered last, so it runs first at exit.
            std::atexit([] { exitBegan = true; });
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "send failed: ");
}

// An end torn down after the workers were joined closes its socket at once instead of waiting for
// a worker that is gone.
TEST(NetworkThreadsAtExit, AnEndTornDownAfterTheWorkersStoppedDoesNotWait) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            // Built before the workers start, so destroyed after their stop.
            static std::unique_ptr<UDPReceiver> late;
            late = std::make_unique<UDPReceiver>(0);
            late->Start();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace glimmet
