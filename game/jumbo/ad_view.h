#pragma once

#include "game/jumbo/fan_interaction_view.h"

namespace kovalt::jumbo {

// The sponsor's card, shown after a right answer; the game stays here until
// the operator goes back to the study screen.
class AdView : public ComponentOf<AdView, FanInteractionView> {};

}  // namespace kovalt::jumbo
