/*
 * Keeps the friends panel in step with the friend catalog. Initialize makes the panel the current
 * instance and registers the refresh hook. A typed number goes through friend_add, and once it is
 * accepted GetFriendInfo runs, the rows are rebuilt and a status fades. Rows are not patched: each
 * rebuild discards them and clones the template once per catalog entry.
 */
#include "game/battle/friends_list.h"

#include "game/battle/friend_add.h"
#include "game/battle/status_fade.h"
#include "game/webservice/db_helper.h"
#include "game/webservice/friend_catalog.h"
#include "platform/scene/scene.h"

namespace kovalt {

namespace {
Ref<FriendsList> instance;
}  // namespace

FriendsList* FriendsList::Instance() { return instance.Get(); }

void FriendsList::OnDestroy() {
    // A panel that another has replaced leaves the instance and the hook alone, so its end does
    // not cut off the newer panel.
    if (instance.Get() == this) {
        instance = nullptr;
        DBHelper::SetFriendsListRefresh(nullptr);
    }
}

void FriendsList::Initialize() {
    // The panel of the screen opened last is the one a saved list rebuilds
    // (the home tab and the settings window each have one).
    instance = this;
    // Captures nothing and looks the instance up on each call, so it cannot hold on to a destroyed
    // panel.
    DBHelper::SetFriendsListRefresh([] {
        if (auto* list = FriendsList::Instance()) list->PopulateFriendDisplays();
    });
    // The steps above repeat on every call, but a second listener would make one tap add twice.
    if (isReady) return;
    if (auto* add = addFreindButton.Get())
        add->onClick.AddListener([list = Ref<FriendsList>(this)] {
            if (auto* self = list.Get()) self->AddFriend();
        });
    isReady = true;
}

void FriendsList::AddFriend() {
    auto* field = userInputField.Get();
    if (!field) return;
    auto number = friend_add::ParseNumber(field->Text());
    if (!number || !friend_add::List(*number)) return;

    // The replies come later, when the panel may be gone, so each callback looks it up again
    // through the Ref.
    Ref<FriendsList> self(this);
    StartRoutine(*this, friend_add::Request(
                            *number, nullptr,
                            [self] {
                                auto* list = self.Get();
                                if (!list) return;
                                StartRoutine(*list, DBHelper::GetFriendInfo([self] {
                                    auto* shown = self.Get();
                                    if (!shown) return;
                                    shown->PopulateFriendDisplays();
                                    StartRoutine(*shown, shown->ShowStatusText("FRIEND ADDED"));
                                }));
                            },
                            nullptr));
}

void FriendsList::PopulateFriendDisplays() {
    if (auto* field = userInputField.Get()) field->SetText("");
    FriendObject* rowTemplate = friendObject.Get();
    for (auto* row : Owner().GetComponentsInChildren<FriendObject>(true))
        if (row != rowTemplate && !row->Owner().IsBeingDestroyed()) GetScene().Destroy(row->Owner());

    auto catalog = FriendCatalog::Instance();
    auto* parent = content.Get();
    // The old rows are already discarded here, so a missing catalog leaves the list empty.
    if (!catalog || !rowTemplate || !parent) return;
    for (const auto& entry : catalog->Values) {
        SceneObject& copy = Instantiate(rowTemplate->Owner(), *parent);
        copy.SetActive(true);
        if (auto* row = copy.GetComponent<FriendObject>())
            row->ConfigureObject(entry.Id, entry.SelectedBallerId, entry.DisplayName);
    }
}

Routine FriendsList::ShowStatusText(std::string text) { return FadeStatusText(statusText, std::move(text)); }

}  // namespace kovalt
