// PostgreSQL going away under a running server, through a relay the test can cut: requests answer 503
// (nothing changed, try later) while it is down, and none fails once it is back, although every pooled
// connection died with it.
#include "tests/server/support/server_test.h"
#include "tests/server/support/tcp_relay.h"

#include <regex>
#include <thread>

namespace kovalt::server::test {
namespace {

TEST(PostgresOutage, RequestsAnswer503WhileItIsDownAndNoneFailsOnceItIsBack) {
    TestDatabase database = makeTestDatabase(Backend::Postgres);
    if (database.url.empty()) GTEST_SKIP() << "no throwaway PostgreSQL (KOVALT_TEST_PG_URL_FILE) for this run";
    std::smatch where;
    ASSERT_TRUE(std::regex_search(database.url, where, std::regex(R"(@([0-9.]+):([0-9]+)/)")));
    TcpRelay relay(where[1], std::stoi(where[2]));
    std::string relayed = std::regex_replace(database.url, std::regex(R"(@([0-9.]+):([0-9]+)/)"),
                                             "@$1:" + std::to_string(relay.port()) + "/");
    TestServer server(relayed, database.directory);
    Player player = server.createPlayer("Outage");
    auto login = [&](TestClient& client) {
        return client.post("/UserAuthentication/TryBananaLogin",
                           player.with({{"api_version", "1.22"}, {"HOTFIX", "FORCEUPDATE"}}));
    };
    // Several connections at once, so that the pool holds several when the database goes.
    std::vector<std::unique_ptr<TestClient>> clients;
    for (int c = 0; c < 4; ++c) clients.push_back(server.newClient());
    std::vector<std::thread> threads;
    std::atomic<int> ok{0};
    for (auto& client : clients)
        threads.emplace_back([&, c = client.get()] {
            for (int i = 0; i < 10; ++i) ok += login(*c).status == 200 ? 1 : 0;
        });
    for (std::thread& thread : threads) thread.join();
    ASSERT_EQ(ok, 40);

    relay.cut();
    for (int i = 0; i < 3; ++i) {
        HttpReply down = login(server.client());
        EXPECT_EQ(down.status, 503) << down.body;
    }
    EXPECT_EQ(server.post("/UserProfile/SubmitAge", player.with({{"age", "30"}})).status, 503);

    relay.restore();
    for (auto& client : clients)
        for (int i = 0; i < 5; ++i) {
            HttpReply back = login(*client);
            EXPECT_EQ(back.status, 200) << back.body;
        }
    EXPECT_EQ(server.post("/UserProfile/SubmitAge", player.with({{"age", "31"}})).status, 200);
}

}  // namespace
}  // namespace kovalt::server::test
