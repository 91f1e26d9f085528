#include "game/shell/tab_view.h"

#include "platform/scene/scene_object.h"

namespace kovalt {

TabView* TabView::OnActivate() {
    if (auto* button = tabButton.Get()) button->Highlight();
    Owner().SetActive(true);
    return this;
}

void TabView::OnDeactivate() {
    if (auto* button = tabButton.Get()) button->RemoveHighlight();
    Owner().SetActive(false);
}

}  // namespace kovalt
