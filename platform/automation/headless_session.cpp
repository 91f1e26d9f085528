/*
 * Hands script lines to the driver one at a time and runs the frames of each command before
 * reading the next, so a script here does not meet the busy answer.
 */
#include "platform/automation/headless_session.h"

#include <exception>
#include <istream>
#include <string>

#include "platform/automation/automation_driver.h"
#include "platform/frame/frame_loop.h"
#include "platform/log/log.h"

namespace kovalt {

void RunDriverFrames(AutomationDriver& driver, FrameLoop& loop) {
    while (driver.Busy()) {
        // Read once per frame, so the time counted is the time the frame was given.
        const float dt = driver.NextFrameDuration();
        try {
            loop.Frame(dt);
        } catch (const std::exception& e) {
            log::Error("Driver: a frame failed: {}", e.what());
            driver.FrameFailed(e.what());
            return;
        }
        driver.AfterFrame(dt);
    }
}

void RunHeadlessSession(AutomationDriver& driver, FrameLoop& loop, std::istream& in) {
    std::string line;
    while (!driver.QuitRequested() && std::getline(in, line)) {
        driver.Submit(line);
        RunDriverFrames(driver, loop);
    }
}

}  // namespace kovalt
