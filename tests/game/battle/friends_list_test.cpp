/*
 * Plays the friends list of a signed-in player by typing and tapping, with the service's replies
 * given by hand. Adding a number changes the profile at once and posts it. A good reply then asks
 * for the displays of all friends, and their arrival rebuilds the rows, while a refusal takes the
 * number out of the profile again. Tests therefore check the profile before the reply and the rows
 * after it.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/game/shell/sign_in_fixture.h"

namespace kovalt {
namespace {

using namespace kovalt::testing;

class FriendsListTest : public SignInTest {
protected:
    FriendsListTest() {
        settings.SetInt("agesubmitted", 1);
        settings.SetInt("emailsubmitted", 1);
        settings.SetInt("idshown", 1);
        SignInReturningPlayer();
        // The id goes into the profile and the reply below brings the display for the same id, so
        // profile and catalog agree before the list is opened.
        PlayerProfile::Instance()->Friends = {3};
        // The launch's own refresh of the friend displays.
        Reply("/UserProfile/GetFriendDisplays", 200, FriendCatalog{{{3, "Catcher", "zz2-rookie-xb"}}}.ToJson());
        Tap(std::string(HOME_BUTTONS) + "/Friends");
    }
    static constexpr const char* LIST = "Canvas/NavigationView/Tabs/Home/FriendsList";
    std::vector<FriendObject*> Rows() const {
        std::vector<FriendObject*> rows;
        // The search includes inactive rows, and rows already marked for destruction are left out,
        // since they can still hang under the parent after a rebuild and would be counted beside
        // the new ones.
        for (auto* row : Object(std::string(LIST) + "/Rows").GetComponentsInChildren<FriendObject>(true))
            if (!row->Owner().IsBeingDestroyed()) rows.push_back(row);
        return rows;
    }
    void AddByNumber(const std::string& typed) {
        Type(std::string(LIST) + "/Number", typed);
        Tap(std::string(LIST) + "/Add");
    }
    Text& Status() { return Get<Text>(std::string(LIST) + "/Status"); }
};

TEST_F(FriendsListTest, OpeningShowsARowPerFriendOfTheCatalog) {
    auto rows = Rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->DisplayName->text, "Catcher");
    EXPECT_EQ(rows[0]->DisplayBaller->SpriteName(), "zz2-rookie-xb");
    // The template stays, hidden, for the next rebuild.
    EXPECT_FALSE(Object(std::string(LIST) + "/FriendRow").ActiveSelf());
}

TEST_F(FriendsListTest, NumbersThatAreNotNewFriendsSendNothing) {
    std::size_t before = client.Requests().size();
    // 3 is already a friend, and the others are not plain numbers. The whole text has to parse: a
    // lenient reading would take 4 from "4x" and 5 from " 5" and send them.
    for (const char* typed : {"3", "abc", "", "4x", " 5"}) AddByNumber(typed);
    EXPECT_EQ(client.Requests().size(), before);
    EXPECT_EQ(PlayerProfile::Instance()->Friends, std::vector<std::int32_t>{3});
}

TEST_F(FriendsListTest, SuccessfulAddRebuildsTheRowsAndFadesTheStatus) {
    AddByNumber("7");
    EXPECT_EQ(Field("/UserProfile/AddFriend", "friendId"), "7");
    // The number is in the profile before any reply has come, which is how the request for
    // displays further down can name both ids.
    EXPECT_EQ(PlayerProfile::Instance()->Friends, (std::vector<std::int32_t>{3, 7}));
    Reply("/UserProfile/AddFriend", 200);
    EXPECT_EQ(Field("/UserProfile/GetFriendDisplays", "friendIds"), "3,7");
    Reply("/UserProfile/GetFriendDisplays", 200,
          FriendCatalog{{{3, "Catcher", "zz2-rookie-xb"}, {7, "Closer", "zz4-rookie-xb"}}}.ToJson());

    EXPECT_EQ(Get<InputField>(std::string(LIST) + "/Number").Text(), "");
    auto rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1]->DisplayName->text, "Closer");
    EXPECT_EQ(Status().text, "FRIEND ADDED");
    EXPECT_GT(Status().color.a, 0.9f);

    // An even fade that stands at 0.5 after 50 frames needs 100 to reach zero, so the 110 frames
    // run in total leave ten to spare. The tolerance of 0.03 equals about three frames.
    runner.Frames(50);
    EXPECT_NEAR(Status().color.a, 0.5f, 0.03f);
    runner.Frames(60);
    EXPECT_EQ(Status().color.a, 0.0f);
}

// A refused number left listed would make the service refuse every later
// friend-list save, and the removals with it.
TEST_F(FriendsListTest, RefusedAddShowsNothingAndDropsTheNumberAgain) {
    // The second round also proves the first one's clean-up: were 8 still listed after the 500, it
    // would count as a known friend and no new request would go out for the 404 to answer.
    for (int status : {500, 404}) {
        AddByNumber("8");
        Reply("/UserProfile/AddFriend", status);
        EXPECT_EQ(CountPosted("/UserProfile/GetFriendDisplays"), 1u);  // only the launch's own
        EXPECT_EQ(Status().text, "");
        EXPECT_EQ(PlayerProfile::Instance()->Friends, std::vector<std::int32_t>{3}) << status;
    }
}

TEST_F(FriendsListTest, TheNumberIsSentAsParsedAndNeverThePlayersOwnOrZero) {
    std::size_t before = client.Requests().size();
    // 42 is the signed-in player's own number; zero and negative numbers are turned down as well.
    for (const char* typed : {"42", "0", "-5"}) AddByNumber(typed);
    EXPECT_EQ(client.Requests().size(), before);
    // The typed text becomes a number before it is used, so the request and the profile both hold
    // 77 without the leading zeros.
    AddByNumber("0077");
    EXPECT_EQ(Field("/UserProfile/AddFriend", "friendId"), "77");
    EXPECT_EQ(PlayerProfile::Instance()->Friends, (std::vector<std::int32_t>{3, 77}));
}

TEST_F(FriendsListTest, RemovingTheOnlyFriendSendsAnEmptyListAndLeavesNoRows) {
    ASSERT_EQ(Rows().size(), 1u);
    // The row made from the template is found under Rows by the template's name, FriendRow. With a
    // single friend that path can mean just one row.
    EXPECT_TRUE(Tap(std::string(LIST) + "/Rows/FriendRow/Remove"));
    EXPECT_EQ(Field("/UserProfile/UpdateFriends", "friendIds"), "");
    // Profile and catalog are both emptied on the tap, before the service has replied.
    EXPECT_TRUE(PlayerProfile::Instance()->Friends.empty());
    EXPECT_TRUE(FriendCatalog::Instance()->Values.empty());
    Reply("/UserProfile/UpdateFriends", 200);
    runner.Frame();
    EXPECT_TRUE(Rows().empty());
}

}  // namespace
}  // namespace kovalt
