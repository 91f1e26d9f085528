/*
 * Gives each test its own database and running server, and wraps the career requests tests repeat.
 * SetUp makes the database before the server that opens it, and TearDown goes the other way. The
 * helpers post through that server and record a failed status as a test failure.
 */
#include "tests/server/support/server_test.h"

namespace kovalt::server::test {

void ServerTest::SetUp() {
    database_ = makeTestDatabase(GetParam());
    // The skip returns from SetUp, so server_ stays null; TearDown still runs and removes the
    // directory.
    if (database_.url.empty()) GTEST_SKIP() << "no throwaway PostgreSQL (KOVALT_TEST_PG_URL_FILE) for this run";
    server_ = std::make_unique<TestServer>(database_.url, database_.directory);
}

void ServerTest::TearDown() {
    // The server goes first, so nothing still uses the directory when it is deleted.
    server_.reset();
    if (!database_.directory.empty()) std::filesystem::remove_all(database_.directory);
}

nlohmann::json ServerTest::login(const Player& player) {
    HttpReply reply =
        post("/UserAuthentication/TryBananaLogin", player.with({{"api_version", "1.22"}, {"HOTFIX", "FORCEUPDATE"}}));
    EXPECT_EQ(reply.status, 200) << reply.body;
    return reply.status == 200 ? nlohmann::json::parse(reply.body) : nlohmann::json::object();
}

nlohmann::json ServerTest::career(const Player& player, int ballType) {
    HttpReply reply = post("/UserProfile/GetCareerProfile", player.with({{"league", std::to_string(ballType)}}));
    EXPECT_EQ(reply.status, 200) << reply.body;
    return reply.status == 200 ? nlohmann::json::parse(reply.body) : nlohmann::json::object();
}

HttpReply ServerTest::hit(const Player& player, int level, int ballType) {
    // Moves the manual clock, so no real time passes.
    server_->clock().advance(3000);
    return post("/UserProfile/RegisterCareerHit",
                player.with({{"ballType", std::to_string(ballType)}, {"level", std::to_string(level)}}));
}

HttpReply ServerTest::levelPass(const Player& player, int ballType) {
    return post("/UserProfile/RegisterCareerWin",
                player.with({{"ballType", std::to_string(ballType)}, {"isBalk", "False"}}));
}

void ServerTest::playUpTo(const Player& player, int level, int ballType) {
    // The level is read once and then counted here: from 2 up to 4 takes ten hits and two passes.
    // A failed ASSERT leaves only this helper, not the calling test.
    for (int current = career(player, ballType)["CurrentLevel"].get<int>(); current < level; ++current) {
        for (int i = 0; i < 5; ++i) ASSERT_EQ(hit(player, current, ballType).status, 200);
        ASSERT_EQ(levelPass(player, ballType).status, 200);
    }
}

std::string backendParamName(const ::testing::TestParamInfo<Backend>& info) { return backendName(info.param); }

}  // namespace kovalt::server::test
