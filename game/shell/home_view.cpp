#include "game/shell/home_view.h"

#include "game/webservice/db_helper.h"
#include "platform/links/link_opener.h"
#include "platform/scene/scene.h"

namespace kovalt {

namespace {
void SetShown(SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
template <typename T>
SceneObject* ObjectOf(const Ref<T>& ref) {
    auto* target = ref.Get();
    return target ? &target->Owner() : nullptr;
}
}  // namespace

TabView* HomeView::OnActivate() {
    TabView* shown = TabView::OnActivate();
    auto* list = friendsList.Get();
    if (list) list->Initialize();

    SetShown(seasonPassButton.Get(), true);
    SetShown(ObjectOf(friendsListButton), true);
    SetShown(ObjectOf(giveawayButton), true);
    if (auto* scroll = content.Get()) scroll->ScrollToTop();

    Ref<FriendsList> listRef(list);
    Ref<Button> closeRef = tempFriendCloseModal;
    if (auto* close = tempFriendCloseModal.Get())
        close->onClick.AddListener([listRef, closeRef] {
            SetShown(ObjectOf(listRef), false);
            SetShown(ObjectOf(closeRef), false);
        });
    if (auto* open = friendsListButton.Get())
        open->onClick.AddListener([listRef, closeRef] {
            if (auto* panel = FriendsList::Instance()) panel->PopulateFriendDisplays();
            SetShown(ObjectOf(listRef), true);
            SetShown(ObjectOf(closeRef), true);
        });

    careerSubscription_ = CareerProfile::OnProfileUpdated().Subscribe(
        [home = Ref<HomeView>(this)](CareerProfile& sender, const CareerProfileUpdatedEventArgs& e) {
            if (auto* self = home.Get()) self->CareerProfile_OnProfileUpdated(sender, e);
        });
    StartRoutine(*this, DBHelper::GetCareerProfile(nullptr));
    return shown;
}

void HomeView::CareerProfile_OnProfileUpdated(CareerProfile&, const CareerProfileUpdatedEventArgs&) {
    auto career = CareerProfile::Instance();
    if (auto* battle = battlePitchButton.Get())
        battle->SetModeAvalability(career && career->HighestLevel == BattingLevel::Majors);
}

void HomeView::OnDeactivate() {
    TabView::OnDeactivate();
    if (auto* close = tempFriendCloseModal.Get()) close->onClick.RemoveAllListeners();
    if (auto* open = friendsListButton.Get()) open->onClick.RemoveAllListeners();
    careerSubscription_.Reset();
    SetShown(ObjectOf(friendsList), false);
    SetShown(ObjectOf(giveawayButton), false);
    SetShown(seasonPassButton.Get(), false);
    SetShown(ObjectOf(friendsListButton), false);
}

void HomeView::OpenShopPage() {
    if (links) links->Open(shopPage);
}

}  // namespace kovalt
