#pragma once

#include <functional>

#include "platform/scene/component.h"

namespace kovalt {

// One panel of the announcement screen (pitches sent, your turn, strikeout,
// winner, loser); the announcement shows one at a time.
class BattleTransition : public ComponentOf<BattleTransition> {
public:
    // What the announcement's button does.
    using OnTransition = std::function<void()>;
};

}  // namespace kovalt
