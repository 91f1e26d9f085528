/*
 * Checks the game's asset lookups against the packages built into the data directory: names and
 * ids must resolve to pictures, sounds and animations, and bad ones must fail in a fixed way. A
 * package is loaded first, then looked up by name, and the lookup returns a weak handle that
 * expires once its package is unloaded or replaced. An unknown name in a loaded package gives an
 * expired handle, while a lookup without its package throws. Loaded packages and the player
 * profile are static state, so the fixture unloads and resets them after each test. A last test,
 * without the fixture, covers the ball model shown for each ball type.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "game/core/animations.h"
#include "game/core/audio.h"
#include "game/core/audio_umpire.h"
#include "game/core/ball.h"
#include "game/core/ballers.h"
#include "game/core/ui.h"
#include "game/core/ui_career.h"
#include "game/core/ui_challenges.h"
#include "game/core/ui_pvp.h"
#include "game/core/ui_season_pass.h"
#include "game/core/ui_stats.h"
#include "game/webservice/player_profile.h"
#include "platform/assets/data_directory.h"
#include "platform/base/errors.h"
#include "platform/log/log.h"
#include "platform/scene/scene.h"

namespace kovalt {
namespace {

// Runs against the packages the build writes into its data directory.
class AssetCatalogTest : public ::testing::Test {
protected:
    // Set anew for each test, since one of them points the root at a directory that does not
    // exist.
    void SetUp() override { DataDirectory::SetRoot(KOVALT_TEST_DATA_DIR); }
    void TearDown() override {
        for (auto bundle :
             {BundleID::SeasonPass, BundleID::BattlePitch, BundleID::Challenges, BundleID::Stats, BundleID::Career}) {
            // Unloading a UI package that is not loaded can throw, as the challenges package does
            // below, so each is asked first. The audio packages accept an unload at any time and
            // need no such check.
            if (UI::IsLoaded(bundle)) {
                switch (bundle) {
                    case BundleID::SeasonPass: UI::UnloadSeasonPassBundle(); break;
                    case BundleID::BattlePitch: UI::UnloadPVPBundle(); break;
                    case BundleID::Challenges: UI::UnloadChallengesBundle(); break;
                    case BundleID::Stats: UI::UnloadStatsBundle(); break;
                    case BundleID::Career: UI::UnloadCareerBundle(); break;
                }
            }
        }
        Audio::UnloadUmpireBundle();
        Audio::UnloadSystemBundle();
        Ballers::UnloadBundle();
        PlayerProfile::ResetForTests();
    }

    // Pitch animations are not among these: their test loads and unloads them itself, one ball
    // type at a time, and the teardown does not unload them either.
    static void LoadEverything() {
        UI::LoadSeasonPassBundle();
        UI::LoadPVPBundle();
        UI::LoadChallengesBundle();
        UI::LoadStatsBundle();
        UI::LoadCareerBundle();
        Audio::LoadUmpireBundle();
        Audio::LoadSystemBundle();
        Ballers::LoadBundle();
    }

    // Puts a fresh profile in the shared instance with only the ball type set. The career
    // backgrounds read it from there, so this has to come before their lookup.
    static void PlayAs(BallType ballType) {
        auto profile = std::make_shared<PlayerProfile>();
        profile->ActiveGameType = ballType;
        PlayerProfile::SetInstance(profile);
    }
};

TEST_F(AssetCatalogTest, EveryNameOfTheCatalogTablesIsInItsPackage) {
    LoadEverything();
    std::vector<std::string> missing;
    // Collects names instead of failing on the first, so one run lists all that a package lacks.
    auto expect = [&](bool found, const std::string& what) {
        if (!found) missing.push_back(what);
    };
    for (BallType ballType : {BallType::Baseball, BallType::Softball}) {
        PlayAs(ballType);
        // Levels 0 to 4 for both ball types, ten pictures in all. Level 5 is already out of range
        // and throws. The lookup takes the ball type from the profile, while the name in the
        // message gets it as an argument, so the two must agree.
        for (int level = 0; level <= 4; ++level)
            expect(!UI::Career::GetBackground(static_cast<BattingLevel>(level)).expired(),
                   "career " + UI::Career::BackgroundName(ballType, static_cast<BattingLevel>(level)));
    }
    for (const auto& id : UI::PVP::backgroundIDs)
        expect(!UI::PVP::GetBackground(id).expired(), "battle background " + id);
    for (const auto& background : UI::PVP::GetBackgrounds()) expect(!background.expired(), "background choice");
    expect(!UI::PVP::GetBackgroundSprite("S1T0_2048").expired(), "S1T0_2048");
    expect(!UI::PVP::CorrectIndexSprite().expired(), "correctimage");
    expect(!UI::PVP::LeftHandDeselectedSprite().expired(), "lefthand_button_256");
    expect(!UI::PVP::LeftHandSelectedSprite().expired(), "lefthand-selected_button_256");
    expect(!UI::PVP::RightHandDeselectedSprite().expired(), "righthand_button_256");
    expect(!UI::PVP::RightHandSelectedSprite().expired(), "righthand-selected_button_256");
    // Thirteen keys, each with one icon and an arrow for either hand, so 39 lookups. The range
    // ends where the name table does: -7 and 7 make it throw.
    for (int pitch = -6; pitch <= 6; ++pitch) {
        const auto key = static_cast<PitchKey>(pitch);
        expect(!UI::PVP::GetPitchIcon(key).expired(), "icon " + UI::PVP::PitchKeyToImage(key));
        for (PitchHand hand : {PitchHand::Left, PitchHand::Right})
            expect(!UI::PVP::GetPitchDirection(hand, key).expired(), UI::PVP::PitchToDirection(hand, key));
    }
    for (int tier = 1; tier <= 10; ++tier)
        expect(!UI::SeasonPass::GetSprite("icon-" + std::to_string(tier)).expired(), "icon-" + std::to_string(tier));
    for (const char* name :
         {"icon-hit", "icon-win", "tier-unlocked", "reward-superpower-agent_large", "reward-superpower-balk_large",
          "reward-superpower-scouted_large", "reward-superpower-topprospect_large", "reward-superpower-2010_large"})
        expect(!UI::SeasonPass::GetSprite(name).expired(), name);
    expect(!UI::Challenges::GetSprite("challenges_complete").expired(), "challenges_complete");
    for (const char* name :
         {"button-hitleaders", "button-hitleaders-selected", "button-winleaders", "button-winleaders-selected"})
        expect(!UI::Stats::GetSprite(name).expired(), name);

    expect(!Audio::Umpire::Ball().expired(), "BallCall");
    expect(!Audio::Umpire::Miss().expired(), "Miss");
    // Each of the three strikes has a plain call and a special one. A fourth has no clip and would
    // come back expired.
    for (int strike = 1; strike <= 3; ++strike) {
        expect(!Audio::Umpire::GetStrikeClip(strike).expired(), "Strike_" + std::to_string(strike));
        expect(!Audio::Umpire::GetSpecialStrikeClip(strike).expired(), "Strike_Redneck_" + std::to_string(strike));
    }
    for (const char* level :
         {"LITTLE LEAGUE", "HIGHSCHOOL", "COLLEGE", "MINOR LEAGUE", "MAJOR LEAGUE", "PROFESSIONAL", "OLYMPIC"}) {
        // The clip name is the level's name with its space kept, plus a suffix, as in "LITTLE
        // LEAGUE_Hit".
        expect(!Audio::Umpire::GetHitClip(std::string(level) + "_Hit").expired(), std::string(level) + "_Hit");
        expect(!Audio::Umpire::GetWinClip(std::string(level) + "_Win").expired(), std::string(level) + "_Win");
    }
    for (const auto& loop : {Audio::CHATTER, Audio::JAZZ, Audio::SECURETHEBEAT})
        expect(!Audio::GetAmbientClip(loop).expired(), loop);
    // Compared with an empty list rather than asked for its size, so that a failure prints the
    // missing names.
    EXPECT_EQ(missing, std::vector<std::string>{});
}

TEST_F(AssetCatalogTest, EveryBallerTheGameAsksForIsInBothSizesInTheSameOrder) {
    Ballers::LoadBundle();
    // Pictures named by the store and the rewards, exactly.
    const std::vector<std::string> pictures = {"bronze-viking-female-bb", "bronze-viking-female-sb",
                                               "bronze-viking-male-bb",   "bronze-viking-male-sb",
                                               "professional-female-bb",  "professional-female-sb",
                                               "professional-male-bb",    "professional-male-sb",
                                               "silver-female-sb",        "silver-male-sb",
                                               "allstar-female-bb",       "allstar-female-sb",
                                               "allstar-male-bb",         "allstar-male-sb",
                                               "gold-female-sb",          "gold-male-sb",
                                               "HOF-female-bb",           "HOF-male-bb",
                                               "frozenroper-female-xb",   "frozenroper-male-xb",
                                               "heatereater-female-xb",   "heatereater-male-xb",
                                               "Jungster-female-xb",      "Jungster-male-xb",
                                               "masterballer-xb",         "bronzebot-female-xb",
                                               "bronzebot-male-xb",       "silverslugger-female-xb",
                                               "silverslugger-male-xb",   "robotroyalty-female-xb",
                                               "robotroyalty-male-xb",    "zz1-basic-bb"};
    // These ids carry their look at the end and must match exactly, in both sizes.
    for (const auto& id : pictures) {
        EXPECT_FALSE(Ballers::Get256(id).expired()) << id;
        EXPECT_FALSE(Ballers::Get512(id).expired()) << id;
    }
    // Ids of the ownership tables, with whichever look the package gives them.
    const std::vector<std::string> owned = {"professional-male",
                                            "professional-female",
                                            "allstar-male",
                                            "allstar-female",
                                            "HOF-male",
                                            "HOF-female",
                                            "bronze-viking-male",
                                            "bronze-viking-female",
                                            "silver-male",
                                            "silver-female",
                                            "gold-male",
                                            "gold-female",
                                            "western-male",
                                            "western-female",
                                            "gymaddict-male",
                                            "gymaddict-girl",
                                            "frozenroper-male",
                                            "frozenroper-female",
                                            "heatereater-male",
                                            "heatereater-female",
                                            "Jungster-male",
                                            "Jungster-female",
                                            "bronzebot-male",
                                            "bronzebot-female",
                                            "silverslugger-male",
                                            "silverslugger-female",
                                            "robotroyalty-male",
                                            "robotroyalty-female",
                                            "android463-male",
                                            "android463-female",
                                            "cyclob-male",
                                            "cyclob-female",
                                            "masterballer",
                                            "knucks",
                                            "karen",
                                            "heaterthehero",
                                            "tigerqueen"};
    const auto small = Ballers::GetAll256();
    const auto big = Ballers::GetAll512();
    // Must stop the test on a mismatch, because the loop below uses one index for both lists.
    ASSERT_EQ(small.size(), big.size());
    std::vector<std::string> ids;
    std::map<std::string, int> startersPerLook;
    for (std::size_t i = 0; i < small.size(); ++i) {
        const auto s = small[i].lock(), b = big[i].lock();
        ASSERT_TRUE(s && b);
        // The same index has to mean the same baller in both sizes, so a caller can pair the lists
        // by position.
        EXPECT_EQ(s->name, b->name);
        EXPECT_EQ(s->width, 256);
        EXPECT_EQ(b->width, 512);
        // The last three characters are the look and the rest is the id: "bronze-viking-male-bb"
        // splits into "bronze-viking-male" and "-bb". A name shorter than three characters would
        // make substr throw.
        const std::string look = s->name.substr(s->name.size() - 3);
        EXPECT_TRUE(look == "-bb" || look == "-sb" || look == "-xb") << s->name;
        const std::string id = s->name.substr(0, s->name.size() - 3);
        // Ids beginning with "zz" are counted as starters and need no entry in the ownership list:
        // "zz1-basic-bb" adds one to "-bb". A picture with any other id must belong to an owned
        // one, so a new baller in the package has to be added to the list above as well.
        if (id.starts_with("zz"))
            ++startersPerLook[look];
        else
            EXPECT_NE(std::find(owned.begin(), owned.end(), id), owned.end()) << "unowned baller " << s->name;
        ids.push_back(id);
    }
    // The check the other way round: an owned id needs at least one picture, whatever its look. An
    // id with several looks simply appears more than once in the list.
    for (const auto& id : owned) EXPECT_NE(std::find(ids.begin(), ids.end(), id), ids.end()) << id;
    // A look that never occurred is created here with a count of 0, so it fails the comparison
    // instead of raising an error. No minimum is set for "-xb".
    EXPECT_GE(startersPerLook["-bb"], 4);
    EXPECT_GE(startersPerLook["-sb"], 4);
}

TEST_F(AssetCatalogTest, EveryPitchAnimationLoopsItsBallAndUnassignedComesFromThePackage) {
    for (BallType ballType : {BallType::Baseball, BallType::Softball}) {
        // Only the Unassigned animation is read while a package is loaded, and it must be there
        // for either ball type. Unloading inside the loop leaves no package behind for the checks
        // that follow.
        Animations::LoadPitchBundle(ballType);
        const auto idle = Animations::GetPitch(PitchKey::Unassigned).lock();
        ASSERT_TRUE(idle);
        EXPECT_FALSE(idle->frames.empty());
        Animations::UnloadPitchBundle();
    }
    // No pitch package is loaded any more, so these twelve animations must be available without
    // one. Key 0 is left out because the lookup of Unassigned does need the package.
    for (int pitch = -6; pitch <= 6; ++pitch) {
        if (pitch == 0) continue;
        const auto animation = Animations::GetPitch(static_cast<PitchKey>(pitch)).lock();
        ASSERT_TRUE(animation) << pitch;
        EXPECT_GT(animation->frameRate, 0);
        // Stops the test when there are too few frames, which also keeps front() below from being
        // called on an empty list.
        ASSERT_GE(animation->frames.size(), 8u) << pitch;
        EXPECT_GE(animation->frames.front()->width, 256);
    }
    // Two kinds of failure: Max merely has no animation and gives an expired handle, while
    // Unassigned without its package throws, and so does a second unload. Loading for no ball type
    // throws nothing and returns false.
    EXPECT_TRUE(Animations::GetPitch(PitchKey::Max).expired());
    EXPECT_THROW(Animations::GetPitch(PitchKey::Unassigned), KeyNotFoundError);
    EXPECT_THROW(Animations::UnloadPitchBundle(), KeyNotFoundError);
    EXPECT_FALSE(Animations::LoadPitchBundle(BallType::Unassigned));
}

TEST_F(AssetCatalogTest, BackgroundsFollowTheBallTypeAndTheExactIds) {
    UI::LoadPVPBundle();
    UI::LoadCareerBundle();
    // The id asked for is not the name of the picture found: one gains "_2048", the other a
    // trailing underscore.
    EXPECT_EQ(UI::PVP::GetBackground("S1T2").lock()->name, "S1T2_2048");
    EXPECT_EQ(UI::PVP::GetBackground("background-majors-sb").lock()->name, "background-majors-sb_");
    // Ids are matched exactly, case included: "s1t0" fails though "S1T0" differs only in its
    // letters' case. An unknown id throws here, unlike an unknown sprite name in a loaded package.
    for (const char* bad : {"S1T4", "s1t0", "background-majors-bb", ""}) {
        try {
            UI::PVP::GetBackground(bad);
            ADD_FAILURE() << bad;
        } catch (const NotImplementedError& error) {
            EXPECT_STREQ(error.what(), "Case not implemented for GetBackgrounds()");
        }
    }
    std::vector<std::string> choices;
    for (const auto& background : UI::PVP::GetBackgrounds()) choices.push_back(background.lock()->name);
    // Order counts too: the list of choices must follow backgroundIDs entry by entry.
    EXPECT_EQ(choices, UI::PVP::backgroundIDs);

    PlayAs(BallType::Softball);
    // The same level gives two pictures depending on the profile, and only the softball name ends
    // in an underscore.
    EXPECT_EQ(UI::Career::GetBackground(BattingLevel::Majors).lock()->name, "background-majors-sb_");
    PlayAs(BallType::Baseball);
    EXPECT_EQ(UI::Career::GetBackground(BattingLevel::Majors).lock()->name, "background-majors-bb");
    // Level 4 is the last with a background, so 5 is the nearest value that must throw.
    EXPECT_THROW(UI::Career::GetBackground(static_cast<BattingLevel>(5)), NotImplementedError);
    PlayerProfile::ResetForTests();
    // With the profile reset, the softball picture is the one used.
    EXPECT_EQ(UI::Career::GetBackground(BattingLevel::Minors).lock()->name, "background-minors-sb_");
}

TEST_F(AssetCatalogTest, NameTablesOfIconsAndArrows) {
    // The table returns the name without its "battlepitch_" prefix, so whoever looks up the sprite
    // has to put it in front.
    EXPECT_EQ("battlepitch_" + UI::PVP::PitchKeyToImage(PitchKey::Unassigned), "battlepitch_choosepitch");
    // A changeup shares the icon of the fastball with the same seams, so the icon alone does not
    // tell the two apart.
    EXPECT_EQ(UI::PVP::PitchKeyToImage(PitchKey::BB4SeamChangeup), UI::PVP::PitchKeyToImage(PitchKey::BB4Seam));
    EXPECT_EQ(UI::PVP::PitchKeyToImage(PitchKey::BB2SeamChangeup), "2seam-bb");
    for (int bad : {-7, 7, 100}) {
        try {
            UI::PVP::PitchKeyToImage(static_cast<PitchKey>(bad));
            ADD_FAILURE() << bad;
        } catch (const std::runtime_error& error) {
            // A search with rfind from position 0 can match only at the start, so this checks the
            // beginning of the message and leaves the rest free.
            EXPECT_EQ(std::string(error.what()).rfind("PitchKeyToImage does not handle PitchKey: ", 0), 0u);
        }
    }
    struct Direction {
        PitchHand hand;
        PitchKey pitch;
        const char* arrow;
    };
    // Arrows point the way the pitch travels, and the digit is the number of cells: a
    // left-hander's slider goes two columns left, "arrow-left2". With no hand set the slider still
    // gets an arrow, the mirror of the left-hander's. A pitch without movement, and Max, give
    // "arrow-none".
    const Direction cases[] = {
        {PitchHand::Right, PitchKey::SB4Seam, "arrow-none"},
        {PitchHand::Left, PitchKey::SB4Seam, "arrow-none"},
        {PitchHand::Unassigned, PitchKey::BBSlider, "arrow-right2"},
        {PitchHand::Left, PitchKey::BBSlider, "arrow-left2"},
        {PitchHand::Left, PitchKey::BBCurveball, "arrow-downleft"},
        {PitchHand::Right, PitchKey::BB2SeamChangeup, "arrow-downleft"},
        {PitchHand::Left, PitchKey::SBScrewball, "arrow-right1"},
        {PitchHand::Right, PitchKey::SBRiseball, "arrow-up2"},
        {PitchHand::Right, PitchKey::Max, "arrow-none"},
        {PitchHand::Left, PitchKey::BB2Seam, "arrow-right1"},
    };
    for (const auto& c : cases) EXPECT_EQ(UI::PVP::PitchToDirection(c.hand, c.pitch), c.arrow);
}

TEST_F(AssetCatalogTest, UnloadingDestroysWhatWasTakenAndLookupsNeedTheirPackage) {
    // Nothing is loaded yet, so UI, umpire and baller lookups throw, and so does unloading the
    // challenges. The two audio unloads below must stay silent, which the fixture's teardown
    // depends on.
    EXPECT_THROW(UI::Challenges::GetSprite("challenges_complete"), KeyNotFoundError);
    EXPECT_THROW(UI::UnloadChallengesBundle(), KeyNotFoundError);
    EXPECT_THROW(Audio::Umpire::GetStrikeClip(2), KeyNotFoundError);
    EXPECT_THROW(Ballers::Get256("zz1-basic-bb"), KeyNotFoundError);
    EXPECT_NO_THROW(Audio::UnloadUmpireBundle());
    EXPECT_NO_THROW(Audio::UnloadSystemBundle());

    UI::LoadChallengesBundle();
    SpriteHandle done = UI::Challenges::GetSprite("challenges_complete");
    // With the package loaded, an unknown name gives an expired handle and no exception, so
    // callers have to check the handle before using it.
    EXPECT_TRUE(UI::Challenges::GetSprite("no-such-picture").expired());
    UI::LoadChallengesBundle();  // replaces the earlier package
    // Loading again drops the earlier sprites even though their names are the same. A handle kept
    // across a reload is dead and has to be fetched again, as the next line does.
    EXPECT_TRUE(done.expired());
    done = UI::Challenges::GetSprite("challenges_complete");
    UI::UnloadChallengesBundle();
    EXPECT_TRUE(done.expired());

    Audio::LoadUmpireBundle();
    AudioClipHandle strike = Audio::Umpire::GetStrikeClip(2);
    ASSERT_FALSE(strike.expired());
    // The locked clip lives only to the end of this statement. A strong pointer kept here would
    // hold the clip alive and make the expiry check after the unload fail.
    EXPECT_GT(strike.lock()->Seconds(), 0.3f);
    EXPECT_TRUE(Audio::Umpire::GetStrikeClip(4).expired());
    Audio::UnloadUmpireBundle();
    EXPECT_TRUE(strike.expired());
}

TEST_F(AssetCatalogTest, AMissingPackageFileIsAClearError) {
    DataDirectory::SetRoot(KOVALT_TEST_DATA_DIR "/no-such-dir");
    // Cleared before the load, so that the first recent line can only come from it. The load
    // itself reports failure by returning false, and the log line has to name the package.
    log::ClearRecentLines();
    EXPECT_FALSE(Ballers::LoadBundle());
    ASSERT_FALSE(log::RecentLines().empty());
    EXPECT_NE(log::RecentLines()[0].text.find("ballers"), std::string::npos) << log::RecentLines()[0].text;
}

TEST(BallTest, HydrateShowsTheModelOfTheBallType) {
    Scene scene;
    auto& root = scene.Root();
    auto& ball = root.AddComponent<Ball>();
    ball.baseball = Ref<SceneObject>(&root.AddChild("baseball"));
    ball.softball = Ref<SceneObject>(&root.AddChild("softball"));
    ball.HydrateBall(BallType::Softball);
    EXPECT_TRUE(ball.softball->ActiveSelf());
    EXPECT_FALSE(ball.baseball->ActiveSelf());
    // Unassigned changes nothing: the softball shown by the call before stays. The step has to
    // follow a real ball type, or there would be no earlier choice to keep.
    ball.HydrateBall(BallType::Unassigned);
    EXPECT_TRUE(ball.softball->ActiveSelf());
    ball.HydrateBall(BallType::Baseball);
    EXPECT_TRUE(ball.baseball->ActiveSelf());
    // Both models are checked after the switch, because showing one must also hide the other.
    EXPECT_FALSE(ball.softball->ActiveSelf());
}

}  // namespace
}  // namespace kovalt
