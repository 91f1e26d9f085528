/*
 * Keeps one function pointer and calls it on every query, so the answer is current and not cached.
 */
#include "game/core/active_ball_type.h"

namespace kovalt {
namespace {

BallTypeReader& Reader() {
    static BallTypeReader reader = nullptr;
    return reader;
}

}  // namespace

BallType ActiveBallType() { return Reader() ? Reader()() : BallType::Unassigned; }

void SetActiveBallTypeReader(BallTypeReader reader) { Reader() = reader; }

}  // namespace kovalt
