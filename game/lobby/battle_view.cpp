/*
 * Drives the lobby from activation to the start of a battle. Activation opens the picture
 * packages, subscribes the handlers and requests the running battles; the reply raises
 * battlesLoaded_, whose handler fills and opens the lists. A chosen row goes through OnLoadBattle,
 * which either loads the battle or asks for the fee first. LoadBattle then closes the lists and
 * hands the battle to the announcement, and a closed battle starts the loading again.
 */
#include "game/lobby/battle_view.h"

#include "game/battleflow/battle_roles.h"
#include "game/core/animations.h"
#include "game/core/audio.h"
#include "game/core/ui.h"
#include "game/shell/kovalt_mobile.h"
#include "game/webservice/db_helper.h"
#include "game/webservice/player_profile.h"
#include "platform/scene/scene.h"

namespace kovalt {

// The handlers are subscribed before LoadMatchManager, because its reply raises battlesLoaded_ and
// would otherwise find no listener.
void BattleView::OnActivate() {
    ModeWindow::OnActivate();
    OpenPackages();
    bindings_.Clear();
    if (auto* battle = battleManager.Get())
        bindings_.Subscribe(battle->OnBattleClosed(),
                            [this](BattleManager&, const EventArgs&) { OnBattleManagerClosed(); });
    bindings_.Subscribe(battlesLoaded_, [this](BattleView&, const EventArgs&) { BattleView_OnBattlesLoaded(); });
    bindings_.Bind(randomButton, [this] { InitiateRandomMatchmaking(); });
    LoadMatchManager();
}

void BattleView::OnDeactivate() {
    // Cleared first, so events raised while the parts below shut down no longer reach this view.
    bindings_.Clear();
    if (auto* lists = matchManager.Get()) lists->Close();
    if (auto* payment = battlePayment.Get()) payment->Close();
    if (auto* battle = battleManager.Get()) battle->Owner().SetActive(false);
    if (auto* announcement = transitionManager.Get()) announcement->Owner().SetActive(false);
    ClosePackages();
    ModeWindow::OnDeactivate();
}

void BattleView::OpenPackages() {
    // A package that cannot be read is logged by the shelf; the lobby goes on without its pictures.
    pvpOpen_ = UI::LoadPVPBundle();
    careerOpen_ = UI::LoadCareerBundle();
    // The pitch package depends on the ball type. With no profile, or a type other than baseball
    // and softball, none is loaded and pitchesOpen_ stays false.
    auto profile = PlayerProfile::Instance();
    const BallType ballType = profile ? profile->ActiveGameType : BallType::Unassigned;
    pitchesOpen_ =
        (ballType == BallType::Baseball || ballType == BallType::Softball) && Animations::LoadPitchBundle(ballType);
}

// Unloads only what OpenPackages managed to load. Resetting the flags makes a second call do
// nothing.
void BattleView::ClosePackages() {
    if (careerOpen_) UI::UnloadCareerBundle();
    if (pvpOpen_) UI::UnloadPVPBundle();
    if (pitchesOpen_) Animations::UnloadPitchBundle();
    pvpOpen_ = careerOpen_ = pitchesOpen_ = false;
}

void BattleView::LoadMatchManager() {
    // The ambient clip is set only when the source has none, so a reload of the lists does not
    // restart sound that is already playing. LoadBattle clears the clip, which lets it start again
    // after a battle.
    if (auto* controller = KovaltMobile::Instance(); controller && !controller->BackgroundSource.HasClip())
        if (auto* assets = controller->platform.assets) {
            controller->BackgroundSource.SetClip(assets->GetAmbientClip("GameTime_Ambient"));
            controller->BackgroundSource.Play();
        }
    // The reply can come after the view is gone; the reference is checked again before the event
    // is raised.
    Ref<BattleView> self(this);
    StartRoutine(*this, DBHelper::GetActiveBattles([self](DBHelper::ReplySender&, const EventArgs&) {
        if (auto* view = self.Get()) view->battlesLoaded_.Raise(*view);
    }));
}

void BattleView::BattleView_OnBattlesLoaded() {
    auto* lists = matchManager.Get();
    if (!lists) return;
    auto load = [this](const MatchManager::BattleLoadedEventArgs& args) { OnLoadBattle(args); };
    auto catalog = BattleCatalog::Instance();
    // Without a catalog an empty list is passed, which still removes the old rows.
    lists->RehydrateActiveBattles(catalog ? catalog->Values : std::vector<BattleCatalog::BattleProfile>{}, load);
    // Shown first: the friends' request is a routine of the lists.
    lists->Open();
    // The friends arrive later than the battles, so the lists are looked up again when the reply
    // comes.
    Ref<MatchManager> rows(lists);
    StartRoutine(*lists, DBHelper::GetFriendInfo([rows, load] {
        if (auto* shown = rows.Get()) shown->RehydrateFriendsList(load);
    }));
}

// The battle just played may have changed both the running battles and the season tiers, so each
// is requested anew; the two requests run independently.
void BattleView::OnBattleManagerClosed() {
    LoadMatchManager();
    Ref<SeasonProgressSink> sink = progressDisplay;
    StartRoutine(*this, DBHelper::UpdateSeasonProgress([sink](const std::string& progress) {
        if (auto* display = sink.Get()) display->IngestAndCountTiers(progress);
    }));
}

// No battle exists yet, so both ids are -1: declining then calls back without a request to the
// service. Matching starts only after the fee is paid or waived.
void BattleView::InitiateRandomMatchmaking() {
    auto* payment = battlePayment.Get();
    if (!payment) return;
    payment->Display(
        -1, -1, [this] { StartRandomMatching(); },
        [this] {
            if (auto* shown = battlePayment.Get()) shown->Close();
        });
}

void BattleView::StartRandomMatching() {
    StartRoutine(*this, DBHelper::MatchRandom([this](BattleCatalog::BattleProfile battle) { LoadBattle(battle); }));
}

// Decides whether the fee dialog comes first. A battle with id 7 loads directly if its fee is
// above 0 or the player is its home side; with fee 0 and the player away, the dialog opens. An id
// of -1 leads to the dialog in either case.
void BattleView::OnLoadBattle(const MatchManager::BattleLoadedEventArgs& eventArgs) {
    const BattleCatalog::BattleProfile battle = eventArgs.BattleProfile;
    if (battle.Id != -1 && (battle.Fee > 0 || battle_roles::IsHome(battle))) {
        LoadBattle(battle);
        return;
    }
    auto* payment = battlePayment.Get();
    if (!payment) return;
    payment->Display(
        battle.Id, battle.HomeUserId, [this, battle] { LoadBattle(battle); },
        [this, battle] {
            // The declined battle leaves the local catalog before the event is raised, so the
            // rebuilt list no longer contains it.
            if (auto catalog = BattleCatalog::Instance()) catalog->RemoveBattle(battle.Id);
            battlesLoaded_.Raise(*this);
            if (auto* shown = battlePayment.Get()) shown->Close();
        });
}

void BattleView::LoadBattle(const BattleCatalog::BattleProfile& battleProfile) {
    activeBattle = battleProfile;
    if (auto* lists = matchManager.Get()) lists->Close();
    // The transition is built from activeBattle, which therefore has to be assigned first.
    if (auto* announcement = transitionManager.Get())
        announcement->LoadTransition(activeBattle, GetTransition(activeBattle));
    if (auto* controller = KovaltMobile::Instance()) {
        controller->BackgroundSource.Stop();
        // An empty source is what LoadMatchManager looks for before it starts the ambient sound
        // again.
        controller->BackgroundSource.ClearClip();
    }
}

BattleTransition::OnTransition BattleView::GetTransition(const BattleCatalog::BattleProfile& battleProfile) {
    // The returned action runs later, so it holds a reference to look up then and its own copy of
    // the profile.
    Ref<BattleManager> battle = battleManager;
    switch (battle_roles::AnnouncementFor(battleProfile).lobbyAction) {
        case battle_roles::LobbyAction::Open:
            return [battle, battleProfile] {
                if (auto* b = battle.Get()) b->OpenBattle(battleProfile);
            };
        case battle_roles::LobbyAction::Close:
            return [battle] {
                if (auto* b = battle.Get()) b->CloseBattle(false);
            };
        case battle_roles::LobbyAction::CloseListsThenOpen:
            return [this, battle, battleProfile] {
                if (auto* lists = matchManager.Get()) lists->Close();
                if (auto* b = battle.Get()) b->OpenBattle(battleProfile);
            };
    }
    // Reached only for a lobby action outside the cases above; the announcement then gets an empty
    // action.
    return nullptr;
}

}  // namespace kovalt
