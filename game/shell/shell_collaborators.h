#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/audio/audio_clip.h"
#include "platform/routine/routine.h"

// What the application controller asks of other subsystems: the web requests
// it starts, the asset packages it opens, and the prompts and displays it
// hands over to. Each subsystem implements its side; the scene wires them.
namespace kovalt {

class ShellRequests {
public:
    virtual ~ShellRequests() = default;
    virtual Routine RegisterToken(std::string token) = 0;
    virtual Routine UpdateBallType() = 0;
    virtual Routine GetFriendInfo() = 0;
    virtual Routine UpdateSeasonProgress(std::function<void(const std::string&)> callback) = 0;
};

class ShellAssets {
public:
    virtual ~ShellAssets() = default;
    // The packages needed everywhere: the ballers and the system sounds.
    virtual void LoadEverywhereBundles() = 0;
    virtual AudioClipRef GetAmbientClip(std::string_view name) = 0;
};

class IdCardPrompt {
public:
    virtual ~IdCardPrompt() = default;
    virtual void DisplayInfo() = 0;
};

class PopupSequence {
public:
    virtual ~PopupSequence() = default;
    virtual void DisplayPopups() = 0;
};

class SeasonProgressSink {
public:
    virtual ~SeasonProgressSink() = default;
    virtual void IngestAndCountTiers(const std::string& progressText) = 0;
};

// The push-messaging manager lives as long as the controller once messaging is ready.
class MessagingManagerBase {
public:
    virtual ~MessagingManagerBase() = default;
};

}  // namespace kovalt
