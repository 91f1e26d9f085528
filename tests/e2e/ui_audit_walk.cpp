// kovalt-ui-audit: every screen of the game, walked through the automation
// driver headless against a local kovalt-server, each audited for what the
// house style forbids (the driver's `audit`). Prints one line a screen with
// its counts and the game's resident memory there, the findings under it, and
// the totals; exits 1 when any count is above 0 or a screen could not be
// reached. With --screens DIR it leaves a screenshot of each screen there.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tests/e2e/driven_game.h"
#include "tests/support/server_process.h"

namespace kovalt::e2e {
namespace {

// Paths ending in a slash are prefixes to which a child's name is added directly. kHome has none
// because it is itself waited for, so its children are written with a leading slash.
const std::string kLogin = "Canvas/LoginView/";
const std::string kCreate = kLogin + "Account/CreateAccount/";
const std::string kHome = "Canvas/NavigationView/Tabs/Home";
const std::string kHub = "Canvas/NavigationView/NavigationHub/";
const std::string kPrompts = "Canvas/Prompts/";
const std::string kCage = "Canvas/ModeView/BattingCage/";
const std::string kLearn = "Canvas/ModeView/Learn/";
const std::string kCareer = "Canvas/ModeView/Career/";

// Takes the VmRSS line of Linux's /proc status file, which is in kB. strtol starts after the six
// characters of the label, skips the blanks and stops at the unit. A process that is gone or a
// missing line gives 0, which leaves the peak as it was.
long ResidentKilobytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return 0;
}

// Walks one running game from sign-up to the training screen and gathers what the audits find.
// Everything() comes first, then Finish() turns totals_ and unreached_ into the exit code. A
// command the driver refuses is reported by Ok() on stderr but goes into neither of them.
class Walk {
public:
    Walk(DrivenGame& game, std::filesystem::path screens) : game_(game), screens_(std::move(screens)) {}

    bool Ok(const std::string& command) {
        auto answer = game_.Send(command);
        if (answer.value("ok", false)) return true;
        std::cerr << "ui-audit: " << command << " -> " << answer.dump() << "\n";
        return false;
    }
    void Frames(int n) { Ok("frames " + std::to_string(n)); }
    // The three frames pass even when the tap was refused; the result tells only whether the
    // driver took the tap.
    bool Tap(const std::string& path) {
        const bool done = Ok("tap " + path);
        Frames(3);
        return done;
    }
    // A wait that runs out is recorded, and one such record makes Finish() return 1. A screen that
    // may rightly be absent is therefore tested with Shown(), which records nothing.
    bool Until(const std::string& path, int frames = 3000) {
        if (game_.Until(path, frames)) return true;
        std::cerr << "ui-audit: never shown: " << path << "\n";
        unreached_.push_back(path);
        return false;
    }
    bool Shown(const std::string& path) { return game_.IsShown(path); }

    // Lets the screen's motion settle (unless it is caught in motion), then audits it.
    void Screen(const std::string& name, int settle = 30) {
        if (settle > 0) Frames(settle);
        auto answer = game_.Send("audit");
        if (!answer.value("ok", false)) {
            std::cerr << "ui-audit: audit failed on " << name << ": " << answer.dump() << "\n";
            // A failed audit records the screen's name, so the unreached list mixes such names
            // with the paths Until() adds.
            unreached_.push_back(name);
            return;
        }
        // Read before the screenshot, so memory taken by that command can show only in a later
        // screen's figure.
        const long rss = ResidentKilobytes(game_.Pid());
        std::printf("%-24s", name.c_str());
        for (auto& [kind, count] : answer["counts"].items()) {
            std::printf(" %s %d", kind.c_str(), count.get<int>());
            totals_[kind] += count.get<int>();
        }
        std::printf("  resident %.1f MB\n", static_cast<double>(rss) / 1024.0);
        for (auto& finding : answer["findings"])
            std::printf("    %-10s %s %s\n", finding.value("kind", "").c_str(), finding.value("path", "").c_str(),
                        finding.value("detail", "").c_str());
        // The name doubles as the file name, so two screens sharing a name would leave one
        // picture. An empty screens_ means no pictures were asked for.
        if (!screens_.empty()) Ok("screenshot " + (screens_ / (name + ".png")).string());
        peak_ = std::max(peak_, rss);
    }

    // Counts of 2 for one kind and 1 for another sum to 3 and give 1; 0 needs a zero sum and an
    // empty unreached_.
    int Finish() {
        std::printf("%-24s", "total");
        int sum = 0;
        for (auto& [kind, count] : totals_) {
            std::printf(" %s %d", kind.c_str(), count);
            sum += count;
        }
        std::printf("  peak resident %.1f MB\n", static_cast<double>(peak_) / 1024.0);
        for (auto& path : unreached_) std::printf("unreached: %s\n", path.c_str());
        return sum == 0 && unreached_.empty() ? 0 : 1;
    }

    // Each step starts on the screen the one before it left, so the order matters and a branch
    // that leaves home has to find its way back. A missing sign-up screen ends the walk at once,
    // since the later screens need the account; Finish() still reports what was gathered.
    void Everything() {
        if (!Until(kCreate + "Name")) return;
        Screen("sign-up");
        Tap(kCreate + "HaveAccount");
        if (Until(kLogin + "Account/SignIn")) Screen("sign-in");
        Tap(kLogin + "Account/SignIn/Back");
        Until(kCreate + "Name");
        Ok("type " + kCreate + "Name \"Rookie Fan\"");
        Tap(kCreate + "Next");
        if (!Until(kLogin + "ChooseBaller")) return;
        Tap(kLogin + "ChooseBaller/Frame2/Baller2");
        Screen("choose-baller");
        Tap(kLogin + "ChooseBaller/Next");
        if (!Until(kLogin + "ChooseGame")) return;
        Tap(kLogin + "ChooseGame/Baseball");
        Screen("choose-game");
        Tap(kLogin + "ChooseGame/Finish");
        if (!Until(kHome)) return;
        if (Until(kPrompts + "IdCard/Card/Close")) {
            Screen("player-card");
            Tap(kPrompts + "IdCard/Card/Close");
        }
        if (Until(kPrompts + "EmailPopup/Card/Submit", 120)) {
            Screen("email");
            // The first address has no dot after the @, so the form can be audited as it looks
            // once that has been submitted.
            Ok("type " + kPrompts + "EmailPopup/Card/Email fan@example");
            Ok("type " + kPrompts + "EmailPopup/Card/ConfirmEmail fan@example");
            Tap(kPrompts + "EmailPopup/Card/Submit");
            Screen("email-wrong-address");
            Ok("type " + kPrompts + "EmailPopup/Card/Email .com");
            Ok("type " + kPrompts + "EmailPopup/Card/ConfirmEmail .com");
            Tap(kPrompts + "EmailPopup/Card/Submit");
            // With the 3 frames in Tap() and the 30 in Screen(), 93 frames pass between the second
            // submit and the audit of home.
            Frames(60);
        }
        Screen("home");
        for (const char* tab : {"Store", "LockerRoom", "Challenges", "Leaderboard"}) {
            Tap(kHub + tab + "Button");
            std::string name = tab;
            // tolower is undefined for a negative char, hence the cast to unsigned char.
            // LockerRoom becomes tab-lockerroom.
            for (auto& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            Screen("tab-" + name);
            const std::string store = "Canvas/NavigationView/Tabs/Store";
            // The tests run left to right: the card is tapped only on the store's turn, and the
            // window is awaited only if the tap was taken. A refused tap thus costs no 3000-frame
            // wait and adds nothing to unreached_. The optional screens below use the same
            // pattern.
            if (name == "store" && Tap(store + "/Scroll/Content/Battler_Female") &&
                Until(store + "/PurchaseConfirmation")) {
                Screen("store-confirmation");
                Tap(store + "/PurchaseConfirmation/Close");
            }
            const std::string leaders = "Canvas/NavigationView/Tabs/Leaderboard";
            if (name == "leaderboard" && Tap(leaders + "/SwitchStatView") && Until(leaders + "/Leaderboards")) {
                Frames(60);
                Screen("leaderboards");
                // The second tap on the same switch leaves the leaderboards view opened above.
                Tap(leaders + "/SwitchStatView");
            }
        }
        // The loop ends on the leaderboard, while the cards tapped next belong to the home tab.
        Tap(kHub + std::string("HomeButton"));
        if (Tap(kHome + "/Scroll/Content/Friends") && Until(kHome + "/FriendsList")) {
            Screen("friends");
            Tap(kHome + "/FriendsClose");
        }
        if (Tap(kHome + "/Scroll/Content/Giveaway") && Until(kPrompts + "GiveawayPopup/Card")) {
            Screen("giveaway");
            Tap(kPrompts + "GiveawayPopup/Card/Close");
        }
        const std::string pass = "Canvas/ModeView/SeasonPass";
        if (Tap(kHome + "/Scroll/Content/SeasonPass/Open") && Until(pass + "/Progress/TierImage")) {
            Screen("season-pass");
            if (Tap(pass + "/Track/Content/FreeRewards/Tier3") && Until(kPrompts + "DisplayModal/Card")) {
                Screen("season-pass-reward");
                Tap(kPrompts + "DisplayModal/Card/Close");
            }
            Tap(pass + "/BackButton");
            Until(kHome);
        }
        if (Tap(kHome + "/Scroll/Content/Settings") && Until("Canvas/ModeView/Settings")) {
            Screen("settings");
            Tap("Canvas/ModeView/Settings/Back");
            Until(kHome);
        }
        // The tap's result can be ignored because the wait that follows records a screen that does
        // not open.
        Ok("tap text LEARN");
        if (Until(kLearn + "PitchGrid")) {
            if (Shown(kLearn + "InstructionModal")) {
                Screen("learn-instructions");
                Tap(kLearn + "ModalCloseButton");
            }
            Screen("learn");
            Tap(kLearn + "InfoButton");
            Screen("learn-tips");
            Tap(kLearn + "ModalCloseButton");
            Tap(kLearn + "BackButton");
            Until(kHome);
        }
        Ok("tap text CAREER");
        if (Until(kCareer + "SetupPanel")) {
            if (Shown(kCareer + "ClearModalButton")) {
                Screen("career-instructions");
                Tap(kCareer + "ClearModalButton");
            }
            Screen("career-setup");
            Tap(kCareer + "SuperPowerButton");
            Screen("career-powers");
            Tap(kCareer + "SuperPowers/Card/Close");
            Tap(kCareer + "SetupPanel/StartButton");
            // A settle of 0 audits the ball in flight; the usual 30 frames would let the pitch
            // move on.
            if (Until(kCareer + "PlayPanel/SpawnLocation/Ball")) Screen("career-pitch", 0);
            Tap(kCareer + "BackButton");
            Screen("career-quit");
            Tap(kCareer + "QuitDialogue/Card/QuitButton");
            Until(kHome);
        }
        Ok("tap text \"BATTING CAGE\"");
        if (!Until(kCage + "SetupPanel")) return;
        if (Shown(kCage + "ClearModalButton")) {
            Screen("batting-cage-instructions");
            Tap(kCage + "ClearModalButton");
        }
        const std::string counts = kCage + "SetupPanel/Counts/Baseball/";
        // One of each of three pitches makes 1 + 1 + 1 = 3, the number of turns the answering loop
        // below takes. Change the two together.
        for (const char* pitch : {"BB2Seam", "BB4Seam", "BB4SeamChangeup"}) Ok("choose " + counts + pitch + "/Count 1");
        Screen("batting-cage");
        Tap(kCage + "SetupPanel/StartButton");
        for (int pitch = 0; pitch < 3; ++pitch) {
            const std::string ball = kCage + "PlayPanel/SpawnLocation/Ball";
            if (!Until(ball)) return;
            if (pitch == 0) {
                Frames(30);
                Screen("pitch", 0);
            }
            // The answer is the same whatever was thrown, so it is right for a two-seamer and
            // wrong for the other two kinds.
            Tap(kCage + "PlayPanel/AnswerButtons/Baseball/BB2Seam");
            // Waits up to 600 times 5 frames, 3000 in all, for the ball to go. Without this the
            // next turn's Until() would be met at once by the ball already answered.
            for (int i = 0; i < 3000 && Shown(ball); i += 5) Frames(5);
        }
        if (Until(kCage + "ResultPanel")) Screen("batting-cage-results");
        const std::string training = "Canvas/ModeView/Training/";
        if (Tap(kCage + "ResultPanel/MyTrainingButton") && Until(training + "Confusion")) {
            Frames(60);  // the service's summary
            Screen("my-training");
            Tap(training + "BackButton");
        } else {
            // Also taken when the training button was tapped but its screen never showed.
            Tap(kCage + "BackButton");
        }
        Until(kHome);
    }

private:
    // Not owned: the game must outlive the walk, as it does in Main().
    DrivenGame& game_;
    std::filesystem::path screens_;
    std::map<std::string, int> totals_;
    std::vector<std::string> unreached_;
    // In kilobytes, turned into MB only when printed: 153600 prints as 150.0.
    long peak_ = 0;
};

// Returns 0 or 1 from Finish() once a walk has run, and 2 for wrong arguments or when the
// temporary directory, the server or the game could not be set up.
int Main(int argc, char** argv) {
    std::filesystem::path screens;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // A --screens with no directory after it falls through to the usage message.
        if (arg == "--screens" && i + 1 < argc) {
            screens = argv[++i];
        } else {
            std::cerr << "usage: kovalt-ui-audit [--screens DIR]\n";
            return 2;
        }
    }
    if (!screens.empty()) std::filesystem::create_directories(screens);
    // mkdtemp writes the name it chose over the six X's, so this must be a writable array.
    char pattern[] = "/tmp/kovalt-ui-audit-XXXXXX";
    if (!mkdtemp(pattern)) return 2;
    const std::filesystem::path dir = pattern;
    std::filesystem::create_directories(dir / "server");
    testing::ServerOptions options;
    options.dataDir = dir / "server";
    options.extraArgs = {"--quiet"};
    auto server = std::make_unique<testing::ServerProcess>(KOVALT_SERVER_BINARY, options);
    if (!server->Running()) {
        std::cerr << "ui-audit: kovalt-server did not start: " << server->StartError() << "\n";
        return 2;
    }
    int result = 2;
    {
        // The inner block destroys the game before the server it talks to is reset. Its data
        // directory lies in the new temporary one, so no account is stored there and the walk can
        // begin at sign-up.
        DrivenGame game({KOVALT_BINARY, "--headless", "--drive", "--seed", "5", "--data-dir", (dir / "device").string(),
                         "--service-root", server->Root(), "--ca-file", server->Certificate()},
                        (dir / "game.log").string());
        if (!game.Started()) {
            std::cerr << "ui-audit: the game did not start\n";
        } else {
            Walk walk(game, screens);
            walk.Everything();
            result = walk.Finish();
            game.Quit();
        }
    }
    // The server goes before its data directory is removed below.
    server.reset();
    // Taking an error code keeps a failed removal from throwing, and the result stands. The
    // directory is removed only after a 0, so the log survives a failed run.
    std::error_code ignored;
    if (result == 0)
        std::filesystem::remove_all(dir, ignored);
    else
        std::cerr << "ui-audit: the game's log is in " << (dir / "game.log") << "\n";
    return result;
}

}  // namespace
}  // namespace kovalt::e2e

int main(int argc, char** argv) { return kovalt::e2e::Main(argc, argv); }
