#include <gtest/gtest.h>

#include <string>

#include "game/core/enum_names.h"
#include "game/core/pitch_grid.h"
#include "server/rules/battle_packet.h"

namespace kovalt {
namespace {

using pitch_grid::StartCell;

// The web service refuses a packet whose pitch would start off the grid; the
// game's own table must draw the same line for every pitch, hand and target,
// so a packet one side accepts the other can always throw.
TEST(PitchGridTest, StartCellsAgreeWithTheServicesPacketCheckForEveryPitchHandAndTarget) {
    int accepted = 0;
    for (BallType ballType : {BallType::Baseball, BallType::Softball})
        for (PitchHand hand : {PitchHand::Left, PitchHand::Right})
            for (int key = -7; key <= 7; ++key)
                for (int target = -1; target <= 25; ++target) {
                    const auto pitch = static_cast<PitchKey>(key);
                    std::string entry = "," + std::to_string(key) + ":" + std::to_string(target);
                    std::string packet = EnumName(hand);
                    for (int slot = 0; slot < 6; ++slot) packet += entry;
                    const auto check = server::checkBattlePacket(packet, static_cast<int>(ballType));
                    const auto start = StartCell(ballType, pitch, hand, target);
                    EXPECT_EQ(start.has_value(), check.hand.has_value())
                        << packet << " for " << EnumName(ballType) << ": " << check.error;
                    if (!start) continue;
                    ++accepted;
                    const auto step = pitch_grid::StartStep(ballType, pitch, hand);
                    ASSERT_TRUE(step);
                    EXPECT_EQ(*start, target + step->Offset()) << packet;
                }
    // Not vacuous: most aimed pitches are throwable.
    EXPECT_GT(accepted, 2 * 2 * 6 * 10);
}

struct OriginCase {
    PitchKey pitch;
    int left;
    int right;
};

// Learn mode shows where each pitch starts when it is aimed at the centre cell.
TEST(PitchGridTest, APitchAimedAtTheCentreStartsOnItsLearnModeOriginCell) {
    const OriginCase cases[] = {
        {PitchKey::SB4Seam, 12, 12},   {PitchKey::SBChangeup, 7, 7},   {PitchKey::SBCurveball, 13, 11},
        {PitchKey::SBDropball, 2, 2},  {PitchKey::SBRiseball, 22, 22}, {PitchKey::SBScrewball, 11, 13},
        {PitchKey::BB2Seam, 11, 13},   {PitchKey::BB4Seam, 12, 12},    {PitchKey::BB4SeamChangeup, 7, 7},
        {PitchKey::BBCurveball, 8, 6}, {PitchKey::BBSlider, 14, 10},   {PitchKey::BB2SeamChangeup, 6, 8},
    };
    for (const auto& c : cases) {
        const BallType type = pitch_grid::BallTypeOf(c.pitch);
        EXPECT_EQ(StartCell(type, c.pitch, PitchHand::Left, pitch_grid::CENTRE), c.left) << EnumName(c.pitch);
        EXPECT_EQ(StartCell(type, c.pitch, PitchHand::Right, pitch_grid::CENTRE), c.right) << EnumName(c.pitch);
    }
}

TEST(PitchGridTest, TheBallZoneIsTheBorderAndAnythingOffTheGrid) {
    int border = 0;
    for (int cell = 0; cell < pitch_grid::CELLS; ++cell) {
        const int row = cell / 5, column = cell % 5;
        const bool onBorder = row == 0 || row == 4 || column == 0 || column == 4;
        EXPECT_EQ(pitch_grid::IsBallZone(cell), onBorder) << cell;
        border += onBorder;
    }
    EXPECT_EQ(border, static_cast<int>(pitch_grid::BALL_ZONES.size()));
    for (int cell : pitch_grid::BALL_ZONES) EXPECT_TRUE(pitch_grid::IsBallZone(cell)) << cell;
    EXPECT_TRUE(pitch_grid::IsBallZone(-1));
    EXPECT_TRUE(pitch_grid::IsBallZone(25));
}

}  // namespace
}  // namespace kovalt
