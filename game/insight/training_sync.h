#pragma once

#include <optional>
#include <string>

#include "game/insight/training_log.h"
#include "game/insight/training_summary.h"
#include "platform/base/event.h"
#include "platform/http/web_form.h"
#include "platform/routine/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace kovalt {

// Sends the device's training log to the web service in batches and keeps
// the summary it answers. Its object is never hidden, so a send outlives the
// screen that asked for it. The service stores a row once by the log's id
// and the row's number, so a batch sent again after a lost reply counts once.
class TrainingSync : public ComponentOf<TrainingSync> {
public:
    Ref<TrainingLog> log;

    // The summary changed (a reply came); the screen redraws.
    EventSource<TrainingSync>& OnSummaryUpdated() { return summaryUpdated_; }

    // Sends every row not sent yet, batch after batch, then keeps the summary
    // for the player's ball type; with nothing to send it only asks. One send
    // at a time: a second call while one runs does nothing.
    void SendUnsent();
    bool Sending() const { return sending_; }
    // Before a logout: takes the unsent rows and the credentials, empties the
    // log at once (the next player starts with none), and sends the rows.
    void SendThenErase();

    // The last summary answered, also from an earlier session; none before any.
    const TrainingSummary* Summary() const { return summary_ ? &*summary_ : nullptr; }

    void Start() override;

private:
    Routine Send(WebForm validation, std::string logId, std::vector<TrainingRow> rows, BallType ballType,
                 bool keepSummary);
    void Keep(const std::string& json);

    Event<TrainingSync> summaryUpdated_;
    std::optional<TrainingSummary> summary_;
    bool sending_ = false;
};

}  // namespace kovalt
