/*
 * Adds hits and wins to an account's season totals and grants the event ballers those totals have
 * reached. The functions work in the caller's transaction, so the counting and the grants belong
 * to the caller's other changes.
 */
#include "server/handlers/progress_updates.h"

#include "server/rules/season_rules.h"
#include "server/storage/account_store.h"
#include "server/storage/career_store.h"

namespace kovalt::server {

namespace {

void grantBallersOfTiers(Transaction& tx, std::int64_t account, const SeasonCounts& counts) {
    for (std::string_view baller : eventBallersForTiers(tiersReached(counts.hits, counts.wins)))
        account_store::grantBaller(tx, account, baller);
}

}  // namespace

void countSeasonHit(Transaction& tx, const ServiceContext& context, std::int64_t account) {
    if (!context.settings.season.contains(context.clock.nowMs())) return;
    grantBallersOfTiers(tx, account, season_store::add(tx, account, context.settings.season.key, 1, 0));
}

void countBattleWin(Transaction& tx, const ServiceContext& context, std::int64_t account, int ballType) {
    // The loaded state is kept unchanged beside the edited copy because save takes both.
    const CareerState loaded = career_store::load(tx, account, ballType);
    CareerState career = loaded;
    ++career.battleWins;
    career_store::save(tx, account, ballType, loaded, career);
    // The career win above counts at any time; outside the season only the season's part is
    // skipped.
    if (!context.settings.season.contains(context.clock.nowMs())) return;
    grantBallersOfTiers(tx, account, season_store::add(tx, account, context.settings.season.key, 0, 1));
}

SeasonCounts grantSeasonBallers(Transaction& tx, const ServiceContext& context, std::int64_t account) {
    // No season window is tested here, so tiers already reached can still be granted after
    // counting has stopped.
    SeasonCounts counts = season_store::load(tx, account, context.settings.season.key);
    grantBallersOfTiers(tx, account, counts);
    return counts;
}

}  // namespace kovalt::server
