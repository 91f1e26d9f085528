#pragma once

#include <cstdint>
#include <filesystem>

#include "tools/kovalt-assets/core/package_content.h"

namespace kovalt::assets {

// Writes the package as a zip archive under root. Entry order, times and attributes
// are fixed, so the same content always gives the same bytes. Returns the size.
std::uintmax_t WritePackage(const std::filesystem::path& root, const PackageContent& content);

}  // namespace kovalt::assets
