#pragma once

#include <SDL.h>

#include <filesystem>
#include <optional>
#include <string>

namespace kovalt {

// Writes what the renderer's target holds now as a PNG file. Returns the
// reason when it cannot (nothing is left behind then).
std::optional<std::string> SaveScreenshot(SDL_Renderer* renderer, const std::filesystem::path& file);

}  // namespace kovalt
