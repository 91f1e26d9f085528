#pragma once

#include <string>

#include "platform/audio/audio_clip.h"

namespace kovalt {

// The game's sounds: the ambient loops of the "SYSTEM" package, opened once at
// start-up, and the umpire's calls of the "UMPIRE" package (lookups in the nested
// Umpire group). Loading a missing or broken file logs it and gives false; the two
// unloads do nothing when their package is not open.
class Audio {
public:
    class Umpire;

    static const std::string CHATTER;
    static const std::string JAZZ;
    static const std::string SECURETHEBEAT;
    static const std::string UMPIRE;
    static const std::string SYSTEM;

    static bool LoadUmpireBundle();
    static void UnloadUmpireBundle();
    static bool LoadSystemBundle();
    static void UnloadSystemBundle();

    // A sound of the "SYSTEM" package (KeyNotFoundError when it is not open).
    static AudioClipHandle GetAmbientClip(const std::string& filename);
    // A sound of the "UMPIRE" package (KeyNotFoundError when it is not open).
    static AudioClipHandle GetUmpireClip(const std::string& filename);
};

}  // namespace kovalt
