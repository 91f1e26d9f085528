/*
 * Builds and clears the lobby's rows and routes their taps to the caller's load function. Both
 * lists are rebuilt from scratch on each call, with rows copied from one template. A tap on a
 * running battle loads it directly, while a tap on a friend asks the service first and may end in
 * a status message instead.
 */
#include "game/lobby/match_manager.h"

#include "game/battle/status_fade.h"
#include "game/shell/kovalt_mobile.h"
#include "game/webservice/db_helper.h"
#include "game/webservice/friend_catalog.h"
#include "platform/scene/scene.h"

namespace kovalt {

void MatchManager::Open() {
    Owner().SetActive(true);
    // Open runs again on each reload of the battles; without this the buttons would be bound
    // twice.
    bindings_.Clear();
    bindings_.Bind(backButton, [this] {
        Close();
        if (auto* controller = KovaltMobile::Instance()) controller->LaunchNavigationView(false);
    });
    bindings_.Bind(backgroundButton, [this] { DisplayBackgroundManager(); });
    if (auto* field = backgroundManager.Get()) field->HydrateHomefield();
}

void MatchManager::Close() {
    // Counterpart of Open: the buttons made by the background manager are destroyed before it
    // closes.
    if (auto* field = backgroundManager.Get()) {
        field->DestroyButtons();
        field->Close();
    }
    // Alpha 0 hides a status message whose fade was cut short, so it is not visible on the next
    // Open.
    if (auto* status = statusText.Get()) status->color = {1, 1, 1, 0};
    bindings_.Clear();
    Owner().SetActive(false);
}

void MatchManager::DisplayBackgroundManager() {
    if (auto* field = backgroundManager.Get()) field->Open();
}

// Copies the template under the parent and records the row, so DestroyRows can find it later.
// Returns null without a template, or when the copy has no row component.
StartFriendBattleButton* MatchManager::AddRow(SceneObject& parent, std::vector<Ref<StartFriendBattleButton>>& rows) {
    auto* source = rowTemplate.Get();
    if (!source) return nullptr;
    SceneObject& copy = Instantiate(source->Owner(), parent);
    // Activated explicitly, so an inactive template still gives visible rows.
    copy.SetActive(true);
    auto* row = copy.GetComponent<StartFriendBattleButton>();
    rows.emplace_back(row);
    return row;
}

void MatchManager::DestroyRows(std::vector<Ref<StartFriendBattleButton>>& rows) {
    // A row may already be gone or on its way out, for example with its parent; destroying it
    // again is avoided.
    for (auto& row : rows)
        if (auto* shown = row.Get(); shown && !shown->Owner().IsBeingDestroyed()) GetScene().Destroy(shown->Owner());
    rows.clear();
}

void MatchManager::RehydrateActiveBattles(const std::vector<BattleCatalog::BattleProfile>& battleProfiles,
                                          LoadBattle loadBattle) {
    // Old rows go before the parent is checked, so without a parent the list ends up empty instead
    // of stale.
    DestroyRows(activeBattleButtons);
    auto* parent = activeBattlePitches.Get();
    if (!parent) return;
    for (const auto& profile : battleProfiles) {
        auto* row = AddRow(*parent, activeBattleButtons);
        if (!row) return;
        row->Owner().SetName("Battle" + std::to_string(profile.Id));
        row->Initialize(profile);
        // The listener keeps its own copy of the profile, since the loop's reference ends long
        // before a tap.
        if (auto* button = row->button.Get())
            button->onClick.AddListener([loadBattle, profile] { loadBattle(BattleLoadedEventArgs(profile)); });
    }
}

void MatchManager::RehydrateFriendsList(LoadBattle loadBattle) {
    DestroyRows(friendBattleButtons);
    auto catalog = FriendCatalog::Instance();
    auto* parent = startBattlePitches.Get();
    if (!catalog || !parent) return;
    for (const auto& friendProfile : catalog->Values) {
        auto* row = AddRow(*parent, friendBattleButtons);
        if (!row) return;
        row->Owner().SetName("Friend" + std::to_string(friendProfile.Id));
        row->Initialize(friendProfile);
        BattleLoadedEventArgs args{BattleCatalog::BattleProfile(friendProfile)};
        auto* button = row->button.Get();
        // A row without a button stays visible but does nothing; a missing row, in contrast, ends
        // the loop.
        if (!button) continue;
        Ref<MatchManager> self(this);
        button->onClick.AddListener([self, loadBattle, args] {
            // Checked at the tap and again in the reply, as the lists can go away between the two.
            auto* lists = self.Get();
            if (!lists) return;
            StartRoutine(*lists, DBHelper::ValidateChallengeRequest(
                                     args.BattleProfile.AwayUserId, [loadBattle, args] { loadBattle(args); },
                                     [self] {
                                         if (auto* shown = self.Get())
                                             StartRoutine(*shown, shown->ShowStatusText("BATTLE IN PROGRESS"));
                                     }));
        });
    }
}

Routine MatchManager::ShowStatusText(std::string text) { return FadeStatusText(statusText, std::move(text)); }

}  // namespace kovalt
