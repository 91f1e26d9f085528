/*
 * Synthesizes loopable sound by mixing tones, noise and thumps into one buffer of doubles. The
 * generators compute a start sample and a length, shape each sample with an envelope and pass it
 * to Add, which wraps the position. Render comes last and scales the mix to 16 bits, so the levels
 * given earlier matter only relative to one another.
 */
#include "tools/kovalt-assets/sounds/loop_synth.h"

#include <algorithm>
#include <cmath>

namespace kovalt::assets {

// Starts silent. The product is truncated and must come to at least one sample, because Add
// divides by the size.
LoopBuffer::LoopBuffer(int sampleRate, double seconds)
    : sampleRate_(sampleRate), samples_(static_cast<std::size_t>(sampleRate * seconds)) {}

void LoopBuffer::Add(long index, double value) {
    const long n = static_cast<long>(samples_.size());
    // The second modulo brings negative positions into range: with n = 100, index 103 lands on 3
    // and -1 on 99. Values are added, so sounds overlap freely.
    samples_[static_cast<std::size_t>(((index % n) + n) % n)] += value;
}

void LoopBuffer::Tone(double t, double frequency, double length, double level, double brightness) {
    const long start = std::lround(t * sampleRate_);
    const long count = std::lround(length * sampleRate_);
    for (long i = 0; i < count; ++i) {
        const double time = static_cast<double>(i) / sampleRate_;
        // Rises over 10 ms, then decays to about 5 percent at the end of the note.
        const double envelope = std::min(1.0, time / 0.01) * std::exp(-3.0 * time / length);
        const double phase = 2 * M_PI * frequency * time;
        const double wave =
            std::sin(phase) + brightness * std::sin(2 * phase) * 0.5 + brightness * std::sin(3 * phase) * 0.2;
        Add(start + i, level * envelope * wave);
    }
}

void LoopBuffer::Noise(double t, double length, double level, double smoothing, std::uint32_t seed) {
    const long start = std::lround(t * sampleRate_);
    const long count = std::lround(length * sampleRate_);
    // Multiplying spreads neighbouring seeds apart. The same seed gives the same noise, which
    // keeps the output repeatable.
    std::uint32_t state = seed * 2654435761u + 1;
    double low = 0;
    for (long i = 0; i < count; ++i) {
        state = state * 1664525u + 1013904223u;
        // The upper 24 bits, mapped to the range from -1 up to just below 1.
        const double white = (state >> 8) / 8388608.0 - 1.0;
        // A one-pole low-pass filter: at smoothing 0.93, low moves 7 percent of the way to each
        // new value.
        low += (white - low) * (1 - smoothing);
        const double time = static_cast<double>(i) / sampleRate_;
        const double envelope = std::min(1.0, time / 0.005) * std::exp(-4.0 * time / length);
        // Above 0.5 the low part is heard, otherwise the high remainder. That remainder shrinks
        // with smoothing and is silent at 0.
        Add(start + i, level * envelope * (smoothing > 0.5 ? low : white - low));
    }
}

void LoopBuffer::Thump(double t, double level) {
    const long start = std::lround(t * sampleRate_);
    const long count = sampleRate_ / 4;
    double phase = 0;
    for (long i = 0; i < count; ++i) {
        const double time = static_cast<double>(i) / sampleRate_;
        // The pitch falls from 135 Hz towards 45 Hz. Phase is accumulated step by step because the
        // frequency changes within the sound.
        phase += 2 * M_PI * (45 + 90 * std::exp(-time * 30)) / sampleRate_;
        Add(start + i, level * std::exp(-time * 12) * std::sin(phase));
    }
}

std::vector<std::int16_t> LoopBuffer::Render(double peak) const {
    // The tiny floor keeps a silent buffer from dividing by zero.
    double max = 1e-9;
    for (double s : samples_) max = std::max(max, std::abs(s));
    std::vector<std::int16_t> out(samples_.size());
    for (std::size_t i = 0; i < samples_.size(); ++i)
        out[i] = static_cast<std::int16_t>(std::lround(samples_[i] / max * peak * 32767));
    return out;
}

}  // namespace kovalt::assets
