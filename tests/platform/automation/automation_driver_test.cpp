/*
 * Drives a small sign-in screen through text commands and checks both the JSON answers and what
 * happened in the scene. Commands go through the fixture's Run or One, which pass them to the
 * driver and advance frames on a virtual clock. Listeners on the controls append to a shared list
 * of calls, so a test can tell a real press from an answer that merely claims one. Layout
 * positions are measured from the canvas centre with y up, while touches and dumped rectangles use
 * a top-left origin with y down.
 */
#include <stdexcept>

#include "platform/log/log.h"
#include "platform/scene/button.h"
#include "platform/scene/dropdown.h"
#include "platform/scene/image.h"
#include "platform/scene/input_field.h"
#include "platform/scene/text.h"
#include "platform/scene/toggle.h"
#include "platform/scene/touch_blocker.h"
#include "platform/settings/memory_settings_store.h"
#include "tests/platform/automation/driver_fixture.h"
#include "tests/platform/settings/temp_directory.h"

namespace kovalt {
namespace {

// Records the keys held in each frame.
class KeyProbe : public ComponentOf<KeyProbe> {
public:
    // The vector belongs to the test and must outlive any frame that runs after the probe is
    // added.
    explicit KeyProbe(std::vector<bool>* held) : held_(held) {}
    void Update(float) override { held_->push_back(GetScene().Input().GetKey(KeyCode::Alpha2)); }

private:
    std::vector<bool>* held_;
};

// A small sign-in screen: a title, a name field, a password field, a ball-type
// dropdown, a toggle, a play button with its label, a locked button.
class AutomationDriverTest : public testing::DriverFixture {
protected:
    // The base SetUp comes first because it builds the renderer and loop. After that, parents are
    // added before their children, since Add looks the parent up by path.
    void SetUp() override {
        DriverFixture::SetUp();
        auto& back = Add("Screen", {0, 0}, {1080, 1920});
        back.AddComponent<Image>().color = {0.05f, 0.09f, 0.18f, 1};
        auto& title = Add("Screen/Title", {0, 700}, {900, 120});
        auto& label = title.AddComponent<Text>();
        label.text = "<b>SIGN IN</b>";
        // With rich text on, the tags are markup: the dump test expects to see SIGN IN without
        // them.
        label.richText = true;
        label.color = {1, 1, 1, 1};
        name = &Add("Screen/Name", {0, 300}, {800, 120}).AddComponent<InputField>();
        name->onEndEdit.AddListener([this](const std::string& t) { calls.push_back("end " + t); });
        password = &Add("Screen/Password", {0, 150}, {800, 120}).AddComponent<InputField>();
        password->contentType = InputContentType::Password;
        ball = &Add("Screen/Ball", {0, 0}, {800, 120}).AddComponent<Dropdown>();
        ball->AddOptions({"Baseball", "Softball"});
        remember = &Add("Screen/Remember", {0, -150}, {100, 100}).AddComponent<Toggle>();
        auto& play = Add("Screen/Play", {0, -400}, {600, 160});
        play.AddComponent<Image>().color = {1, 0.78f, 0.03f, 1};
        play.AddComponent<Button>().onClick.AddListener([this] { calls.push_back("play"); });
        auto& playLabel = Add("Screen/Play/Label", {0, 0}, {600, 160}).AddComponent<Text>();
        playLabel.text = "PLAY";
        auto& locked = Add("Screen/Locked", {0, -700}, {600, 160});
        locked.AddComponent<Image>();
        // Present but not interactable, so taps on it or on its label have something to refuse.
        locked.AddComponent<Button>().SetInteractable(false);
        Add("Screen/Locked/Label", {0, 0}, {600, 160}).AddComponent<Text>().text = "LOCKED";
        auto& broken = Add("Screen/Broken", {400, -850}, {100, 100});
        // Throws from inside a click, to see whether a failure in game code stays within the one
        // command.
        broken.AddComponent<Button>().onClick.AddListener([] { throw std::logic_error("broken button"); });
    }

    // Splits at the last slash: "Screen/Play/Label" adds Label under Screen/Play, and a path
    // without a slash goes under the root. The parent must exist already, as the lookup is
    // dereferenced directly.
    SceneObject& Add(const std::string& path, Vec2 position, Vec2 size) {
        auto slash = path.rfind('/');
        SceneObject& parent = slash == std::string::npos ? scene.Root() : *scene.Find(path.substr(0, slash));
        auto& o = parent.AddChild(path.substr(slash == std::string::npos ? 0 : slash + 1));
        o.rect.position = position;
        o.rect.size = size;
        return o;
    }

    // Filled by the listeners in the order events happen; comparing the whole list also catches
    // extra or missing events.
    std::vector<std::string> calls;
    // These four point at components owned by the scene and are set during SetUp.
    InputField* name = nullptr;
    InputField* password = nullptr;
    Dropdown* ball = nullptr;
    Toggle* remember = nullptr;
};

TEST_F(AutomationDriverTest, FramesAndWaitAdvanceTheVirtualClockAndAnswerWhenDone) {
    auto answers = Run("frames 3 0.5\nwait 1\nframes 2\n");
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[0]["ok"], true);
    EXPECT_EQ(answers[0]["frames"], 3);
    EXPECT_DOUBLE_EQ(answers[0]["time"].get<double>(), 1.5);
    // One second at 60 frames a second. The totals are 1.5 + 1 = 2.5 seconds after the wait, and 3
    // + 60 + 2 = 65 frames at the end.
    EXPECT_EQ(answers[1]["frames"], 60);  // at the default 60 frames a second
    EXPECT_NEAR(answers[1]["time"].get<double>(), 2.5, 1e-4);
    EXPECT_EQ(scene.Clock().frameCount, 65u);
}

TEST_F(AutomationDriverTest, TapsByPathAndByTheTextShown) {
    EXPECT_EQ(One("tap Screen/Play")["ok"], true);
    auto byText = One("tap text \"PLAY\"");
    EXPECT_EQ(byText["ok"], true);
    // The text belongs to the child label, but the answer names the button that holds it, as that
    // is what gets pressed.
    EXPECT_EQ(byText["path"], "Screen/Play");
    EXPECT_EQ(One("tap Screen/Remember")["ok"], true);
    EXPECT_TRUE(remember->IsOn());
    EXPECT_EQ(calls, (std::vector<std::string>{"play", "play"}));
}

TEST_F(AutomationDriverTest, TapsThatCannotActAreRefusedWithAReason) {
    struct Case {
        const char* command;
        const char* error;
    };
    // Covers a disabled button, the same button by its label, an object with no control, a path
    // that matches nothing, and a shown text that belongs to no control.
    for (auto c : {Case{"tap Screen/Locked", "no usable control"}, Case{"tap text LOCKED", "no usable control shows"},
                   Case{"tap Screen/Title", "no usable control"}, Case{"tap Nowhere", "no object at"},
                   Case{"tap text \"SIGN IN\"", "no usable control shows"}}) {
        auto answer = One(c.command);
        EXPECT_EQ(answer["ok"], false) << c.command;
        EXPECT_NE(answer["error"].get<std::string>().find(c.error), std::string::npos) << c.command << answer.dump();
    }
    // Hiding the object is enough to have the tap refused, even though its button is still
    // interactable.
    scene.Find("Screen/Play")->SetActive(false);
    EXPECT_EQ(One("tap Screen/Play")["ok"], false);
    EXPECT_TRUE(calls.empty());
}

TEST_F(AutomationDriverTest, ATapIsAFingersTouchOnTheControlsCentreAndACoveredControlIsNotTapped) {
    auto tap = One("tap Screen/Play");
    ASSERT_EQ(tap["ok"], true);
    // Its touch began and ended at the centre of the button (540, 1360), a frame each.
    EXPECT_FLOAT_EQ(tap["x"].get<float>(), 540);
    EXPECT_FLOAT_EQ(tap["y"].get<float>(), 1360);
    EXPECT_EQ(tap["frames"], 2);
    EXPECT_EQ(scene.Clock().frameCount, 2u);

    // A prompt's dim over the bottom (y 1080 down): the button under it cannot be tapped,
    // and the answer names what covers it; the name field above it still can be.
    auto& dim = Add("Dim", {0, -540}, {1080, 840});
    // Centre y is 960 + 540 = 1500 and the height 840, so the dim spans 1080 to 1920. The button,
    // at 1280 to 1440, lies wholly under it.
    dim.AddComponent<Image>().color = {0, 0, 0, 0.6f};
    dim.AddComponent<TouchBlocker>();
    auto covered = One("tap Screen/Play");
    EXPECT_EQ(covered["ok"], false);
    EXPECT_EQ(covered["error"], "tap: \"Screen/Play\" is covered by Dim");
    // The dropdown spans 900 to 1020, clear of the dim.
    EXPECT_EQ(One("choose Screen/Ball Softball")["ok"], true);  // above the dim
    // Neither the refused tap nor choose runs a frame, so the count still stands at the 2 of the
    // first tap.
    EXPECT_EQ(scene.Clock().frameCount, 2u) << "no touch was sent";
    EXPECT_EQ(One("tap Screen/Name")["ok"], true);
    // A finger on the dim presses nothing either; it only leaves the field.
    Run("touch begin 540 1360\nframes 1\ntouch end 540 1360\nframes 2\n");
    // The single "play" comes from the first tap. "end " is the name field finishing its edit with
    // empty text when the finger lands elsewhere.
    EXPECT_EQ(calls, (std::vector<std::string>{"play", "end "}));
}

TEST_F(AutomationDriverTest, TouchesAtAPointReachTheControlThereInTheNextFrames) {
    // The play button's centre: x 540, y 960 + 400.
    auto answers = Run("touch begin 540 1360\nframes 1\ntouch end 540 1360\nframes 1\n");
    ASSERT_EQ(answers.size(), 4u);
    // The touch commands answer too, although it is the frames commands between them that let the
    // scene see the finger go down and come up.
    for (auto& a : answers) EXPECT_EQ(a["ok"], true) << a.dump();
    EXPECT_EQ(calls, (std::vector<std::string>{"play"}));
}

TEST_F(AutomationDriverTest, KeysAreHeldBetweenDownAndUp) {
    std::vector<bool> held;
    scene.Root().AddChild("Keys").AddComponent<KeyProbe>(&held);
    Run("key down 2\nframes 2\nkey up 2\nframes 1\n");
    // One entry per frame: two while the key is down, one after its release. A key stays held
    // across frames until its own up command.
    EXPECT_EQ(held, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(One("key down f13")["ok"], false);
    EXPECT_EQ(One("key sideways 2")["ok"], false);
}

TEST_F(AutomationDriverTest, TypingFillsTheFieldAndEndsItsEditWithoutShowingPasswords) {
    auto typed = One("type Screen/Name \"Casey Batter\"");
    EXPECT_EQ(typed["value"], "Casey Batter");
    EXPECT_EQ(name->Text(), "Casey Batter");
    // Typing a value ends the edit once, with the full text, rather than once per letter.
    EXPECT_EQ(calls, (std::vector<std::string>{"end Casey Batter"}));
    auto secret = One("type Screen/Password hunter2");
    // One star per character typed: seven here. The field itself keeps the real text, and the dump
    // below must not reveal it either.
    EXPECT_EQ(secret["value"], "*******");
    EXPECT_EQ(password->Text(), "hunter2");
    EXPECT_EQ(Run("dump Screen/Password\n")[0].dump().find("hunter2"), std::string::npos);
    // Typing works on input fields, so a dropdown refuses it.
    EXPECT_EQ(One("type Screen/Ball x")["ok"], false);
}

TEST_F(AutomationDriverTest, ChoosingADropdownOptionByIndexOrText) {
    EXPECT_EQ(One("choose Screen/Ball 1")["shown"], "Softball");
    EXPECT_EQ(One("choose Screen/Ball Baseball")["value"], 0);
    // Indexes start at 0, so with two options 2 is already out of range. An unknown option text
    // and an object that is not a dropdown are refused as well.
    EXPECT_EQ(One("choose Screen/Ball 2")["ok"], false);
    EXPECT_EQ(One("choose Screen/Ball Cricket")["ok"], false);
    EXPECT_EQ(One("choose Screen/Name 0")["ok"], false);
}

TEST_F(AutomationDriverTest, DumpListsTheShownObjectsWithTheirState) {
    // Inactive objects have to be left out of the dump altogether, not listed as unusable.
    scene.Find("Screen/Remember")->SetActive(false);
    auto dump = One("dump Screen");
    std::map<std::string, nlohmann::json> byPath;
    // Keyed by path for lookup. This loses the order of the list, so the parent-first check
    // further down goes back to the dump itself.
    for (auto& o : dump["objects"]) byPath[o["path"]] = o;
    EXPECT_EQ(byPath.count("Screen/Remember"), 0u);
    EXPECT_EQ(byPath["Screen/Title"]["text"], "SIGN IN");
    EXPECT_EQ(byPath["Screen/Play"]["usable"], true);
    EXPECT_EQ(byPath["Screen/Locked"]["usable"], false);
    EXPECT_EQ(byPath["Screen/Ball"]["shown"], "Baseball");
    EXPECT_EQ(byPath["Screen/Play/Label"]["text"], "PLAY");
    EXPECT_EQ(byPath["Screen/Play/Label"]["fits"], true);
    // Left, top, width, height in canvas units: 540 - 300 = 240 and 1360 - 80 = 1280.
    EXPECT_EQ(byPath["Screen/Play"]["rect"], nlohmann::json({240, 1280, 600, 160}));
    // The button has no text component of its own, so the key is absent rather than false.
    EXPECT_EQ(byPath["Screen/Play"].count("fits"), 0u);
    scene.Find("Screen/Play/Label")->GetComponent<Text>()->text = "A LABEL FAR TOO LONG FOR ITS BUTTON TO HOLD";
    // A high minimum size keeps the text from shrinking until it fits, which is what turns fits to
    // false.
    scene.Find("Screen/Play/Label")->GetComponent<Text>()->minFontSize = 60;
    auto again = One("dump Screen/Play");
    for (auto& o : again["objects"]) byPath[o["path"]] = o;
    EXPECT_EQ(byPath["Screen/Play/Label"]["fits"], false);
    EXPECT_EQ(dump["objects"][0]["path"], "Screen");
    EXPECT_EQ(One("dump Nowhere")["ok"], false);
}

TEST_F(AutomationDriverTest, ScreenshotsShowTheScreen) {
    testing::TempDirectory dir;
    auto file = dir.Path() / "shot.png";
    auto answer = One("screenshot \"" + file.string() + "\"");
    ASSERT_EQ(answer["ok"], true) << answer.dump();
    // A blank picture would hold a single colour; background, buttons and text together give more
    // than three.
    EXPECT_GT(ColoursIn(file), 3u);
    std::filesystem::remove(file);
    EXPECT_EQ(One("screenshot /nonexistent-dir/shot.png")["ok"], false);
}

TEST_F(AutomationDriverTest, SettingsShowValuesOfEitherTypeWithoutAWarningButNeverTheLoginKey) {
    MemorySettingsStore settings;
    settings.SetInt("playerId", 42);
    settings.SetString("sfxenabled", "True");
    settings.SetString("emailsubmitted", "");
    settings.SetString(SettingsStore::LOGIN_KEY, "secret-login-key");
    // Has to come before the first command. The fixture builds its driver once, and settings
    // passed after that would be ignored.
    Driver(&settings);
    // Cleared so that the loop at the end judges just the lines logged by the settings command,
    // which must read integers and strings without a type warning.
    log::ClearRecentLines();
    auto answer = One("settings");
    EXPECT_EQ(answer["settings"]["playerId"], 42);
    EXPECT_EQ(answer["settings"]["sfxenabled"], "True");
    EXPECT_EQ(answer["settings"]["emailsubmitted"], "");
    EXPECT_EQ(answer["settings"]["banana"], "********");
    EXPECT_EQ(answer.dump().find("secret-login-key"), std::string::npos);
    for (const auto& line : log::RecentLines()) EXPECT_NE(line.level, log::Level::Warning) << line.text;
}

TEST_F(AutomationDriverTest, DumpsNeverCarryTheLoginKeyEvenWhereTheScreenShowsIt) {
    MemorySettingsStore settings;
    settings.SetString(SettingsStore::LOGIN_KEY, "6abf4bba");
    Driver(&settings);
    // The key appears twice in ordinary label text, so masking has to work on the text content and
    // replace all occurrences, not just the first.
    scene.Find("Screen/Title")->GetComponent<Text>()->text = "KEY 6abf4bba (twice: 6abf4bba)";
    auto dump = One("dump Screen/Title");
    EXPECT_EQ(dump["objects"][0]["text"], "KEY ******** (twice: ********)");
}

TEST_F(AutomationDriverTest, LogGivesTheRecentLines) {
    log::Warning("Driver test line");
    auto lines = One("log")["lines"];
    // Guards the back() calls below. The newest line comes last.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back()["text"], "Driver test line");
    EXPECT_EQ(lines.back()["level"], "warning");
}

TEST_F(AutomationDriverTest, BadCommandsGetAnErrorAndTheGameGoesOn) {
    // Mixes unknown words, missing or extra arguments, and numbers that are zero, negative, not
    // finite or too large. The bare settings command belongs here because this driver was made
    // without a store.
    const char* bad[] = {"",
                         "dance",
                         "frames",
                         "frames 0",
                         "frames abc",
                         "frames 1 -1",
                         "frames 1 2 3",
                         "frames 99999999",
                         "wait -1",
                         "wait nan",
                         "wait inf",
                         "touch sideways 1 2",
                         "touch begin x 2",
                         "touch begin 1e9 2",
                         "type Screen/Name",
                         "tap \"unclosed",
                         "quit now",
                         "settings",
                         "choose",
                         "screenshot"};
    std::string script;
    for (const char* line : bad) script += std::string(line) + "\n";
    // A valid command at the end shows that the session still runs after all the refusals.
    script += "frames 1\n";
    auto answers = Run(script);
    // Even the empty line gets an answer, so 20 bad lines and the good one give 21, and answers[i]
    // matches bad[i].
    ASSERT_EQ(answers.size(), std::size(bad) + 1);
    for (std::size_t i = 0; i < std::size(bad); ++i) {
        EXPECT_EQ(answers[i]["ok"], false) << bad[i];
        EXPECT_TRUE(answers[i]["error"].is_string()) << bad[i];
    }
    EXPECT_EQ(answers.back()["ok"], true);
    // "quit now" has an extra word and must be refused as a whole, not taken as quit.
    EXPECT_FALSE(Driver().QuitRequested());
}

TEST_F(AutomationDriverTest, AFailureInTheGameIsReportedAndTheGameGoesOn) {
    auto answers = Run("tap Screen/Broken\ntap Screen/Play\n");
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0]["ok"], false);
    // The exception's own message has to reach the answer, so whoever runs the script can see what
    // failed.
    EXPECT_NE(answers[0]["error"].get<std::string>().find("broken button"), std::string::npos);
    EXPECT_EQ(answers[1]["ok"], true);
}

TEST_F(AutomationDriverTest, QuitEndsTheSession) {
    auto answers = Run("quit\nframes 1\n");
    // Lines after quit are not run: there is no answer for the frames command, and the clock stays
    // at zero.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0]["command"], "quit");
    EXPECT_TRUE(Driver().QuitRequested());
    EXPECT_EQ(scene.Clock().frameCount, 0u);
}

}  // namespace
}  // namespace kovalt
