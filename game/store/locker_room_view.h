#pragma once

#include <string>
#include <vector>

#include "game/core/vocabulary.h"
#include "game/shell/profile_strappable.h"
#include "game/shell/tab_view.h"
#include "game/webservice/player_profile.h"
#include "platform/base/event.h"
#include "platform/scene/button.h"
#include "platform/scene/control_bindings.h"
#include "platform/scene/image.h"
#include "platform/scene/ref.h"
#include "platform/scene/scroll_area.h"
#include "platform/scene/sprite.h"

namespace kovalt {

// The locker room tab: the ballers the player owns in the look of one ball
// type (chosen with two buttons, remembered on the device), the picked one
// large, and a button that saves the pick with the web service.
class LockerRoomView : public ComponentOf<LockerRoomView, TabView>, public IProfileStrappable {
public:
    struct BallerSelectedEventArgs {
        SpriteHandle Mini;
        SpriteHandle Baller;
    };
    class SelectedEvent : public EventSource<LockerRoomView, BallerSelectedEventArgs> {
        friend class LockerRoomView;
    };

    static constexpr const char* COLOR_KEY = "lockerroomcolor";

    Ref<SceneObject> baseballSelected;
    Ref<SceneObject> softballSelected;
    Ref<Button> baseballButton;
    Ref<Button> softballButton;
    // The scrolling list; its content object holds the baller buttons.
    Ref<ScrollArea> content;
    Ref<Image> selectedBallerImage;
    // Copied once per listed baller; its BallerCell shows the small picture and the picked mark.
    Ref<Button> ballerButtonTemplate;
    Ref<Button> SaveBallerButton;
    std::vector<Ref<Button>> selectionButtons;
    std::string targetedBallerId;
    BallType ballerType = BallType::Unassigned;

    void OnActivate() override;
    void OnDeactivate() override;
    void OnDestroy() override;
    void ViewBaseballers();
    void ViewSoftballers();
    void UpdateColorButtons();
    void LoadBallers();
    void DehydrateBallers();
    // A baller id without its look suffix; "zz" ids are everyone's.
    static bool OwnsBaller(const std::string& ballerId);

    void StrapComponent() override;
    void ProfileUpdated(PlayerProfile& sender, const PlayerProfileUpdatedEventArgs& e);
    SelectedEvent& OnBallerSelected() { return selected_; }

    void RemapReferences(const CloneMap& map) override {
        map.Remap(baseballSelected);
        map.Remap(softballSelected);
        map.Remap(baseballButton);
        map.Remap(softballButton);
        map.Remap(content);
        map.Remap(selectedBallerImage);
        map.Remap(ballerButtonTemplate);
        map.Remap(SaveBallerButton);
    }

private:
    void ShowBallType(BallType type);
    void Pick(const std::string& largeName);
    // Marks the listed baller that is picked now, and only that one.
    void MarkPicked();

    ControlBindings bindings_;
    Subscription profileSubscription_;
    SelectedEvent selected_;
};

}  // namespace kovalt
