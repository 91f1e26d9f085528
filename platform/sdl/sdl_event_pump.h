#pragma once

#include <SDL.h>

#include <optional>

#include "platform/scene/input_state.h"

namespace kovalt {

class FrameLoop;
class SdlWindow;

// Moves the window's events into the frame loop: the left mouse button or the
// first finger as the touch (in canvas pixels through the letterbox), the keys
// the game reads, and typing while an input field is focused.
class SdlEventPump {
public:
    SdlEventPump(FrameLoop& loop, SdlWindow& window) : loop_(loop), window_(window) {}

    // Takes every waiting event, with text input on only while a field is
    // focused. Returns false once the window asked to close.
    bool Pump();

private:
    void SyncTextInput();
    void Handle(const SDL_Event& event);
    void SendTouch(TouchPhase phase, float windowX, float windowY, bool fraction);

    FrameLoop& loop_;
    SdlWindow& window_;
    bool mouseDown_ = false;
    std::optional<SDL_FingerID> finger_;
    bool quit_ = false;
    bool textInput_ = false;
};

}  // namespace kovalt
