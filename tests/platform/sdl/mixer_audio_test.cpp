/*
 * Drives the mixer through two sound channels on SDL's dummy driver. The tests change a channel or
 * a clip, call Sync to carry the change over, then read the mixer's state back. Mixer channel 0
 * follows the effects and channel 1 the background, in the order given to Attach.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/sdl/mixer_audio.h"

namespace kovalt {
namespace {

std::shared_ptr<AudioClip> Tone(std::string name, float seconds) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->sampleRate = 22050;
    clip->channels = 1;
    // At 22050 samples a second, 5 seconds give 110250 samples and 0 seconds give an empty clip.
    clip->samples.assign(static_cast<std::size_t>(seconds * 22050), 1000);
    return clip;
}

// SDL's dummy driver plays in real time without a sound card.
class MixerAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to come before Open, because SDL reads the variable when it starts its audio.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        audio = MixerAudio::Open();
        ASSERT_TRUE(audio);
        audio->Attach(&effects, &background);
    }
    SoundChannel effects;
    SoundChannel background;
    // Declared after the channels, so it is destroyed before the objects whose addresses it was
    // given.
    std::unique_ptr<MixerAudio> audio;
};

TEST_F(MixerAudioTest, ChannelsPlayStopAndMuteAsTheGameSays) {
    auto hit = Tone("hit", 5);
    effects.SetClip(hit);
    audio->Sync();
    EXPECT_FALSE(audio->MixerPlaying(0));
    effects.Play();
    audio->Sync();
    EXPECT_TRUE(audio->MixerPlaying(0));
    EXPECT_FALSE(audio->MixerPlaying(1));
    effects.SetMute(true);
    audio->Sync();
    EXPECT_EQ(audio->MixerVolume(0), 0);
    effects.SetMute(false);
    audio->Sync();
    EXPECT_EQ(audio->MixerVolume(0), MIX_MAX_VOLUME);
    effects.Stop();
    audio->Sync();
    EXPECT_FALSE(audio->MixerPlaying(0));
}

TEST_F(MixerAudioTest, AClipWhosePackageClosedStopsAndIsReleased) {
    auto ambient = Tone("ambient", 5);
    background.loop = true;
    background.SetClip(ambient);
    background.Play();
    audio->Sync();
    EXPECT_TRUE(audio->MixerPlaying(1));
    EXPECT_EQ(audio->ConvertedClips(), 1u);
    // The channel is not told that the test lets go of the clip; the next Sync has to notice.
    ambient.reset();
    audio->Sync();
    EXPECT_FALSE(audio->MixerPlaying(1));
    EXPECT_EQ(audio->ConvertedClips(), 0u);
}

TEST_F(MixerAudioTest, ClipsThatCannotBePlayedAreSkipped) {
    auto broken = Tone("broken", 1);
    broken->channels = 0;
    effects.SetClip(broken);
    effects.Play();
    audio->Sync();
    EXPECT_FALSE(audio->MixerPlaying(0));
    auto empty = Tone("empty", 0);
    effects.SetClip(empty);
    effects.Play();
    audio->Sync();
    EXPECT_FALSE(audio->MixerPlaying(0));
}

}  // namespace
}  // namespace kovalt
