/*
 * Finds the ball animation for a pitch, from the built-in resources or from the one package kept
 * open under PITCHSTRING.
 */
#include "game/core/animations.h"

#include <algorithm>
#include <cctype>

#include "game/core/enum_names.h"
#include "platform/assets/builtin_resources.h"
#include "platform/assets/package_shelf.h"

namespace kovalt {

const std::string Animations::PITCHSTRING = "PITCHES";

bool Animations::LoadPitchBundle(BallType ballType) {
    std::string name = EnumName(ballType);
    // The cast to unsigned char matters because std::tolower is undefined for negative values.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return PackageShelf::Of<Animations>().Open(PITCHSTRING, {"animations", name});
}

void Animations::UnloadPitchBundle() { PackageShelf::Of<Animations>().Close(PITCHSTRING); }

PitchAnimationHandle Animations::GetPitch(PitchKey pitch) {
    // The sign of the key picks the source: above zero baseball, below zero softball, and zero the
    // open package's Unassigned ball.
    const auto value = static_cast<std::int32_t>(pitch);
    if (value > 0) return BuiltinResources::GetAnimation("Animations/Baseball/" + EnumName(pitch));
    if (value < 0) return BuiltinResources::GetAnimation("Animations/Softball/" + EnumName(pitch));
    return PackageShelf::Of<Animations>().Get(PITCHSTRING).GetAnimation("Unassigned");
}

}  // namespace kovalt
