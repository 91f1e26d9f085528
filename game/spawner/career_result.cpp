/*
 * Fills the career's result screen for one of two endings. HydrateResult switches each ending's
 * controls on or off, because the same panel serves every level and keeps what the last result
 * left. The level comes from CareerProfile, while seeds, strikeout level and second chance come
 * from the settings store, so the caller must have updated both first.
 */
#include "game/spawner/career_result.h"

#include <fmt/format.h>

#include "game/core/pitch_names.h"
#include "game/shell/kovalt_mobile.h"
#include "game/webservice/career_profile.h"
#include "game/webservice/settings_keys.h"
#include "platform/settings/settings_store.h"

namespace kovalt {

namespace {

void Show(const Ref<Button>& button, bool shown) {
    if (auto* control = button.Get()) control->Owner().SetActive(shown);
}

void Show(const Ref<SceneObject>& object, bool shown) {
    if (auto* o = object.Get()) o->SetActive(shown);
}

// Takes its own copy to lower-case, so "False" and "FALSE" match too; an empty text does not.
bool ReadsFalse(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text == "false";
}

}  // namespace

void CareerResult::HydrateResult(bool isSuccess) {
    KovaltMobile* controller = KovaltMobile::Instance();
    SettingsStore* settings = controller ? controller->platform.settings : nullptr;
    auto career = CareerProfile::Instance();
    const BattingLevel level = career ? career->CurrentLevel : BattingLevel::LittleLeague;

    if (isSuccess) {
        Show(rewardsView, false);
        Show(startOverButton, false);
        Show(retryButton, false);
        Show(continueButton, true);
        // The level's number is the reward: with 3 seeds stored and a level numbered 2, the store
        // and the label both go to 5.
        if (settings)
            settings->SetInt(settings_keys::SEEDS_EARNT,
                             settings->GetInt(settings_keys::SEEDS_EARNT, 0) + static_cast<int>(level));
        if (auto* text = runSeedsText.Get())
            text->text = std::to_string(settings ? settings->GetInt(settings_keys::SEEDS_EARNT, 0) : 0) + SEEDS_SUFFIX;
        Show(levelPassedView, true);
        const char* pattern = level == BattingLevel::Majors ? TOP_LEVEL_TEMPLATE : ADVANCED_TEMPLATE;
        if (auto* text = resultText.Get()) text->text = fmt::format(fmt::runtime(pattern), BattingLevelToString(level));
        return;
    }

    Show(levelPassedView, false);
    const int lastLevel = settings ? settings->GetInt(settings_keys::LAST_LEVEL, 0) : 0;
    // A strikeout at Little League earns no rewards box; an earlier run's
    // box must not stay up with its seeds.
    Show(rewardsView, lastLevel >= 1);
    // A lastLevel of 1 or more can only have come from the store, so settings needs no null check
    // inside.
    if (lastLevel >= 1) {
        Show(secondChanceButton, true);
        if (auto* text = seedRewardText.Get())
            text->text = std::to_string(settings->GetInt(settings_keys::SEEDS_EARNT, 0)) + SEEDS_SUFFIX;
    }
    if (settings && !settings->HasKey(settings_keys::HAS_SECOND_CHANCE))
        settings->SetString(settings_keys::HAS_SECOND_CHANCE, "true");
    // Runs after the button was shown above, so a spent second chance hides it again even when the
    // rewards box is up.
    if (lastLevel == 0 || (settings && ReadsFalse(settings->GetString(settings_keys::HAS_SECOND_CHANCE))))
        Show(secondChanceButton, false);
    Show(closeModalButton, true);
    Show(startOverButton, true);
    Show(continueButton, false);
    if (auto* text = resultText.Get()) text->text = STRIKEOUT_TEXT;
}

void CareerResult::CloseRewardView() {
    Show(rewardsView, false);
    Show(closeModalButton, false);
}

}  // namespace kovalt
