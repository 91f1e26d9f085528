#pragma once

#include "game/jumbo/fan_view_id.h"
#include "platform/scene/component.h"

namespace kovalt::jumbo {

// A screen of the fan game: shown while it is the manager's active view. Its
// OnActivate and OnDeactivate are the engine's: they run when the manager
// shows or hides its object.
class FanInteractionView : public Component {
public:
    FanViewId viewId = FanViewId::Unassigned;

    FanViewId ViewId() const { return viewId; }
};

}  // namespace kovalt::jumbo
