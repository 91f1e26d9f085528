#pragma once

#include <filesystem>

#include "tools/kovalt-assets/core/generated.h"

namespace kovalt::assets {

// One picture for review by eye: a strip of frames of every pitch animation, then
// every baller, then every background.
void WriteContactSheet(const Generated& generated, const std::filesystem::path& file);

}  // namespace kovalt::assets
