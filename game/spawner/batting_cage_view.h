#pragma once

#include <map>

#include "game/core/insertion_ordered_map.h"
#include "game/spawner/spawner_view.h"
#include "game/swing/dropdowns_manager.h"
#include "game/swing/pitch_results_manager.h"
#include "game/swing/pitch_tracker.h"
#include "platform/routine/scheduler.h"
#include "platform/scene/button.h"
#include "platform/scene/control_bindings.h"
#include "platform/scene/dropdown.h"
#include "platform/scene/image.h"
#include "platform/scene/sprite.h"
#include "platform/scene/text.h"

namespace kovalt {

// Free practice: the player picks a level up to the highest career level and a
// count of each pitch type, faces exactly that mix in random order, and sees
// the hits per type at the end. Nothing is sent or stored but the first-visit
// marker.
class BattingCageView : public ComponentOf<BattingCageView, SpawnerView> {
public:
    static constexpr const char* INSTRUCTIONS_KEY = "battingcageinit";
    static constexpr double COOLDOWN_SECONDS = 1.0;

    BattingCageView() {
        spawnerType = SpawnerType::BattingCage;
        viewId = ModeId::BattingCage;
    }

    SpriteHandle baseballInstructionSprite;
    SpriteHandle softballInstructionSprite;
    SpriteHandle baseballSprite;
    SpriteHandle softballSprite;

    Ref<Button> backButton;
    Ref<Button> clearModalButton;
    // The setup panel's start control; unusable while every count is 0.
    Ref<Button> startButton;
    // The result panel's control to practise again.
    Ref<Button> practiceAgainButton;
    Ref<SceneObject> instructionsModal;
    Ref<Image> instrcutionImage;
    Ref<Image> bannerImage;
    Ref<Text> difficultyText;
    Ref<Dropdown> difficultyDropdown;
    Ref<DropdownsManager> dropdownsManager;
    Ref<PitchResultsManager> resultsManager;
    // Looked up under the play panel on first use when the scene leaves it unset.
    Ref<PitchTracker> pitchTracker;

    // Pitches to throw per type, in the order of the count lists.
    InsertionOrderedMap<kovalt::PitchKey, int> practiceProfile;
    std::map<kovalt::PitchKey, int> scoreCard;

    void OnActivate() override;
    void OnDeactivate() override;
    void OnSpawnerEmpty() override;
    void OnHit(kovalt::PitchKey pitchKey) override;
    void CallStrike(kovalt::PitchKey pitchKey) override;

    void StartPractice();
    void EnableSetupView();
    void EnablePlayView();
    void PopulateDropdowns();
    Routine RunCooldown();

private:
    void ShowFirstVisitInstructions();
    void PlayAmbient();
    // The counts of the shown lists, in scene order.
    InsertionOrderedMap<kovalt::PitchKey, int> ReadCounts() const;
    void UpdateStartControl();
    PitchTracker* Tracker();

    ControlBindings bindings_;
    RoutineHandle cooldown_;
};

}  // namespace kovalt
