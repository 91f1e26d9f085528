#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "tests/e2e/driven_game.h"
#include "tests/e2e/screenshot_check.h"

// A whole round on the stadium screen, through its driver as an operator's
// keyboard gives it: the study screen, Space, the countdown, a wrong answer
// and its strike, a right answer clicked and its win, the sponsor's card the
// operator gave on the command line, Escape back to study. Each screen is
// checked by its dump and a screenshot.
namespace kovalt::e2e {
namespace {

const std::string kScreens = "KovaltJumbo/Screens";
const std::string kPlay = kScreens + "/Play";
const std::string kAnswers = kPlay + "/SwingView/AnswerButtons";

// The operator's card: a picture the test paints (a hot-dog stand's colours).
void WriteCardPicture(const std::filesystem::path& file) {
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> card(
        SDL_CreateRGBSurfaceWithFormat(0, 688, 248, 32, SDL_PIXELFORMAT_RGBA32), &SDL_FreeSurface);
    ASSERT_TRUE(card);
    SDL_FillRect(card.get(), nullptr, SDL_MapRGB(card->format, 0xC8, 0x10, 0x2E));
    const SDL_Rect band{0, 88, 688, 72}, bun{220, 40, 248, 168}, sausage{180, 104, 328, 40};
    SDL_FillRect(card.get(), &band, SDL_MapRGB(card->format, 0xFF, 0xC2, 0x0E));
    SDL_FillRect(card.get(), &bun, SDL_MapRGB(card->format, 0xE8, 0xB0, 0x6A));
    SDL_FillRect(card.get(), &sausage, SDL_MapRGB(card->format, 0x9A, 0x3A, 0x1A));
    ASSERT_EQ(IMG_SavePNG(card.get(), file.c_str()), 0) << IMG_GetError();
}

class StadiumRound : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/kovalt-jumbo-e2e-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        const char* shots = std::getenv("KOVALT_SCREENSHOT_DIR");
        shots_ = shots && *shots ? std::filesystem::path(shots) : dir_ / "shots";
        std::filesystem::create_directories(shots_);
        WriteCardPicture(dir_ / "card.png");
        std::ofstream(dir_ / "card.txt") << "Hot dogs, two for five, at gate 4.\nTell them the crowd called it!\n";
    }
    void TearDown() override {
        screen_.reset();
        std::error_code ignored;
        if (!HasFailure()) std::filesystem::remove_all(dir_, ignored);
    }

    void Start(std::vector<std::string> extra) {
        std::vector<std::string> args{KOVALT_JUMBO_BINARY, "--headless", "--drive"};
        args.insert(args.end(), extra.begin(), extra.end());
        screen_ = std::make_unique<DrivenGame>(args, (dir_ / "jumbo.log").string());
        ASSERT_TRUE(screen_->Started());
    }

    // A screenshot of the screen now: 1920 by 1080 and not blank.
    void Shot(const std::string& name) { TakeShot(*screen_, shots_ / ("jumbo-" + name + ".png"), {1920, 1080}); }

    void Key(const std::string& key) {
        screen_->Do("key down " + key);
        screen_->Frames(1);
        screen_->Do("key up " + key);
    }
    // The screens shown now, by name.
    std::set<std::string> ScreensShown() {
        std::set<std::string> names;
        for (const auto& [path, object] : screen_->Shown(kScreens))
            if (path.rfind(kScreens + "/", 0) == 0 && path.find('/', kScreens.size() + 1) == std::string::npos)
                names.insert(path.substr(kScreens.size() + 1));
        return names;
    }

    std::filesystem::path dir_;
    std::filesystem::path shots_;
    std::unique_ptr<DrivenGame> screen_;
};

TEST_F(StadiumRound, StudyCountdownStrikeWinSponsorAndBackToStudy) {
    Start({"--sponsor-picture", (dir_ / "card.png").string(), "--sponsor-text", (dir_ / "card.txt").string()});
    DrivenGame& g = *screen_;
    g.Frames(2);

    // The study screen: the four pitches spinning, each with its key and name.
    EXPECT_EQ(ScreensShown(), std::set<std::string>{"Study"});
    auto study = g.Shown(kScreens + "/Study");
    const std::vector<std::pair<std::string, std::string>> pitches{
        {"TwoSeamFB", "BB2Seam"}, {"FourSeamFB", "BB4Seam"}, {"Slider", "BBSlider"}, {"Curveball", "BBCurveball"}};
    for (std::size_t i = 0; i < pitches.size(); ++i) {
        const std::string card = kScreens + "/Study/" + pitches[i].first;
        EXPECT_EQ(study[card + "/Ball"].value("animation", ""), "Animations/Baseball/" + pitches[i].second);
        EXPECT_EQ(study[card + "/Key/Label"].value("text", ""), std::to_string(i + 1));
    }
    EXPECT_EQ(study[kScreens + "/Study/Prompt/Label"].value("text", ""), "HOLD SPACE TO PLAY BALL");
    Shot("study");

    // Space: the countdown, then the four-seamer.
    Key("space");
    g.Frames(60);
    EXPECT_EQ(ScreensShown(), std::set<std::string>{"Play"});
    EXPECT_TRUE(g.IsShown(kPlay + "/Countdown/2"));
    Shot("countdown");
    g.Frames(150);
    auto flight = g.Shown(kPlay + "/PitchSpawner");
    ASSERT_EQ(flight.count(kPlay + "/PitchSpawner/FourSeamFB"), 1u) << "the four-seamer flies";
    Shot("pitch");

    // The answer screen; a wrong key calls a strike.
    ASSERT_TRUE(g.Until(kPlay + "/SwingView"));
    auto answers = g.Shown(kAnswers);
    for (const auto& [name, animation] : pitches)
        EXPECT_EQ(answers[kAnswers + "/" + name].value("control", ""), "button") << name;
    Shot("answers");
    Key("1");
    EXPECT_TRUE(g.IsShown(kAnswers + "/TwoSeamFB/SelectedBorder"));
    g.Frames(30);
    EXPECT_EQ(g.Shown(kPlay + "/StrikeView")[kPlay + "/StrikeView/Picture"].value("sprite", ""), "strike");
    Shot("strike");

    // The next pitch, the two-seamer, answered by a click on its answer.
    ASSERT_TRUE(g.Until(kPlay + "/PitchSpawner/TwoSeamFB"));
    ASSERT_TRUE(g.Until(kPlay + "/SwingView"));
    g.Tap(kAnswers + "/TwoSeamFB");
    g.Frames(30);
    EXPECT_EQ(g.Shown(kPlay + "/WinView")[kPlay + "/WinView/Picture"].value("sprite", ""), "win");
    Shot("win");

    // A second later, the sponsor's card as the operator gave it.
    g.Frames(60);
    EXPECT_EQ(ScreensShown(), std::set<std::string>{"Ad"});
    auto ad = g.Shown(kScreens + "/Ad");
    EXPECT_EQ(ad[kScreens + "/Ad/Card/Picture"].value("sprite", ""), "sponsor:card.png");
    EXPECT_EQ(ad[kScreens + "/Ad/Card/Text"].value("text", ""),
              "Hot dogs, two for five, at gate 4.\nTell them the crowd called it!");
    Shot("sponsor");

    // Escape: the study screen for the next crowd.
    Key("escape");
    EXPECT_EQ(ScreensShown(), std::set<std::string>{"Study"});
    EXPECT_EQ(g.Quit(), 0);
}

// How kovalt-jumbo answers its command line, and a machine with no display.
TEST_F(StadiumRound, RefusesWhatItCannotDoAndSaysWhy) {
    std::ofstream(dir_ / "bad.png") << "not a picture";
    std::ofstream(dir_ / "long.txt") << std::string(200, 'x');
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        std::string says;
        bool display = true;
    };
    const std::vector<Case> cases{
        {{"--help"}, 0, "Escape goes back to the study screen"},
        {{"--headless"}, 2, "add --drive"},
        {{"--window", "wide"}, 105, "WIDTHxHEIGHT"},
        {{"--sponsor-text", (dir_ / "missing.txt").string()}, 105, "sponsor-text"},
        {{"--sponsor-picture", (dir_ / "bad.png").string()}, 2, "bad.png: not a PNG picture"},
        {{"--sponsor-text", (dir_ / "long.txt").string()}, 2, "long.txt: 200 characters; the card shows at most 160"},
        {{}, 3, "kovalt-jumbo --headless --drive", false},
    };
    const std::string display = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
    for (const auto& c : cases) {
        if (!c.display) {
            unsetenv("DISPLAY");
            unsetenv("WAYLAND_DISPLAY");
        }
        std::vector<std::string> args{KOVALT_JUMBO_BINARY};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const auto log = dir_ / "cli.log";
        ChildProcess program(args, log.string());
        program.CloseInput();
        std::string output;
        while (auto line = program.ReadLine()) output += *line + "\n";
        const int exitCode = program.Wait();
        if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
        std::ifstream err(log);
        output += std::string((std::istreambuf_iterator<char>(err)), std::istreambuf_iterator<char>());
        const std::string name = c.args.empty() ? "(no display)" : c.args[0];
        EXPECT_EQ(exitCode, c.exitCode) << name << ": " << output;
        EXPECT_NE(output.find(c.says), std::string::npos) << name << ": " << output;
    }
}

// Under a virtual X server of 1280 by 720: the stadium screen fills the
// display from its first frame, the canvas letterboxed in it, and plays.
TEST_F(StadiumRound, FullScreenFillsTheDisplayAndPlays) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (run under xvfb-run)";
    std::vector<std::string> args{KOVALT_JUMBO_BINARY, "--fullscreen", "--drive"};
    screen_ = std::make_unique<DrivenGame>(args, (dir_ / "jumbo.log").string());
    ASSERT_TRUE(screen_->Started());
    DrivenGame& g = *screen_;
    g.Frames(10);
    const auto file = shots_ / "jumbo-fullscreen.png";
    TakeShot(g, file, {1280, 720});
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> loaded(IMG_Load(file.c_str()), &SDL_FreeSurface);
    ASSERT_TRUE(loaded);
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> rgba(
        SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), &SDL_FreeSurface);
    // The stadium reaches every corner: nothing is left unpainted (clear,
    // black or white) where the display is wider or taller than the window was.
    for (auto [x, y] : {std::pair{2, 2}, {rgba->w - 3, 2}, {2, rgba->h - 3}, {rgba->w - 3, rgba->h - 3}}) {
        const auto* p = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
        const bool plain = (p[0] == p[1] && p[1] == p[2] && (p[0] == 0 || p[0] == 255)) || p[3] != 255;
        EXPECT_FALSE(plain) << "corner " << x << "," << y << ": " << int(p[0]) << " " << int(p[1]) << " " << int(p[2])
                            << " " << int(p[3]);
    }
    Key("space");
    EXPECT_TRUE(g.Until(kPlay + "/PitchSpawner/FourSeamFB", 600)) << "a pitch is thrown on the real clock";
    EXPECT_EQ(g.Quit(), 0);
}

}  // namespace
}  // namespace kovalt::e2e
