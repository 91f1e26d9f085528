#pragma once

#include <cstdint>
#include <vector>

namespace kovalt::assets {

// A RIFF/WAVE file of 16-bit PCM from interleaved samples.
std::vector<std::uint8_t> EncodeWav(const std::vector<std::int16_t>& samples, int sampleRate, int channels);

}  // namespace kovalt::assets
