#pragma once

#include <string>

#include "game/jumbo/jumbo_pitch_key.h"
#include "platform/scene/sprite.h"

namespace kovalt::jumbo {

// The pictures of the fan game, in the package "jumbo" of the data directory,
// opened for the whole run. The pitch animations are the phone game's own.
class JumboPictures {
public:
    static const std::string PACKAGE;        // "jumbo"
    static const std::string BACKGROUND;     // the stadium at night, 1920 by 1080
    static const std::string ANSWER_BORDER;  // the frame round a chosen answer
    static const std::string STRIKE;         // the strike call
    static const std::string WIN;            // the right call
    static const std::string SPONSOR_CARD;   // the sponsor's picture unless the operator gives one

    // "answer-" and the pitch in lower case, e.g. "answer-twoseamfb".
    static std::string AnswerFace(JumboPitchKey pitch);

    // False (and logged) when the package is missing or broken.
    static bool LoadBundle();
    static void UnloadBundle();
    static bool IsOpen();
    // Empty when the package has no such picture (KeyNotFoundError when it is not open).
    static SpriteHandle Get(const std::string& name);
};

}  // namespace kovalt::jumbo
