#include "game/shell/catalog_shell_assets.h"

#include <string>

#include "game/core/audio.h"
#include "game/core/ballers.h"
#include "platform/assets/package_error.h"
#include "platform/log/log.h"

namespace kovalt {

void CatalogShellAssets::LoadEverywhereBundles() {
    try {
        Ballers::LoadBundle();
    } catch (const PackageError& error) {
        log::Error("Baller pictures unavailable: {}", error.what());
    }
    try {
        Audio::LoadSystemBundle();
        systemSoundsOpen_ = true;
    } catch (const PackageError& error) {
        log::Error("System sounds unavailable: {}", error.what());
    }
}

AudioClipRef CatalogShellAssets::GetAmbientClip(std::string_view name) {
    if (!systemSoundsOpen_) return nullptr;
    return Audio::GetAmbientClip(std::string(name)).lock();
}

}  // namespace kovalt
