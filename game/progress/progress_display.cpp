/*
 * Turns a season progress text into a count of reached tiers and draws the way to the next one.
 * Ingest parses the text, stores the counts and runs CountTiers; IngestAndCountTiers stops there,
 * while UpdateDisplay goes on to draw the header and then has the season pass mark its rewards.
 * CurrentTier is both the number of tiers reached and the zero-based index of the next tier, so it
 * must be counted before anything is drawn.
 */
#include "game/progress/progress_display.h"

#include <fmt/format.h>
#include <cmath>

#include "game/core/ui_season_pass.h"
#include "game/progress/season_pass.h"
#include "game/progress/season_progress_text.h"
#include "game/webservice/player_profile.h"
#include "platform/log/log.h"
#include "platform/scene/scene_object.h"

namespace kovalt {

namespace {

// The event ballers of the hit tiers that grant them.
void GrantEventBallers(int tier, PlayerProfile& profile) {
    // The cases are zero-based tier indexes. Flags are set and not cleared here, so granting again
    // with a later reply changes nothing more.
    switch (tier) {
        case 0:
            profile.OwnsAndroid463Female = true;
            profile.OwnsAndroid463Male = true;
            break;
        case 3:
            profile.OwnsCyClobFemale = true;
            profile.OwnsCyClobMale = true;
            break;
        case 6:
            profile.OwnsKaren = true;
            profile.OwnsKnucks = true;
            break;
        case 9:
            profile.OwnsTigerQueen = true;
            profile.OwnsHeaterTheHero = true;
            break;
        default: break;
    }
}

void Show(const Ref<Image>& image, bool shown) {
    if (auto* shownImage = image.Get()) shownImage->Owner().SetActive(shown);
}

}  // namespace

bool ProgressDisplay::Ingest(const std::string& hitwinInfo) {
    auto counts = ParseSeasonProgress(hitwinInfo);
    if (!counts) {
        log::Warning("Ignoring season progress that is not three whole numbers: \"{}\"", hitwinInfo);
        return false;
    }
    hits = counts->hits;
    wins = counts->wins;
    CountTiers();
    return true;
}

void ProgressDisplay::IngestAndCountTiers(const std::string& hitwinInfo) { Ingest(hitwinInfo); }

// Tiers are reached strictly in order and the count stops at the first one not met. With 160 hits
// and 2 wins, tiers 0 and 1 pass, tier 2 needs 3 wins, and CurrentTier ends at 2; tier 3 and its
// ballers wait for the third win although 150 hits are there.
void ProgressDisplay::CountTiers() {
    CurrentTier = 0;
    auto profile = PlayerProfile::Instance();
    for (int i = 0; i < TIER_COUNT; ++i) {
        const int need = tierValues[static_cast<std::size_t>(i)];
        if (IsWinTier(i)) {
            if (wins < need) return;
        } else {
            if (hits < need) return;
            // Without a profile the tiers are still counted, but nothing is granted.
            if (profile) GrantEventBallers(i, *profile);
        }
        CurrentTier = i + 1;
    }
}

// Skips tiers of the other kind: for tier 3 (150 hits) it passes over the win tier 2 and returns
// tier 1's 100.
int ProgressDisplay::PreviousThreshold(int tier) const {
    for (int i = tier - 1; i >= 0; --i)
        if (IsWinTier(i) == IsWinTier(tier)) return tierValues[static_cast<std::size_t>(i)];
    return 0;
}

float ProgressDisplay::ProgressToward(int tier) const {
    // The bar starts from the last threshold of the same kind, not from 0. With 120 hits toward
    // tier 3 it is (120 - 100) / (150 - 100), which gives 0.4.
    const int previous = PreviousThreshold(tier);
    const int have = IsWinTier(tier) ? wins : hits;
    // In single precision, as the bar has always shown it; halves round to even.
    const float p =
        static_cast<float>(have - previous) / static_cast<float>(tierValues[static_cast<std::size_t>(tier)] - previous);
    const float percent = p * 100.0f;
    return std::nearbyint(percent) / 100.0f;
}

void ProgressDisplay::UpdateDisplay(const std::string& hitwinInfo) {
    if (!Ingest(hitwinInfo)) return;
    const int k = CurrentTier;
    // Icons are numbered from 1, so the next tier k has icon k + 1. With all ten reached that
    // would be 11, and the limit keeps the last icon.
    const int shownTier = std::min(k + 1, TIER_COUNT);
    if (auto* image = tierImage.Get()) image->SetSprite(UI::SeasonPass::GetSprite("icon-" + std::to_string(shownTier)));
    auto* goal = goalImage.Get();
    if (k < TIER_COUNT) {
        const bool winTier = IsWinTier(k);
        // CountTiers stopped at k because the count was below this value, so the remainder shown
        // is at least 1.
        const int need = tierValues[static_cast<std::size_t>(k)];
        if (auto* bar = slider.Get()) bar->SetValue(ProgressToward(k));
        if (goal) {
            goal->SetSprite(UI::SeasonPass::GetSprite(winTier ? "icon-win" : "icon-hit"));
            // Restores the colour that the finished state below makes transparent.
            goal->color = Color{1, 1, 1, 1};
        }
        if (auto* text = goalText.Get())
            text->text = winTier ? fmt::format("{0} BATTLE\r\nPITCH WINS", need - wins)
                                 : fmt::format("{0} HITS\r\nIN MAJORS /\r\nOLYMPICS", need - hits);
        if (auto* count = countText.Get()) count->text = fmt::format("{} / {}", winTier ? wins : hits, need);
    } else {
        if (auto* bar = slider.Get()) bar->SetValue(1);
        if (goal) {
            goal->SetSprite(UI::SeasonPass::GetSprite("icon-hit"));
            // Hidden by zero alpha, because the call further down makes the image's object active
            // in both cases.
            goal->color = Color{0, 0, 0, 0};
        }
        if (auto* text = goalText.Get()) text->text.clear();
        if (auto* count = countText.Get()) count->text = "ALL TIERS";
    }
    // Reached only after a text that parsed; a bad reply leaves the pictures hidden if
    // HideUnloaded hid them.
    Show(tierImage, true);
    Show(goalImage, true);
    if (auto* pass = seasonPass.Get()) pass->DisplayUnlockedTiers();
}

void ProgressDisplay::HideUnloaded() {
    Show(goalImage, false);
    Show(tierImage, false);
}

}  // namespace kovalt
