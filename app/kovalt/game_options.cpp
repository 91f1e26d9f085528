/*
 * Reads the game's flags and environment variables into GameOptions, or gives the exit code to
 * stop with. Validators refuse bad values during parsing, and some of their functions are used
 * again afterwards to convert the same text. That is why the size and the date can be read at the
 * end without another test. The season's end is taken as an ISO date and stored in the
 * month/day/year form.
 */
#include "app/kovalt/game_options.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <regex>

#include "app/desktop/window_size.h"

namespace kovalt {

namespace {

// The login key travels in every request: a root that is not an https URL is refused at start, never
// replaced by another address.
CLI::Validator ServiceRootValidator() {
    return CLI::Validator(
        [](std::string& value) {
            static const std::regex url(
                R"(https://([A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?(\.[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?)*|\[[0-9A-Fa-f:.]+\])(:[0-9]{1,5})?(/[A-Za-z0-9._~%!$&'()*+,;=:@/-]*)?)");
            return std::regex_match(value, url)
                       ? std::string{}
                       : "must be an https:// URL with a host, e.g. https://kovalt.example.org";
        },
        "https://HOST[:PORT][/PATH]");
}

// 1 January of next year (UTC), as kovalt-server defaults it.
std::string NextNewYear() {
    using namespace std::chrono;
    // Rounding down to whole days drops the time of day and gives the calendar date in UTC.
    const year_month_day today{floor<days>(system_clock::now())};
    // Any day of 2026 gives "2027-01-01".
    return std::to_string(static_cast<int>(today.year()) + 1) + "-01-01";
}

}  // namespace

std::optional<std::string> SeasonEndForCountdown(const std::string& isoDate) {
    static const std::regex form(R"((\d{4})-(\d{2})-(\d{2}))");
    std::smatch parts;
    if (!std::regex_match(isoDate, parts, form)) return std::nullopt;
    // stoi cannot throw here: the pattern lets through only digits, four at most.
    const int y = std::stoi(parts[1]);
    const unsigned m = static_cast<unsigned>(std::stoi(parts[2]));
    const unsigned d = static_cast<unsigned>(std::stoi(parts[3]));
    const std::chrono::year_month_day date{std::chrono::year{y}, std::chrono::month{m}, std::chrono::day{d}};
    // The pattern checks the shape alone; "2027-02-30" fits it and is refused here because no such
    // day exists.
    if (!date.ok()) return std::nullopt;
    // Going through numbers drops the leading zeros: "2027-01-05" becomes "1/5/2027".
    return std::to_string(m) + "/" + std::to_string(d) + "/" + std::to_string(y);
}

ParsedOptions ParseGameOptions(int argc, char** argv) {
    GameOptions options;
    std::string windowSize = "540x960";
    std::string dataDir, assetsDir;
    std::uint64_t seed = 0;

    CLI::App app{
        "Kovalt: learn to recognise pitches by the spin and seams of the ball.\n"
        "Plays in a window; with --headless --drive, a script plays it on a virtual clock."};
    app.add_option("--service-root", options.serviceRoot, "The game's web service (https://...)")
        ->envname("KOVALT_SERVICE_ROOT")
        ->check(ServiceRootValidator());
    app.add_option("--ca-file", options.caFile, "A PEM certificate to trust for the service (a local server's own)")
        ->envname("KOVALT_CA_FILE")
        ->check(CLI::ExistingFile);
    // Not checked for existence, unlike the assets directory, because GameDataDirectory creates it
    // when needed.
    app.add_option("--data-dir", dataDir, "Where the game keeps its settings (default $XDG_DATA_HOME/kovalt)")
        ->envname("KOVALT_GAME_DATA_DIR");
    app.add_option("--assets-dir", assetsDir, "Where the asset packages are (default: the build's)")
        ->envname("KOVALT_ASSETS_DIR")
        ->check(CLI::ExistingDirectory);
    app.add_option("--window", windowSize, "The window's size, WIDTHxHEIGHT")
        ->envname("KOVALT_WINDOW_SIZE")
        ->check(WindowSizeValidator());
    app.add_option("--ads", options.ads, "Advertising: house (the game's own ads), off (none) or fail (every ad fails)")
        ->envname("KOVALT_ADS")
        ->check(CLI::IsMember({"house", "off", "fail"}));
    // The default has the same form as a typed date, so the conversion at the end treats both
    // alike.
    std::string seasonEnd = NextNewYear();
    app.add_option("--season-end", seasonEnd,
                   "The day after the season, YYYY-MM-DD, as kovalt-server has it (default: 1 January next year)")
        ->envname("KOVALT_SEASON_END")
        ->check(CLI::Validator(
            [](std::string& value) {
                return SeasonEndForCountdown(value) ? std::string{} : "must be a date, YYYY-MM-DD";
            },
            "YYYY-MM-DD"));
    app.add_flag("--headless", options.headless, "No window: draw off-screen, on a clock that moves only when told");
    app.add_flag("--drive", options.drive, "Take commands on standard input, one JSON answer a line");
    // The option is kept so that a seed that was given can be told from one that was not, whatever
    // its value.
    auto* seedOption = app.add_option("--seed", seed, "A fixed random seed (repeatable runs)");
    std::string exportTraining;
    app.add_option("--export-training", exportTraining,
                   "Write this device's training log to FILE.csv (one judged pitch a line) and exit")
        ->type_name("FILE.csv");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // exit prints the help or the error and returns the matching code; help ends with 0.
        return {std::nullopt, app.exit(e)};
    }
    options.exportTraining = exportTraining;
    // An export writes its file and ends, so it is the one headless use that needs no script.
    if (options.headless && !options.drive && options.exportTraining.empty()) {
        std::cerr << "kovalt: --headless has no window and no player; add --drive and send commands on standard "
                     "input\n";
        return {std::nullopt, 2};
    }
    // Always holds a value: the default is valid, and any other text has passed the same function
    // in its validator.
    auto size = ParseWindowSize(windowSize);
    options.windowWidth = size->first;
    options.windowHeight = size->second;
    options.dataDir = dataDir;
    options.assetsDir = assetsDir;
    options.seasonEnd = *SeasonEndForCountdown(seasonEnd);
    // Tests whether --seed was given, not its value, so --seed 0 still fixes the seed while a run
    // without it leaves the field empty.
    if (*seedOption) options.seed = seed;
    return {options, 0};
}

}  // namespace kovalt
