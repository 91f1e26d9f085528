/*
 * Fills the grid's labels, counts and colours from a training summary. Show labels both axes with
 * the same pitch list, then takes each row twice: once to total it, once to colour each cell by
 * its share of that total. A null summary counts as all zeros, which clears the grid.
 */
#include "game/insight/confusion_grid.h"

#include "game/core/pitch_names.h"
#include "game/insight/training_figures_text.h"
#include "platform/scene/scene_object.h"

namespace kovalt {

namespace {

// Blends from base (share 0) to deep (share 1), always fully opaque.
Color Shade(Color base, Color deep, float share) {
    return {Lerp(base.r, deep.r, share), Lerp(base.g, deep.g, share), Lerp(base.b, deep.b, share), 1};
}

}  // namespace

void ConfusionGrid::Show(const std::vector<PitchKey>& pitches, const TrainingSummary* summary) {
    // Pitches beyond SIDE are ignored; with fewer, the cells outside the used square keep what
    // they last showed.
    const std::size_t side = std::min<std::size_t>(pitches.size(), SIDE);
    for (std::size_t i = 0; i < side; ++i) {
        if (i < rowLabels.size())
            if (auto* label = rowLabels[i].Get()) label->text = PitchKeyToAnswerString(pitches[i]);
        if (i < columnLabels.size())
            if (auto* label = columnLabels[i].Get()) label->text = training_text::ShortName(pitches[i]);
    }
    for (std::size_t row = 0; row < side; ++row) {
        int rowTotal = 0;
        for (std::size_t column = 0; column < side; ++column)
            rowTotal += summary ? summary->Confused(pitches[row], pitches[column]) : 0;
        for (std::size_t column = 0; column < side; ++column) {
            // The stride is SIDE even when fewer pitches are shown, because the cells are laid out
            // for the full grid: row 2, column 1 is cell 13.
            const std::size_t at = row * SIDE + column;
            if (at >= cells.size() || at >= counts.size()) continue;
            const int count = summary ? summary->Confused(pitches[row], pitches[column]) : 0;
            const float share = rowTotal > 0 ? static_cast<float>(count) / rowTotal : 0;
            // With 3 right and 1 wrong in a row, the wrong cell has share 0.25 and is drawn at
            // 0.25 + 0.75 * 0.25 = 0.4375 of the way to wrongColour.
            if (auto* cell = cells[at].Get())
                cell->color = count == 0 ? emptyColour
                                         : Shade(emptyColour, row == column ? rightColour : wrongColour,
                                                 LEAST_SHADE + (1 - LEAST_SHADE) * share);
            if (auto* text = counts[at].Get()) text->text = count == 0 ? "" : std::to_string(count);
        }
    }
}

}  // namespace kovalt
