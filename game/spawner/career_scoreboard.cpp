/*
 * Keeps two display counters and rewrites both labels after each change; labels missing from the
 * scene are skipped while the counters still move.
 */
#include "game/spawner/career_scoreboard.h"

#include <fmt/format.h>

namespace kovalt {

void CareerScoreboard::ShowData() {
    if (auto* hits = hitDisplay.Get()) hits->text = fmt::format(fmt::runtime(HIT_TEMPLATE), hitCount);
    if (auto* strikes = strikeDisplay.Get()) strikes->text = fmt::format(fmt::runtime(STRIKE_TEMPLATE), strikeCount);
}

void CareerScoreboard::RegisterHit() {
    ++hitCount;
    ShowData();
}

void CareerScoreboard::RegisterStrike() {
    ++strikeCount;
    ShowData();
}

void CareerScoreboard::HydrateLeague(const std::string& league, bool isBalk) {
    // The labels are left alone here and show the 2 at the next ShowData; one more strike then
    // reads "STRIKE: 3".
    if (isBalk) {
        strikeCount = 2;
        return;
    }
    if (auto* hits = hitDisplay.Get()) hits->text.clear();
    if (auto* strikes = strikeDisplay.Get()) strikes->text.clear();
    hitCount = 0;
    strikeCount = 0;
    if (auto* name = leagueText.Get()) name->text = league;
}

}  // namespace kovalt
