/*
 * Drains SDL's event queue on each Pump and turns the events into calls on the frame loop. Text
 * input is matched to the focused field before the queue is read, and that answer holds for the
 * whole drain. Mouse and finger share one touch: whichever goes down first holds it until its
 * release or a loss of focus, and the other is ignored until then.
 */
#include "platform/sdl/sdl_event_pump.h"

#include "platform/frame/frame_loop.h"
#include "platform/sdl/key_names.h"
#include "platform/sdl/sdl_window.h"

namespace kovalt {

bool SdlEventPump::Pump() {
    SyncTextInput();
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event);
    return !quit_;
}

void SdlEventPump::SyncTextInput() {
    // SDL starts with text input on; the keyboard is only the focused field's.
    textInput_ = loop_.Controls().focusedField.Get() != nullptr;
    // SDL is told only about a change, not on every Pump.
    if (textInput_ == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    if (textInput_)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

void SdlEventPump::SendTouch(TouchPhase phase, float x, float y, bool fraction) {
    // Both kinds of position meet in output pixels. With a window 540 wide and an output 1080
    // wide, mouse x 270 and finger x 0.5 both give 540.
    Vec2 output = fraction ? window_.FractionToOutput({x, y}) : window_.ToOutput({x, y});
    loop_.QueueTouch(phase, loop_.Viewport().ToCanvas(output));
}

void SdlEventPump::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT: quit_ = true; break;
        case SDL_MOUSEBUTTONDOWN:
            // Mouse events that SDL makes up from a touch carry SDL_TOUCH_MOUSEID; taking them
            // would count the finger twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || finger_) break;
            mouseDown_ = true;
            SendTouch(TouchPhase::Began, static_cast<float>(e.button.x), static_cast<float>(e.button.y), false);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
            SendTouch(TouchPhase::Moved, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y), false);
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
            mouseDown_ = false;
            SendTouch(TouchPhase::Ended, static_cast<float>(e.button.x), static_cast<float>(e.button.y), false);
            break;
        case SDL_FINGERDOWN:
            if (finger_ || mouseDown_) break;  // only the first touch counts
            finger_ = e.tfinger.fingerId;
            SendTouch(TouchPhase::Began, e.tfinger.x, e.tfinger.y, true);
            break;
        case SDL_FINGERMOTION:
            // An empty finger_ equals no id, so the motion of a finger whose press was not taken
            // is dropped too.
            if (finger_ != e.tfinger.fingerId) break;
            SendTouch(TouchPhase::Moved, e.tfinger.x, e.tfinger.y, true);
            break;
        case SDL_FINGERUP:
            if (finger_ != e.tfinger.fingerId) break;
            finger_.reset();
            SendTouch(TouchPhase::Ended, e.tfinger.x, e.tfinger.y, true);
            break;
        case SDL_KEYDOWN:
            // Handled before the repeat check below, so holding Backspace keeps deleting.
            if (textInput_ && e.key.keysym.sym == SDLK_BACKSPACE) loop_.QueueBackspace();
            if (textInput_ && (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER))
                loop_.QueueSubmit();
            if (e.key.repeat) break;
            if (auto key = KeyCodeFromSdl(e.key.keysym.sym)) loop_.SetKey(*key, true);
            break;
        case SDL_KEYUP:
            if (auto key = KeyCodeFromSdl(e.key.keysym.sym)) loop_.SetKey(*key, false);
            break;
        case SDL_TEXTINPUT:
            if (textInput_) loop_.QueueText(e.text.text);
            break;
        case SDL_WINDOWEVENT:
            // Keys released while another window had the focus would otherwise stay held.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // Cleared so that a release arriving later sends no Ended for a touch already let
                // go.
                mouseDown_ = false;
                finger_.reset();
                loop_.LetGo();
            }
            break;
        default: break;
    }
}

}  // namespace kovalt
