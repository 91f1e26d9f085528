/*
 * Plays umpire clips on a caller's channel, using the result of loading the bundle as the gate:
 * while it is false, or without a channel, Play skips even the lookup.
 */
#include "game/spawner/umpire_calls.h"

#include "game/core/audio.h"
#include "platform/audio/sound_channel.h"
#include "platform/log/log.h"

namespace kovalt {

void UmpireCalls::Open() { open_ = Audio::LoadUmpireBundle(); }

void UmpireCalls::Close() {
    Audio::UnloadUmpireBundle();
    open_ = false;
}

void UmpireCalls::Play(SoundChannel* channel, const std::function<AudioClipHandle()>& lookup) const {
    if (!channel || !open_) return;
    channel->SetClip(lookup().lock());
    channel->Play();
}

}  // namespace kovalt
