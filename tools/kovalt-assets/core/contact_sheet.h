#pragma once

#include <filesystem>

#include "tools/kovalt-assets/core/generated.h"

namespace kovalt::assets {

// One picture for review by eye: every pitch animation (one frame at full size
// beside consecutive frames at game size), then every baller, then every background.
void WriteContactSheet(const Generated& generated, const std::filesystem::path& file);

}  // namespace kovalt::assets
