/*
 * Turns the command line and environment into a checked ServerConfig. parseServerConfig gives each
 * option a default, lets CLI11 overwrite it, then validates and converts the values in turn,
 * stopping at the first bad one. Its result holds either a config with exit code 0 or no config
 * and the code to exit with. The date and address parsers report bad text as an empty optional,
 * which becomes an error message here. databasePoolSize works on a finished config, since it needs
 * the database URL and thread count.
 */
#include "server/core/server_config.h"

#include "server/http/client_address.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <regex>
#include <thread>

namespace kovalt::server {

// Gives the date's UTC midnight in milliseconds since 1970, so 1970-01-02 is 86400000. The pattern
// must match the whole text, which leaves at most four digits for stoi and no overflow.
std::optional<std::int64_t> parseDateUtc(const std::string& text) {
    static const std::regex format(R"((\d{4})-(\d{2})-(\d{2}))");
    std::smatch match;
    if (!std::regex_match(text, match, format)) return std::nullopt;
    using namespace std::chrono;
    year_month_day date{year{std::stoi(match[1])}, month{static_cast<unsigned>(std::stoi(match[2]))},
                        day{static_cast<unsigned>(std::stoi(match[3]))}};
    // The pattern lets through dates such as 2023-02-29 or month 13; this refuses them.
    if (!date.ok()) return std::nullopt;
    return duration_cast<milliseconds>(sys_days(date).time_since_epoch()).count();
}

std::optional<std::pair<std::string, int>> parseHostPort(const std::string& text) {
    // The last colon separates the port, because an IPv6 host has colons of its own. "[::1]:8443"
    // splits into "[::1]" and 8443, and the brackets are then removed to leave "::1".
    auto colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0) return std::nullopt;
    std::string host = text.substr(0, colon);
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    static const std::regex digits(R"(\d{1,5})");
    std::string port = text.substr(colon + 1);
    // Five digits at most keep stoi from overflowing, and the comparison then refuses 65536 to
    // 99999. Port 0 passes, as --listen uses it to ask for a free port.
    if (!std::regex_match(port, digits) || std::stoi(port) > 65535) return std::nullopt;
    return std::pair{host, std::stoi(port)};
}

// An explicit setting wins. Otherwise there is one connection per handler thread up to a cap: 64
// threads on 8 cores get 32 on PostgreSQL and 16 on SQLite.
std::size_t databasePoolSize(const ServerConfig& config) {
    if (config.databaseConnections > 0) return config.databaseConnections;
    bool sqlite = config.databaseUrl.rfind("sqlite:", 0) == 0;
    // hardware_concurrency may return 0 when the core count is unknown, which would make the cap
    // 0, so it counts as at least one core.
    std::size_t cap = sqlite ? 16 : 4 * std::max(1u, std::thread::hardware_concurrency());
    return std::max<std::size_t>(1, std::min(config.threads, cap));
}

namespace {

// XDG_DATA_HOME comes before HOME, and a variable set to nothing counts as unset. With neither,
// the data goes under the working directory.
std::string defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/kovalt-server";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/kovalt-server";
    return "./kovalt-server-data";
}

// Gives January 1 of the current UTC year plus the offset. With offsets 0 and 1 the default season
// is the calendar year in which the server was started.
std::string thisYear(int offset) {
    using namespace std::chrono;
    year_month_day today{floor<days>(system_clock::now())};
    return std::to_string(static_cast<int>(today.year()) + offset) + "-01-01";
}

}  // namespace

ConfigResult parseServerConfig(int argc, char** argv) {
    ServerConfig config;
    // These locals take values that need checking or converting before they fit the config. CLI11
    // keeps references to them and writes through those in app.parse, so they must live until
    // then.
    std::string listen = "127.0.0.1:8443";
    std::string minimumVersion = "1.22";
    std::string seasonStart = thisYear(0);
    std::string seasonEnd = thisYear(1);
    std::int64_t stuckHalfSeconds = 30 * 60;
    bool quiet = false;
    std::string metricsListen;
    double idleSeconds = 75;
    double headerSeconds = 10;

    CLI::App app{
        "kovalt-server: the game's web service (HTTPS, SQLite or PostgreSQL).\n"
        "Every option can also be set by the environment variable shown."};
    // capture_default_str copies the value held at this moment into the help text, so a default
    // has to be set before its option is added. A value on the command line wins over the
    // environment variable.
    app.add_option("--listen", listen, "address:port to listen on (port 0 picks a free one)")
        ->envname("KOVALT_LISTEN")
        ->capture_default_str();
    app.add_option("--data-dir", config.dataDir, "where the default database and the self-signed certificate live")
        ->envname("KOVALT_DATA_DIR");
    app.add_option("--database", config.databaseUrl,
                   "sqlite:PATH or postgresql://... (default sqlite:<data dir>/kovalt.db)")
        ->envname("KOVALT_DATABASE_URL");
    app.add_option("--tls-cert", config.certificateFile,
                   "PEM certificate (default: a self-signed one for localhost, made on first start)")
        ->envname("KOVALT_TLS_CERT");
    app.add_option("--tls-key", config.keyFile, "PEM private key of the certificate")->envname("KOVALT_TLS_KEY");
    app.add_option("--min-client-version", minimumVersion, "oldest api_version a login accepts")
        ->envname("KOVALT_MIN_CLIENT_VERSION")
        ->capture_default_str();
    app.add_option("--season-start", seasonStart, "first day of the season, YYYY-MM-DD (UTC)")
        ->envname("KOVALT_SEASON_START")
        ->capture_default_str();
    app.add_option("--season-end", seasonEnd, "day after the season, YYYY-MM-DD (UTC)")
        ->envname("KOVALT_SEASON_END")
        ->capture_default_str();
    app.add_option("--rate-limit", config.rateLimitPerSecond, "requests a second per client address, 0 for no limit")
        ->envname("KOVALT_RATE_LIMIT")
        ->capture_default_str();
    app.add_option("--rate-burst", config.rateLimitBurst, "requests a client address may send at once")
        ->envname("KOVALT_RATE_BURST")
        ->capture_default_str();
    app.add_option("--account-rate", config.settings.accountsPerMinutePerAddress,
                   "new accounts a minute per client address, 0 for no limit")
        ->envname("KOVALT_ACCOUNT_RATE")
        ->capture_default_str();
    app.add_option("--min-hit-interval-ms", config.settings.careerTiming.minHitIntervalMs,
                   "shortest time between two career hits the game can produce")
        ->envname("KOVALT_MIN_HIT_INTERVAL_MS")
        ->capture_default_str();
    app.add_option("--min-run-interval-ms", config.settings.minRunIntervalMs,
                   "shortest time between two runs of a battle half the game can produce")
        ->envname("KOVALT_MIN_RUN_INTERVAL_MS")
        ->capture_default_str();
    app.add_option("--stuck-half-timeout", stuckHalfSeconds,
                   "seconds after which the server closes a half its batter left")
        ->envname("KOVALT_STUCK_HALF_TIMEOUT")
        ->capture_default_str();
    app.add_option("--threads", config.threads, "threads that run request handlers")
        ->envname("KOVALT_THREADS")
        ->capture_default_str();
    app.add_option("--io-threads", config.ioThreads, "threads that serve connections, 0 for one per core")
        ->envname("KOVALT_IO_THREADS")
        ->capture_default_str();
    app.add_option("--queue-limit", config.queueLimit, "requests waiting for a handler thread before new ones get 503")
        ->envname("KOVALT_QUEUE_LIMIT")
        ->capture_default_str();
    app.add_option("--max-connections", config.limits.maxConnections, "open connections; more are closed at once")
        ->envname("KOVALT_MAX_CONNECTIONS")
        ->capture_default_str();
    app.add_option("--idle-timeout", idleSeconds, "seconds a keep-alive connection may wait between requests")
        ->envname("KOVALT_IDLE_TIMEOUT")
        ->capture_default_str();
    app.add_option("--request-timeout", headerSeconds,
                   "seconds for the TLS handshake and a request's headers, and again for its body")
        ->envname("KOVALT_REQUEST_TIMEOUT")
        ->capture_default_str();
    app.add_option("--metrics-listen", metricsListen,
                   "address:port of a plain HTTP port for GET /metrics (default: none)")
        ->envname("KOVALT_METRICS_LISTEN");
    // The delimiter lets the single environment variable carry several proxies separated by
    // commas.
    app.add_option(
           "--trusted-proxy", config.trustedProxies,
           "address or network of a load balancer whose PROXY protocol header or X-Forwarded-For names the client "
           "(repeat for several)")
        ->envname("KOVALT_TRUSTED_PROXY")
        ->delimiter(',');
    app.add_flag("--reuse-port", config.reusePort, "let several server processes listen on one port (SO_REUSEPORT)")
        ->envname("KOVALT_REUSE_PORT");
    app.add_option("--db-connections", config.databaseConnections,
                   "database connections per process; 0 for as many as handler threads, up to 4 per core on "
                   "PostgreSQL and 16 on SQLite")
        ->envname("KOVALT_DB_CONNECTIONS")
        ->capture_default_str();
    std::string sqliteSync = "full";
    app.add_option("--sqlite-sync", sqliteSync,
                   "full: a write is answered once it is on disk; normal: once committed, so a machine crash may lose "
                   "the last moments of answered writes")
        ->envname("KOVALT_SQLITE_SYNC")
        ->check(CLI::IsMember({"full", "normal"}))
        ->capture_default_str();
    app.add_flag("--quiet", quiet, "no log line per request")->envname("KOVALT_QUIET");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives as a ParseError. app.exit prints the help or the error
        // and returns the matching exit code, 0 for help.
        return {std::nullopt, app.exit(error)};
    }

    auto fail = [](const std::string& message) {
        std::cerr << "kovalt-server: " << message << "\n";
        return ConfigResult{std::nullopt, 2};
    };
    auto address = parseHostPort(listen);
    if (!address) return fail("--listen needs address:port");
    std::tie(config.listenHost, config.listenPort) = *address;
    // The metrics port is optional, so an empty value skips the parsing and leaves the config's
    // own metrics fields as they were.
    if (!metricsListen.empty()) {
        auto metrics = parseHostPort(metricsListen);
        if (!metrics) return fail("--metrics-listen needs address:port");
        std::tie(config.metricsHost, config.metricsPort) = *metrics;
    }
    // These are checked before the conversion below, where seconds given as decimals become whole
    // milliseconds: 2.5 becomes 2500.
    if (idleSeconds <= 0 || headerSeconds <= 0 || config.limits.maxConnections == 0 || config.queueLimit == 0)
        return fail("--idle-timeout, --request-timeout, --max-connections and --queue-limit must be positive");
    config.limits.idleTimeout = std::chrono::milliseconds(static_cast<std::int64_t>(idleSeconds * 1000));
    config.limits.headerTimeout = std::chrono::milliseconds(static_cast<std::int64_t>(headerSeconds * 1000));
    // One option sets both limits, so the body gets the same allowance again after the headers.
    config.limits.bodyTimeout = config.limits.headerTimeout;
    try {
        // Built only to have the addresses parsed: a bad entry throws here and stops the start
        // with a clear message. The object is dropped and the config keeps the text.
        TrustedProxies check(config.trustedProxies);
    } catch (const std::invalid_argument& bad) {
        return fail(std::string("--trusted-proxy: ") + bad.what());
    }
    auto version = parseApiVersion(minimumVersion);
    if (!version) return fail("--min-client-version must read MAJOR.MINOR");
    config.settings.minimumClientVersion = *version;
    auto start = parseDateUtc(seasonStart);
    auto end = parseDateUtc(seasonEnd);
    // Both dates are midnights, so an end after the start makes a season of at least one whole
    // day. The end is the day after the season, not its last day.
    if (!start || !end || *end <= *start) return fail("the season needs YYYY-MM-DD dates with the end after the start");
    config.settings.season = SeasonWindow{*start, *end, seasonStart};
    if (stuckHalfSeconds <= 0 || config.settings.careerTiming.minHitIntervalMs < 0 ||
        config.settings.minRunIntervalMs < 0)
        return fail("timeouts and intervals must be positive");
    config.settings.stuckHalfTimeoutMs = stuckHalfSeconds * 1000;
    if (config.threads == 0) return fail("--threads must be at least 1");
    // True when exactly one of the two is given; a certificate and its key are only of use
    // together.
    if (config.certificateFile.empty() != config.keyFile.empty())
        return fail("give both --tls-cert and --tls-key, or neither");
    // The data directory must be settled first because the default database path is built from it:
    // /srv/game gives sqlite:/srv/game/kovalt.db.
    if (config.dataDir.empty()) config.dataDir = defaultDataDir();
    if (config.databaseUrl.empty()) config.databaseUrl = "sqlite:" + config.dataDir + "/kovalt.db";
    // The option's check admits only "full" and "normal", so whatever is not "normal" here is
    // "full".
    config.sqliteSync = sqliteSync == "normal" ? SqliteSync::Normal : SqliteSync::Full;
    config.logRequests = !quiet;
    return {config, 0};
}

}  // namespace kovalt::server
