/*
 * Turns the bytes of a WAVE file into an AudioClip by walking its chunks once from front to back.
 * The format chunk has to come before the data chunk, because the first data chunk fills the
 * samples and ends the walk. Chunks of other kinds are stepped over. The small readers check no
 * bounds, so DecodeWav proves that a range exists before it reads there.
 */
#include "platform/assets/wav_decoder.h"

#include <cstring>

namespace kovalt {

namespace {

std::uint32_t ReadU32(std::span<const std::uint8_t> bytes, std::size_t at) {
    // Lowest byte first: 44 AC 00 00 gives 44100. The casts keep the top byte from being shifted
    // into the sign bit of an int.
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

std::uint16_t ReadU16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

bool Tag(std::span<const std::uint8_t> bytes, std::size_t at, const char* tag) {
    return std::memcmp(bytes.data() + at, tag, 4) == 0;
}

}  // namespace

std::optional<AudioClip> DecodeWav(std::span<const std::uint8_t> bytes, std::string name, std::string& error) {
    if (bytes.size() < 12 || !Tag(bytes, 0, "RIFF") || !Tag(bytes, 8, "WAVE")) {
        error = "not a RIFF/WAVE file";
        return std::nullopt;
    }
    AudioClip clip;
    clip.name = std::move(name);
    bool haveFormat = false;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::uint32_t size = ReadU32(bytes, at + 4);
        const std::size_t body = at + 8;
        // Compared by subtraction because body + size could wrap where size_t has 32 bits; the
        // loop condition keeps body within the file.
        if (size > bytes.size() - body) {
            error = "chunk runs past the end of the file";
            return std::nullopt;
        }
        if (Tag(bytes, at, "fmt ")) {
            if (size < 16) {
                error = "format chunk too short";
                return std::nullopt;
            }
            const std::uint16_t format = ReadU16(bytes, body);
            const std::uint16_t channels = ReadU16(bytes, body + 2);
            const std::uint32_t rate = ReadU32(bytes, body + 4);
            const std::uint16_t bits = ReadU16(bytes, body + 14);
            if (format != 1 || bits != 16 || channels == 0 || channels > 8 || rate == 0 || rate > 192000) {
                error = "only 16-bit PCM is supported";
                return std::nullopt;
            }
            clip.channels = channels;
            clip.sampleRate = static_cast<int>(rate);
            haveFormat = true;
        } else if (Tag(bytes, at, "data")) {
            if (!haveFormat) {
                error = "data chunk before format chunk";
                return std::nullopt;
            }
            // A last odd byte is dropped: a size of 5 gives two samples.
            clip.samples.resize(size / 2);
            for (std::size_t i = 0; i < clip.samples.size(); ++i)
                clip.samples[i] = static_cast<std::int16_t>(ReadU16(bytes, body + 2 * i));
            return clip;
        }
        // Chunks start at even distances, so an odd size has a pad byte after it: from 12, a size
        // of 5 leads to 26.
        at = body + size + (size & 1u);
    }
    error = "no data chunk";
    return std::nullopt;
}

}  // namespace kovalt
