#pragma once

#include <iosfwd>

namespace kovalt {

class AutomationDriver;
class FrameLoop;

// Commands from `in`, one a line, until quit or the end of the input. Frames
// run only while a command asks for them, each as long as the driver says:
// the clock is virtual and advances only when told.
void RunHeadlessSession(AutomationDriver& driver, FrameLoop& loop, std::istream& in);

// Runs the frames the driver's current command asks for; a frame that throws
// answers the command with the failure.
void RunDriverFrames(AutomationDriver& driver, FrameLoop& loop);

}  // namespace kovalt
