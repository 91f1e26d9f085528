#pragma once

#include "game/core/vocabulary.h"
#include "game/shell/tab_button.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace kovalt {

// A navigation tab. Focusing it highlights its button in the hub.
class TabView : public ComponentOf<TabView> {
public:
    TabId tabId = TabId::Unassigned;
    Ref<TabButton> tabButton;

    TabId GetTabId() const { return tabId; }

    virtual TabView* OnActivate();
    virtual void OnDeactivate();
    virtual void RegisterButton(TabButton& button) { tabButton = button; }
};

}  // namespace kovalt
