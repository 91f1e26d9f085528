#pragma once

#include <cstdint>
#include <vector>

namespace kovalt::assets {

// A sound buffer that wraps around: whatever is written past the end lands at the
// start, so a loop made of notes and noise joins its end to its start without a click.
class LoopBuffer {
public:
    LoopBuffer(int sampleRate, double seconds);

    int SampleRate() const { return sampleRate_; }
    std::size_t Size() const { return samples_.size(); }

    // A tone with a soft attack and decay, starting at time t (seconds), wrapping.
    void Tone(double t, double frequency, double length, double level, double brightness = 0.3);
    // A burst of filtered noise (percussion, crowd murmur), wrapping.
    void Noise(double t, double length, double level, double smoothing, std::uint32_t seed);
    // A low thump whose pitch drops (a kick drum).
    void Thump(double t, double level);

    // Peak-normalised 16-bit samples.
    std::vector<std::int16_t> Render(double peak = 0.8) const;

private:
    void Add(long index, double value);

    int sampleRate_;
    std::vector<double> samples_;
};

}  // namespace kovalt::assets
