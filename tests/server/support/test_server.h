#pragma once

#include "server/core/manual_clock.h"
#include "server/service.h"
#include "server/storage/database.h"
#include "tests/support/serving_thread.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace kovalt::server::test {

enum class Backend { Sqlite, Postgres };
std::string backendName(Backend backend);

// An empty database of the backend: a SQLite file in a fresh directory, or a fresh schema in the
// throwaway PostgreSQL the test fixture started. Empty url when that PostgreSQL is not available.
struct TestDatabase {
    std::filesystem::path directory;
    std::string url;
};
TestDatabase makeTestDatabase(Backend backend);

struct HttpReply {
    int status = 0;
    std::string body;
};

using Fields = std::vector<std::pair<std::string, std::string>>;
std::string encodeForm(const Fields& fields);

// An HTTPS client that verifies the server's certificate against the given CA file.
class TestClient {
public:
    TestClient(int port, std::string caFile);
    ~TestClient();
    HttpReply post(const std::string& path, const Fields& fields);
    HttpReply postRaw(const std::string& path, const std::string& body);
    HttpReply get(const std::string& path);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// A player's credentials, as the game keeps them.
struct Player {
    std::string id;
    std::string key;
    Fields with(Fields extra) const;
};

// kovalt-server running in this process on a free loopback port, with a manual clock,
// serving once the constructor returns.
class TestServer {
public:
    static constexpr std::int64_t START_MS = 1906416000000;  // 2030-06-01, inside the test season

    TestServer(const std::string& databaseUrl, const std::filesystem::path& dataDir, bool logRequests = false);
    ~TestServer();

    ManualClock& clock() { return clock_; }
    TestClient& client() { return *client_; }
    Database& database() { return *database_; }

    HttpReply post(const std::string& path, const Fields& fields) { return client_->post(path, fields); }
    // A client on a connection of its own, as the game's overlapping requests are.
    std::unique_ptr<TestClient> newClient() const;
    Player createPlayer(const std::string& name, int ballType = 0);
    // GET /metrics from the metrics port, over plain HTTP.
    HttpReply getMetrics() const;
    // Seeds set directly in the database, to reach a state without playing for it.
    void setSeeds(const Player& player, std::int64_t seeds);

private:
    ManualClock clock_{START_MS};
    std::unique_ptr<Service> service_;
    std::unique_ptr<testing::ServingThread> serving_;
    std::unique_ptr<TestClient> client_;
    std::unique_ptr<Database> database_;
};

}  // namespace kovalt::server::test
