#pragma once

#include "game/shell/shell_collaborators.h"

namespace kovalt {

// The controller's packages and ambient sound, from the game's asset catalog.
class CatalogShellAssets final : public ShellAssets {
public:
    // A package that cannot be opened is logged; the game goes on without it.
    void LoadEverywhereBundles() override;
    AudioClipRef GetAmbientClip(std::string_view name) override;

private:
    // The catalog's lookups in a package that is not open are errors; without
    // the system sounds the game simply plays no ambient loop.
    bool systemSoundsOpen_ = false;
};

}  // namespace kovalt
