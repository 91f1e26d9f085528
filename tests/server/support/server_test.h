#pragma once

#include "tests/server/support/test_server.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace kovalt::server::test {

// A fresh server and database per test, once on SQLite and once on PostgreSQL.
class ServerTest : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override;
    void TearDown() override;

    TestServer& server() { return *server_; }
    HttpReply post(const std::string& path, const Fields& fields) { return server_->post(path, fields); }

    nlohmann::json login(const Player& player);
    nlohmann::json career(const Player& player, int ballType = 0);
    // A career hit after the time the game needs between two hits.
    HttpReply hit(const Player& player, int level, int ballType = 0);
    HttpReply levelPass(const Player& player, int ballType = 0);
    // Plays the career from its current level up to `level` (five hits and a pass per level).
    void playUpTo(const Player& player, int level, int ballType = 0);
    std::int64_t seeds(const Player& player) { return login(player)["SeedCount"].get<std::int64_t>(); }

private:
    TestDatabase database_;
    std::unique_ptr<TestServer> server_;
};

std::string backendParamName(const ::testing::TestParamInfo<Backend>& info);

#define KOVALT_SERVER_TEST_SUITE(Suite) \
    INSTANTIATE_TEST_SUITE_P(Backends, Suite, ::testing::Values(Backend::Sqlite, Backend::Postgres), backendParamName)

}  // namespace kovalt::server::test
