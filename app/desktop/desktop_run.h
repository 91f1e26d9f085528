#pragma once

#include <filesystem>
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
    // When the window closes or the script quits: the program tells its scene
    // and may run a few more frames (through `frame`) to finish what it sends.
    std::function<void(const std::function<void(float)>& frame)> quitting;
    // Without a display the program says how to run it headless instead:
    // its command line for that, and a few commands to start with.
    std::string headlessCommand;  // e.g. "kovalt --headless --drive [--seed N] < commands.txt"
    std::string exampleCommands;  // e.g. "\"frames 60\", \"screenshot home.png\", \"quit\""
};

// The asset packages' directory: the one given, else the build's own.
std::filesystem::path AssetsDirectory(const std::filesystem::path& given);

// Until the window closes (or, with drive, until a script says quit): frame
// durations from the monotonic clock, sound on. Returns the exit code.
int RunInWindow(const DesktopRun& run);

// Off-screen, driven by commands on standard input on a virtual clock,
// silent. Returns the exit code.
int RunHeadless(const DesktopRun& run);

}  // namespace kovalt
