/*
 * Builds what a server test runs on: an empty database, a service running in this process, and
 * HTTP clients to talk to it. makeTestDatabase yields a URL and a directory, TestServer starts the
 * service on them, and requests travel form-encoded through TestClient over TLS. A separate
 * database connection lets a test change stored state behind the server's back. Transfer failures
 * come back as replies with status 0 instead of exceptions.
 */
#include "tests/server/support/test_server.h"

#include "server/storage/database_factory.h"

#include <httplib.h>

#include <unistd.h>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace kovalt::server::test {

std::string backendName(Backend backend) { return backend == Backend::Sqlite ? "Sqlite" : "Postgres"; }

namespace {

std::filesystem::path freshDirectory() {
    static std::atomic<int> counter{0};
    // The process id separates test processes running at once, and the counter separates tests
    // within one process. The path may still exist from an earlier process with the same id, so it
    // is emptied first.
    auto path = std::filesystem::temp_directory_path() /
                ("kovalt-server-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    return path;
}

std::string postgresAdminUrl() {
    const char* file = std::getenv("KOVALT_TEST_PG_URL_FILE");
    // An unset variable gives an empty string, as does a file that cannot be read;
    // makeTestDatabase then leaves the url empty.
    if (!file) return {};
    std::ifstream in(file);
    std::string url;
    std::getline(in, url);
    return url;
}

}  // namespace

TestDatabase makeTestDatabase(Backend backend) {
    TestDatabase database{freshDirectory(), {}};
    if (backend == Backend::Sqlite) {
        database.url = "sqlite:" + (database.directory / "kovalt.db").string();
        return database;
    }
    std::string admin = postgresAdminUrl();
    if (admin.empty()) return database;
    static std::atomic<int> counter{0};
    std::string schema = "t" + std::to_string(getpid()) + "_" + std::to_string(counter++);
    auto connection = openDatabase(admin, 1);
    connection->transact([&](Transaction& tx) {
        tx.execute("DROP SCHEMA IF EXISTS " + schema + " CASCADE");
        tx.execute("CREATE SCHEMA " + schema);
    });
    // The schema travels in the URL, so each connection opened from it resolves unqualified table
    // names there. %3D is an escaped equals sign: for schema t123_0 the option reads
    // -csearch_path=t123_0. The separator depends on whether the admin URL already has a query.
    database.url = admin + (admin.find('?') == std::string::npos ? "?" : "&") + "options=-csearch_path%3D" + schema;
    return database;
}

std::string encodeForm(const Fields& fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        if (!body.empty()) body += '&';
        for (const std::string* part : {&name, &value}) {
            // Unsigned, because a negative char is not valid input for isalnum and would print as
            // more than two hex digits. A space becomes %20, and the byte 0xC3 becomes %C3.
            for (unsigned char c : *part) {
                if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
                    body += static_cast<char>(c);
                } else {
                    // Room for the percent sign, two digits and the terminating zero.
                    char escaped[4];
                    std::snprintf(escaped, sizeof escaped, "%%%02X", c);
                    body += escaped;
                }
            }
            // Compares addresses, not text, so a value equal to its name gets no second equals
            // sign.
            if (part == &name) body += '=';
        }
    }
    return body;
}

struct TestClient::Impl {
    Impl(int port, const std::string& caFile) : client("localhost", port) {
        client.set_ca_cert_path(caFile.c_str());
        client.enable_server_certificate_verification(true);
        client.set_keep_alive(true);
        client.set_tcp_nodelay(true);
        client.set_read_timeout(30);
    }
    HttpReply wrap(const httplib::Result& result) {
        // No HTTP status is 0, so a check for 200 fails and the body tells why.
        if (!result) return {0, "transfer failed: " + httplib::to_string(result.error())};
        return {result->status, result->body};
    }
    httplib::SSLClient client;
};

TestClient::TestClient(int port, std::string caFile) : impl_(std::make_unique<Impl>(port, caFile)) {}
TestClient::~TestClient() = default;

HttpReply TestClient::post(const std::string& path, const Fields& fields) { return postRaw(path, encodeForm(fields)); }

HttpReply TestClient::postRaw(const std::string& path, const std::string& body) {
    return impl_->wrap(impl_->client.Post(path.c_str(), body, "application/x-www-form-urlencoded"));
}

HttpReply TestClient::get(const std::string& path) { return impl_->wrap(impl_->client.Get(path.c_str())); }

HttpReply TestServer::getMetrics() const {
    httplib::Client plain("127.0.0.1", service_->metricsPort());
    auto result = plain.Get("/metrics");
    if (!result) return {0, "transfer failed: " + httplib::to_string(result.error())};
    return {result->status, result->body};
}

Fields Player::with(Fields extra) const {
    Fields fields{{"userId", id}, {"banana", key}};
    fields.insert(fields.end(), extra.begin(), extra.end());
    return fields;
}

TestServer::TestServer(const std::string& databaseUrl, const std::filesystem::path& dataDir, bool logRequests) {
    ServerConfig config;
    config.listenHost = "127.0.0.1";
    // Port 0 takes a free port; the real one is read from service_->port() once the service
    // exists.
    config.listenPort = 0;
    config.dataDir = dataDir.string();
    config.databaseUrl = databaseUrl;
    config.threads = 8;
    config.databaseConnections = 4;
    config.logRequests = logRequests;
    // Start and end are in milliseconds, exactly 365 days apart; START_MS lies between them, so
    // the clock starts inside the season.
    config.settings.season = SeasonWindow{1893456000000, 1924992000000, "2030-01-01"};  // the year 2030
    config.settings.accountsPerMinutePerAddress = 0;
    config.ioThreads = 2;
    config.metricsHost = "127.0.0.1";
    config.metricsPort = 0;
    service_ = std::make_unique<Service>(config, clock_);
    // Returns once the service is running, so the client below can connect at once.
    serving_ =
        std::make_unique<testing::ServingThread>([this] { service_->run(); }, [this] { return service_->running(); });
    client_ = std::make_unique<TestClient>(service_->port(), service_->certificateFile());
    // This connection is apart from the four the service is configured with.
    database_ = openDatabase(databaseUrl, 1);
}

TestServer::~TestServer() {
    client_.reset();
    // The stop must come before serving_ is reset: its destructor joins the thread, which ends
    // only when run() returns.
    service_->stop();
    serving_.reset();
}

std::unique_ptr<TestClient> TestServer::newClient() const {
    return std::make_unique<TestClient>(service_->port(), service_->certificateFile());
}

Player TestServer::createPlayer(const std::string& name, int ballType) {
    HttpReply reply =
        post("/UserProfile/CreateAccount",
             {{"user", name}, {"gameType", std::to_string(ballType)}, {"ballerId", "zz1-basic-bb"}, {"age", "0"}});
    // The reply is split at its first colon: 17:abc gives id 17 and key abc, and any later colon
    // stays in the key.
    auto colon = reply.body.find(':');
    if (reply.status != 200 || colon == std::string::npos)
        throw std::runtime_error("create account failed: " + std::to_string(reply.status) + " " + reply.body);
    return {reply.body.substr(0, colon), reply.body.substr(colon + 1)};
}

void TestServer::setSeeds(const Player& player, std::int64_t seeds) {
    database_->transact([&](Transaction& tx) {
        // The id is text in Player but a number in the table; stoll throws if it does not start
        // with one.
        tx.execute("UPDATE accounts SET seeds = ? WHERE id = ?", {seeds, std::stoll(player.id)});
    });
}

}  // namespace kovalt::server::test
