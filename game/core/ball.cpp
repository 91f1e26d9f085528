/*
 * Switches a ball between its baseball and softball models; either reference may be empty, and the
 * other is still switched.
 */
#include "game/core/ball.h"

namespace kovalt {

void Ball::HydrateBall(BallType ballType) {
    if (ballType != BallType::Baseball && ballType != BallType::Softball) return;
    const bool soft = ballType == BallType::Softball;
    if (softball) softball->SetActive(soft);
    if (baseball) baseball->SetActive(!soft);
}

void Ball::RemapReferences(const CloneMap& map) {
    map.Remap(baseball);
    map.Remap(softball);
}

}  // namespace kovalt
