#include "tests/server/support/server_test.h"

#include "server/storage/database_factory.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <latch>
#include <regex>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace kovalt::server::test {
namespace {

// A kovalt-server process of its own, as an operator runs it.
class ServerProcess {
public:
    ServerProcess(const std::string& databaseUrl, const std::filesystem::path& dataDir) : dataDir_(dataDir)
    {
        std::filesystem::create_directories(dataDir);
        std::string out = (dataDir / "stdout").string();
        std::vector<std::string> args = {KOVALT_SERVER_BINARY, "--listen", "127.0.0.1:0", "--data-dir", dataDir.string(),
                                         "--database", databaseUrl, "--quiet", "--account-rate", "0", "--min-hit-interval-ms", "0",
                                         "--threads", "16", "--db-connections", "8"};
        std::vector<char*> argv;
        for (std::string& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&actions, 2, (dataDir / "stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        int rc = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (rc != 0)
            throw std::runtime_error("cannot start kovalt-server");
    }

    ~ServerProcess()
    {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }

    // Waits for the line that names the port; the process is serving from then on.
    void awaitListening()
    {
        static const std::regex listening(R"(listening on https://127\.0\.0\.1:(\d+) \(certificate (.*)\))");
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (std::chrono::steady_clock::now() < deadline) {
            std::ifstream in(dataDir_ / "stdout");
            std::string line;
            while (std::getline(in, line)) {
                std::smatch match;
                if (std::regex_search(line, match, listening)) {
                    port_ = std::stoi(match[1]);
                    certificate_ = match[2];
                    return;
                }
            }
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                throw std::runtime_error("kovalt-server exited at start");
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        throw std::runtime_error("kovalt-server did not start");
    }

    std::unique_ptr<TestClient> client() const { return std::make_unique<TestClient>(port_, certificate_); }

    // SIGTERM: the process finishes what is in flight and exits with 0.
    int terminate()
    {
        // kill(-1) would signal every process we may signal: never without a child.
        if (pid_ <= 0)
            return -1;
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

private:
    std::filesystem::path dataDir_;
    pid_t pid_ = -1;
    int port_ = 0;
    std::string certificate_;
};

class TwoServerProcesses : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override
    {
        database_ = makeTestDatabase(GetParam());
        if (database_.url.empty())
            GTEST_SKIP() << "no throwaway PostgreSQL for this run";
        // Both start at once, so both race to bring the schema up.
        for (const char* name : {"a", "b"})
            processes_.push_back(std::make_unique<ServerProcess>(database_.url, database_.directory / name));
        for (auto& process : processes_)
            process->awaitListening();
        client_ = processes_[0]->client();
    }

    void TearDown() override
    {
        client_.reset();
        for (auto& process : processes_)
            EXPECT_EQ(process->terminate(), 0);
        if (!database_.directory.empty())
            std::filesystem::remove_all(database_.directory);
    }

    Player createPlayer(const std::string& name)
    {
        HttpReply reply = client_->post("/UserProfile/CreateAccount", {{"user", name}, {"gameType", "0"}, {"ballerId", "zz1-basic-bb"}, {"age", "0"}});
        auto colon = reply.body.find(':');
        EXPECT_EQ(reply.status, 200);
        return {reply.body.substr(0, colon), reply.body.substr(colon + 1)};
    }

    void setSeeds(const Player& player, std::int64_t seeds)
    {
        auto database = openDatabaseForTest();
        database->transact([&](Transaction& tx) { tx.execute("UPDATE accounts SET seeds = ? WHERE id = ?", {seeds, std::stoll(player.id)}); });
    }

    std::unique_ptr<Database> openDatabaseForTest();

    nlohmann::json login(const Player& player)
    {
        HttpReply reply = client_->post("/UserAuthentication/TryBananaLogin", player.with({{"api_version", "1.22"}, {"HOTFIX", "FORCEUPDATE"}}));
        return nlohmann::json::parse(reply.body);
    }

    // Sends `count` requests at once, alternating between the two processes; returns the statuses and bodies.
    std::vector<HttpReply> inParallel(int count, const std::function<std::pair<std::string, Fields>(int)>& request)
    {
        std::vector<std::unique_ptr<TestClient>> clients;
        for (int i = 0; i < count; ++i)
            clients.push_back(processes_[static_cast<std::size_t>(i % 2)]->client());
        std::vector<HttpReply> replies(static_cast<std::size_t>(count));
        std::latch ready(count);
        std::vector<std::thread> threads;
        for (int i = 0; i < count; ++i)
            threads.emplace_back([&, i] {
                auto [path, fields] = request(i);
                ready.arrive_and_wait();
                replies[static_cast<std::size_t>(i)] = clients[static_cast<std::size_t>(i)]->post(path, fields);
            });
        for (std::thread& thread : threads)
            thread.join();
        return replies;
    }

    static int countStatus(const std::vector<HttpReply>& replies, int status, const std::string& body = "*")
    {
        return static_cast<int>(std::count_if(replies.begin(), replies.end(), [&](const HttpReply& reply) {
            return reply.status == status && (body == "*" || reply.body == body);
        }));
    }

    TestDatabase database_;
    std::vector<std::unique_ptr<ServerProcess>> processes_;
    std::unique_ptr<TestClient> client_;
};

std::unique_ptr<Database> TwoServerProcesses::openDatabaseForTest()
{
    return openDatabase(database_.url, 1);
}

TEST_P(TwoServerProcesses, ParallelPurchasesNeverSpendASeedTwice)
{
    Player player = createPlayer("BigSpender");
    setSeeds(player, 200);
    const char* ballers[] = {"Battler_Female", "Battler_Male", "Professional_Female", "Professional_Male"};
    auto ballerReplies = inParallel(16, [&](int i) {
        return std::pair {std::string("/UserProfile/TryBallerPurchase"), player.with({{"ballerId", ballers[i % 4]}})};
    });
    EXPECT_EQ(countStatus(ballerReplies, 200, "true"), 1);
    EXPECT_EQ(countStatus(ballerReplies, 200, "false"), 15);
    EXPECT_EQ(login(player)["SeedCount"], 0);

    setSeeds(player, 1000);
    auto powerReplies = inParallel(20, [&](int) {
        return std::pair {std::string("/UserProfile/TrySuperPowerPurchase"), player.with({{"powerID", "Agent"}})};
    });
    EXPECT_EQ(countStatus(powerReplies, 200), 10);
    EXPECT_EQ(countStatus(powerReplies, 402), 10);
    EXPECT_EQ(login(player)["SeedCount"], 0);
    HttpReply career = client_->post("/UserProfile/GetCareerProfile", player.with({{"league", "0"}}));
    EXPECT_EQ(nlohmann::json::parse(career.body)["AgentPowerCount"], 10);

    setSeeds(player, 30);
    auto feeReplies = inParallel(8, [&](int) {
        return std::pair {std::string("/BattlePitch/AcceptBattle"), player.with({{"battleId", "-1"}, {"doWaiveFee", "false"}})};
    });
    EXPECT_EQ(countStatus(feeReplies, 200), 1);
    EXPECT_EQ(login(player)["SeedCount"], 10);
}

TEST_P(TwoServerProcesses, ParallelRunsStopAtSixAndAnOpenBattleIsJoinedOnce)
{
    Player home = createPlayer("OpenHome");
    ASSERT_EQ(client_->post("/BattlePitch/AcceptBattle", home.with({{"battleId", "-1"}, {"doWaiveFee", "true"}})).status, 200);
    HttpReply started = client_->post("/BattlePitch/StartBattle",
                                      home.with({{"battleType", "0"}, {"pitchHand", "1"}, {"awayUserId", "-1"},
                                                 {"battlePacket", "Right,4:12,1:7,3:17,5:13,2:6,6:13"}, {"backgroundID", "S1T0_2048"}}));
    ASSERT_EQ(started.status, 200);
    std::vector<Player> joiners;
    for (int i = 0; i < 6; ++i) {
        joiners.push_back(createPlayer("Joiner" + std::to_string(i)));
        ASSERT_EQ(client_->post("/BattlePitch/AcceptBattle", joiners.back().with({{"battleId", "-1"}, {"doWaiveFee", "true"}})).status, 200);
    }
    auto matches = inParallel(6, [&](int i) {
        return std::pair {std::string("/BattlePitch/MatchRandom"), joiners[static_cast<std::size_t>(i)].with({{"ballType", "0"}})};
    });
    ASSERT_EQ(countStatus(matches, 200), 1);
    EXPECT_EQ(countStatus(matches, 204), 5);
    const Player& batter = joiners[static_cast<std::size_t>(std::find_if(matches.begin(), matches.end(), [](const HttpReply& r) { return r.status == 200; }) - matches.begin())];

    ASSERT_EQ(client_->post("/BattlePitch/GetPitches", batter.with({{"battleId", started.body}})).status, 200);
    auto runs = inParallel(12, [&](int) {
        return std::pair {std::string("/BattlePitch/RegisterHit"), batter.with({{"battleId", started.body}, {"isHome", "0"}})};
    });
    EXPECT_EQ(countStatus(runs, 200), 6);
    EXPECT_EQ(countStatus(runs, 409), 6);
    HttpReply active = client_->post("/BattlePitch/GetActiveBattles", home.with({}));
    EXPECT_EQ(nlohmann::json::parse(active.body)["Values"][0]["AwayScore"], 6);
}

INSTANTIATE_TEST_SUITE_P(Backends, TwoServerProcesses, ::testing::Values(Backend::Sqlite, Backend::Postgres), backendParamName);

} // namespace
} // namespace kovalt::server::test
