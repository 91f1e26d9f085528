/*
 * Holds one slot's pitch and target and mirrors them in its icon, name and target text. Every
 * change to the target ends in ShowTarget, so the words follow the stored index. An index of -1
 * means no target.
 */
#include "game/compose/pitch_selection_button.h"

#include <array>

#include "game/compose/pvp_picture.h"
#include "game/core/pitch_grid.h"
#include "game/core/pitch_names.h"

namespace kovalt {

void PitchSelectionButton::ResetButton() {
    pitchKey_ = kovalt::PitchKey::Unassigned;
    if (auto* image = pitchImage.Get())
        image->SetSprite(PvpPicture([] { return UI::PVP::GetPitchIcon(kovalt::PitchKey::Unassigned); }));
    if (auto* name = pitchName.Get()) name->text = EMPTY_NAME;
    gridIndex_ = -1;
    ShowTarget();
}

void PitchSelectionButton::SetPitch(kovalt::PitchKey pitchKey) {
    // Compared before pitchKey_ is overwritten; afterwards the two would always match and an old
    // target would survive a new pitch.
    if (pitchKey != pitchKey_) gridIndex_ = -1;
    pitchKey_ = pitchKey;
    if (auto* image = pitchImage.Get()) image->SetSprite(PvpPicture([&] { return UI::PVP::GetPitchIcon(pitchKey); }));
    if (auto* name = pitchName.Get()) name->text = PitchKeyToString(pitchKey);
    ShowTarget();
}

void PitchSelectionButton::SetGridIndex(int targetIndex) {
    gridIndex_ = targetIndex;
    ShowTarget();
}

std::string PitchSelectionButton::TargetWords(int gridIndex) {
    // Must come before the array lookups, since -1 would index outside them. With five columns,
    // cell 7 is row 7 / 5 = 1 and column 7 % 5 = 2, giving "HIGH, CENTRE".
    if (!pitch_grid::IsOnGrid(gridIndex)) return NO_TARGET;
    static constexpr std::array<const char*, 5> rows{"HIGH BALL", "HIGH", "MIDDLE", "LOW", "LOW BALL"};
    static constexpr std::array<const char*, 5> columns{"FAR LEFT", "LEFT", "CENTRE", "RIGHT", "FAR RIGHT"};
    return std::string(rows[static_cast<std::size_t>(gridIndex / pitch_grid::COLUMNS)]) + ", " +
           columns[static_cast<std::size_t>(gridIndex % pitch_grid::COLUMNS)];
}

void PitchSelectionButton::ShowTarget() {
    if (auto* text = targetText.Get()) text->text = TargetWords(gridIndex_);
}

}  // namespace kovalt
