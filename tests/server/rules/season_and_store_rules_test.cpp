/*
 * Pins down the fixed tables and small checks behind seasons, the store, ballers, accounts and
 * backgrounds. The tests are independent of one another and compare lookups or text results with
 * literal values, so a change to a price, an id or a threshold has to be made here as well.
 */
#include "server/rules/account_rules.h"
#include "server/rules/backgrounds.h"
#include "server/rules/baller_flags.h"
#include "server/rules/season_rules.h"
#include "server/rules/store_catalog.h"

#include <gtest/gtest.h>

namespace kovalt::server {
namespace {

// A tier counts only when all tiers before it are reached. 49 hits with 10 wins give 0, because
// the first tier needs 50 hits; 600 hits without a win stop at 2, because the third needs wins.
TEST(SeasonRules, TiersAreReachedStrictlyInOrder) {
    struct Case {
        int hits;
        int wins;
        int tiers;
    };
    const Case cases[] = {{49, 10, 0}, {50, 0, 1},  {120, 4, 3},  {150, 2, 2},
                          {600, 0, 2}, {300, 8, 8}, {499, 10, 9}, {500, 10, 10}};
    for (const Case& c : cases) EXPECT_EQ(tiersReached(c.hits, c.wins), c.tiers) << c.hits << ":" << c.wins;
    EXPECT_TRUE(eventBallersForTiers(0).empty());
    EXPECT_EQ(eventBallersForTiers(1).size(), 2u);
    EXPECT_EQ(eventBallersForTiers(4).size(), 4u);
    EXPECT_EQ(eventBallersForTiers(10).size(), 8u);
    EXPECT_EQ(seasonProgressText(120, 4), "1:120:4");
}

// Product ids are matched with their case, and an unknown id gives an empty result. The baller id
// is stored apart from the product id and cannot be derived from it: Battler_Female grants
// bronze-viking-female.
TEST(StoreCatalog, PricesAndIdsOfTheStore) {
    EXPECT_EQ(findProduct("Agent")->price, 100);
    EXPECT_EQ(findProduct("Agent")->power, Power::Agent);
    EXPECT_EQ(findProduct("Battler_Female")->price, 200);
    EXPECT_EQ(findProduct("Battler_Female")->ballerId, "bronze-viking-female");
    EXPECT_EQ(findProduct("Hofer_Male")->ballerId, "HOF-male");
    EXPECT_EQ(findProduct("RobotRoyalty_Male")->price, 1000);
    EXPECT_FALSE(findProduct("battler_female"));
    EXPECT_FALSE(findProduct("Unassigned"));
    for (std::string_view id : {"SilverSuper_Female", "AllStar_Male", "HeaterEater_Female", "SilverSlugger_Male"})
        EXPECT_EQ(findProduct(id)->price, 500) << id;
}

TEST(BallerRules, OwnershipIdsAndStarters) {
    EXPECT_EQ(ballerFlags().size(), 37u);
    // A picture id is the ownership id plus a short ending such as -sb. Without that ending the
    // result is empty, so an ownership id is not taken for a picture.
    EXPECT_EQ(ownershipIdOfPicture("gold-male-sb"), "gold-male");
    EXPECT_EQ(ownershipIdOfPicture("frozenroper-female-xb"), "frozenroper-female");
    EXPECT_EQ(ownershipIdOfPicture("gold-male"), "");
    EXPECT_TRUE(isStarterBaller("zz1-basic"));
    EXPECT_FALSE(isStarterBaller("gold-male"));
    EXPECT_TRUE(streakRewardBallers(9).empty());
    EXPECT_EQ(streakRewardBallers(15).size(), 4u);
}

// Names of 4 and 20 characters pass and one of 3 does not. A comma is refused even in a name that
// is long enough.
TEST(AccountRules, NamesAgesAndVersions) {
    EXPECT_TRUE(isValidDisplayName("Abcd"));
    EXPECT_TRUE(isValidDisplayName(std::string(20, 'z')));
    EXPECT_FALSE(isValidDisplayName("Abc"));
    EXPECT_FALSE(isValidDisplayName("A,bcd"));
    // Four bytes would satisfy the length, so it is the broken UTF-8 that must be refused.
    EXPECT_FALSE(isValidDisplayName("\xFF\xFE\xFD\xFC"));
    EXPECT_FALSE(isValidDisplayName("\xC0\xAF\xC0\xAF\xC0\xAF\xC0\xAF"));  // overlong
    EXPECT_TRUE(isValidAge(0));
    EXPECT_TRUE(isValidAge(8));
    EXPECT_FALSE(isValidAge(1));
    // Minor versions compare as numbers; as text, 1.100 would sort before 1.22.
    EXPECT_TRUE((ApiVersion{1, 22} < ApiVersion{1, 100}));
    EXPECT_FALSE(parseApiVersion("1.22.1"));
    EXPECT_FALSE(parseApiVersion("-1.2"));
    EXPECT_EQ(parseApiVersion("1.22")->minor, 22);
}

// The text keeps seven places separated by colons, and locked ones stay empty so that the others
// keep their position.
TEST(Backgrounds, UnlockedByTheHighestLevel) {
    EXPECT_EQ(backgroundIdsText(0), "S1T0::::::");
    EXPECT_EQ(backgroundIdsText(4),
              "S1T0:S1T1:S1T2:S1T3:background-minors-sb:background-minors-bb:background-majors-sb");
    EXPECT_TRUE(isHomefieldUnlocked("S1T0_2048", 0));
    EXPECT_FALSE(isHomefieldUnlocked("S1T2_2048", 1));
    EXPECT_FALSE(isHomefieldName("S1T4_2048"));
}

}  // namespace
}  // namespace kovalt::server
