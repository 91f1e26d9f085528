/*
 * Walks the composer's screens with driver commands, auditing and photographing them on the way.
 * SetUp builds the shell and then the composer with a fake battle behind it, so a send ends in a
 * list instead of a request. Tap and Audit both run frames around their commands, so the tests can
 * chain them without waiting themselves.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/settings/memory_settings_store.h"
#include "tests/game/compose/composer_fixture.h"
#include "tests/platform/automation/driver_fixture.h"

namespace kovalt {
namespace {

using namespace kovalt::testing;

// The composer drawn by the game's renderer at full size and driven as a
// script drives the game: every control is reached by `tap PATH`, and each
// screen keeps the house style (the driver's audit finds nothing).
class ComposeScreenTest : public DriverFixture {
protected:
    // The order matters: the platform needs its settings before the shell is built from it, and
    // the composer is built onto the shell's canvas.
    void SetUp() override {
        DrawAt(1080, 1920);
        SignIn();
        platform.settings = &settings;
        shell = BuildShellScene(scene, platform);
        WiredComposer wired = BuildWiredComposer(shell);
        compose = wired.compose;
        battle = wired.battle;
        const char* shots = std::getenv("KOVALT_SCREENSHOT_DIR");
        // An unset variable and an empty one both fall back to the test's temporary directory.
        shotDir = shots && *shots ? std::filesystem::path(shots) : std::filesystem::path(::testing::TempDir());
        One("frames 1");
    }
    // The player profile is shared by the whole process, so it is cleared to keep this player out
    // of the next test.
    void TearDown() override { PlayerProfile::ResetForTests(); }

    void Tap(const std::string& control) {
        const auto answer = One("tap " + compose.composer->Path() + "/" + control);
        EXPECT_EQ(answer["ok"], true) << control << ": " << answer.dump();
        One("frames 2");
    }
    // The screen shown keeps the house style; a screenshot of it is kept.
    void Audit(const std::string& name) {
        // The frames give the screen time to settle before it is judged and photographed.
        One("frames 20");
        const auto answer = One("audit");
        ASSERT_EQ(answer["ok"], true) << answer.dump();
        // Counts are checked by kind so that a failure names the kind; the findings below add the
        // details.
        for (auto& [kind, count] : answer["counts"].items()) EXPECT_EQ(count, 0) << name << " " << kind;
        EXPECT_TRUE(answer["findings"].empty()) << name << ": " << answer["findings"].dump(2);
        const auto file = shotDir / (name + ".png");
        ASSERT_EQ(One("screenshot " + file.string())["ok"], true);
        // A blank picture could still pass the audit, so the file must hold at least nine colours.
        EXPECT_GT(ColoursIn(file), 8u) << name << " looks blank";
    }

    MemorySettingsStore settings;
    KovaltMobile::Platform platform;
    ShellScene shell;
    ComposeScene compose;
    // The window's component, not owned here; it is null until SetUp has run.
    FakeBattle* battle = nullptr;
    std::filesystem::path shotDir;
};

TEST_F(ComposeScreenTest, AScriptComposesAndSendsATurnOnScreensThatKeepTheHouseStyle) {
    compose.manager->Activate(Battle());
    Audit("compose-hands");
    Tap("HandSelection/RightHandButton");
    Audit("compose-hand-chosen");
    Tap("HandSelection/ContinueButton");
    Audit("compose-slots-empty");
    const std::pair<const char*, int> pitches[] = {{"BBCurveball", 12}, {"BB4Seam", 6},  {"BBSlider", 14},
                                                   {"BB2Seam", 18},     {"BB4Seam", 24}, {"BB4SeamChangeup", 22}};
    for (int slot = 0; slot < 6; ++slot) {
        Tap("PitchSetup/Slot" + std::to_string(slot + 1));
        Tap(std::string("AimPitch/BaseballMenu/") + pitches[slot].first);
        Tap("AimPitch/Grid/Cell" + std::to_string(pitches[slot].second));
        // The aim screen is audited for the first slot alone, since the other slots use the same
        // one.
        if (slot == 0) Audit("compose-aim");
        Tap("AimPitch/SaveButton");
    }
    Audit("compose-slots-full");
    Tap("PitchSetup/SendButton");
    EXPECT_EQ(battle->sends.size(), 1u);
}

TEST_F(ComposeScreenTest, TheSoftballMenuAndTheInstructionsKeepTheHouseStyleToo) {
    // Starting with a left hand already set lets Continue work below without choosing one.
    compose.manager->Activate(Battle(BallType::Softball, true, PitchHand::Left));
    Tap("HandSelection/InfoButton");
    Audit("compose-instructions");
    // The instructions lie beside the composer under the window, so the Tap helper, which puts the
    // composer's path in front, cannot reach their close button.
    const auto answer = One("tap " + compose.manager->pitchInstructions->ClearModalButton->Owner().Path());
    EXPECT_EQ(answer["ok"], true) << answer.dump();
    One("frames 2");
    Tap("HandSelection/ContinueButton");
    Tap("PitchSetup/Slot1");
    Tap("AimPitch/SoftballMenu/SBRiseball");
    Audit("compose-aim-softball");
}

}  // namespace
}  // namespace kovalt
