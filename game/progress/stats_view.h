#pragma once

#include "game/progress/leaderboard_display.h"
#include "game/shell/profile_strappable.h"
#include "game/shell/tab_view.h"
#include "game/spawner/stats_display.h"
#include "game/webservice/career_profile.h"
#include "platform/base/event.h"
#include "platform/scene/button.h"
#include "platform/scene/control_bindings.h"
#include "platform/scene/ref.h"
#include "platform/scene/text.h"

namespace kovalt {

// The statistics tab: the player's own career numbers, or the two
// leaderboards, one button switching between them. The numbers follow every
// career profile update, shown or not.
class StatsView : public ComponentOf<StatsView, TabView>, public IProfileStrappable {
public:
    Ref<Text> highestLevel;
    Ref<Text> streakDisplay;
    Ref<Text> streakValue;
    Ref<Text> totalHits;
    Ref<Text> littleLeagueHits;
    Ref<Text> highSchoolHits;
    Ref<Text> collegeHits;
    Ref<Text> minorsDisplay;
    Ref<Text> minorsHits;
    Ref<Text> majorsDisplay;
    Ref<Text> majorsHits;
    Ref<StatsDisplay> stats;
    Ref<LeaderboardDisplay> leaderboard;
    Ref<Button> switchStatViewButton;

    void OnActivate() override;
    void OnDeactivate() override;
    void OnDestroy() override;
    void DisplayStats();
    void DisplayLeaderboards();
    void CareerProfileProfileUpdated(CareerProfile& sender, const CareerProfileUpdatedEventArgs& e);
    void StrapComponent() override;

private:
    void SwitchTo(void (StatsView::*action)());

    ControlBindings switchBinding_;
    Subscription careerSubscription_;
};

}  // namespace kovalt
