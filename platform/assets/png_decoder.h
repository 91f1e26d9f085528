#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/scene/sprite.h"

namespace kovalt {

// Decodes PNG bytes into a straight-alpha RGBA sprite; nullopt (with the reason in
// error) for bytes that are not a readable PNG.
std::optional<Sprite> DecodePng(std::span<const std::uint8_t> bytes, std::string name, std::string& error);

}  // namespace kovalt
