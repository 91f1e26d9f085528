#pragma once

#include <string>

#include "platform/audio/audio_clip.h"

namespace kovalt {

// One sound channel (effects or background): a clip, playing or not, muted or
// not. The mixer of the backend plays what the channel says; a clip whose
// package closed simply stops sounding.
class SoundChannel {
public:
    bool loop = false;

    void SetClip(const AudioClipRef& clip) {
        clip_ = clip;
        playing_ = false;
    }
    void ClearClip() {
        clip_.reset();
        playing_ = false;
    }
    AudioClipRef Clip() const { return clip_.lock(); }
    bool HasClip() const { return !clip_.expired(); }
    std::string ClipName() const {
        auto c = clip_.lock();
        return c ? c->name : std::string{};
    }

    void Play() {
        if (!HasClip()) return;
        playing_ = true;
        ++startCount_;
    }
    void Stop() { playing_ = false; }
    bool IsPlaying() const { return playing_ && HasClip(); }
    // How often a clip was started on this channel; the mixer restarts the sound
    // when it changes, even when the same clip was set and played again.
    int StartCount() const { return startCount_; }

    bool Mute() const { return mute_; }
    void SetMute(bool mute) { mute_ = mute; }

private:
    AudioClipHandle clip_;
    bool playing_ = false;
    bool mute_ = false;
    int startCount_ = 0;
};

}  // namespace kovalt
