/*
 * Indexes the views below it by id and switches between them through the active flag of their
 * objects.
 */
#include "game/jumbo/fan_interaction_manager.h"

#include "platform/base/errors.h"
#include "platform/log/log.h"
#include "platform/scene/scene_object.h"

namespace kovalt::jumbo {

void FanInteractionManager::Awake() {
    views_.clear();
    for (FanInteractionView* view : Owner().GetComponentsInChildren<FanInteractionView>(true)) {
        // The first view found with an id keeps it; later ones with the same id are skipped.
        if (view->ViewId() == ViewId::Unassigned || views_.count(view->ViewId())) {
            log::Warning("FanInteractionManager: '{}' left out (view id {})", view->Owner().Path(),
                         FanViewIdName(view->ViewId()));
            continue;
        }
        views_[view->ViewId()] = view;
        view->Owner().SetActive(false);
    }
    SetView(ViewId::Study);
}

void FanInteractionManager::SetView(ViewId targetView) {
    auto it = views_.find(targetView);
    FanInteractionView* target = it == views_.end() ? nullptr : it->second.Get();
    // Thrown before the switch begins, so the screen on show stays as it is. Awake ends in
    // SetView, so it throws too when there is no Study view.
    if (!target) throw KeyNotFoundError("FanInteractionManager has no view: " + FanViewIdName(targetView));
    if (auto* shown = activeView.Get()) shown->Owner().SetActive(false);
    target->Owner().SetActive(true);
    activeView = target;
}

}  // namespace kovalt::jumbo
