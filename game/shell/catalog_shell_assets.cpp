#include "game/shell/catalog_shell_assets.h"

#include <string>

#include "game/core/audio.h"
#include "game/core/ballers.h"
#include "platform/log/log.h"

namespace kovalt {

void CatalogShellAssets::LoadEverywhereBundles() {
    // A package that cannot be read is logged by the shelf; the game goes on without it.
    Ballers::LoadBundle();
    systemSoundsOpen_ = Audio::LoadSystemBundle();
}

AudioClipRef CatalogShellAssets::GetAmbientClip(std::string_view name) {
    if (!systemSoundsOpen_) return nullptr;
    return Audio::GetAmbientClip(std::string(name)).lock();
}

}  // namespace kovalt
