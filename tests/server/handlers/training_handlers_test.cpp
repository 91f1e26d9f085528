#include "tests/server/support/server_test.h"

#include "server/rules/training_rules.h"

namespace kovalt::server::test {
namespace {

constexpr std::int64_t DAY = 86400;

// A row as the game writes it: "seq,mode,ball,level,pitch,answer,target,swing,right,ms,at".
std::string row(int seq, int pitch, int answer, std::string ms, std::int64_t at, int mode = 0) {
    const bool right = answer == pitch;
    return std::to_string(seq) + "," + std::to_string(mode) + ",0,0," + std::to_string(pitch) + "," +
           std::to_string(answer) + ",-1,-1," + (right ? "1," : "0,") + ms + "," + std::to_string(at);
}

class TrainingHandlers : public ServerTest {
protected:
    std::int64_t now() { return server().clock().nowMs() / 1000; }
    HttpReply record(const Player& player, const std::string& rows, const std::string& log = "devicelog0001",
                     const std::string& ballType = "0") {
        return post("/Training/Record", player.with({{"ballType", ballType}, {"log", log}, {"rows", rows}}));
    }
    nlohmann::json summary(const Player& player, const std::string& rows, const std::string& log = "devicelog0001") {
        HttpReply reply = record(player, rows, log);
        EXPECT_EQ(reply.status, 200) << reply.body;
        return reply.status == 200 ? nlohmann::json::parse(reply.body) : nlohmann::json{};
    }
};

// Worked out by hand: today a curveball (4) named right at 500 and 700 ms, taken for a slider (5) at
// 600 ms and let go; a two-seamer (1) right at 300, 400 and 800 ms; a battle's four-seamer (2) hit
// at 900 ms; ten days ago a curveball right at 1000 ms; and a softball pitch that the baseball
// summary leaves out.
TEST_P(TrainingHandlers, TheSummaryHasTheFiguresWorkedOutByHand) {
    Player player = server().createPlayer("Trainee");
    const std::int64_t t = now();
    const std::int64_t today = t / DAY;
    std::string rows = row(1, 4, 4, "500", t) + ";" + row(2, 4, 4, "700", t) + ";" + row(3, 4, 5, "600", t) + ";" +
                       row(4, 4, 0, "", t) + ";" + row(5, 1, 1, "300", t) + ";" + row(6, 1, 1, "400", t) + ";" +
                       row(7, 1, 1, "800", t) + ";" + "8,2,0,4,2,0,12,12,1,900," + std::to_string(t) + ";" +
                       row(9, 4, 4, "1000", t - 10 * DAY) + ";" + "10,0,1,0,-3,-3,-1,-1,1,200," + std::to_string(t);
    nlohmann::json got = summary(player, rows);
    auto f = [](int thrown, int right, nlohmann::json median) {
        return nlohmann::json{{"thrown", thrown}, {"right", right}, {"medianMs", median}};
    };
    const nlohmann::json figures = f(0, 0, nullptr);
    EXPECT_EQ(got["ballType"], 0);
    EXPECT_EQ(got["today"], today);
    EXPECT_EQ(got["total"], 9);
    EXPECT_EQ(got["pitches"], (nlohmann::json::array({
                                  {{"pitch", 1}, {"recent", f(3, 3, 400)}, {"before", figures}},
                                  {{"pitch", 2}, {"recent", f(1, 1, 900)}, {"before", figures}},
                                  {{"pitch", 4}, {"recent", f(4, 2, 600)}, {"before", f(1, 1, 1000)}},
                              })));
    nlohmann::json tenDaysAgo = f(1, 1, 1000);
    tenDaysAgo["day"] = today - 10;
    nlohmann::json todays = f(8, 6, 600);
    todays["day"] = today;
    EXPECT_EQ(got["days"], nlohmann::json::array({tenDaysAgo, todays}));
    EXPECT_EQ(got["confusion"], (nlohmann::json::array({{{"pitch", 1}, {"answer", 1}, {"count", 3}},
                                                        {{"pitch", 4}, {"answer", 4}, {"count", 3}},
                                                        {{"pitch", 4}, {"answer", 5}, {"count", 1}}})));
}

TEST_P(TrainingHandlers, ABatchSentAgainIsStoredOnce) {
    Player player = server().createPlayer("Twice");
    const std::int64_t t = now();
    const std::string batch = row(1, 4, 4, "500", t) + ";" + row(2, 1, 3, "450", t);
    EXPECT_EQ(summary(player, batch)["total"], 2);
    // The reply was lost: the game sends the same batch, and then one that overlaps it.
    EXPECT_EQ(summary(player, batch)["total"], 2);
    EXPECT_EQ(summary(player, row(2, 1, 3, "450", t) + ";" + row(3, 1, 1, "350", t))["total"], 3);
    // Another log's numbers are other rows; another player's log is theirs alone.
    EXPECT_EQ(summary(player, row(1, 4, 4, "500", t), "devicelog0002")["total"], 4);
    Player other = server().createPlayer("Other");
    EXPECT_EQ(summary(other, "")["total"], 0);
}

TEST_P(TrainingHandlers, RowsNoGameCouldLogAreRefusedWhole) {
    Player player = server().createPlayer("Strict");
    const std::int64_t t = now();
    const std::string at = std::to_string(t);
    const std::vector<std::string> bad = {
        row(0, 4, 4, "500", t),            // numbers start at 1
        row(1, 4, 4, "500", t) + ";",      // an empty row
        row(1, 7, 7, "500", t),            // not a pitch
        row(1, -3, -3, "500", t),          // a softball pitch in a baseball row
        row(1, 4, 5, "", t),               // an answer without a time
        row(1, 4, 0, "300", t),            // a time without an answer
        "1,0,0,0,4,5,-1,-1,1,500," + at,   // wrong called right
        row(1, 4, 4, "60001", t),          // a minute to answer
        row(1, 4, 4, "500", t + 2 * DAY),  // from the future
        "1,2,0,4,2,0,25,12,1,900," + at,   // off the grid
        "1,2,0,4,2,0,12,-1,0,900," + at,   // a battle's time without a tap
        "1,0,0,0,4,4,-1,-1,1,0500," + at,  // not plain decimal
        "1,0,0,0,4,4,-1,-1,1,500",         // a field short
    };
    for (const std::string& rows : bad) EXPECT_EQ(record(player, rows).status, 400) << rows;
    EXPECT_EQ(record(player, row(1, 4, 4, "500", t), "short").status, 400);
    EXPECT_EQ(record(player, row(1, 4, 4, "500", t), "not-hex-log!").status, 400);
    EXPECT_EQ(record(player, row(1, 4, 4, "500", t), "devicelog0001", "2").status, 400);
    std::string many;
    for (int i = 1; i <= 201; ++i) {
        if (i > 1) many += ';';
        many += row(i, 4, 4, "500", t);
    }
    EXPECT_EQ(record(player, many).status, 400);
    EXPECT_EQ(summary(player, "")["total"], 0) << "nothing of a refused batch is kept";
    Player wrongKey = player;
    wrongKey.key = "not-the-key";
    EXPECT_EQ(record(wrongKey, row(1, 4, 4, "500", t)).status, 401);
}

KOVALT_SERVER_TEST_SUITE(TrainingHandlers);

}  // namespace
}  // namespace kovalt::server::test
