#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kovalt::assets {

struct Voice {
    std::string name = "en-us+m3";
    int wordsPerMinute = 150;
    int pitch = 45;
};

// Mono 16-bit PCM of the text spoken with espeak-ng; throws when it cannot run.
// The text goes to espeak-ng as one argument, never through a shell.
std::vector<std::int16_t> Speak(const std::string& text, const Voice& voice, int& sampleRate);

}  // namespace kovalt::assets
