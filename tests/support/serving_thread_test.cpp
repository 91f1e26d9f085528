/*
 * Tests ServingThread with a fake server that ignores a stop arriving before it serves. One test
 * stops it right after construction, the other never serves at all.
 */
#include "tests/support/serving_thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>

namespace kovalt::testing {
namespace {

// Like the HTTP library's servers: a stop that comes before it serves is lost.
struct ForgetfulServer {
    std::atomic<bool> serving{false};
    std::atomic<bool> stopped{false};

    void Serve() {
        // Delays serving, so a constructor that returned too early would be noticed.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        serving = true;
        while (!stopped) std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    void Stop() {
        if (serving) stopped = true;
    }
};

TEST(ServingThread, ReturnsOnlyOnceTheServerServesSoAStopRightAfterIsNeverLost) {
    // Repeated because thread timing differs between runs.
    for (int i = 0; i < 20; ++i) {
        // Declared before the thread, so it outlives the join.
        ForgetfulServer server;
        ServingThread thread([&] { server.Serve(); }, [&] { return server.serving.load(); });
        EXPECT_TRUE(server.serving);
        server.Stop();
        EXPECT_TRUE(server.stopped);
    }
}

TEST(ServingThread, AServeCallThatReturnsWithoutServingIsAFailedStart) {
    EXPECT_THROW(ServingThread([] {}, [] { return false; }), std::runtime_error);
}

}  // namespace
}  // namespace kovalt::testing
