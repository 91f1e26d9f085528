#pragma once

#include "game/core/vocabulary.h"
#include "game/shell/tab_button.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace kovalt {

// A navigation tab. While it is shown its button in the hub is highlighted.
class TabView : public ComponentOf<TabView> {
public:
    TabId tabId = TabId::Unassigned;
    Ref<TabButton> tabButton;

    TabId GetTabId() const { return tabId; }

    void OnActivate() override;
    void OnDeactivate() override;
    virtual void RegisterButton(TabButton& button) { tabButton = button; }
};

}  // namespace kovalt
