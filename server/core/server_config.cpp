#include "server/core/server_config.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <regex>

namespace kovalt::server {

std::optional<std::int64_t> parseDateUtc(const std::string& text)
{
    static const std::regex format(R"((\d{4})-(\d{2})-(\d{2}))");
    std::smatch match;
    if (!std::regex_match(text, match, format))
        return std::nullopt;
    using namespace std::chrono;
    year_month_day date {year {std::stoi(match[1])}, month {static_cast<unsigned>(std::stoi(match[2]))},
                         day {static_cast<unsigned>(std::stoi(match[3]))}};
    if (!date.ok())
        return std::nullopt;
    return duration_cast<milliseconds>(sys_days(date).time_since_epoch()).count();
}

namespace {

std::string defaultDataDir()
{
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::string(xdg) + "/kovalt-server";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/kovalt-server";
    return "./kovalt-server-data";
}

std::string thisYear(int offset)
{
    using namespace std::chrono;
    year_month_day today {floor<days>(system_clock::now())};
    return std::to_string(static_cast<int>(today.year()) + offset) + "-01-01";
}

} // namespace

ConfigResult parseServerConfig(int argc, char** argv)
{
    ServerConfig config;
    std::string listen = "127.0.0.1:8443";
    std::string minimumVersion = "1.22";
    std::string seasonStart = thisYear(0);
    std::string seasonEnd = thisYear(1);
    std::int64_t stuckHalfSeconds = 30 * 60;
    bool quiet = false;

    CLI::App app {"kovalt-server: the game's web service (HTTPS, SQLite or PostgreSQL).\n"
                  "Every option can also be set by the environment variable shown."};
    app.add_option("--listen", listen, "address:port to listen on (port 0 picks a free one)")->envname("KOVALT_LISTEN")->capture_default_str();
    app.add_option("--data-dir", config.dataDir, "where the default database and the self-signed certificate live")
        ->envname("KOVALT_DATA_DIR");
    app.add_option("--database", config.databaseUrl, "sqlite:PATH or postgresql://... (default sqlite:<data dir>/kovalt.db)")
        ->envname("KOVALT_DATABASE_URL");
    app.add_option("--tls-cert", config.certificateFile, "PEM certificate (default: a self-signed one for localhost, made on first start)")
        ->envname("KOVALT_TLS_CERT");
    app.add_option("--tls-key", config.keyFile, "PEM private key of the certificate")->envname("KOVALT_TLS_KEY");
    app.add_option("--min-client-version", minimumVersion, "oldest api_version a login accepts")
        ->envname("KOVALT_MIN_CLIENT_VERSION")->capture_default_str();
    app.add_option("--season-start", seasonStart, "first day of the season, YYYY-MM-DD (UTC)")
        ->envname("KOVALT_SEASON_START")->capture_default_str();
    app.add_option("--season-end", seasonEnd, "day after the season, YYYY-MM-DD (UTC)")
        ->envname("KOVALT_SEASON_END")->capture_default_str();
    app.add_option("--rate-limit", config.rateLimitPerSecond, "requests a second per client address, 0 for no limit")
        ->envname("KOVALT_RATE_LIMIT")->capture_default_str();
    app.add_option("--rate-burst", config.rateLimitBurst, "requests a client address may send at once")
        ->envname("KOVALT_RATE_BURST")->capture_default_str();
    app.add_option("--account-rate", config.settings.accountsPerMinutePerAddress, "new accounts a minute per client address, 0 for no limit")
        ->envname("KOVALT_ACCOUNT_RATE")->capture_default_str();
    app.add_option("--min-hit-interval-ms", config.settings.careerTiming.minHitIntervalMs,
                   "shortest time between two career hits the game can produce")
        ->envname("KOVALT_MIN_HIT_INTERVAL_MS")->capture_default_str();
    app.add_option("--stuck-half-timeout", stuckHalfSeconds, "seconds after which the server closes a half its batter left")
        ->envname("KOVALT_STUCK_HALF_TIMEOUT")->capture_default_str();
    app.add_option("--threads", config.threads, "request threads")->envname("KOVALT_THREADS")->capture_default_str();
    app.add_option("--db-connections", config.databaseConnections, "database connections")
        ->envname("KOVALT_DB_CONNECTIONS")->capture_default_str();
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
        return {std::nullopt, app.exit(error)};
    }

    auto fail = [](const std::string& message) {
        std::cerr << "kovalt-server: " << message << "\n";
        return ConfigResult {std::nullopt, 2};
    };
    auto colon = listen.rfind(':');
    if (colon == std::string::npos || colon == 0)
        return fail("--listen needs address:port");
    config.listenHost = listen.substr(0, colon);
    if (config.listenHost.size() > 2 && config.listenHost.front() == '[' && config.listenHost.back() == ']')
        config.listenHost = config.listenHost.substr(1, config.listenHost.size() - 2);
    try {
        config.listenPort = std::stoi(listen.substr(colon + 1));
    } catch (const std::exception&) {
        return fail("--listen needs a numeric port");
    }
    if (config.listenPort < 0 || config.listenPort > 65535)
        return fail("--listen port out of range");
    auto version = parseApiVersion(minimumVersion);
    if (!version)
        return fail("--min-client-version must read MAJOR.MINOR");
    config.settings.minimumClientVersion = *version;
    auto start = parseDateUtc(seasonStart);
    auto end = parseDateUtc(seasonEnd);
    if (!start || !end || *end <= *start)
        return fail("the season needs YYYY-MM-DD dates with the end after the start");
    config.settings.season = SeasonWindow {*start, *end, seasonStart};
    if (stuckHalfSeconds <= 0 || config.settings.careerTiming.minHitIntervalMs < 0)
        return fail("timeouts and intervals must be positive");
    config.settings.stuckHalfTimeoutMs = stuckHalfSeconds * 1000;
    if (config.threads == 0 || config.databaseConnections == 0)
        return fail("--threads and --db-connections must be at least 1");
    if (config.certificateFile.empty() != config.keyFile.empty())
        return fail("give both --tls-cert and --tls-key, or neither");
    if (config.dataDir.empty())
        config.dataDir = defaultDataDir();
    if (config.databaseUrl.empty())
        config.databaseUrl = "sqlite:" + config.dataDir + "/kovalt.db";
    config.sqliteSync = sqliteSync == "normal" ? SqliteSync::Normal : SqliteSync::Full;
    config.logRequests = !quiet;
    return {config, 0};
}

} // namespace kovalt::server
