/*
 * Keeps the hub button's highlight in step with whether its tab is shown.
 */
#include "game/shell/tab_view.h"

namespace kovalt {

void TabView::OnActivate() {
    if (auto* button = tabButton.Get()) button->Highlight();
}

void TabView::OnDeactivate() {
    if (auto* button = tabButton.Get()) button->RemoveHighlight();
}

}  // namespace kovalt
