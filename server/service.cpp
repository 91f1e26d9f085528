/*
 * Assembles the service in one constructor, after which the public methods only pass calls on or
 * report what was set up. The order matters: the schema is migrated before the router is built
 * over the database, the certificate paths are settled before the server gets its options, and the
 * ports are bound last. An exception on the way leaves no Service, and the members built so far
 * are destroyed.
 */
#include "server/service.h"

#include "server/handlers/routes.h"
#include "server/http/https_server.h"
#include "server/http/self_signed_certificate.h"
#include "server/storage/database_factory.h"
#include "server/storage/migrations.h"

#include <spdlog/spdlog.h>

namespace kovalt::server {

namespace {

// Creates what is missing of a directory, each new level for its owner only (the database holds e-mail
// addresses and push tokens). Directories that exist are left as the operator made them.
void createPrivateDirectories(const std::filesystem::path& directory) {
    if (directory.empty() || std::filesystem::exists(directory)) return;
    // Parents come first, because create_directory makes a single level and fails when its parent
    // is missing.
    createPrivateDirectories(directory.parent_path());
    std::filesystem::create_directory(directory);
    std::filesystem::permissions(directory, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace);
}

std::unique_ptr<Database> openAndMigrate(const ServerConfig& config) {
    // Comparing rfind at position 0 is a prefix test, and 7 is the length of "sqlite:". For
    // "sqlite:data/app.db" the directory data is created under the working directory; other
    // databases need no local directory.
    if (config.databaseUrl.rfind("sqlite:", 0) == 0)
        createPrivateDirectories(std::filesystem::absolute(config.databaseUrl.substr(7)).parent_path());
    auto database = openDatabase(config.databaseUrl, databasePoolSize(config), config.sqliteSync);
    int applied = applyMigrations(*database);
    spdlog::info("database {} at schema version {} ({} applied now)", redactDatabaseUrl(config.databaseUrl),
                 latestSchemaVersion(), applied);
    return database;
}

}  // namespace

struct Service::Impl {
    Impl(const ServerConfig& config, const Clock& clock)
        : database(openAndMigrate(config)), context(*database, clock, config.settings), router(buildRouter(context)) {
        certificate = config.certificateFile;
        std::string key = config.keyFile;
        // Without a certificate file a configured key file is ignored too, so that the two paths
        // always name a pair.
        if (certificate.empty()) {
            certificate = config.dataDir + "/tls/localhost.crt";
            key = config.dataDir + "/tls/localhost.key";
            createPrivateDirectories(std::filesystem::absolute(config.dataDir) / "tls");
            created = ensureSelfSignedCertificate(certificate, key);
        }
        HttpsOptions options;
        options.certificateFile = certificate;
        options.keyFile = key;
        options.ioThreads = config.ioThreads;
        options.threads = config.threads;
        options.queueLimit = config.queueLimit;
        options.limits = config.limits;
        options.trustedProxies = config.trustedProxies;
        options.reusePort = config.reusePort;
        // A SQLite read is a few page lookups in this process; a PostgreSQL read waits on the network.
        options.quickReadsInline = database->dialect() == SqlDialect::Sqlite;
        options.logRequests = config.logRequests;
        options.rateLimitPerSecond = config.rateLimitPerSecond;
        options.rateLimitBurst = config.rateLimitBurst;
        server = std::make_unique<HttpsServer>(router, options);
        for (StorageCounter& counter : database->counters())
            server->metrics().addCounter(std::move(counter.name), std::move(counter.help), std::move(counter.read));
        // Keeps the port that bind returns, not the configured one, for port() to report.
        port = server->bind(config.listenHost, config.listenPort);
        // A negative port means no metrics listener, and metricsPort then keeps its -1.
        if (config.metricsPort >= 0) metricsPort = server->bindMetrics(config.metricsHost, config.metricsPort);
    }

    // Members are initialised in this order and destroyed in reverse. The context refers to the
    // database and the router is built from the context, so neither may move above what it uses,
    // and the server goes before all three.
    std::unique_ptr<Database> database;
    ServiceContext context;
    Router router;
    std::string certificate;
    bool created = false;
    std::unique_ptr<HttpsServer> server;
    int port = 0;
    int metricsPort = -1;
};

Service::Service(const ServerConfig& config, const Clock& clock) : impl_(std::make_unique<Impl>(config, clock)) {}

// Defaulted here and not in the header, because unique_ptr can only delete Impl where its
// definition is known.
Service::~Service() = default;

int Service::port() const { return impl_->port; }

int Service::metricsPort() const { return impl_->metricsPort; }

const std::string& Service::certificateFile() const { return impl_->certificate; }

bool Service::createdCertificate() const { return impl_->created; }

void Service::run() { impl_->server->run(); }

void Service::stop() { impl_->server->stop(); }

bool Service::running() const { return impl_->server->running(); }

}  // namespace kovalt::server
