#pragma once

#include <vector>

#include "game/progress/challenge_element.h"
#include "game/shell/tab_view.h"
#include "platform/scene/ref.h"

namespace kovalt {

// The challenges tab: five challenge cards in the scene's order, each marked
// when the player has done it: the three hit-streak families the career
// grants (remembered on the device) and two baller pairs the web service
// grants (on the profile). The marks are worked out anew on every visit, so
// a player who signs in after another never sees the other's marks.
class ChallengesView : public ComponentOf<ChallengesView, TabView> {
public:
    static constexpr int CHALLENGE_COUNT = 5;

    std::vector<Ref<ChallengeElement>> challengeElements;

    void OnActivate() override;
    void OnDeactivate() override;
    // Whether the challenge at a position (0 to 4) is done now.
    static bool IsCompleted(int position);
};

}  // namespace kovalt
