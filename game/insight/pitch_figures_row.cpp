/*
 * Writes one pitch's name and its recent and earlier figures into the texts of a row, leaving the
 * wording of the figures to training_text.
 */
#include "game/insight/pitch_figures_row.h"

#include "game/core/pitch_names.h"
#include "game/insight/training_figures_text.h"
#include "platform/scene/scene_object.h"

namespace kovalt {

void PitchFiguresRow::Show(PitchKey shown, const TrainingSummary* summary) {
    pitch = shown;
    const TrainingSummary::PitchLine* line = summary ? summary->Line(shown) : nullptr;
    // Stands in when there is no summary or no line for the pitch, so the figures show as dashes
    // instead of keeping old values. It is a local because the reference below needs it alive
    // until the end of Show.
    const TrainingSummary::PitchLine empty{};
    const TrainingSummary::PitchLine& figures = line ? *line : empty;
    auto set = [](Ref<Text>& text, std::string value) {
        if (auto* t = text.Get()) t->text = std::move(value);
    };
    set(name, PitchKeyToAnswerString(shown));
    set(recentAccuracy, training_text::Accuracy(figures.recent));
    set(recentTime, training_text::MedianTime(figures.recent));
    set(beforeAccuracy, training_text::Accuracy(figures.before));
    set(beforeTime, training_text::MedianTime(figures.before));
}

}  // namespace kovalt
