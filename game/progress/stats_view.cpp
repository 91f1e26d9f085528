/*
 * Shows the career numbers or the leaderboards and keeps the number labels up to date. Opening the
 * tab starts a career request, but the labels are filled by CareerProfileProfileUpdated when the
 * profile's event is raised. That subscription is made in StrapComponent and lasts until
 * OnDestroy, so it outlives each visit. One button serves both views, bound to a single action at
 * a time.
 */
#include "game/progress/stats_view.h"

#include <string>

#include "game/core/pitch_names.h"
#include "game/core/ui.h"
#include "game/webservice/db_helper.h"
#include "game/webservice/player_profile.h"
#include "platform/scene/scene.h"

namespace kovalt {

namespace {

void Set(const Ref<Text>& label, const std::string& text) {
    if (auto* shown = label.Get()) shown->text = text;
}

}  // namespace

void StatsView::StrapComponent() {
    careerSubscription_ = CareerProfile::OnProfileUpdated().Subscribe(
        [this](CareerProfile& sender, const CareerProfileUpdatedEventArgs& e) {
            CareerProfileProfileUpdated(sender, e);
        });
}

// The handler captures this object, so the subscription must not outlive it.
void StatsView::OnDestroy() { careerSubscription_.Reset(); }

void StatsView::OnActivate() {
    TabView::OnActivate();
    UI::LoadStatsBundle();
    // No callback: the labels follow from the career profile's event.
    StartRoutine(*this, DBHelper::GetCareerProfile({}));
    // Each visit begins with the player's own numbers, whichever view was open last. This also
    // binds the switch button again after OnDeactivate cleared it.
    DisplayStats();
}

void StatsView::OnDeactivate() {
    TabView::OnDeactivate();
    // Drops the board texts too, so the next visit fetches them anew.
    if (auto* board = leaderboard.Get()) board->DisposeLeaderboards();
    switchBinding_.Clear();
    UI::UnloadStatsBundle();
}

void StatsView::SwitchTo(void (StatsView::*action)()) {
    // Without this the button would keep its earlier action as well, and one tap would run both.
    switchBinding_.Clear();
    switchBinding_.Bind(switchStatViewButton, [this, action] { (this->*action)(); });
}

void StatsView::DisplayStats() {
    // The button is bound to the opposite view, so the two display methods hand it back and forth.
    SwitchTo(&StatsView::DisplayLeaderboards);
    if (auto* board = leaderboard.Get()) board->HideLeaderboards();
    if (auto* panel = stats.Get()) panel->DisplayPlayerStats();
}

void StatsView::DisplayLeaderboards() {
    SwitchTo(&StatsView::DisplayStats);
    if (auto* panel = stats.Get()) panel->HidePlayerStats();
    if (auto* board = leaderboard.Get()) board->DisplayLeaderboards();
}

void StatsView::CareerProfileProfileUpdated(CareerProfile& /*sender*/, const CareerProfileUpdatedEventArgs& /*e*/) {
    auto career = CareerProfile::Instance();
    // Without a career profile the labels keep what they last showed.
    if (!career) return;
    auto profile = PlayerProfile::Instance();
    // Without a profile the type is Unassigned: the three headings stay as they are, and the
    // numbers below are still filled in.
    const BallType type = profile ? profile->ActiveGameType : BallType::Unassigned;
    if (type == BallType::Baseball) {
        Set(minorsDisplay, "MINOR LEAGUE HITS");
        Set(majorsDisplay, "MAJOR LEAGUE HITS");
        Set(streakDisplay, "BEST MAJORS STREAK");
    } else if (type == BallType::Softball) {
        Set(minorsDisplay, "PROFESSIONAL HITS");
        Set(majorsDisplay, "OLYMPIC HITS");
        Set(streakDisplay, "BEST OLYMPICS STREAK");
    }
    // The same career fields serve both ball types; only the headings above differ.
    Set(highestLevel, BattingLevelToString(career->HighestLevel));
    Set(streakValue, std::to_string(career->BestHitStreak));
    // In 64 bits: five counts near the int limit still add up.
    const long long total = static_cast<long long>(career->LittleLeagueHits) + career->HighSchoolHits +
                            career->CollegeHits + career->MinorsHits + career->MajorsHits;
    Set(totalHits, std::to_string(total));
    Set(littleLeagueHits, std::to_string(career->LittleLeagueHits));
    Set(highSchoolHits, std::to_string(career->HighSchoolHits));
    Set(collegeHits, std::to_string(career->CollegeHits));
    Set(minorsHits, std::to_string(career->MinorsHits));
    Set(majorsHits, std::to_string(career->MajorsHits));
}

}  // namespace kovalt
