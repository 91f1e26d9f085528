/*
 * Checks the text that carries one half's pitches between two players: the hand, then six
 * key:target entries, joined by commas. Write and Read are held to different standards. The writer
 * refuses a list that is incomplete or could not be thrown, and logs a warning, while the reader
 * accepts a shorter list and turns keys foreign to the battle's ball type into unassigned slots.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/battle/battle_packet.h"
#include "platform/log/log.h"

namespace kovalt {
namespace {

namespace packet = battle_packet;

// All six can be thrown by a right hand. The refusal cases below start from this list, so changing
// a pitch here can alter why a case is refused.
const std::vector<BattlePitch> kBaseball = {{PitchKey::BBCurveball, 12},     {PitchKey::BB2Seam, 7},
                                            {PitchKey::BB4SeamChangeup, 17}, {PitchKey::BBSlider, 13},
                                            {PitchKey::BB4Seam, 6},          {PitchKey::BB2SeamChangeup, 12}};
const std::vector<BattlePitch> kSoftball = {{PitchKey::SBDropball, 12},  {PitchKey::SB4Seam, 12},
                                            {PitchKey::SBRiseball, 8},   {PitchKey::SBScrewball, 13},
                                            {PitchKey::SBCurveball, 11}, {PitchKey::SBChangeup, 16}};

TEST(BattlePacketTest, WhatThePitcherWritesTheBatterReadsBackPitchForPitch) {
    struct Case {
        BallType ballType;
        PitchHand hand;
        const std::vector<BattlePitch>& pitches;
        const char* text;
    };
    const Case cases[] = {
        {BallType::Baseball, PitchHand::Right, kBaseball, "Right,4:12,1:7,3:17,5:13,2:6,6:12"},
        {BallType::Softball, PitchHand::Left, kSoftball, "Left,-3:12,-6:12,-2:8,-1:13,-4:11,-5:16"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto written = packet::Write(c.ballType, c.hand, c.pitches);
        ASSERT_TRUE(written);
        EXPECT_EQ(*written, c.text);
        // Six commas part the hand from six pitches, and each pitch has one colon, which is why
        // Split must give seven elements.
        EXPECT_EQ(std::count(written->begin(), written->end(), ','), 6);
        EXPECT_EQ(std::count(written->begin(), written->end(), ':'), 6);
        auto elements = packet::Split(*written);
        ASSERT_EQ(elements.size(), 7u);
        auto read = packet::Read(c.ballType, elements);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->Hand, c.hand);
        EXPECT_EQ(read->Pitches, c.pitches);
    }
}

TEST(BattlePacketTest, NothingTheWebServiceWouldRefuseIsWritten) {
    // Works on a copy, so a slot changed for one case does not carry over into the next.
    auto with = [](std::size_t slot, BattlePitch pitch) {
        auto pitches = kBaseball;
        pitches[slot] = pitch;
        return pitches;
    };
    struct Case {
        const char* why;
        PitchHand hand;
        std::vector<BattlePitch> pitches;
    };
    // The targets -1 and 25 lie just outside the grid's 0 to 24. A right-hand slider starts two
    // cells left of its target, so aimed at 11 it would start at 9, which is in the row above.
    const Case cases[] = {
        {"no hand chosen", PitchHand::Unassigned, kBaseball},
        {"five pitches", PitchHand::Right, {kBaseball.begin(), kBaseball.end() - 1}},
        {"seven pitches", PitchHand::Right,
         [] {
             auto p = kBaseball;
             p.push_back(p.front());
             return p;
         }()},
        {"an empty slot", PitchHand::Right, with(2, {PitchKey::Unassigned, 12})},
        {"a pitch with no target yet", PitchHand::Right, with(0, {PitchKey::BB4Seam, -1})},
        {"a target below the grid", PitchHand::Right, with(5, {PitchKey::BB4Seam, 25})},
        {"a softball key in a baseball battle", PitchHand::Right, with(1, {PitchKey::SB4Seam, 12})},
        {"a start off the row", PitchHand::Right, with(3, {PitchKey::BBSlider, 11})},
        {"a start above the grid", PitchHand::Left, with(4, {PitchKey::BB4SeamChangeup, 3})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Clearing the log for each case makes sure that the warning found below comes from this
        // call to Write.
        log::ClearRecentLines();
        EXPECT_FALSE(packet::Write(BallType::Baseball, c.hand, c.pitches));
        auto lines = log::RecentLines();
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back().level, log::Level::Warning);
    }
}

TEST(BattlePacketTest, TheReaderSkipsEmptySlotsAndForeignKeysAndTakesAsManyAsThereAre) {
    // The 0 is the left hand. -6:12 is a softball pitch and is kept, 0:0 is an empty slot, and
    // 3:12 has a baseball key, so it loses its key but keeps target 12. Skipped entries hold their
    // place in the list, leaving three pitches.
    auto read = packet::Read(BallType::Softball, packet::Split("0,-6:12,0:0,3:12"));
    ASSERT_TRUE(read) << "the hand may come as its number";
    EXPECT_EQ(read->Hand, PitchHand::Left);
    const std::vector<BattlePitch> expected = {
        {PitchKey::SB4Seam, 12}, {PitchKey::Unassigned, 0}, {PitchKey::Unassigned, 12}};
    EXPECT_EQ(read->Pitches, expected);
    // Splitting an empty text gives one empty element, not an empty list, and Read must turn that
    // down too.
    EXPECT_EQ(packet::Split(""), std::vector<std::string>{""});
    EXPECT_FALSE(packet::Read(BallType::Softball, packet::Split(""))) << "an empty body is no pitch list";
}

}  // namespace
}  // namespace kovalt
