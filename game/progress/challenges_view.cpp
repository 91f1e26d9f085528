/*
 * Brings the challenge cards up to date each time the tab is shown. Each card is reset and then
 * marked if IsCompleted says so for its position in the list, which makes the order of
 * challengeElements significant. Positions 0 to 2 depend on the settings store, 3 and 4 on the
 * player's profile.
 */
#include "game/progress/challenges_view.h"

#include <array>

#include "game/core/ui.h"
#include "game/shell/kovalt_mobile.h"
#include "game/webservice/player_profile.h"
#include "platform/log/log.h"
#include "platform/settings/settings_store.h"

namespace kovalt {

bool ChallengesView::IsCompleted(int position) {
    static constexpr std::array<const char*, 3> streakKeys{"bronzebotsunlocked", "silversluggersunlocked",
                                                           "robotroyaltyunlocked"};
    if (position >= 0 && position < 3) {
        auto* controller = KovaltMobile::Instance();
        SettingsStore* settings = controller ? controller->platform.settings : nullptr;
        // Only the presence of the key counts, not its value; position 1, for example, looks for
        // "silversluggersunlocked".
        return settings && settings->HasKey(streakKeys[static_cast<std::size_t>(position)]);
    }
    auto profile = PlayerProfile::Instance();
    if (!profile) return false;
    // Owning one of the two is not enough, here or at position 4.
    if (position == 3) return profile->OwnsPioneerFemale && profile->OwnsPioneerMale;
    if (position == 4) return profile->OwnsGymAddictFemale && profile->OwnsGymAddictMale;
    return false;
}

void ChallengesView::OnActivate() {
    TabView::OnActivate();
    // Loaded before the loop, since MarkComplete asks UI::Challenges for its completion sprite.
    UI::LoadChallengesBundle();
    if (challengeElements.size() < CHALLENGE_COUNT)
        log::Warning("The challenges tab has {} of its {} challenges", challengeElements.size(), CHALLENGE_COUNT);
    for (std::size_t i = 0; i < challengeElements.size() && i < CHALLENGE_COUNT; ++i) {
        auto* element = challengeElements[i].Get();
        if (!element) continue;
        // A mark from an earlier visit may belong to another player.
        element->Reset();
        if (IsCompleted(static_cast<int>(i))) element->MarkComplete();
    }
}

void ChallengesView::OnDeactivate() {
    TabView::OnDeactivate();
    UI::UnloadChallengesBundle();
}

}  // namespace kovalt
