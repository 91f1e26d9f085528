#include "tests/server/support/test_server.h"

#include "server/core/manual_clock.h"
#include "server/service.h"

#include <gtest/gtest.h>

#include <thread>

namespace kovalt::server::test {
namespace {

ServerConfig LoopbackConfig(const TestDatabase& database) {
    ServerConfig config;
    config.listenHost = "127.0.0.1";
    config.listenPort = 0;
    config.dataDir = database.directory.string();
    config.databaseUrl = database.url;
    config.threads = 2;
    config.databaseConnections = 1;
    config.logRequests = false;
    return config;
}

// An operator's SIGTERM can come as soon as the server says where it listens,
// before its accept loop runs; the stop must still end the run.
TEST(ServiceStop, AStopBeforeOrAsTheRunStartsEndsTheRun) {
    auto database = makeTestDatabase(Backend::Sqlite);
    ManualClock clock{TestServer::START_MS};
    {
        Service service(LoopbackConfig(database), clock);
        service.stop();
        service.run();  // returns at once
        EXPECT_FALSE(service.running());
    }
    for (int i = 0; i < 20; ++i) {
        Service service(LoopbackConfig(database), clock);
        std::thread runner([&] { service.run(); });
        service.stop();
        runner.join();
        EXPECT_FALSE(service.running());
    }
}

}  // namespace
}  // namespace kovalt::server::test
