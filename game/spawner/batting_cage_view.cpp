/*
 * Runs batting practice as a cycle of three panels: setup, play and result. The setup rows are
 * read into practiceProfile, which is expanded into the list of pitches handed to the spawner; the
 * spawner's hit and strike calls then feed scoreCard and the tracker. Each call also starts a
 * cooldown that pauses the spawner while the answer marks stay visible. When the spawner runs
 * empty, both maps go to the results, and practising again leads back to setup.
 */
#include "game/spawner/batting_cage_view.h"

#include <algorithm>
#include <vector>

#include "game/core/audio.h"
#include "game/shell/kovalt_mobile.h"
#include "game/swing/pitch_dropdown.h"
#include "game/webservice/career_profile.h"
#include "game/webservice/player_profile.h"
#include "platform/log/log.h"
#include "platform/scene/scene.h"
#include "platform/settings/settings_store.h"

namespace kovalt {

void BattingCageView::OnActivate() {
    SpawnerView::OnActivate();
    bindings_.Bind(backButton, [] {
        if (auto* controller = KovaltMobile::Instance()) controller->LaunchNavigationView(false);
    });
    OpenUmpireSounds();
    ShowFirstVisitInstructions();
    bindings_.Bind(difficultyDropdown, [this](int) { PopulateDropdowns(); });
    bindings_.Bind(clearModalButton, [this] {
        if (auto* modal = instructionsModal.Get()) modal->SetActive(false);
        if (auto* button = clearModalButton.Get()) button->Owner().SetActive(false);
    });
    bindings_.Bind(startButton, [this] { StartPractice(); });
    bindings_.Bind(practiceAgainButton, [this] { EnableSetupView(); });
    // Rows that are hidden now are bound as well, so a row shown later already updates the start
    // control.
    if (auto* setup = setupPanel.Get())
        for (auto* row : setup->GetComponentsInChildren<PitchDropdown>(true))
            bindings_.Bind(row->List(), [this](int) { UpdateStartControl(); });
    PlayAmbient();
    EnableSetupView();
}

// Undoes the activation: listeners and umpire sounds are released and the spawner is reset, so a
// run cut short does not carry over into the next visit.
void BattingCageView::OnDeactivate() {
    SpawnerView::OnDeactivate();
    bindings_.Clear();
    CloseUmpireSounds();
    ResetSpawner();
}

void BattingCageView::ShowFirstVisitInstructions() {
    KovaltMobile* controller = KovaltMobile::Instance();
    SettingsStore* settings = controller ? controller->platform.settings : nullptr;
    if (!settings || settings->HasKey(INSTRUCTIONS_KEY)) return;
    auto profile = PlayerProfile::Instance();
    BallType type = profile ? profile->ActiveGameType : BallType::Unassigned;
    // Leaving before the key is stored means a player without an assigned game still gets the
    // instructions on a later visit.
    if (type != BallType::Baseball && type != BallType::Softball) return;
    bool baseball = type == BallType::Baseball;
    if (auto* image = instrcutionImage.Get())
        image->SetSprite(baseball ? baseballInstructionSprite : softballInstructionSprite);
    if (auto* image = bannerImage.Get()) image->SetSprite(baseball ? baseballSprite : softballSprite);
    if (auto* modal = instructionsModal.Get()) modal->SetActive(true);
    if (auto* button = clearModalButton.Get()) button->Owner().SetActive(true);
    settings->SetString(INSTRUCTIONS_KEY, "true");
}

void BattingCageView::PlayAmbient() {
    KovaltMobile* controller = KovaltMobile::Instance();
    if (!controller || !controller->platform.assets) return;
    controller->BackgroundSource.SetClip(controller->platform.assets->GetAmbientClip(Audio::SECURETHEBEAT));
    controller->BackgroundSource.Play();
}

// Offers the levels from 0 up to the highest one reached, so a HighestLevel of 2 gives three
// options. Without a career only level 0 is listed, and a value beyond Majors is clamped to it.
void BattingCageView::EnableSetupView() {
    if (auto* list = difficultyDropdown.Get()) {
        auto career = CareerProfile::Instance();
        int highest = career ? static_cast<int>(career->HighestLevel) : 0;
        highest = std::clamp(highest, 0, static_cast<int>(BattingLevel::Majors));
        std::vector<std::string> levels;
        for (int level = 0; level <= highest; ++level)
            levels.push_back(BattingLevelToString(static_cast<BattingLevel>(level)));
        // Practising again keeps the level chosen before.
        int chosen = list->Value();
        list->ClearOptions();
        list->AddOptions(levels);
        // Set silently because PopulateDropdowns is called below anyway; a notification would run
        // it through the listener too.
        list->SetValueWithoutNotify(chosen);
    }
    PopulateDropdowns();
    ShowSubView(setupPanel);
}

// The level travels as text: the shown option is converted back to a BattingLevel. SetProfile must
// come before ConfigureDropdowns, which is given the pitches of ActiveProfile.
void BattingCageView::PopulateDropdowns() {
    std::string level =
        difficultyDropdown ? difficultyDropdown->ShownText() : BattingLevelToString(BattingLevel::LittleLeague);
    if (auto* text = difficultyText.Get()) text->text = level;
    SetProfile(StringToBattingLevel(level));
    if (auto* manager = dropdownsManager.Get()) manager->ConfigureDropdowns(ActiveProfile.Pitches);
    UpdateStartControl();
}

namespace {
// Shown as far as the panel is concerned, whether or not the panel itself is
// shown yet (the setup reads its rows while it opens).
bool ShownWithin(const SceneObject& object, const SceneObject& panel) {
    // Walks up from the object and stops short of the panel, so an active row inside an inactive
    // group counts as hidden, while an inactive panel makes no difference.
    for (const SceneObject* o = &object; o && o != &panel; o = o->Parent())
        if (!o->ActiveSelf()) return false;
    return true;
}
}  // namespace

// Takes the pitch counts from the rows that are shown within the setup panel; a row without a
// readable count enters as 0.
InsertionOrderedMap<kovalt::PitchKey, int> BattingCageView::ReadCounts() const {
    InsertionOrderedMap<kovalt::PitchKey, int> counts;
    if (auto* setup = setupPanel.Get())
        for (auto* row : setup->GetComponentsInChildren<PitchDropdown>(true))
            if (ShownWithin(row->Owner(), *setup)) counts.Insert(row->PitchKey(), row->Count().value_or(0));
    return counts;
}

void BattingCageView::UpdateStartControl() {
    int sum = 0;
    for (const auto& [key, count] : ReadCounts()) sum += count;
    // At least one pitch must be chosen, the same condition StartPractice checks again.
    if (auto* button = startButton.Get()) button->SetInteractable(sum > 0);
}

void BattingCageView::StartPractice() {
    practiceProfile = ReadCounts();
    int sum = 0;
    for (const auto& [key, count] : practiceProfile) sum += count;
    if (sum == 0) {
        // The start control is unusable then; a run of no pitches would never end.
        log::Warning("Batting cage not started: every pitch count is 0");
        return;
    }
    EnablePlayView();
    // Each pitch is worth an equal share of the tracker, so 20 pitches give steps of 0.05. This
    // follows EnablePlayView because that call resets the tracker; the zero check above keeps the
    // division valid.
    if (auto* tracker = Tracker()) tracker->ConfigureTracker(1.0f / static_cast<float>(sum));
}

// Finds the tracker under the play panel on first use and keeps the reference; callers must handle
// null.
PitchTracker* BattingCageView::Tracker() {
    if (!pitchTracker)
        if (auto* play = playPanel.Get()) pitchTracker = play->GetComponentInChildren<PitchTracker>(true);
    return pitchTracker.Get();
}

// Starts a run from practiceProfile, which must be filled beforehand. Old marks and scores are
// cleared before the new pitches are loaded, and the spawner routine starts last.
void BattingCageView::EnablePlayView() {
    if (auto* tracker = Tracker()) tracker->ResetTracker();
    ShowSubView(playPanel);
    // A cooldown left from the previous run must not unpause this one's countdown.
    cooldown_.Stop();
    CleanButtons();
    scoreCard.clear();
    std::vector<kovalt::PitchKey> pitches;
    std::vector<kovalt::PitchKey> types;
    // With counts of 3 and 0 for two pitches, both get a score entry of 0, the list holds the
    // first pitch three times, and only that one has its animations prepared.
    for (const auto& [key, count] : practiceProfile) {
        scoreCard[key] = 0;
        pitches.insert(pitches.end(), static_cast<std::size_t>(std::max(count, 0)), key);
        if (count > 0) types.push_back(key);
    }
    PreparePitchAnimations(types);
    LoadSpawner(std::move(pitches));
    StartRoutine(*this, RunSpawner(false));
}

void BattingCageView::OnHit(kovalt::PitchKey pitchKey) {
    SpawnerView::OnHit(pitchKey);
    // Only hits are counted here; a strike leaves scoreCard unchanged but still advances the
    // tracker and starts a cooldown.
    ++scoreCard[pitchKey];
    if (auto* tracker = Tracker()) tracker->RecordHit(true);
    cooldown_ = StartRoutine(*this, RunCooldown());
}

void BattingCageView::CallStrike(kovalt::PitchKey pitchKey) {
    SpawnerView::CallStrike(pitchKey);
    if (auto* tracker = Tracker()) tracker->RecordHit(false);
    cooldown_ = StartRoutine(*this, RunCooldown());
}

// Holds the spawner for COOLDOWN_SECONDS, then releases it and wipes the answer marks. The handle
// kept in cooldown_ lets the next run stop a wait that is still pending.
Routine BattingCageView::RunCooldown() {
    spawnerPaused = true;
    co_await WaitSeconds(COOLDOWN_SECONDS);
    spawnerPaused = false;
    CleanButtons();
}

// The results need both maps: scoreCard holds the hits for each pitch, practiceProfile how many of
// it were requested.
void BattingCageView::OnSpawnerEmpty() {
    ShowSubView(resultPanel);
    if (auto* manager = resultsManager.Get()) {
        manager->ConfigureResults(scoreCard);
        manager->ShowThrown(practiceProfile);
    }
}

}  // namespace kovalt
