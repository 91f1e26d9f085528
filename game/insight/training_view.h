#pragma once

#include <vector>

#include "game/insight/confusion_grid.h"
#include "game/insight/day_plot.h"
#include "game/insight/pitch_figures_row.h"
#include "game/insight/training_sync.h"
#include "game/shell/mode_window.h"
#include "platform/base/event.h"
#include "platform/routine/routine.h"
#include "platform/scene/button.h"
#include "platform/scene/control_bindings.h"
#include "platform/scene/ref.h"
#include "platform/scene/text.h"

namespace kovalt {

// "My training": the player's figures for their ball type as the web service
// last summed them up. Opening it sends what the device has not sent yet and
// shows the answer; with no answer it shows the figures last received and
// says so.
class TrainingView : public ComponentOf<TrainingView, ModeWindow> {
public:
    static constexpr const char* UPDATING = "Bringing your figures up to date...";
    static constexpr const char* NOT_SENT = "No connection: your figures as last received.";

    Ref<Button> backButton;
    Ref<TrainingSync> sync;
    Ref<Text> sentence;
    Ref<Text> status;
    Ref<Text> total;
    std::vector<Ref<PitchFiguresRow>> rows;
    Ref<DayPlot> dayPlot;
    Ref<ConfusionGrid> confusion;

    void OnActivate() override;
    void OnDeactivate() override;

    // The summary shown, when it is the player's ball type's.
    const TrainingSummary* Shown() const;
    void Show();

private:
    Routine AwaitSend();

    ControlBindings bindings_;
    Subscription summaryUpdated_;
    bool updated_ = false;
};

}  // namespace kovalt
