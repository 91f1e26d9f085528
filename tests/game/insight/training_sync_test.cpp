/*
 * Checks how judged pitches travel from the training log to the service and come back as a
 * summary, and what is then built from summaries and rows. Pitches recorded in the log become
 * unsent rows in the memory store; the sync posts them in batches and takes over the summary that
 * a good answer carries. Replies are scripted and polled ahead of each frame, so a test has to
 * step frames after sending before it looks at the outcome. The later tests need no scene: they
 * call the pitch mix, the advice sentence and the CSV writer on hand-made values.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "game/insight/training_csv.h"
#include "game/insight/training_sync.h"
#include "game/insight/weak_pitch_mix.h"
#include "game/webservice/db_helper.h"
#include "game/webservice/player_profile.h"
#include "platform/headless/headless_runner.h"
#include "platform/http/scripted_web_client.h"
#include "platform/settings/memory_settings_store.h"
#include "platform/training/memory_training_log_store.h"

namespace kovalt {
namespace {

// The one confusion here, pitch 4 answered as 5, is a curveball named a slider. The fixture logs
// curveballs named right, so finding this confusion in the sync's summary shows that it came from
// the reply and was not worked out from the local rows.
constexpr const char* SUMMARY =
    R"({"ballType":0,"today":20812,"total":2,"pitches":[{"pitch":4,"recent":{"thrown":2,"right":1,)"
    R"("medianMs":450},"before":{"thrown":0,"right":0,"medianMs":null}}],"days":[{"day":20812,"thrown":2,)"
    R"("right":1,"medianMs":450}],"confusion":[{"pitch":4,"answer":5,"count":1}]})";

class TrainingSyncTest : public ::testing::Test {
protected:
    // The profile is reached through static calls, so it is reset first to drop whatever an
    // earlier test left. Store and log are wired in before the first frame runs, and the hook
    // polls the web client ahead of each frame so that replies move on while a test steps.
    TrainingSyncTest() {
        PlayerProfile::ResetForTests();
        PlayerProfile::SetInstance(PlayerProfile::Create());
        settings.SetInt("playerId", 42);
        settings.SetString("banana", "key-of-42");
        DBHelper::Configure(web, settings, "https://service.test");
        auto& object = scene.Root().AddChild("Training");
        log = &object.AddComponent<TrainingLog>();
        log->store = &store;
        sync = &object.AddComponent<TrainingSync>();
        sync->log = *log;
        runner.AddBeforeFrame([this](float) { web.Poll(); });
        runner.Frame();
    }
    // A destructor's body runs before the members are destroyed, so the helper is reset while the
    // web client and the settings it was configured with still exist.
    ~TrainingSyncTest() override {
        DBHelper::ResetForTests();
        PlayerProfile::ResetForTests();
    }

    // Records the same event again and again, a curveball named right after 0.45 s. The rows
    // expected below therefore differ just in their leading number and carry 450 milliseconds.
    void Log(int pitches) {
        PitchJudgedEventArgs judged;
        judged.pitch = PitchKey::BBCurveball;
        judged.answer = PitchKey::BBCurveball;
        judged.right = true;
        judged.recognitionSeconds = 0.45;
        for (int i = 0; i < pitches; ++i) log->Record(judged);
        log->EndRun();
    }
    void Frames(int n = 3) {
        for (int i = 0; i < n; ++i) runner.Frame();
    }
    std::string Field(std::size_t post, const std::string& name) const {
        const auto requests = web.Requests();
        const std::string* value = requests.at(post).form.Find(name);
        return value ? *value : "<none>";
    }

    MemorySettingsStore settings;
    ScriptedWebClient web;
    MemoryTrainingLogStore store;
    Scene scene;
    HeadlessRunner runner{scene, 1.0f / 60};
    TrainingLog* log = nullptr;
    TrainingSync* sync = nullptr;
};

TEST_F(TrainingSyncTest, RowsWithoutAnAnswerAreSentAgainAndThenKeptAsSent) {
    Log(2);
    web.QueueReply(WebReply{});  // the reply is lost
    sync->SendUnsent();
    Frames();
    // Without an answer nobody can tell whether the rows arrived, so both stay unsent.
    EXPECT_EQ(store.Unsent(10).size(), 2u);
    EXPECT_FALSE(sync->Summary());

    web.QueueReply(WebReply{200, SUMMARY});
    sync->SendUnsent();
    Frames();
    ASSERT_EQ(web.Requests().size(), 2u);
    EXPECT_EQ(Field(1, "rows"), Field(0, "rows")) << "the same rows under the same numbers";
    EXPECT_EQ(Field(1, "log"), store.LogId());
    EXPECT_EQ(Field(1, "rows"), "1,0,0,0,4,4,-1,-1,1,450,0;2,0,0,0,4,4,-1,-1,1,450,0");
    EXPECT_TRUE(store.Unsent(10).empty());
    ASSERT_TRUE(sync->Summary());
    EXPECT_EQ(sync->Summary()->Confused(PitchKey::BBCurveball, PitchKey::BBSlider), 1);
    EXPECT_EQ(store.Summary(), SUMMARY) << "kept for the next start";
}

TEST_F(TrainingSyncTest, ALongLogGoesInBatchesAndARefusedBatchIsNotSentForEver) {
    Log(250);
    web.QueueReply(WebReply{400, "rows: no such mode"});
    web.QueueReply(WebReply{200, SUMMARY});
    sync->SendUnsent();
    Frames(6);
    ASSERT_EQ(web.Requests().size(), 2u);
    const std::string first = Field(0, "rows"), second = Field(1, "rows");
    // 250 rows go as 200 and 50. Separators stand between rows, so the batches hold 199 and 49 of
    // them.
    EXPECT_EQ(std::count(first.begin(), first.end(), ';'), 199);
    EXPECT_EQ(std::count(second.begin(), second.end(), ';'), 49);
    // The rows of the batch answered with 400 are not left waiting either, and the second batch
    // went out without another call to SendUnsent.
    EXPECT_TRUE(store.Unsent(1000).empty());
    EXPECT_TRUE(sync->Summary());
}

TEST_F(TrainingSyncTest, ALogoutSendsWithTheLeavingPlayersKeyAndEmptiesTheLogAtOnce) {
    Log(3);
    const std::string oldLog = store.LogId();
    // No frame runs between this call and the wiping of the settings, so the player's id and key
    // have to be taken during the call itself. Read any later, they would be gone from the
    // settings and the post could not carry them.
    sync->SendThenErase();
    settings.DeleteAll();  // as the logout does next
    EXPECT_TRUE(store.Rows().empty()) << "the next player starts empty";
    EXPECT_NE(store.LogId(), oldLog);
    web.QueueReply(WebReply{200, SUMMARY});
    Frames();
    ASSERT_EQ(web.Requests().size(), 1u);
    EXPECT_EQ(Field(0, "userId"), "42");
    EXPECT_EQ(Field(0, "banana"), "key-of-42");
    EXPECT_EQ(Field(0, "log"), oldLog);
    EXPECT_FALSE(sync->Summary()) << "the leaving player's summary is not shown to the next";
    EXPECT_TRUE(store.Rows().empty());
}

// Builds a summary from pitch, thrown and right. The counts go into the first of a pitch's two
// periods, the second stays empty, and the total is the sum of the thrown counts.
TrainingSummary SummaryOf(std::vector<std::tuple<PitchKey, int, int>> lines) {
    TrainingSummary summary;
    for (auto [pitch, thrown, right] : lines) {
        summary.pitches.push_back({pitch, {thrown, right, std::nullopt}, {}});
        summary.total += thrown;
    }
    return summary;
}

TEST(WeakPitchMixTest, ThePitchMissedMostComesMostAndEveryPitchComesAFewTimes) {
    const std::vector<PitchKey> level = {PitchKey::BB2Seam, PitchKey::BB4Seam, PitchKey::BBCurveball};
    struct Case {
        const char* name;
        TrainingSummary summary;
        std::map<PitchKey, int> mix;
    };
    // The first case traced: each pitch is given 3, and the shares on top make 4.4, 10 and 15.6,
    // which round to 4, 10 and 16. With equal error rates the 21 split into 7 each, hence 10 of
    // every pitch, and a null summary gives that same even mix.
    const Case cases[] = {
        // Error rates 0.1, 0.5, 0.9: the 21 beyond the 9 given go 1.4 : 7 : 12.6.
        {"by error rate",
         SummaryOf({{PitchKey::BB2Seam, 10, 9}, {PitchKey::BB4Seam, 10, 5}, {PitchKey::BBCurveball, 10, 1}}),
         {{PitchKey::BB2Seam, 4}, {PitchKey::BB4Seam, 10}, {PitchKey::BBCurveball, 16}}},
        // Never thrown counts as half wrong; all right shares the rest evenly.
        {"unknown pitches",
         SummaryOf({{PitchKey::BB2Seam, 10, 10}, {PitchKey::BB4Seam, 10, 10}}),
         {{PitchKey::BB2Seam, 3}, {PitchKey::BB4Seam, 3}, {PitchKey::BBCurveball, 20}}},
        {"all right",
         SummaryOf({{PitchKey::BB2Seam, 5, 5}, {PitchKey::BB4Seam, 5, 5}, {PitchKey::BBCurveball, 5, 5}}),
         {{PitchKey::BB2Seam, 10}, {PitchKey::BB4Seam, 10}, {PitchKey::BBCurveball, 10}}},
    };
    for (const Case& c : cases) EXPECT_EQ(WeakPitchMix::For(level, &c.summary), c.mix) << c.name;
    EXPECT_EQ(WeakPitchMix::For(level, nullptr),
              (std::map<PitchKey, int>{{PitchKey::BB2Seam, 10}, {PitchKey::BB4Seam, 10}, {PitchKey::BBCurveball, 10}}));
}

TEST(WeakPitchMixTest, TheSentenceNamesTheWeakestPitchThrownOftenEnough) {
    EXPECT_EQ(WorkOnSentence(nullptr), "Face a few pitches in the batting cage, and your figures show here.");
    // The slider has the worst rate, 0 of 2, but is passed over. Of the other two the curveball
    // misses 3 of 5 against the two-seamer's 1 of 10, so five throws are enough to be judged.
    TrainingSummary summary =
        SummaryOf({{PitchKey::BB2Seam, 10, 9}, {PitchKey::BBCurveball, 5, 2}, {PitchKey::BBSlider, 2, 0}});
    EXPECT_EQ(PitchToWorkOn(summary), PitchKey::BBCurveball) << "two slider pitches are too few to judge";
    EXPECT_EQ(WorkOnSentence(&summary), "Work on the CURVEBALL: named right 2 of 5 times (40%).");
}

TEST(TrainingCsvTest, OneLineAPitchWithTheColumnsTheReadmeNames) {
    // Fields left unset in a row come out as empty columns, such as the cells here and the answer
    // in the battle row. The record id joins the log's id and the row's number. 1798200000 seconds
    // are 20812.5 days, so the time reads midday UTC, and the second row, 61 seconds on, reads
    // 12:01:01.
    TrainingRow named;
    named.seq = 1;
    named.mode = 1;
    named.level = 2;
    named.pitch = 4;
    named.answer = 5;
    named.recognitionMs = 417;
    named.loggedAt = 1'798'200'000;
    named.sent = true;
    TrainingRow battle;
    battle.seq = 2;
    battle.mode = 2;
    battle.ballType = 1;
    battle.level = 4;
    battle.pitch = -3;
    battle.targetCell = 12;
    battle.right = true;
    battle.loggedAt = 1'798'200'061;
    std::ostringstream csv;
    WriteTrainingCsv(csv, "abc123", {named, battle});
    EXPECT_EQ(csv.str(),
              "record_id,judged_at_utc,mode,ball_type,level,pitch,answer,right,recognition_ms,target_cell,swing_cell,"
              "sent\n"
              "abc123-1,2026-12-25T12:00:00Z,career,baseball,College,CURVEBALL,SLIDER,no,417,,,yes\n"
              "abc123-2,2026-12-25T12:01:01Z,battle,softball,Majors,DROPBALL,,yes,,12,,no\n");
}

}  // namespace
}  // namespace kovalt
