/*
 * Shows or hides the view through its own object's active flag; activating also returns the view.
 */
#include "game/jumbo/fan_interaction_view.h"

#include "platform/scene/scene_object.h"

namespace kovalt::jumbo {

FanInteractionView* FanInteractionView::OnActivate() {
    Owner().SetActive(true);
    return this;
}

void FanInteractionView::OnDeactivate() { Owner().SetActive(false); }

}  // namespace kovalt::jumbo
