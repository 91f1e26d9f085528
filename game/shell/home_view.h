#pragma once

#include <string>

#include "game/battle/friends_list.h"
#include "game/shell/tab_view.h"
#include "game/shell/view_button.h"
#include "game/webservice/career_profile.h"
#include "platform/base/event.h"
#include "platform/scene/button.h"
#include "platform/scene/control_bindings.h"
#include "platform/scene/ref.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scroll_area.h"

namespace kovalt {

class LinkOpener;

// The home tab: the mode buttons, the season pass and giveaway entries and
// the friends list. The battle button opens only to a player whose career
// has reached the top level; every showing asks for the career again.
class HomeView : public ComponentOf<HomeView, TabView> {
public:
    Ref<ScrollArea> content;
    Ref<FriendsList> friendsList;
    Ref<Button> friendsListButton;
    Ref<Button> tempFriendCloseModal;
    Ref<Button> giveawayButton;
    Ref<SceneObject> seasonPassButton;
    Ref<ViewButton> battlePitchButton;
    // Set by the scene: the browser, and the maker's shop page (an https setting).
    LinkOpener* links = nullptr;
    std::string shopPage;

    void OnActivate() override;
    void OnDeactivate() override;
    void CareerProfile_OnProfileUpdated(CareerProfile& sender, const CareerProfileUpdatedEventArgs& e);
    void UpdateBattleLock();
    void OpenShopPage();

    void RemapReferences(const CloneMap& map) override {
        map.Remap(content);
        map.Remap(friendsList);
        map.Remap(friendsListButton);
        map.Remap(tempFriendCloseModal);
        map.Remap(giveawayButton);
        map.Remap(seasonPassButton);
        map.Remap(battlePitchButton);
    }

private:
    void ShowFriendsList(bool shown);

    ControlBindings bindings_;
};

}  // namespace kovalt
