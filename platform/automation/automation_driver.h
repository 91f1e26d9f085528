#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/automation/scene_dump.h"
#include "platform/scene/math.h"
#include "platform/scene/ref.h"

namespace kovalt {

class FrameLoop;
class SceneObject;
class SettingsStore;

// Drives the game as a player would, for tests and for anyone scripting it:
// one command a line, one JSON answer a line ({"ok":true,...} or
// {"ok":false,"error":...}). Commands that take frames (frames, wait) are
// answered once their frames have run; everything else at once. A command
// that is not understood gets an error answer and the game goes on.
//
//   frames N [DT]            run N frames (DT seconds each: virtual clock only)
//   wait SECONDS             run frames until that much frame time has passed
//   tap PATH | tap text "T"  tap a control by scene path, or the one showing T:
//                            a touch on its visible centre, answered once it
//                            landed (two frames); an error names what covers it
//   touch begin|move|end X Y the first touch at canvas pixels, from the next frame
//   key down|up NAME         space, return, escape, backspace, 0..9
//   type PATH TEXT           type into an input field, then leave it
//   choose PATH TEXT|INDEX   choose a dropdown option (by its text first)
//   dump [PATH]              the shown objects (all, or from PATH down), with
//                            their canvas rectangles and whether texts fit
//   audit                    what the screen shown breaks of the house style
//                            (see screen_audit.h), counted by kind
//   screenshot FILE          the screen as a PNG
//   settings                 the settings store, the login key masked
//   log                      the recent log lines
//   quit
class AutomationDriver {
public:
    struct Options {
        const SettingsStore* settings = nullptr;
        // With a virtual clock the driver decides each frame's duration.
        bool virtualClock = true;
        float frameDuration = 1.0f / 60.0f;
    };
    using AnswerSink = std::function<void(const std::string& line)>;

    static constexpr int MAX_FRAMES = 1'000'000;
    static constexpr double MAX_WAIT_SECONDS = 3600;
    static constexpr float MAX_FRAME_DURATION = 1.0f;

    AutomationDriver(FrameLoop& loop, Options options, AnswerSink answer);

    void Submit(std::string_view line);
    // A frames or wait command is running.
    bool Busy() const { return pending_.has_value(); }
    // The duration the next frame should have on a virtual clock.
    float NextFrameDuration() const;
    // Counts a frame that ran towards the running command.
    void AfterFrame(float dt);
    // A frame failed with an exception: the running command is answered with it.
    void FrameFailed(const std::string& what);
    bool QuitRequested() const { return quit_; }

private:
    struct Pending {
        std::string command;
        int framesLeft = -1;      // for frames
        double secondsLeft = -1;  // for wait
        float frameDuration = 0;
        int framesRun = 0;
        double timeRun = 0;
        // For tap: until the queued touch has reached the game.
        bool tap = false;
        Ref<SceneObject> tapped;
        std::string tappedPath;
        Vec2 tapPoint{};
    };

    void Dispatch(const std::vector<std::string>& words);
    void Frames(const std::vector<std::string>& words);
    void Wait(const std::vector<std::string>& words);
    void Tap(const std::vector<std::string>& words);
    void TouchAt(const std::vector<std::string>& words);
    void Key(const std::vector<std::string>& words);
    void Type(const std::vector<std::string>& words);
    void Choose(const std::vector<std::string>& words);
    void Dump(const std::vector<std::string>& words);
    void Audit(const std::vector<std::string>& words);
    LabelFits Fits();
    void MaskLoginKey(nlohmann::json& value) const;
    void Screenshot(const std::vector<std::string>& words);
    void Settings(const std::vector<std::string>& words);
    void Log(const std::vector<std::string>& words);

    SceneObject* Find(const std::string& path, const std::string& command);
    SceneObject* FindShowingText(const std::string& text);
    // Where a finger would tap the object; a BadCommand naming what is in the way otherwise.
    Vec2 Aim(const std::string& command, SceneObject& object);
    void FinishTap(const Pending& tap);
    void Ok(const std::string& command, nlohmann::json fields = nlohmann::json::object());
    void Fail(const std::string& command, const std::string& error);
    void Arity(const std::vector<std::string>& words, std::size_t min, std::size_t max);

    FrameLoop& loop_;
    Options options_;
    AnswerSink answer_;
    std::optional<Pending> pending_;
    bool quit_ = false;
};

}  // namespace kovalt
