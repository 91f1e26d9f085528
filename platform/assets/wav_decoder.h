#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/audio/audio_clip.h"

namespace kovalt {

// Decodes a RIFF/WAVE file of 16-bit PCM; nullopt (with the reason in error) for
// anything else or a file whose chunks do not fit its size.
std::optional<AudioClip> DecodeWav(std::span<const std::uint8_t> bytes, std::string name, std::string& error);

}  // namespace kovalt
