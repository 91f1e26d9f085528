#pragma once

#include "game/core/vocabulary.h"
#include "game/shell/modal_view.h"
#include "game/shell/shell_collaborators.h"
#include "game/spawner/career_result.h"
#include "game/spawner/career_scoreboard.h"
#include "game/spawner/career_tracker.h"
#include "game/spawner/result_modal.h"
#include "game/spawner/spawner_view.h"
#include "platform/scene/button.h"
#include "platform/scene/control_bindings.h"
#include "platform/scene/image.h"
#include "platform/scene/sprite.h"

namespace kovalt {

class SettingsStore;
class SuperPowerManager;

// The career ladder: seven pitches a level below the top, five hits pass,
// three strikes start the run over at Little League; the top level is endless
// and counts a hit streak. The web service holds the level: every level's
// setup fetches it, and every hit, pass, streak and strikeout is reported.
// The run's strikeout level, seeds and second chance live in the settings
// store for the powers and the rewarded ads.
class CareerView : public ComponentOf<CareerView, SpawnerView> {
public:
    static constexpr const char* INSTRUCTIONS_KEY = "careerinit";
    static constexpr const char* SECOND_CHANCE_KEY = "hassecondchance";
    static constexpr const char* BRONZE_KEY = "bronzebotsunlocked";
    static constexpr const char* SILVER_KEY = "silversluggersunlocked";
    static constexpr const char* ROYALTY_KEY = "robotroyaltyunlocked";
    static constexpr double RESULT_FLASH_SECONDS = 1.0;
    static constexpr int SCOUTED_PITCHES = 3;
    static constexpr int TWENTY_TEN_PITCHES = 3;

    CareerView() {
        spawnerType = SpawnerType::Career;
        viewId = ModeId::Career;
    }

    SpriteHandle baseballInstructionSprite;
    SpriteHandle softballInstructionSprite;
    SpriteHandle baseballSprite;
    SpriteHandle softballSprite;
    SpriteHandle baseballSetupSprite;
    SpriteHandle softballSetupSprite;
    SpriteHandle mainBackground;

    Ref<Button> backButton;
    Ref<Button> clearModalButton;
    Ref<SceneObject> instructionsModal;
    Ref<Image> instructionImage;
    Ref<Image> startImage;
    Ref<Image> backgroundImage;
    Ref<Image> bannerImage;
    Ref<ResultModal> resultModal;
    Ref<CareerScoreboard> scoreboard;
    Ref<PitchTypeManager> sampleAnswerManager;
    Ref<SceneObject> superPowerButton;
    Ref<SeasonProgressSink> progressDisplay;
    Ref<SceneObject> quitDialogue;
    // The scene's controls for the setup, quit and power screens.
    Ref<Button> startButton;
    Ref<Button> resumeButton;
    Ref<Button> quitButton;
    Ref<SuperPowerManager> superPowerManager;
    // Where the hit-streak rewards are shown.
    Ref<ModalView> modalView;

    bool isBalk = false;
    bool scoutingPitches = false;
    bool gameInProgress = false;
    int hitCount = 0;
    int strikeCount = 0;
    // Looked up under the play panel on first use when the scene leaves it unset.
    Ref<CareerTracker> careerTracker;
    int hitsToPass = 5;
    int maxPitches = 7;

    void OnActivate() override;
    void OnDeactivate() override;
    void OnSpawnerEmpty() override {}
    void OnHit(kovalt::PitchKey pitchKey) override;
    void CallStrike(kovalt::PitchKey pitchKey) override;
    // Leaving the game during a level counts as quitting it.
    void OnApplicationQuit() override;

    void StartCareer();
    void LaunchSetup();
    void ResetToLittleLeague();
    void DisplayQuitPopup();
    void ResumeCareer();
    void QuitCareer();
    void ExitCareer();
    void ReloadCareerView();
    void CleanView(bool balk);
    void ActivateResultView(bool result);
    void TempUnlockLogic();
    void ResetState();
    Routine ShowResult(bool result);

    void ActivateSuperPower(Power power);
    void ActivateScoutedPower();
    void ActivateTwentyTenVision();
    void ActivateBalk();

    CareerResult* Result() const;
    CareerTracker* Tracker();

private:
    static SettingsStore* Settings();
    BattingLevel CurrentLevel() const;
    void SetCurrentLevel(BattingLevel level);
    bool AtTopLevel() const { return ActiveProfile.BattingLevel == BattingLevel::Majors; }
    void ShowFirstVisitInstructions(BallType type);
    void OpenCareerPictures();
    void CloseCareerPictures();
    void BindBack(void (CareerView::*action)());
    void RemoveScoutedPitches();
    std::vector<kovalt::PitchKey> DrawPitches(const std::vector<kovalt::PitchKey>& keys, int count);
    void OnPassRefused();
    // A hit or pass report, counted while the service has not answered it.
    Routine Report(Routine request);
    Routine FetchSetup();
    Routine ReportTopLevelHit(int streak);

    ControlBindings bindings_;
    ControlBindings backBinding_;
    bool careerPicturesOpen_ = false;
    int reportsInFlight_ = 0;
};

}  // namespace kovalt
