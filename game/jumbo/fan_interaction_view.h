#pragma once

#include "game/jumbo/fan_view_id.h"
#include "platform/scene/component.h"

namespace kovalt::jumbo {

// A screen of the fan game: shown while it is the manager's active view.
class FanInteractionView : public Component {
public:
    FanViewId viewId = FanViewId::Unassigned;

    FanViewId ViewId() const { return viewId; }

    // Shows the screen; returns the view that is now active (this one).
    virtual FanInteractionView* OnActivate();
    virtual void OnDeactivate();
};

}  // namespace kovalt::jumbo
