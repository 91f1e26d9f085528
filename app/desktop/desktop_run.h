#pragma once

#include <functional>
#include <string>

namespace kovalt {

class Scene;
class SettingsStore;
class SoundChannel;

// How a program of this tree runs on the desktop: its scene in a window (or
// full screen) at 60 frames a second, or off-screen on a virtual clock under
// the automation driver. The game and the stadium screen share it.
struct DesktopRun {
    std::string program;  // in messages and the window's title
    std::string title;
    Scene* scene = nullptr;
    int windowWidth = 540;
    int windowHeight = 960;
    bool fullscreen = false;
    bool drive = false;
    // For the driver's settings command; none when the program keeps no settings.
    const SettingsStore* settings = nullptr;
    // The sound channels the mixer plays (none: silent).
    const SoundChannel* effects = nullptr;
    const SoundChannel* background = nullptr;
    // Before every frame: how long it may wait for outside work (0 in a window).
    std::function<void(int waitMilliseconds)> beforeFrame;
    // What to do instead when no display is there (say how to run headless).
    std::function<void(const std::string& reason)> noDisplay;
};

// Until the window closes (or, with drive, until a script says quit): frame
// durations from the monotonic clock, sound on. Returns the exit code.
int RunInWindow(const DesktopRun& run);

// Off-screen, driven by commands on standard input on a virtual clock,
// silent. Returns the exit code.
int RunHeadless(const DesktopRun& run);

}  // namespace kovalt
