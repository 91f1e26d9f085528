/*
 * Runs a career level from setup to result. LaunchSetup fetches the career profile and builds the
 * pitch mix, StartCareer loads the spawner, OnHit and CallStrike count and report, and ShowResult
 * flashes the outcome and handles a strikeout. ActivateResultView closes the level either way. The
 * level lives in two places: CareerProfile's CurrentLevel moves as soon as a level is passed,
 * while ActiveProfile, which AtTopLevel reads, keeps the level being played until the next setup.
 */
#include "game/spawner/career_view.h"

#include <algorithm>
#include <vector>

#include "game/core/active_ball_type.h"
#include "game/core/audio_umpire.h"
#include "game/core/enum_names.h"
#include "game/core/ui.h"
#include "game/core/ui_career.h"
#include "game/shell/kovalt_mobile.h"
#include "game/spawner/super_power_manager.h"
#include "game/webservice/career_profile.h"
#include "game/webservice/db_helper.h"
#include "game/webservice/player_profile.h"
#include "game/webservice/settings_keys.h"
#include "platform/base/errors.h"
#include "platform/log/log.h"
#include "platform/scene/scene.h"
#include "platform/settings/settings_store.h"

namespace kovalt {

namespace {

void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (auto* o = object.Get()) o->SetActive(shown);
}

void SetShown(const Ref<Button>& button, bool shown) {
    if (auto* b = button.Get()) b->Owner().SetActive(shown);
}

}  // namespace

SettingsStore* CareerView::Settings() {
    KovaltMobile* controller = KovaltMobile::Instance();
    return controller ? controller->platform.settings : nullptr;
}

BattingLevel CareerView::CurrentLevel() const {
    auto career = CareerProfile::Instance();
    return career ? career->CurrentLevel : BattingLevel::LittleLeague;
}

void CareerView::SetCurrentLevel(BattingLevel level) {
    if (auto career = CareerProfile::Instance()) career->CurrentLevel = level;
}

CareerResult* CareerView::Result() const {
    auto* panel = resultPanel.Get();
    return panel ? panel->GetComponentInChildren<CareerResult>(true) : nullptr;
}

CareerTracker* CareerView::Tracker() {
    if (!careerTracker)
        if (auto* play = playPanel.Get()) careerTracker = play->GetComponentInChildren<CareerTracker>(true);
    return careerTracker.Get();
}

void CareerView::OnActivate() {
    SpawnerView::OnActivate();
    OpenUmpireSounds();
    OpenCareerPictures();
    // The callback holds its own copy of the display reference and checks it when the answer
    // arrives, so it does not depend on this view.
    StartRoutine(*this, DBHelper::FetchSeasonProgress([display = progressDisplay](const std::string& progress) {
        if (auto* sink = display.Get()) sink->IngestAndCountTiers(progress);
    }));
    if (auto* background = backgroundImage.Get()) background->SetSprite(mainBackground);

    const BallType type = ActiveBallType();
    if (type == BallType::Baseball || type == BallType::Softball) {
        ShowFirstVisitInstructions(type);
        const bool baseball = type == BallType::Baseball;
        if (auto* banner = bannerImage.Get()) banner->SetSprite(baseball ? baseballSprite : softballSprite);
        if (auto* start = startImage.Get()) start->SetSprite(baseball ? baseballSetupSprite : softballSetupSprite);
    }

    ShowSubView(nullptr);
    BindBack(&CareerView::ExitCareer);
    bindings_.Bind(clearModalButton, [this] {
        SetShown(instructionsModal, false);
        SetShown(clearModalButton, false);
    });
    bindings_.Bind(startButton, [this] { StartCareer(); });
    bindings_.Bind(resumeButton, [this] { ResumeCareer(); });
    bindings_.Bind(quitButton, [this] { QuitCareer(); });
    if (auto* powers = superPowerButton.Get())
        bindings_.Bind(powers->GetComponent<Button>(), [this] {
            if (auto* manager = superPowerManager.Get()) manager->DisplaySuperPowers();
        });
    // Continue only fetches the next setup; start over and retry both clear the strikeout record
    // first.
    if (auto* result = Result()) {
        bindings_.Bind(result->continueButton, [this] { LaunchSetup(); });
        bindings_.Bind(result->startOverButton, [this] { ResetToLittleLeague(); });
        bindings_.Bind(result->retryButton, [this] { ResetToLittleLeague(); });
        bindings_.Bind(result->closeModalButton, [this] {
            if (auto* shown = Result()) shown->CloseRewardView();
        });
    }
    LaunchSetup();
}

void CareerView::ShowFirstVisitInstructions(BallType type) {
    SettingsStore* settings = Settings();
    if (!settings || settings->HasKey(INSTRUCTIONS_KEY)) return;
    if (auto* image = instructionImage.Get())
        image->SetSprite(type == BallType::Baseball ? baseballInstructionSprite : softballInstructionSprite);
    SetShown(instructionsModal, true);
    // Written when the instructions appear, not when they are dismissed, so they come up once even
    // if the player leaves without closing them. Without a settings store they are not shown at
    // all.
    settings->SetString(INSTRUCTIONS_KEY, "true");
    SetShown(clearModalButton, true);
}

void CareerView::OpenCareerPictures() {
    // Without the package the career plays on its plain field (logged by the shelf).
    careerPicturesOpen_ = UI::LoadCareerBundle();
}

void CareerView::CloseCareerPictures() {
    // Unloads only what a successful load opened; the flag then drops, so a second close does
    // nothing.
    if (careerPicturesOpen_) UI::UnloadCareerBundle();
    careerPicturesOpen_ = false;
}

void CareerView::BindBack(void (CareerView::*action)()) {
    // The old action is cleared first, so that back has one meaning at a time: the quit dialogue
    // during a level, leaving the career outside it.
    backBinding_.Clear();
    backBinding_.Bind(backButton, [this, action] { (this->*action)(); });
}

void CareerView::LaunchSetup() {
    SetShown(superPowerButton, true);
    StartRoutine(*this, FetchSetup());
}

Routine CareerView::Report(Routine request) {
    // Counts through its constructor and destructor, so the report is taken off again when the
    // request throws or the routine is ended early. A count left behind would keep FetchSetup
    // waiting.
    struct Counted {
        int& count;
        explicit Counted(int& c) : count(c) { ++count; }
        ~Counted() { --count; }
    } counted{reportsInFlight_};
    co_await std::move(request);
}

Routine CareerView::FetchSetup() {
    // The level is read once the service has answered every report of the
    // last one: read sooner, it could still be the level just passed, and
    // every hit of the next level would be refused.
    if (reportsInFlight_ > 0) co_await WaitUntil([this] { return reportsInFlight_ == 0; });
    co_await DBHelper::GetCareerProfile([this] {
        const BattingLevel level = CurrentLevel();
        if (careerPicturesOpen_)
            if (auto* background = backgroundImage.Get()) background->SetSprite(UI::Career::GetBackground(level));
        if (auto* samples = sampleAnswerManager.Get()) samples->ShowButtons();
        // With balk the pitches are College's, whatever level the profile holds.
        SetProfile(isBalk ? BattingLevel::College : level);
        // The reload after the scouting power builds the profile again; the
        // power's pitches stay out of it.
        if (scoutingPitches) RemoveScoutedPitches();
        if (auto* board = scoreboard.Get()) board->HydrateLeague(BattingLevelToString(level), isBalk);
        // Little League is where a run begins, so the second chance comes back and the run's seeds
        // return to 0.
        if (level == BattingLevel::LittleLeague)
            if (SettingsStore* settings = Settings()) {
                settings->SetString(SECOND_CHANCE_KEY, "true");
                settings->SetInt(settings_keys::SEEDS_EARNT, 0);
            }
        // Shown from inside the callback, so the player cannot start before ActiveProfile has been
        // built.
        ShowSubView(setupPanel);
    });
}

// Draws with replacement, so a type can come up several times or not at all. No keys give an empty
// list. With a fixed randomSeed each call restarts the same sequence, so equal arguments give
// equal pitches.
std::vector<kovalt::PitchKey> CareerView::DrawPitches(const std::vector<kovalt::PitchKey>& keys, int count) {
    std::vector<kovalt::PitchKey> pitches;
    if (keys.empty()) return pitches;
    Random random = randomSeed ? Random(*randomSeed + 1) : Random();
    for (int i = 0; i < count; ++i)
        pitches.push_back(keys[static_cast<std::size_t>(random.Range(0, static_cast<int>(keys.size())))]);
    return pitches;
}

void CareerView::StartCareer() {
    BindBack(&CareerView::DisplayQuitPopup);
    SetShown(superPowerButton, false);
    ShowSubView(playPanel);
    // CleanView resets the spawner, so it has to come before the pitches are loaded.
    CleanView(isBalk);
    bool scouting = false;
    PreparePitchAnimations(ActiveProfile.Pitches.Keys());
    if (AtTopLevel()) {
        // The stream draws from the profile without end and brings the
        // scouted pitches back after three.
        scouting = scoutingPitches;
        if (scouting) scoutedPitches = SCOUTED_PITCHES;
    } else if (scoutingPitches) {
        // The first three pitches come from the scouted profile, the rest
        // from the whole one (which every pitch's flight time is read from).
        auto scoutedKeys = ActiveProfile.Pitches.Keys();
        // The scouted keys are already copied, so the profile can be rebuilt here with the removed
        // types back in it. The flag drops with it, which limits the power to this one level.
        SetProfile(ActiveProfile.BattingLevel);
        scoutingPitches = false;
        // With maxPitches at 7 and SCOUTED_PITCHES at 3, four pitches are drawn here and three
        // below, so the level keeps its length.
        LoadSpawner(DrawPitches(ActiveProfile.Pitches.Keys(), maxPitches - SCOUTED_PITCHES));
        // Added after the load because the pitches at the end of the stack are thrown first.
        for (kovalt::PitchKey pitch : DrawPitches(scoutedKeys, SCOUTED_PITCHES)) pitchStack.push_back(pitch);
    } else {
        LoadSpawner(DrawPitches(ActiveProfile.Pitches.Keys(), maxPitches));
    }
    StartRoutine(*this, RunSpawner(scouting));
    gameInProgress = true;
}

// With balk the hits are kept and the strikes start at 2, so a single miss makes 3 and ends the
// run. Otherwise both start at 0.
void CareerView::CleanView(bool balk) {
    CleanButtons();
    ResetSpawner();
    if (auto* board = scoreboard.Get()) board->ShowData();
    if (auto* tracker = Tracker()) tracker->ResetTracker(balk);
    strikeCount = balk ? 2 : 0;
    if (!balk) hitCount = 0;
}

void CareerView::OnHit(kovalt::PitchKey pitchKey) {
    SpawnerView::OnHit(pitchKey);
    // Counted before the report starts, so the streak sent to the service includes this hit.
    ++hitCount;
    if (AtTopLevel())
        StartRoutine(*this, Report(ReportTopLevelHit(hitCount)));
    else
        StartRoutine(*this, Report(DBHelper::RegisterCareerHit()));
    if (auto* board = scoreboard.Get()) board->RegisterHit();
    StartRoutine(*this, ShowResult(true));

    // Below the top level the fifth hit passes, and CleanView then sets the count back to 0. At
    // the top level the count simply runs on as the streak.
    if (hitCount == hitsToPass && !AtTopLevel()) {
        const BattingLevel passed = CurrentLevel();
        // Moved up before ActivateResultView, because the result screen takes both the level's
        // name and its seed reward from CurrentLevel.
        SetCurrentLevel(static_cast<BattingLevel>(static_cast<int>(passed) + 1));
        const std::string clip = BattingLevelToString(passed) + "_Win";
        PlayUmpireCall([&clip] { return Audio::Umpire::GetWinClip(clip); });
        ActivateResultView(true);
        StartRoutine(*this, Report(DBHelper::RegisterCareerWin(isBalk, [this] { OnPassRefused(); })));
        // Comes after ActivateResultView, which still needs hitCount for the best streak and the
        // rewards.
        CleanView(false);
    }
    // A pass into the top level earns no extra seed here, since ActiveProfile still holds the
    // level just played.
    if (AtTopLevel()) {
        if (SettingsStore* settings = Settings())
            settings->SetInt(settings_keys::SEEDS_EARNT, settings->GetInt(settings_keys::SEEDS_EARNT, 0) + 1);
    }
}

Routine CareerView::ReportTopLevelHit(int streak) {
    co_await DBHelper::RegisterCareerHit();
    // The service counts a streak only up to the hits it has registered, so
    // the streak goes once its hit is in; sent together it could overtake it.
    co_await DBHelper::RegisterHitStreak(streak);
}

void CareerView::OnPassRefused() {
    // The service passes a level only on five hits it registered; after a
    // lost hit report it keeps the player where it was. The screens follow it.
    log::Warning("Career: the web service refused the level pass; reloading the career");
    ReloadCareerView();
}

void CareerView::CallStrike(kovalt::PitchKey pitchKey) {
    SpawnerView::CallStrike(pitchKey);
    ++strikeCount;
    // Copied, so the clip matches this strike whatever strikeCount is when the clip is asked for.
    const int strike = strikeCount;
    if (CurrentLevel() == BattingLevel::Minors)
        PlayUmpireCall([strike] { return Audio::Umpire::GetSpecialStrikeClip(strike); });
    else
        PlayUmpireCall([strike] { return Audio::Umpire::GetStrikeClip(strike); });
    if (auto* tracker = Tracker()) tracker->RecordStrike();
    if (auto* board = scoreboard.Get()) board->RegisterStrike();
    StartRoutine(*this, ShowResult(false));
}

// Holds the spawner while the outcome is on screen, then either ends the run on the third strike
// or lets the next pitch come.
Routine CareerView::ShowResult(bool result) {
    spawnerPaused = true;
    if (auto* modal = resultModal.Get()) modal->DisplayResult(result);
    // Only a real pass goes straight on to the result screen: the fifth hit
    // of the endless level is a hit like the others, and the next one must
    // not come sooner than the web service accepts hits.
    const bool passed = result && hitCount == hitsToPass && !AtTopLevel();
    if (!passed) co_await WaitSeconds(RESULT_FLASH_SECONDS);
    CleanButtons();
    if (auto* modal = resultModal.Get()) modal->HideModal();

    if (strikeCount > 2) {
        OnStrikeout();
        SetShown(superPowerButton, true);
        isBalk = false;
        scoutingPitches = false;
        if (SettingsStore* settings = Settings()) {
            // Saved before CurrentLevel drops to Little League: the result screen reads this
            // number to decide whether the rewards box is shown. After a strikeout at level 2 it
            // must find 2, not 0.
            settings->SetInt(settings_keys::LAST_LEVEL, static_cast<int>(CurrentLevel()));
            settings->SetInt(settings_keys::DID_STRIKEOUT, 1);
        }
        StartRoutine(*this, DBHelper::RegisterCareerStrikeout(nullptr));
        SetCurrentLevel(BattingLevel::LittleLeague);
        ResetSpawner();
        ActivateResultView(false);
    }
    auto* dialog = quitDialogue.Get();
    // Stays paused if the player opened the quit dialogue during the flash; ResumeCareer releases
    // the spawner then.
    if (strikeCount <= 2 && !(dialog && dialog->ActiveSelf())) spawnerPaused = false;
}

void CareerView::ActivateResultView(bool result) {
    BindBack(&CareerView::ExitCareer);
    gameInProgress = false;
    // Only a longer streak replaces the best: a best of 4 becomes 5 after five hits, while an
    // equal streak changes nothing.
    if (auto career = CareerProfile::Instance(); career && career->BestHitStreak < hitCount) {
        career->BestHitStreak = hitCount;
        career->UpdateDisplays();
    }
    ShowSubView(resultPanel);
    if (auto* shown = Result()) shown->HydrateResult(result);
    TempUnlockLogic();
}

// Grants the streak rewards, each once, with its settings key as the marker. The steps add up: a
// streak of 16 passes 10 and 15 and can grant bronze and silver in one call, while 30 can grant
// all three.
void CareerView::TempUnlockLogic() {
    SettingsStore* settings = Settings();
    auto profile = PlayerProfile::Instance();
    if (!settings || !profile) return;
    auto grant = [&](const char* key, bool& female, bool& male, const char* reward) {
        if (settings->HasKey(key)) return;
        female = true;
        male = true;
        settings->SetInt(key, 1);
        if (auto* modal = modalView.Get()) modal->ShowReward(reward);
    };
    if (hitCount < 10) return;
    grant(BRONZE_KEY, profile->OwnsBronzeBotFemale, profile->OwnsBronzeBotMale, "bronzebots");
    if (hitCount < 15) return;
    grant(SILVER_KEY, profile->OwnsSilverSluggerFemale, profile->OwnsSilverSluggerMale, "silversluggers");
    if (hitCount >= 30)
        grant(ROYALTY_KEY, profile->OwnsRobotRoyaltyFemale, profile->OwnsRobotRoyaltyMale, "robotroyalty");
}

void CareerView::DisplayQuitPopup() {
    spawnerPaused = true;
    SetShown(quitDialogue, true);
}

void CareerView::ResumeCareer() {
    SetShown(quitDialogue, false);
    spawnerPaused = false;
}

void CareerView::QuitCareer() {
    ResetState();
    // Quitting ends the level: a later application quit must not count it again.
    gameInProgress = false;
    // Leaving is handed over as the callback, so the career stays open until the strikeout report
    // calls it.
    StartRoutine(*this, DBHelper::RegisterCareerStrikeout([this] { ExitCareer(); }));
}

void CareerView::ExitCareer() {
    if (auto* controller = KovaltMobile::Instance()) controller->LaunchNavigationView(false);
}

void CareerView::OnApplicationQuit() {
    // After a pass, a strikeout or a quit the flag is already down, so no second strikeout is
    // reported.
    if (gameInProgress) QuitCareer();
}

void CareerView::ResetState() {
    if (SettingsStore* settings = Settings()) {
        settings->SetString(SECOND_CHANCE_KEY, "true");
        settings->SetInt(settings_keys::LAST_LEVEL, 0);
        settings->SetInt(settings_keys::DID_STRIKEOUT, 0);
    }
    if (auto* tracker = Tracker()) tracker->ResetTracker(false);
}

// Sets no level itself: the strikeout has already lowered it, and the setup fetches it again.
void CareerView::ResetToLittleLeague() {
    ResetState();
    LaunchSetup();
}

// Hidden and shown again: everything of the old screen ends (its routines
// and bindings with it) and the setup reads the level anew.
void CareerView::ReloadCareerView() {
    Owner().SetActive(false);
    Owner().SetActive(true);
}

void CareerView::OnDeactivate() {
    CloseUmpireSounds();
    CloseCareerPictures();
    SetShown(quitDialogue, false);
    // Sent as the window closes: it runs on the controller, which stays.
    if (auto* controller = KovaltMobile::Instance()) StartRoutine(*controller, DBHelper::UpdateSeasonProgress(nullptr));
    backBinding_.Clear();
    bindings_.Clear();
    SetShown(instructionsModal, false);
    SetShown(clearModalButton, false);
    if (auto* modal = resultModal.Get()) modal->HideModal();
    if (auto* shown = activeSubView.Get())
        if (auto* result = shown->GetComponentInChildren<CareerResult>(true)) result->CloseRewardView();
    if (auto* manager = superPowerManager.Get()) manager->CloseSuperPowers();
    ResetSpawner();
    // Must be down before the view is next used, or an application quit would count a level that
    // is no longer being played.
    gameInProgress = false;
    SpawnerView::OnDeactivate();
}

void CareerView::ActivateSuperPower(Power power) {
    auto career = CareerProfile::Instance();
    switch (power) {
        case Power::Agent:
            if (career) --career->AgentPowerCount;
            // The reload waits for the callback, so that the setup fetches the level after the
            // service has been asked to restore it.
            StartRoutine(*this, DBHelper::SetToLastLevel([this] { ReloadCareerView(); }));
            return;
        case Power::Balk:
            if (career) --career->BalkPowerCount;
            StartRoutine(*this, DBHelper::SetToLastLevel([this] { ReloadCareerView(); }));
            return;
        case Power::TopProspect:
            ReloadCareerView();
            if (SettingsStore* settings = Settings()) {
                settings->SetString(SECOND_CHANCE_KEY, "true");
                settings->SetInt(settings_keys::LAST_LEVEL, static_cast<int>(BattingLevel::Majors));
                // The run no longer ends in the old strikeout: no return to it.
                settings->SetInt(settings_keys::DID_STRIKEOUT, 0);
            }
            SetCurrentLevel(BattingLevel::Majors);
            return;
        case Power::Scouted:
            if (career) --career->ScoutedPowerCount;
            // The flag has to be up before the reload: the setup builds a full profile again and
            // removes the scouted pitches only when it finds the flag set.
            ActivateScoutedPower();
            ReloadCareerView();
            return;
        case Power::TwentyTen:
            ActivateTwentyTenVision();
            ReloadCareerView();
            return;
        default: throw NotImplementedError("ActivateSuperPower not implemented for: " + EnumName(power));
    }
}

// Takes the changeups out of the current mix: two types in baseball, one for any other ball type.
void CareerView::RemoveScoutedPitches() {
    if (ActiveBallType() == BallType::Baseball) {
        ActiveProfile.Pitches.Remove(kovalt::PitchKey::BB2SeamChangeup);
        ActiveProfile.Pitches.Remove(kovalt::PitchKey::BB4SeamChangeup);
    } else {
        ActiveProfile.Pitches.Remove(kovalt::PitchKey::SBChangeup);
    }
}

void CareerView::ActivateScoutedPower() {
    RemoveScoutedPitches();
    scoutingPitches = true;
}

void CareerView::ActivateTwentyTenVision() {
    twentyTenActivated = true;
    // Set rather than added to, so using the power twice in a row still leaves three pitches.
    twentyTenPitches = TWENTY_TEN_PITCHES;
}

void CareerView::ActivateBalk() {
    if (SettingsStore* settings = Settings()) {
        settings->SetInt(settings_keys::LAST_LEVEL, static_cast<int>(BattingLevel::College));
        settings->SetInt(settings_keys::DID_STRIKEOUT, 0);
    }
    SetCurrentLevel(BattingLevel::College);
    isBalk = true;
}

}  // namespace kovalt
