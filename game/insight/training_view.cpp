/*
 * Fills the training screen from the summary that TrainingSync holds. Activation subscribes to
 * updates, asks for a send and draws what is already there; a reply redraws through Show, and
 * AwaitSend settles the status line once the send is over. Each draw fetches the summary afresh
 * through Shown.
 */
#include "game/insight/training_view.h"

#include <fmt/format.h>

#include "game/insight/training_figures_text.h"
#include "game/insight/weak_pitch_mix.h"
#include "game/shell/kovalt_mobile.h"
#include "game/webservice/player_profile.h"
#include "platform/scene/scene.h"

namespace kovalt {

namespace {

BallType PlayersBallType() {
    auto player = PlayerProfile::Instance();
    return player && player->ActiveGameType == BallType::Softball ? BallType::Softball : BallType::Baseball;
}

void SetText(const Ref<Text>& text, std::string value) {
    if (auto* t = text.Get()) t->text = std::move(value);
}

}  // namespace

void TrainingView::OnActivate() {
    ModeWindow::OnActivate();
    bindings_.Bind(backButton, [] {
        if (auto* controller = KovaltMobile::Instance()) controller->LaunchNavigationView(false);
    });
    updated_ = false;
    if (auto* sender = sync.Get()) {
        // Subscribed before SendUnsent, so that a reply can't arrive unheard.
        summaryUpdated_ = sender->OnSummaryUpdated().Subscribe([this](TrainingSync&, const EventArgs&) {
            updated_ = true;
            Show();
        });
        sender->SendUnsent();
        SetText(status, sender->Sending() ? UPDATING : "");
        // Also true when an earlier send is still running, so the screen waits for that one. If no
        // send could start, the status stays empty.
        if (sender->Sending()) StartRoutine(*this, AwaitSend());
    }
    Show();
}

void TrainingView::OnDeactivate() {
    ModeWindow::OnDeactivate();
    bindings_.Clear();
    summaryUpdated_.Reset();
}

Routine TrainingView::AwaitSend() {
    co_await WaitUntil([this] { return !sync || !sync->Sending(); });
    // updated_ is set by the summary event, so a send that ended without a usable reply shows
    // NOT_SENT.
    SetText(status, updated_ ? "" : NOT_SENT);
}

const TrainingSummary* TrainingView::Shown() const {
    const TrainingSummary* summary = sync ? sync->Summary() : nullptr;
    return summary && summary->ballType == PlayersBallType() ? summary : nullptr;
}

void TrainingView::Show() {
    const TrainingSummary* summary = Shown();
    const std::vector<PitchKey> pitches = training_text::PitchesOf(PlayersBallType());
    SetText(sentence, WorkOnSentence(summary));
    SetText(total, summary ? fmt::format("{} PITCHES JUDGED", summary->total) : "");
    // Row i shows pitch i, and surplus rows are hidden: with 4 pitches and 6 rows, rows 4 and 5
    // go.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (auto* row = rows[i].Get()) {
            row->Owner().SetActive(i < pitches.size());
            if (i < pitches.size()) row->Show(pitches[i], summary);
        }
    if (auto* plot = dayPlot.Get()) plot->Show(summary);
    if (auto* grid = confusion.Get()) grid->Show(pitches, summary);
}

}  // namespace kovalt
