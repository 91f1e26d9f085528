/*
 * Opens and closes the umpire and system sound packages and fetches clips from them by name.
 * Ambient clips come from the system package, so each package has to be loaded before its clips
 * are requested.
 */
#include "game/core/audio.h"

#include "platform/assets/package_shelf.h"

namespace kovalt {

const std::string Audio::CHATTER = "GameTime_Ambient";
const std::string Audio::JAZZ = "Home_Ambient";
const std::string Audio::SECURETHEBEAT = "BattingCage_Ambient";
// These two are shelf keys: opening, closing and clip lookup must use the same one.
const std::string Audio::UMPIRE = "UMPIRE";
const std::string Audio::SYSTEM = "SYSTEM";

bool Audio::LoadUmpireBundle() { return PackageShelf::Of<Audio>().Open(UMPIRE, {"audio", "umpire"}); }
void Audio::UnloadUmpireBundle() { PackageShelf::Of<Audio>().CloseIfOpen(UMPIRE); }
bool Audio::LoadSystemBundle() { return PackageShelf::Of<Audio>().Open(SYSTEM, {"audio", "system"}); }
void Audio::UnloadSystemBundle() { PackageShelf::Of<Audio>().CloseIfOpen(SYSTEM); }

AudioClipHandle Audio::GetAmbientClip(const std::string& filename) {
    return PackageShelf::Of<Audio>().Get(SYSTEM).GetClip(filename);
}

AudioClipHandle Audio::GetUmpireClip(const std::string& filename) {
    return PackageShelf::Of<Audio>().Get(UMPIRE).GetClip(filename);
}

}  // namespace kovalt
