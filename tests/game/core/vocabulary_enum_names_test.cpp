/*
 * Checks the conversions between enum values and their text in both directions. EnumName gives a
 * value's name, or its decimal number when it has none; IsNamed tells these two cases apart; the
 * Parse functions take a name back to its value, or give nullopt. The functions are called without
 * any setup, so the tests do not depend on each other. Product names get the strictest check,
 * value by value, because they are used outside the program.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/core/enum_names.h"

namespace kovalt {
namespace {

TEST(EnumNameTest, NamesNamedValuesAndNumbersTheRest) {
    EXPECT_EQ(EnumName(PitchKey::Min), "Min");
    EXPECT_EQ(EnumName(PitchKey::Max), "Max");
    EXPECT_EQ(EnumName(PitchKey::Unassigned), "Unassigned");
    EXPECT_EQ(EnumName(PitchKey::SB4Seam), "SB4Seam");
    // An integer in braces is accepted here only because the enum has a fixed underlying type,
    // which also lets it hold numbers that no enumerator has. Such a value prints as its plain
    // number, sign included, and raises no error.
    EXPECT_EQ(EnumName(PitchKey{8}), "8");
    EXPECT_EQ(EnumName(PitchKey{-8}), "-8");
    EXPECT_EQ(EnumName(BallType::Unassigned), "Unassigned");
    EXPECT_EQ(EnumName(BallType{2}), "2");
    EXPECT_EQ(EnumName(BattingLevel::Majors), "Majors");
    EXPECT_EQ(EnumName(BattingLevel{5}), "5");
    EXPECT_EQ(EnumName(BattingLevel{-1}), "-1");
    // Zero is not a product, and Products::Unassigned is not zero either: it has a name, while 0
    // prints as a number. Code that tests a product against 0 would therefore miss Unassigned.
    EXPECT_EQ(EnumName(Products{0}), "0");
    EXPECT_EQ(EnumName(BundleID{-1}), "-1");
    EXPECT_EQ(EnumName(Transition::SwitchPitchers), "SwitchPitchers");
}

// Being named is weaker than being usable. Min, Max and Unassigned all have names, yet no pitch
// belongs to them, so IsNamed alone does not show that a key can be thrown.
TEST(EnumNameTest, IsNamedRejectsValuesOutsideTheEnumeration) {
    EXPECT_TRUE(IsNamed(PitchKey::Min));
    EXPECT_TRUE(IsNamed(PitchKey::Max));
    EXPECT_FALSE(IsNamed(PitchKey{8}));
    EXPECT_TRUE(IsNamed(BallType::Unassigned));
    EXPECT_FALSE(IsNamed(BallType{2}));
    EXPECT_FALSE(IsNamed(BattingLevel{5}));
    EXPECT_FALSE(IsNamed(BattingLevel{-1}));
    // 0 and 31 lie just outside the run of products from 1 to 30.
    EXPECT_FALSE(IsNamed(Products{0}));
    EXPECT_FALSE(IsNamed(Products{31}));
}

// These names are product ids on the wire; the table is the store's list.
TEST(EnumNameTest, ProductNamesAreTheWireIds) {
    // Position carries the number: the entry at index i names value i + 1, so "Scouted" at index 2
    // is product 3. The mixed use of capitals and underscores is part of the ids and must stay as
    // it is.
    const std::vector<std::string> expected = {"Agent",
                                               "Balk",
                                               "Scouted",
                                               "TopProspect",
                                               "TwentyTen",
                                               "BALLER_BRONZEBATTLER_FEMALE",
                                               "BALLER_BRONZEBATTLER_MALE",
                                               "BALLER_PROFESSIONAL_FEMALE",
                                               "BALLER_PROFESSIONAL_MALE",
                                               "SilverFemale",
                                               "SilverMale",
                                               "AllStarFemale",
                                               "AllStarMale",
                                               "GoldieFemale",
                                               "GoldieMale",
                                               "HoferFemale",
                                               "HoferMale",
                                               "RoperFemale",
                                               "RoperMale",
                                               "HeaterFemale",
                                               "HeaterMale",
                                               "JungsterFemale",
                                               "JungsterMale",
                                               "MasterBaller",
                                               "BronzeBot_Female",
                                               "BronzeBot_Male",
                                               "SilverSlugger_Female",
                                               "SilverSlugger_Male",
                                               "RobotRoyalty_Female",
                                               "RobotRoyalty_Male"};
    for (std::int32_t value = 1; value <= 30; ++value) {
        const auto& name = expected[static_cast<std::size_t>(value - 1)];
        // Both directions are checked for each value, so a name that prints but does not parse, or
        // parses to another product, is caught.
        EXPECT_EQ(EnumName(Products{value}), name) << value;
        EXPECT_EQ(ParseProducts(name), Products{value}) << name;
    }
    EXPECT_EQ(ParseProducts("Unassigned"), Products::Unassigned);
}

// A power and a product can share a name, so text is the link between the two enumerations.
// Converting by number would go wrong, as the last four checks show.
TEST(EnumNameTest, PowersParseByNameNotByStoreNumber) {
    struct Case {
        std::string name;
        Power power;
    };
    const std::vector<Case> cases = {
        {"Unassigned", Power::Unassigned},   {"Agent", Power::Agent},     {"Balk", Power::Balk},
        {"TopProspect", Power::TopProspect}, {"Scouted", Power::Scouted}, {"TwentyTen", Power::TwentyTen},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParsePower(c.name), c.power) << c.name;
        EXPECT_EQ(EnumName(c.power), c.name);
    }
    // Same name, different numbers in the two enumerations.
    EXPECT_EQ(static_cast<std::int32_t>(Power::Scouted), 3);
    EXPECT_EQ(static_cast<std::int32_t>(Products::Scouted), 3);
    // TopProspect is 2 as a power but 4 as a product, so a cast from one to the other would give a
    // different item. Scouted is 3 in both, so a trial with that one alone would not reveal it.
    EXPECT_EQ(static_cast<std::int32_t>(Power::TopProspect), 2);
    EXPECT_EQ(static_cast<std::int32_t>(Products::TopProspect), 4);
}

TEST(EnumNameTest, PitchHandParsesItsNames) {
    EXPECT_EQ(ParsePitchHand("Left"), PitchHand::Left);
    EXPECT_EQ(ParsePitchHand("Right"), PitchHand::Right);
    // "Unassigned" parses like the other names, so a result that holds a value can still be no
    // real hand.
    EXPECT_EQ(ParsePitchHand("Unassigned"), PitchHand::Unassigned);
    EXPECT_EQ(EnumName(PitchHand::Right), "Right");
}

// Parsing does not trim, fold case or accept numbers. "25" is refused although product 25 exists,
// and its name BronzeBot_Female is refused in lower case or with a hyphen.
TEST(EnumNameTest, ParsingIsExactAndCaseSensitive) {
    for (const std::string text : {"", "left", "LEFT", " Left", "Left ", "0", "Center"})
        EXPECT_EQ(ParsePitchHand(text), std::nullopt) << '"' << text << '"';
    for (const std::string text : {"", "agent", "TwentyTenVision", "1"})
        EXPECT_EQ(ParsePower(text), std::nullopt) << '"' << text << '"';
    for (const std::string text : {"bronzebot_female", "BronzeBot-Female", "25"})
        EXPECT_EQ(ParseProducts(text), std::nullopt) << '"' << text << '"';
}

}  // namespace
}  // namespace kovalt
