/*
 * Runs two server processes on one database and fires simultaneous requests at both, to check that
 * limits on seeds, battles and runs hold across processes and not just within one. The fixture
 * starts the servers; a test then prepares its players one call at a time, sets balances straight
 * in the database where it needs them and releases a burst through inParallel. It counts the
 * replies by status and reads the final state back through the server. The shared database is the
 * link between the two processes, so a rule kept in one process's memory would fail here.
 */
#include "tests/server/support/server_test.h"

#include "server/storage/database_factory.h"
#include "tests/support/server_process.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <functional>
#include <latch>

namespace kovalt::server::test {
namespace {

using kovalt::testing::ServerOptions;
using kovalt::testing::ServerProcess;

// A kovalt-server process of its own on the shared database, as an operator runs it.
std::unique_ptr<ServerProcess> startProcess(const std::string& databaseUrl, const std::filesystem::path& dataDir) {
    ServerOptions options;
    options.databaseUrl = databaseUrl;
    options.dataDir = dataDir;
    options.threads = 16;
    options.dbConnections = 8;
    options.extraArgs = {"--quiet"};
    // Returns before the server is ready, so that the second process can start while the first is
    // still setting up. The caller must wait for listening before using the port.
    options.waitForListening = false;
    return std::make_unique<ServerProcess>(KOVALT_SERVER_BINARY, options);
}

std::unique_ptr<TestClient> clientOf(const ServerProcess& process) {
    return std::make_unique<TestClient>(process.Port(), process.Certificate());
}

class TwoServerProcesses : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        database_ = makeTestDatabase(GetParam());
        // A skip in SetUp still runs TearDown, which then finds no client and no processes and has
        // to cope with both.
        if (database_.url.empty()) GTEST_SKIP() << "no throwaway PostgreSQL for this run";
        // Both start at once, so both race to bring the schema up.
        for (const char* name : {"a", "b"})
            processes_.push_back(startProcess(database_.url, database_.directory / name));
        for (auto& process : processes_) ASSERT_TRUE(process->WaitUntilListening()) << process->StartError();
        client_ = clientOf(*processes_[0]);
    }

    void TearDown() override {
        // The order matters: the client goes before its server, and both servers are stopped
        // before the directory holding their data is deleted. A non-zero exit code fails the test.
        client_.reset();
        for (auto& process : processes_) EXPECT_EQ(process->Stop(), 0) << process->ErrorOutput();
        if (!database_.directory.empty()) std::filesystem::remove_all(database_.directory);
    }

    Player createPlayer(const std::string& name) {
        HttpReply reply =
            client_->post("/UserProfile/CreateAccount",
                          {{"user", name}, {"gameType", "0"}, {"ballerId", "zz1-basic-bb"}, {"age", "0"}});
        // The reply is split at the first colon into id and key, so 12:abc gives 12 and abc.
        auto colon = reply.body.find(':');
        EXPECT_EQ(reply.status, 200);
        return {reply.body.substr(0, colon), reply.body.substr(colon + 1)};
    }

    void setSeeds(const Player& player, std::int64_t seeds) {
        // Writes the balance past the servers, replacing the old value and not adding to it. The
        // tests call it while no burst is running.
        auto database = openDatabaseForTest();
        database->transact([&](Transaction& tx) {
            tx.execute("UPDATE accounts SET seeds = ? WHERE id = ?", {seeds, std::stoll(player.id)});
        });
    }

    std::unique_ptr<Database> openDatabaseForTest();

    nlohmann::json login(const Player& player) {
        HttpReply reply = client_->post("/UserAuthentication/TryBananaLogin",
                                        player.with({{"api_version", "1.22"}, {"HOTFIX", "FORCEUPDATE"}}));
        return nlohmann::json::parse(reply.body);
    }

    // Sends `count` requests at once, alternating between the two processes; returns the statuses and bodies.
    std::vector<HttpReply> inParallel(int count, const std::function<std::pair<std::string, Fields>(int)>& request) {
        // Clients are built before the threads, so their setup stays out of the race. Even
        // requests go to the first process and odd ones to the second.
        std::vector<std::unique_ptr<TestClient>> clients;
        for (int i = 0; i < count; ++i) clients.push_back(clientOf(*processes_[static_cast<std::size_t>(i % 2)]));
        // Sized up front so that a thread writes its own slot and no lock is needed; reply i
        // belongs to request i.
        std::vector<HttpReply> replies(static_cast<std::size_t>(count));
        std::latch ready(count);
        std::vector<std::thread> threads;
        for (int i = 0; i < count; ++i)
            threads.emplace_back([&, i] {
                // The fields are built before the latch, so request runs on several threads at
                // once and may only read what it shares.
                auto [path, fields] = request(i);
                ready.arrive_and_wait();
                replies[static_cast<std::size_t>(i)] = clients[static_cast<std::size_t>(i)]->post(path, fields);
            });
        for (std::thread& thread : threads) thread.join();
        return replies;
    }

    static int countStatus(const std::vector<HttpReply>& replies, int status, const std::string& body = "*") {
        return static_cast<int>(std::count_if(replies.begin(), replies.end(), [&](const HttpReply& reply) {
            return reply.status == status && (body == "*" || reply.body == body);
        }));
    }

    TestDatabase database_;
    std::vector<std::unique_ptr<ServerProcess>> processes_;
    std::unique_ptr<TestClient> client_;
};

std::unique_ptr<Database> TwoServerProcesses::openDatabaseForTest() { return openDatabase(database_.url, 1); }

TEST_P(TwoServerProcesses, ParallelPurchasesNeverSpendASeedTwice) {
    Player player = createPlayer("BigSpender");
    setSeeds(player, 200);
    const char* ballers[] = {"Battler_Female", "Battler_Male", "Professional_Female", "Professional_Male"};
    // Four requests for each baller, with money for one purchase. As i % 4 fixes whether i is
    // even, a baller is asked for at one process only, so the processes compete for the balance
    // with different ballers.
    auto ballerReplies = inParallel(16, [&](int i) {
        return std::pair{std::string("/UserProfile/TryBallerPurchase"), player.with({{"ballerId", ballers[i % 4]}})};
    });
    EXPECT_EQ(countStatus(ballerReplies, 200, "true"), 1);
    EXPECT_EQ(countStatus(ballerReplies, 200, "false"), 15);
    EXPECT_EQ(login(player)["SeedCount"], 0);

    setSeeds(player, 1000);
    // 1000 seeds at 100 a power pay for ten, so the other ten must get 402 and the balance ends at
    // exactly 0.
    auto powerReplies = inParallel(20, [&](int) {
        return std::pair{std::string("/UserProfile/TrySuperPowerPurchase"), player.with({{"powerID", "Agent"}})};
    });
    EXPECT_EQ(countStatus(powerReplies, 200), 10);
    EXPECT_EQ(countStatus(powerReplies, 402), 10);
    EXPECT_EQ(login(player)["SeedCount"], 0);
    HttpReply career = client_->post("/UserProfile/GetCareerProfile", player.with({{"league", "0"}}));
    EXPECT_EQ(nlohmann::json::parse(career.body)["AgentPowerCount"], 10);

    // 30 covers one fee of 20 but not two, so the final 10 shows a single charge.
    setSeeds(player, 30);
    auto feeReplies = inParallel(8, [&](int) {
        return std::pair{std::string("/BattlePitch/AcceptBattle"),
                         player.with({{"battleId", "-1"}, {"doWaiveFee", "false"}})};
    });
    // Every one reuses the single credit; only one of them charges it.
    EXPECT_EQ(countStatus(feeReplies, 200), 8);
    EXPECT_EQ(login(player)["SeedCount"], 10);
}

TEST_P(TwoServerProcesses, ParallelRunsStopAtSixAndAnOpenBattleIsJoinedOnce) {
    Player home = createPlayer("OpenHome");
    ASSERT_EQ(
        client_->post("/BattlePitch/AcceptBattle", home.with({{"battleId", "-1"}, {"doWaiveFee", "true"}})).status,
        200);
    HttpReply started =
        client_->post("/BattlePitch/StartBattle", home.with({{"battleType", "0"},
                                                             {"pitchHand", "1"},
                                                             {"awayUserId", "-1"},
                                                             {"battlePacket", "Right,4:12,1:7,3:17,5:13,2:6,6:13"},
                                                             {"backgroundID", "S1T0_2048"}}));
    ASSERT_EQ(started.status, 200);
    std::vector<Player> joiners;
    for (int i = 0; i < 6; ++i) {
        joiners.push_back(createPlayer("Joiner" + std::to_string(i)));
        ASSERT_EQ(
            client_
                ->post("/BattlePitch/AcceptBattle", joiners.back().with({{"battleId", "-1"}, {"doWaiveFee", "true"}}))
                .status,
            200);
    }
    auto matches = inParallel(6, [&](int i) {
        return std::pair{std::string("/BattlePitch/MatchRandom"),
                         joiners[static_cast<std::size_t>(i)].with({{"ballType", "0"}})};
    });
    // Fatal, because the search below needs a 200 to find; without one the index would run past
    // the joiners.
    ASSERT_EQ(countStatus(matches, 200), 1);
    EXPECT_EQ(countStatus(matches, 204), 5);
    const Player& batter = joiners[static_cast<std::size_t>(
        std::find_if(matches.begin(), matches.end(), [](const HttpReply& r) { return r.status == 200; }) -
        matches.begin())];

    ASSERT_EQ(client_->post("/BattlePitch/GetPitches", batter.with({{"battleId", started.body}})).status, 200);
    // Twelve runs from the same batter, six through each process, for six places. A lost update
    // would show as more than six 200s or a score other than 6.
    auto runs = inParallel(12, [&](int) {
        return std::pair{std::string("/BattlePitch/RegisterHit"),
                         batter.with({{"battleId", started.body}, {"isHome", "0"}})};
    });
    EXPECT_EQ(countStatus(runs, 200), 6);
    EXPECT_EQ(countStatus(runs, 409), 6);
    HttpReply active = client_->post("/BattlePitch/GetActiveBattles", home.with({}));
    EXPECT_EQ(nlohmann::json::parse(active.body)["Values"][0]["AwayScore"], 6);
}

INSTANTIATE_TEST_SUITE_P(Backends, TwoServerProcesses, ::testing::Values(Backend::Sqlite, Backend::Postgres),
                         backendParamName);

}  // namespace
}  // namespace kovalt::server::test
