/*
 * Holds decoded sound together with its format; an AudioClipRef keeps a clip alive, while an
 * AudioClipHandle only watches it.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kovalt {

// A decoded sound: interleaved signed 16-bit PCM.
struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    int channels = 1;
    std::vector<std::int16_t> samples;

    // Samples count across all channels: 88200 of them at 44100 Hz in stereo last one second.
    float Seconds() const {
        return sampleRate > 0 && channels > 0
                   ? static_cast<float>(samples.size()) / static_cast<float>(sampleRate * channels)
                   : 0.0f;
    }
};

using AudioClipRef = std::shared_ptr<const AudioClip>;
using AudioClipHandle = std::weak_ptr<const AudioClip>;

}  // namespace kovalt
