/*
 * Produces the spoken umpire clips and three synthesized ambient loops as WAV data. Calls are
 * listed first, then spoken, faded and encoded in parallel into slots by index, and finally added
 * to their package in list order. The loops are mixed on a LoopBuffer one after another and go
 * into a second package.
 */
#include "tools/kovalt-assets/sounds/sound_packages.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tools/kovalt-assets/core/parallel.h"
#include "tools/kovalt-assets/core/wav_encoder.h"
#include "tools/kovalt-assets/sounds/loop_synth.h"
#include "tools/kovalt-assets/sounds/speech.h"

namespace kovalt::assets {

namespace {

// Sample rate of the ambient loops; spoken calls keep the rate that Speak reports.
constexpr int LOOP_RATE = 22050;

// The clip name, the words to speak and the voice to speak them in.
struct Call {
    std::string name;
    std::string text;
    Voice voice;
};

// Yields 22 calls: eight fixed ones, then a hit and a win for each of the seven levels.
std::vector<Call> UmpireCalls() {
    // The numbers are words per minute and pitch.
    const Voice umpire{"en-us+m3", 150, 40};
    const Voice loud{"en-us+m3", 135, 55};
    // The minor-league umpire's stretched, twangy strike call.
    const Voice drawl{"en-us+m7", 115, 30};
    std::vector<Call> calls = {
        {"BallCall", "Ball!", umpire},
        {"Miss", "Swing and a miss!", umpire},
        {"Strike_1", "Strike one!", loud},
        {"Strike_2", "Strike two!", loud},
        {"Strike_3", "Strike three! You're out!", loud},
        {"Strike_Redneck_1", "Steee rike one!", drawl},
        {"Strike_Redneck_2", "Steee rike two, partner!", drawl},
        {"Strike_Redneck_3", "Steee rike three! Yer out!", drawl},
    };
    // Every level text either ball type shows.
    const std::pair<const char*, const char*> levels[] = {
        {"LITTLE LEAGUE", "little league"},
        {"HIGHSCHOOL", "high school"},
        {"COLLEGE", "college"},
        {"MINOR LEAGUE", "minor league"},
        {"MAJOR LEAGUE", "major league"},
        {"PROFESSIONAL", "professional"},
        {"OLYMPIC", "olympic"},
    };
    // The clip name keeps the level text exactly, capitals and spaces included, as in "LITTLE
    // LEAGUE_Hit"; the lower-case form is what gets spoken.
    for (const auto& [level, spoken] : levels) {
        calls.push_back({std::string(level) + "_Hit", std::string("Base hit! Nice ") + spoken + " swing!", loud});
        calls.push_back({std::string(level) + "_Win", std::string("That's the game! You beat ") + spoken + "!", loud});
    }
    return calls;
}

// A short fade at both ends, so a call never starts or stops with a click.
void Fade(std::vector<std::int16_t>& samples, int sampleRate) {
    // Ten milliseconds, or 220 samples at 22050 Hz. Capping it at half the clip keeps the two
    // ramps from overlapping, and an empty clip gives 0 and skips the loop.
    const std::size_t n = std::min(samples.size() / 2, static_cast<std::size_t>(sampleRate / 100));
    for (std::size_t i = 0; i < n; ++i) {
        const double g = static_cast<double>(i) / n;
        samples[i] = static_cast<std::int16_t>(samples[i] * g);
        // Mirrors the gain at the tail, so the very last sample is also scaled to 0.
        samples[samples.size() - 1 - i] = static_cast<std::int16_t>(samples[samples.size() - 1 - i] * g);
    }
}

// Ballpark murmur: many overlapping voices of filtered noise, a few cheers.
std::vector<std::int16_t> Chatter() {
    // The 160 bursts start 0.05 s apart and so cover the 8 seconds evenly. They last 0.9 to 1.7 s,
    // so many sound at once, and the late ones wrap into the start.
    LoopBuffer loop(LOOP_RATE, 8.0);
    for (int i = 0; i < 160; ++i)
        loop.Noise(i * 0.05, 0.9 + (i % 5) * 0.2, 0.5 + (i % 3) * 0.2, 0.93, static_cast<std::uint32_t>(i + 1));
    // The remainders scatter timing and pitch without randomness, between 180 and 319 Hz: i = 1
    // gives 217 Hz and i = 4 gives 188 Hz.
    for (int i = 0; i < 40; ++i) loop.Tone(i * 0.2 + (i % 3) * 0.05, 180 + (i * 37) % 140, 0.25, 0.04, 0.8);
    return loop.Render(0.6);
}

// A relaxed jazz vamp: walking bass and soft seventh chords, four bars.
std::vector<std::int16_t> Jazz() {
    const double beat = 0.5;
    // Sixteen beats of half a second make 8 seconds, matching the four bars and the 16 bass notes.
    LoopBuffer loop(LOOP_RATE, 16 * beat);
    const double chords[4][4] = {{146.8, 174.6, 220.0, 261.6},
                                 {196.0, 246.9, 293.7, 349.2},
                                 {130.8, 164.8, 196.0, 246.9},
                                 {220.0, 277.2, 329.6, 392.0}};
    const double bass[16] = {73.4, 87.3, 110.0, 98.0,  98.0,  123.5, 146.8, 130.8,
                             65.4, 82.4, 98.0,  110.0, 110.0, 138.6, 164.8, 77.8};
    for (int bar = 0; bar < 4; ++bar) {
        for (double f : chords[bar]) {
            // Each chord sounds on the first beat and again two and a half beats later. In the
            // last bar the repeat starts at 7.25 s and lasts 0.9 s, so its tail wraps into the
            // first 0.15 s.
            loop.Tone(bar * 4 * beat, f, 1.6, 0.12, 0.2);
            loop.Tone((bar * 4 + 2.5) * beat, f, 0.9, 0.08, 0.2);
        }
    }
    for (int i = 0; i < 16; ++i) {
        loop.Tone(i * beat, bass[i], 0.45, 0.35, 0.5);
        // Half a beat after the bass note. The low smoothing keeps the high part of the noise,
        // giving a light tick.
        loop.Noise(i * beat + 0.25, 0.08, 0.05, 0.1, static_cast<std::uint32_t>(100 + i));
    }
    return loop.Render(0.7);
}

// A steady practice beat: kick, snare and hi-hat, two bars.
std::vector<std::int16_t> Beat() {
    // 96 beats per minute, or 0.625 s per beat, so the eight beats last 5 seconds.
    const double beat = 60.0 / 96;
    LoopBuffer loop(LOOP_RATE, 8 * beat);
    // Even beats get the kick and odd beats the snare, with a hi-hat halfway between beats. The
    // bass drops from 55 to 49 Hz for the second bar.
    for (int i = 0; i < 8; ++i) {
        if (i % 2 == 0)
            loop.Thump(i * beat, 0.9);
        else
            loop.Noise(i * beat, 0.2, 0.5, 0.3, static_cast<std::uint32_t>(200 + i));
        loop.Noise(i * beat + beat / 2, 0.05, 0.2, 0.05, static_cast<std::uint32_t>(300 + i));
        loop.Tone(i * beat, i < 4 ? 55.0 : 49.0, beat * 0.9, 0.25, 0.6);
    }
    return loop.Render(0.75);
}

}  // namespace

void AddSoundPackages(Generated& out) {
    const auto calls = UmpireCalls();
    // Sized before the loop starts, so workers fill separate elements and the vector never
    // reallocates under them.
    std::vector<std::vector<std::uint8_t>> wav(calls.size());
    ParallelFor(static_cast<int>(calls.size()), [&](int i) {
        const auto& call = calls[static_cast<std::size_t>(i)];
        int rate = 0;
        // Sets rate, which both the fade and the encoder need, so it has to run first.
        auto samples = Speak(call.text, call.voice, rate);
        Fade(samples, rate);
        wav[static_cast<std::size_t>(i)] = EncodeWav(samples, rate, 1);
    });
    // Clips are added on this thread after the loop, because AddClip takes no lock and the order
    // must not depend on scheduling.
    auto& umpire = out.Package("audio/umpire");
    for (std::size_t i = 0; i < calls.size(); ++i) umpire.AddClip(calls[i].name, std::move(wav[i]));

    auto& system = out.Package("audio/system");
    // The loops get no Fade: their ends already join, and a fade would leave a dip at the seam.
    system.AddClip("GameTime_Ambient", EncodeWav(Chatter(), LOOP_RATE, 1));
    system.AddClip("Home_Ambient", EncodeWav(Jazz(), LOOP_RATE, 1));
    system.AddClip("BattingCage_Ambient", EncodeWav(Beat(), LOOP_RATE, 1));
}

}  // namespace kovalt::assets
