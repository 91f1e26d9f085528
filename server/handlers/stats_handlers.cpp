/*
 * Answers the two leaderboard requests as plain text. Both go through leaderboard, which checks
 * the form, authenticates and formats the rows in one read transaction; the routes differ only in
 * the query they pass to it.
 */
#include "server/handlers/request_context.h"
#include "server/handlers/routes.h"
#include "server/storage/career_store.h"

namespace kovalt::server {

namespace {

constexpr int BOARD_SIZE = 25;

// Entries are joined in the order given, so the ranking is the query's: Ann with 12 and Bob with 9
// become "Ann:12,Bob:9". No entries give an empty text.
std::string boardText(const std::vector<LeaderboardEntry>& entries) {
    std::string text;
    for (const LeaderboardEntry& entry : entries) {
        if (!text.empty()) text += ',';
        text += entry.displayName + ":" + std::to_string(entry.value);
    }
    return text;
}

// top receives the transaction, the ball type and the row limit, in that order.
Reply leaderboard(ServiceContext& context, const Request& request,
                  std::vector<LeaderboardEntry> (*top)(Transaction&, int, int)) {
    request.form.allowOnly({"userId", "banana", "gamemode"});
    int ballType = ballTypeField(request.form, "gamemode");
    std::string text;
    context.database.read([&](Transaction& tx) {
        authenticate(tx, request.form);
        text = boardText(top(tx, ballType, BOARD_SIZE));
    });
    return Reply::text(std::move(text));
}

Reply hitsLeaderboard(ServiceContext& context, const Request& request) {
    return leaderboard(context, request, career_store::topStreaks);
}

Reply winLeaders(ServiceContext& context, const Request& request) {
    return leaderboard(context, request, career_store::topWins);
}

}  // namespace

void addStatsRoutes(Router& router, ServiceContext& context) {
    router.add("/Stats/FetchHitsLeaderboard", withContext(context, hitsLeaderboard));
    router.add("/Stats/FetchWinLeaders", withContext(context, winLeaders));
}

}  // namespace kovalt::server
