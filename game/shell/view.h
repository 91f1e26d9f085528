#pragma once

#include "game/core/vocabulary.h"
#include "platform/scene/component.h"

namespace kovalt {

// A top-level view: login, navigation or the mode view. Only the controller
// shows and hides them; each view's id is set when the scene is built. Its
// OnActivate and OnDeactivate are the engine's: they run when the view's
// object is shown or hidden.
class View : public ComponentOf<View> {
public:
    ViewId id = ViewId::Unassigned;
    ViewId Id() const { return id; }
};

// The top-level view that holds the mode windows.
class ModeView : public ComponentOf<ModeView, View> {};

}  // namespace kovalt
