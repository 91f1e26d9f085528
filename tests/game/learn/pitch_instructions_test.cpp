/*
 * Checks the instruction overlay on a small tree built by hand instead of the app's scene. The
 * component sits on the overlay and points at four pictures and a clear button below it; a display
 * call picks one picture by role and ball type, and a tap through the headless runner closes
 * everything again. One test runs its cases on the same component, so anything left over from one
 * display would show up in the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/learn/pitch_instructions.h"
#include "platform/headless/headless_runner.h"
#include "platform/scene/scene.h"

namespace kovalt {
namespace {

// The battle's instruction overlay: four pictures and a clear button under it.
class PitchInstructionsTest : public ::testing::Test {
protected:
    PitchInstructionsTest() {
        auto& overlay = scene.Root().AddChild("Instructions");
        instructions = &overlay.AddComponent<PitchInstructions>();
        // Pictures and overlay start inactive, so whatever a test finds visible was switched on by
        // a display call.
        for (const char* name : {"PitcherBB", "PitcherSB", "HitterBB", "HitterSB"})
            overlay.AddChild(name).SetActive(false);
        instructions->pitcherInstructionsBB = overlay.FindChild("PitcherBB");
        instructions->pitcherInstructionsSB = overlay.FindChild("PitcherSB");
        instructions->hitterInstructionsBB = overlay.FindChild("HitterBB");
        instructions->hitterInstructionsSB = overlay.FindChild("HitterSB");
        instructions->ClearModalButton = overlay.AddChild("Clear").AddComponent<Button>();
        overlay.SetActive(false);
    }

    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        // A picture counts only when the overlay above it is active as well. Names come back in
        // this fixed order.
        for (const char* name : {"PitcherBB", "PitcherSB", "HitterBB", "HitterSB"})
            if (instructions->Owner().FindChild(name)->ActiveInHierarchy()) shown.push_back(name);
        return shown;
    }
    bool Clear() { return runner.Tap(instructions->ClearModalButton->Owner().Path()); }

    Scene scene;
    HeadlessRunner runner{scene};
    PitchInstructions* instructions = nullptr;
};

TEST_F(PitchInstructionsTest, EachDisplayShowsOnlyItsOverlayAndOneTapClosesIt) {
    struct Case {
        bool hitter;
        BallType type;
        std::string shown;
    };
    // A pitcher whose ball type is unassigned gets the softball picture.
    const Case cases[] = {
        {true, BallType::Softball, "HitterSB"},     {true, BallType::Baseball, "HitterBB"},
        {false, BallType::Baseball, "PitcherBB"},   {false, BallType::Softball, "PitcherSB"},
        {false, BallType::Unassigned, "PitcherSB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        // Displayed twice before the tap, one tap still closes it.
        for (int times = 0; times < 2; ++times) {
            if (c.hitter)
                instructions->DisplayHitterInstructions(c.type);
            else
                instructions->DisplayPitchInstructions(c.type);
        }
        EXPECT_TRUE(instructions->Owner().ActiveSelf());
        // Comparing the whole list also proves that the picture of the previous case is gone.
        EXPECT_EQ(Shown(), std::vector<std::string>{c.shown});
        ASSERT_TRUE(Clear());
        EXPECT_FALSE(instructions->Owner().ActiveSelf());
        EXPECT_TRUE(Shown().empty());
        EXPECT_EQ(instructions->ClearModalButton->onClick.Count(), 0u) << "the tap unbinds the button";
    }
}

}  // namespace
}  // namespace kovalt
