#pragma once

#include <SDL_mixer.h>

#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/sound_channel.h"

namespace kovalt {

// Plays the game's two sound channels (effects and background) on SDL_mixer.
// Once a frame, Sync makes the mixer do what each channel says: a clip that
// was started again restarts, a stopped channel stops, a muted one goes
// silent. Clips are converted from their PCM to the device's format once and
// dropped when their package closes (stopping first, so the mixer never reads
// freed samples).
class MixerAudio {
public:
    // None, logged, when no audio device can be opened: the game runs silent.
    static std::unique_ptr<MixerAudio> Open();
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;
    ~MixerAudio();

    void Attach(const SoundChannel* effects, const SoundChannel* background);
    void Sync();

    // For tests: whether the mixer is playing the channel (0 effects, 1 background).
    bool MixerPlaying(int channel) const;
    int MixerVolume(int channel) const;
    std::size_t ConvertedClips() const { return chunks_.size(); }

private:
    struct Converted {
        AudioClipHandle clip;
        std::vector<Uint8> pcm;
        Mix_Chunk* chunk = nullptr;
    };
    struct Playing {
        AudioClipHandle clip;
        int startCount = -1;
    };

    MixerAudio() = default;
    Mix_Chunk* ChunkFor(const AudioClipRef& clip);
    void SyncChannel(int index, const SoundChannel& channel);
    void DropClosedClips();

    int frequency_ = 44100;
    Uint16 format_ = AUDIO_S16SYS;
    int channels_ = 2;
    std::array<const SoundChannel*, 2> sources_{};
    std::array<Playing, 2> playing_{};
    std::unordered_map<const AudioClip*, Converted> chunks_;
};

}  // namespace kovalt
