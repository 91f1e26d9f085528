#pragma once

#include <string>

namespace kovalt::jumbo {

// The fan game's screens; reached as FanInteractionManager::ViewId. Swing has
// no screen of its own: the answer screen lives inside the play screen.
enum class FanViewId { Unassigned = -1, Study = 0, Play = 1, Swing = 2, Ad = 3 };

std::string FanViewIdName(FanViewId id);

}  // namespace kovalt::jumbo
