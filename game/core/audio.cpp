#include "game/core/audio.h"

#include "platform/assets/package_shelf.h"

namespace kovalt {

const std::string Audio::CHATTER = "GameTime_Ambient";
const std::string Audio::JAZZ = "Home_Ambient";
const std::string Audio::SECURETHEBEAT = "BattingCage_Ambient";
const std::string Audio::UMPIRE = "UMPIRE";
const std::string Audio::SYSTEM = "SYSTEM";

namespace {

PackageShelf& Shelf()
{
    static PackageShelf shelf;
    return shelf;
}

}  // namespace

void Audio::LoadUmpireBundle() { Shelf().Open(UMPIRE, {"audio", "umpire"}); }
void Audio::UnloadUmpireBundle() { Shelf().CloseIfOpen(UMPIRE); }
void Audio::LoadSystemBundle() { Shelf().Open(SYSTEM, {"audio", "system"}); }
void Audio::UnloadSystemBundle() { Shelf().CloseIfOpen(SYSTEM); }

AudioClipHandle Audio::GetAmbientClip(const std::string& filename) { return Shelf().Get(SYSTEM).GetClip(filename); }

AudioClipHandle Audio::GetUmpireClip(const std::string& filename) { return Shelf().Get(UMPIRE).GetClip(filename); }

}  // namespace kovalt
