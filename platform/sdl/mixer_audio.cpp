/*
 * Plays two SoundChannel sources through SDL_mixer by polling them. Sync compares each source with
 * what was last started on its mixer channel and starts or halts playback to match. Clips are
 * converted to the device's format on first use and cached in chunks_, which holds them weakly, so
 * a clip released elsewhere is dropped at the end of a Sync.
 */
#include "platform/sdl/mixer_audio.h"

#include <SDL.h>

#include "platform/log/log.h"

namespace kovalt {

namespace {
constexpr int kChannels = 2;
constexpr int kMaxClipChannels = 8;
constexpr int kMaxSampleRate = 384000;
}  // namespace

// A null result means the game runs without sound. If the device cannot be opened, the audio
// subsystem started just before is shut down again.
std::unique_ptr<MixerAudio> MixerAudio::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::Warning("Sound: no audio ({}); playing silent", SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        log::Warning("Sound: no audio device ({}); playing silent", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<MixerAudio> audio(new MixerAudio());
    // The device may have settled on another format than requested, so the real one is read back
    // as the target for conversions.
    Mix_QuerySpec(&audio->frequency_, &audio->format_, &audio->channels_);
    Mix_AllocateChannels(kChannels);
    return audio;
}

MixerAudio::~MixerAudio() {
    // Playback stops before the chunks are freed, and they are freed while the mixer is still
    // open.
    Mix_HaltChannel(-1);
    for (auto& [key, converted] : chunks_) Mix_FreeChunk(converted.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudio::Attach(const SoundChannel* effects, const SoundChannel* background) {
    // The order fixes the mixer channels: effects on 0, background on 1. The pointers are not
    // owned and must stay valid while Sync uses them; a null one is skipped.
    sources_ = {effects, background};
}

// The cache key is a raw address, which a new clip can reuse after an old one is freed, so the
// weak reference must also match. Returns null when the clip cannot be played.
Mix_Chunk* MixerAudio::ChunkFor(const AudioClipRef& clip) {
    if (auto it = chunks_.find(clip.get()); it != chunks_.end() && it->second.clip.lock() == clip)
        return it->second.chunk;
    if (clip->channels <= 0 || clip->channels > kMaxClipChannels || clip->sampleRate <= 0 ||
        clip->sampleRate > kMaxSampleRate || clip->samples.empty()) {
        log::Warning("Sound: clip \"{}\" cannot be played ({} channels at {} Hz, {} samples)", clip->name,
                     clip->channels, clip->sampleRate, clip->samples.size());
        return nullptr;
    }
    SDL_AudioStream* stream = SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(clip->channels), clip->sampleRate,
                                                 format_, static_cast<Uint8>(channels_), frequency_);
    if (!stream) {
        log::Warning("Sound: cannot convert \"{}\": {}", clip->name, SDL_GetError());
        return nullptr;
    }
    Converted converted;
    converted.clip = clip;
    // The length is in bytes: 1000 samples of 16 bits make 2000.
    SDL_AudioStreamPut(stream, clip->samples.data(), static_cast<int>(clip->samples.size() * sizeof(std::int16_t)));
    // Without the flush, the stream could hold back the last samples while waiting for more input.
    SDL_AudioStreamFlush(stream);
    converted.pcm.resize(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream)));
    int got = SDL_AudioStreamGet(stream, converted.pcm.data(), static_cast<int>(converted.pcm.size()));
    SDL_FreeAudioStream(stream);
    converted.pcm.resize(static_cast<std::size_t>(std::max(got, 0)));
    if (converted.pcm.empty()) return nullptr;
    // The chunk points into our buffer; freeing the chunk leaves the buffer to us.
    converted.chunk = Mix_QuickLoad_RAW(converted.pcm.data(), static_cast<Uint32>(converted.pcm.size()));
    if (!converted.chunk) return nullptr;
    Mix_Chunk* chunk = converted.chunk;
    // Moving the vector keeps its heap buffer, so the chunk's pointer into it stays valid.
    chunks_[clip.get()] = std::move(converted);
    return chunk;
}

void MixerAudio::DropClosedClips() {
    for (auto it = chunks_.begin(); it != chunks_.end();) {
        if (!it->second.clip.expired()) {
            ++it;
            continue;
        }
        // A channel must let go of the chunk first, as erasing the entry also frees the samples it
        // plays from.
        for (int i = 0; i < kChannels; ++i)
            if (Mix_GetChunk(i) == it->second.chunk) Mix_HaltChannel(i);
        Mix_FreeChunk(it->second.chunk);
        it = chunks_.erase(it);
    }
}

void MixerAudio::SyncChannel(int index, const SoundChannel& channel) {
    Playing& state = playing_[static_cast<std::size_t>(index)];
    // Muting only sets the volume to zero, so the sound keeps its position.
    Mix_Volume(index, channel.Mute() ? 0 : MIX_MAX_VOLUME);
    AudioClipRef clip = channel.Clip();
    if (!clip || !channel.IsPlaying()) {
        if (Mix_Playing(index)) Mix_HaltChannel(index);
        state = {clip, clip ? channel.StartCount() : -1};
        return;
    }
    // A raised start count replays the same clip: going from 3 to 4 starts it again, while an
    // unchanged pair leaves it running.
    if (state.clip.lock() == clip && state.startCount == channel.StartCount()) return;
    // Recorded before the conversion, so a clip that fails is tried once per start and not at
    // every Sync.
    state = {clip, channel.StartCount()};
    if (Mix_Chunk* chunk = ChunkFor(clip)) Mix_PlayChannel(index, chunk, channel.loop ? -1 : 0);
}

void MixerAudio::Sync() {
    for (int i = 0; i < kChannels; ++i)
        if (sources_[static_cast<std::size_t>(i)]) SyncChannel(i, *sources_[static_cast<std::size_t>(i)]);
    DropClosedClips();
}

bool MixerAudio::MixerPlaying(int channel) const { return Mix_Playing(channel) != 0; }
// A volume of -1 asks SDL_mixer for the current value without changing it.
int MixerAudio::MixerVolume(int channel) const { return Mix_Volume(channel, -1); }

}  // namespace kovalt
