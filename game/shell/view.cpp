/*
 * Shows or hides a view through its owning object's active state.
 */
#include "game/shell/view.h"

#include "platform/scene/scene_object.h"

namespace kovalt {

View* View::OnActivate() {
    Owner().SetActive(true);
    return this;
}

void View::OnDeactivate() { Owner().SetActive(false); }

}  // namespace kovalt
