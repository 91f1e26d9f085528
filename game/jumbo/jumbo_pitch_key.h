#pragma once

#include <string>

#include "game/core/vocabulary.h"

namespace kovalt::jumbo {

// The fan game's own pitch set, reached as PlayView::PitchKey; it is not the
// phone game's PitchKey, though each names one of its baseball pitches.
enum class JumboPitchKey { Undefined = -1, TwoSeamFB = 0, FourSeamFB = 1, Slider = 2, Curveball = 3 };

std::string JumboPitchKeyName(JumboPitchKey pitch);
// The phone game's pitch whose spinning ball shows this one (NotImplementedError for Undefined).
kovalt::PitchKey GamePitchOf(JumboPitchKey pitch);

}  // namespace kovalt::jumbo
