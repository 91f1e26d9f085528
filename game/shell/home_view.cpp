/*
 * Sets up the home tab on each showing and undoes it on hiding. Showing reveals the entry buttons,
 * binds the controls, subscribes to career updates and then requests the career. Each update leads
 * back to the battle lock, which reads the shared career profile and not the event's arguments.
 */
#include "game/shell/home_view.h"

#include "game/webservice/db_helper.h"
#include "platform/links/link_opener.h"
#include "platform/scene/scene.h"

namespace kovalt {

namespace {
void SetShown(SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
// Gives the object that holds a component, or null when the reference is empty, which SetShown
// then ignores.
template <typename T>
SceneObject* ObjectOf(const Ref<T>& ref) {
    auto* target = ref.Get();
    return target ? &target->Owner() : nullptr;
}
}  // namespace

void HomeView::OnActivate() {
    TabView::OnActivate();
    if (auto* list = friendsList.Get()) list->Initialize();

    SetShown(seasonPassButton.Get(), true);
    SetShown(ObjectOf(friendsListButton), true);
    SetShown(ObjectOf(giveawayButton), true);
    if (auto* scroll = content.Get()) scroll->ScrollToTop();

    bindings_.Bind(tempFriendCloseModal, [this] { ShowFriendsList(false); });
    bindings_.Bind(friendsListButton, [this] {
        // The entries are filled in before the panel is shown, and again on every opening.
        if (auto* panel = friendsList.Get()) panel->PopulateFriendDisplays();
        ShowFriendsList(true);
    });
    bindings_.Subscribe(CareerProfile::OnProfileUpdated(),
                        [this](CareerProfile& sender, const CareerProfileUpdatedEventArgs& e) {
                            CareerProfile_OnProfileUpdated(sender, e);
                        });
    // Locked until a career reply says the player reached the top level, so
    // the lock and its words show from the start.
    UpdateBattleLock();
    // No callback is passed, since the lock follows the profile event. The subscription above must
    // therefore be in place before the request starts.
    StartRoutine(*this, DBHelper::GetCareerProfile(nullptr));
}

void HomeView::ShowFriendsList(bool shown) {
    SetShown(ObjectOf(friendsList), shown);
    SetShown(ObjectOf(tempFriendCloseModal), shown);
}

void HomeView::CareerProfile_OnProfileUpdated(CareerProfile&, const CareerProfileUpdatedEventArgs&) {
    UpdateBattleLock();
}

void HomeView::UpdateBattleLock() {
    auto career = CareerProfile::Instance();
    // Without a career, or with a highest level other than Majors, the button is given false.
    if (auto* battle = battlePitchButton.Get())
        battle->SetModeAvalability(career && career->HighestLevel == BattingLevel::Majors);
}

void HomeView::OnDeactivate() {
    TabView::OnDeactivate();
    // OnActivate binds everything afresh, so its bindings are dropped here, before the next
    // showing.
    bindings_.Clear();
    // The friends list closes with its cover, so coming back shows the tab undimmed.
    ShowFriendsList(false);
    SetShown(ObjectOf(giveawayButton), false);
    SetShown(seasonPassButton.Get(), false);
    SetShown(ObjectOf(friendsListButton), false);
}

void HomeView::OpenShopPage() {
    if (links) links->Open(shopPage);
}

}  // namespace kovalt
