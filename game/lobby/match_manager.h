/*
 * Declares the lobby's two lists and the event data their rows hand to the caller. The caller
 * supplies a LoadBattle function with each rebuild, and the rows' listeners keep copies of it
 * until the next one.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/battleflow/battle_background_manager.h"
#include "game/lobby/start_friend_battle_button.h"
#include "game/webservice/battle_catalog.h"
#include "platform/routine/routine.h"
#include "platform/scene/button.h"
#include "platform/scene/component.h"
#include "platform/scene/control_bindings.h"
#include "platform/scene/ref.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/text.h"

namespace kovalt {

// The lobby's two lists: the player's running battles, and the friends to
// challenge (a challenge is checked with the service first).
class MatchManager : public ComponentOf<MatchManager> {
public:
    // Carries the chosen battle by value, so it stays valid after the catalog changes.
    class BattleLoadedEventArgs {
    public:
        explicit BattleLoadedEventArgs(BattleCatalog::BattleProfile battleProfile)
            : BattleProfile(std::move(battleProfile)) {}
        BattleCatalog::BattleProfile BattleProfile;
    };
    using LoadBattle = std::function<void(const BattleLoadedEventArgs& battleLoadedEventArgs)>;

    // Parents of the copied rows: running battles here, friends in the next field.
    Ref<SceneObject> activeBattlePitches;
    Ref<SceneObject> startBattlePitches;
    Ref<Button> backButton;
    Ref<Button> backgroundButton;
    Ref<Text> statusText;
    // Copied once per row.
    Ref<StartFriendBattleButton> rowTemplate;
    Ref<BattleBackgroundManager> backgroundManager;
    // Rows currently built, kept so the next rebuild can destroy them; filled through AddRow.
    std::vector<Ref<StartFriendBattleButton>> activeBattleButtons;
    std::vector<Ref<StartFriendBattleButton>> friendBattleButtons;

    void Open();
    // Leaves the rows in place; they are replaced on the next rebuild.
    void Close();
    // An empty vector just removes the rows.
    void RehydrateActiveBattles(const std::vector<BattleCatalog::BattleProfile>& battleProfiles, LoadBattle loadBattle);
    // Takes the friends from FriendCatalog, so it has to be loaded beforehand.
    void RehydrateFriendsList(LoadBattle loadBattle);
    void DisplayBackgroundManager();
    // Has to be started as a routine by the caller.
    Routine ShowStatusText(std::string text);

    // Covers deactivation that does not come through Close.
    void OnDeactivate() override { bindings_.Clear(); }
    void RemapReferences(const CloneMap& map) override {
        map.Remap(activeBattlePitches);
        map.Remap(startBattlePitches);
        map.Remap(backButton);
        map.Remap(backgroundButton);
        map.Remap(statusText);
        map.Remap(rowTemplate);
        map.Remap(backgroundManager);
    }

private:
    // May return null, which callers have to check.
    StartFriendBattleButton* AddRow(SceneObject& parent, std::vector<Ref<StartFriendBattleButton>>& rows);
    void DestroyRows(std::vector<Ref<StartFriendBattleButton>>& rows);

    ControlBindings bindings_;
};

}  // namespace kovalt
