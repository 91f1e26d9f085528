#pragma once

#include <map>

#include "game/jumbo/fan_interaction_view.h"
#include "game/jumbo/fan_view_id.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace kovalt::jumbo {

// Shows one screen of the fan game at a time. At creation it finds every
// FanInteractionView below it (hidden ones too), hides them and shows Study.
class FanInteractionManager : public ComponentOf<FanInteractionManager> {
public:
    using ViewId = FanViewId;

    Ref<FanInteractionView> activeView;

    const std::map<ViewId, Ref<FanInteractionView>>& FanInteractionViews() const { return views_; }

    void Awake() override;
    // Deactivates the active view and activates the target; a view id with no
    // screen is a KeyNotFoundError naming it.
    void SetView(ViewId targetView);

private:
    std::map<ViewId, Ref<FanInteractionView>> views_;
};

}  // namespace kovalt::jumbo
