#pragma once

#include "game/core/vocabulary.h"

// The signed-in player's ball type, which the level texts and the career
// backgrounds follow. The player's record lives in a room above this one, so
// it registers how to read it; until then the ball type is Unassigned.
namespace kovalt {

using BallTypeReader = BallType (*)();

BallType ActiveBallType();
void SetActiveBallTypeReader(BallTypeReader reader);

}  // namespace kovalt
