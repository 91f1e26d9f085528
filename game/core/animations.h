#pragma once

#include <string>

#include "game/core/vocabulary.h"
#include "platform/scene/pitch_animation.h"

namespace kovalt {

// The spinning-ball animations. The twelve pitches are built-in resources of the
// app ("Animations/Baseball/BB2Seam", "Animations/Softball/SBDropball"); only the
// "Unassigned" ball comes from the package opened for the player's ball type.
class Animations {
public:
    static const std::string PITCHSTRING;

    // Opens "animations/<ball type in lower case>"; false (and logged) when it is missing or broken.
    static bool LoadPitchBundle(BallType ballType);
    // Expects the package open (KeyNotFoundError otherwise).
    static void UnloadPitchBundle();
    // Empty when no such animation exists; Unassigned needs the package open.
    static PitchAnimationHandle GetPitch(PitchKey pitch);
};

}  // namespace kovalt
