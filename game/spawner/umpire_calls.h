#pragma once

#include <functional>

#include "platform/audio/audio_clip.h"

namespace kovalt {

class SoundChannel;

// The umpire's package for a screen that calls pitches, open while the screen
// is shown. A missing or broken package file leaves the screen silent (logged)
// rather than failing it, and no lookup is made in a package that is not open.
class UmpireCalls {
public:
    void Open();
    void Close();
    bool IsOpen() const { return open_; }

    // Sets the clip the lookup finds on the channel and plays it.
    void Play(SoundChannel* channel, const std::function<AudioClipHandle()>& lookup) const;

private:
    bool open_ = false;
};

}  // namespace kovalt
