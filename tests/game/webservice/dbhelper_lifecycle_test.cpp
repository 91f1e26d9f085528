/*
 * Checks what happens to a request between its start and its reply. Hiding or destroying the
 * object that runs the routine must abort the request and leave callbacks, profiles and settings
 * untouched. The other tests count the frames a delayed reply takes, let two replies overlap and
 * try to start one routine twice. Delays are given to the scripted client when a reply is queued.
 */
#include <functional>
#include <string>
#include <vector>

#include "tests/game/webservice/dbhelper_fixture.h"

namespace kovalt::testing {
namespace {

using Calls = std::vector<std::string>;

struct PendingCase {
    std::string name;
    std::function<Routine(DBHelperTest&)> make;
    WebReply reply;
};

// Each reply would leave a trace if it were handled: new credentials, another profile, 999 seeds,
// or a callback that runs even on a 500. The fixture is a parameter and not captured, so one
// static table serves each test.
const std::vector<PendingCase>& PendingCases() {
    static const std::vector<PendingCase> cases = {
        {"create account",
         [](DBHelperTest& t) { return DBHelper::TryCreateAccount("8", t.Mark("cb")); },
         {200, "77:other-key"}},
        {"login",
         [](DBHelperTest& t) { return DBHelper::TryBananaLogin(t.Mark("success"), t.Mark("failed"), {}); },
         {200, R"({"Id":42,"SeedCount":5})"}},
        {"career hit", [](DBHelperTest&) { return DBHelper::RegisterCareerHit(); }, {200, "999"}},
        {"refund", [](DBHelperTest& t) { return DBHelper::ProcessRefund(t.Mark("cb")); }, {200, ""}},
        {"strikeout", [](DBHelperTest& t) { return DBHelper::RegisterCareerStrikeout(t.Mark("cb")); }, {500, ""}},
    };
    return cases;
}

class DBHelperLifecycleTest : public DBHelperTest {
protected:
    void ExpectNothingChanged(const std::shared_ptr<PlayerProfile>& before) {
        EXPECT_TRUE(calls.empty());
        EXPECT_EQ(PlayerProfile::Instance(), before);
        EXPECT_EQ(before->SeedCount, 100);
        EXPECT_EQ(settings.GetInt("playerId"), 42);
        EXPECT_EQ(settings.GetString("banana"), LOGIN_KEY);
        // A sign-in that got through would have written this key.
        EXPECT_FALSE(settings.HasKey("homebackgroundid"));
        EXPECT_EQ(client.InFlight(), 0u);
        ASSERT_FALSE(client.Requests().empty());
        EXPECT_TRUE(client.Requests().back().aborted);
    }
};

TEST_F(DBHelperLifecycleTest, HidingTheOwnerBeforeTheReplyAbortsAndRunsNothing) {
    for (const auto& c : PendingCases()) {
        SCOPED_TRACE(c.name);
        // The previous row left the owner hidden.
        owner.SetActive(true);
        const auto before = PlayerProfile::Instance();
        // Due after 3 frames. The owner is hidden after 2, and 5 more frames carry the test well
        // past the time of arrival.
        client.QueueReply(c.reply, 3);
        StartRoutine(owner, c.make(*this));
        runner.Frames(2);
        owner.SetActive(false);
        runner.Frames(5);
        ExpectNothingChanged(before);
    }
}

TEST_F(DBHelperLifecycleTest, DestroyingTheOwnerBeforeTheReplyAbortsAndRunsNothing) {
    for (const auto& c : PendingCases()) {
        SCOPED_TRACE(c.name);
        // A fresh object for each row, since the row destroys it.
        auto& view = scene.Root().AddChild("view");
        const auto before = PlayerProfile::Instance();
        client.QueueReply(c.reply, 3);
        StartRoutine(view, c.make(*this));
        runner.Frame();
        scene.Destroy(view);
        runner.Frames(5);
        ExpectNothingChanged(before);
    }
}

TEST_F(DBHelperLifecycleTest, ReplyArrivesAfterFramesOfWaiting) {
    // Four frames pass without the callback; it runs in the fifth.
    client.QueueReply({200, ""}, 4);
    StartRoutine(owner, DBHelper::SubmitAge("9", Mark("cb")));
    runner.Frames(4);
    EXPECT_TRUE(calls.empty());
    runner.Frame();
    EXPECT_EQ(calls, Calls{"cb"});
}

TEST_F(DBHelperLifecycleTest, OverlappingRepliesAreHandledInArrivalOrderAndTheLastWins) {
    // The first request gets 300 after 3 frames, the second 200 after 1. The total is therefore
    // 200 after two frames and 300 after five: the later arrival wins although its request was
    // sent first.
    client.QueueReply({200, "300"}, 3);
    client.QueueReply({200, "200"}, 1);
    StartRoutine(owner, DBHelper::RegisterCareerHit());
    StartRoutine(owner, DBHelper::RegisterCareerWin(false));
    runner.Frames(2);
    EXPECT_EQ(player->SeedCount, 200);
    runner.Frames(3);
    EXPECT_EQ(player->SeedCount, 300);
}

TEST_F(DBHelperLifecycleTest, ARoutineCannotBeStartedTwice) {
    auto routine = DBHelper::UpdateBallType();
    StartRoutine(owner, std::move(routine));
    // The first start moved the routine out, so this one is handed an empty shell and must refuse
    // it.
    EXPECT_THROW(StartRoutine(owner, std::move(routine)), InvalidOperationError);
}

}  // namespace
}  // namespace kovalt::testing
