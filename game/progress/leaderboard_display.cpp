/*
 * Draws the hits or the wins board from the reply text held in memory and asks the web service for
 * a text that has not arrived. Choosing a board draws it at once from what is held, then starts
 * its request if one is needed. The reply stores the text, sets the received flag and redraws only
 * when face_ is still that board. A hit reply also starts the wins request, so the wins text is
 * often there before it is chosen. The message for an empty list is worked out from the rows, the
 * flags and the running requests.
 */
#include "game/progress/leaderboard_display.h"

#include "game/core/ui_stats.h"
#include "game/progress/leaderboard_text.h"
#include "game/webservice/db_helper.h"
#include "platform/scene/image.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"

namespace kovalt {

namespace {

// Does nothing when the button is not set or its object has no Image.
void ShowPicture(const Ref<Button>& button, const char* sprite) {
    auto* shown = button.Get();
    if (auto* image = shown ? shown->Owner().GetComponent<Image>() : nullptr)
        image->SetSprite(UI::Stats::GetSprite(sprite));
}

}  // namespace

void LeaderboardDisplay::OnActivate() {
    bindings_.Bind(hitsButton, [this] { PopulateHitLeaders(); });
    bindings_.Bind(winsButton, [this] { PopulateWinLeaders(); });
}

void LeaderboardDisplay::OnDeactivate() { bindings_.Clear(); }

void LeaderboardDisplay::DisplayLeaderboards() {
    // The panel is made active before the fetch, because the request started by PopulateHitLeaders
    // lives with the panel.
    Owner().SetActive(true);
    PopulateHitLeaders();
    // The label names the view that a tap leads to, not the one on show.
    if (auto* text = buttonText.Get()) text->text = "PERSONAL STATS";
}

void LeaderboardDisplay::HideLeaderboards() {
    Owner().SetActive(false);
    if (auto* text = buttonText.Get()) text->text = "LEADERBOARDS";
}

void LeaderboardDisplay::FetchHits() {
    // The flag stops a second fetch once a reply has come, even an empty one; the running check
    // stops a duplicate while it is awaited.
    if (hitsReceived_ || hitsRequest_.IsRunning()) return;
    // The request ends with the panel: hidden before the reply, the next opening asks again.
    hitsRequest_ = StartRoutine(*this, DBHelper::FetchHitLeaders([this](const std::string& data) {
        // Stored before the redraw, because Draw parses the member and not the callback's
        // argument.
        hitData = data;
        hitsReceived_ = true;
        // The player may have chosen the other board meanwhile.
        if (face_ == Face::Hits) Draw(Face::Hits);
        // Returns at once if the player chose the wins board earlier and its request is running or
        // answered.
        FetchWins();
    }));
}

void LeaderboardDisplay::FetchWins() {
    if (winsReceived_ || winsRequest_.IsRunning()) return;
    winsRequest_ = StartRoutine(*this, DBHelper::FetchWinLeaders([this](const std::string& data) {
        winData = data;
        winsReceived_ = true;
        if (face_ == Face::Wins) Draw(Face::Wins);
    }));
}

void LeaderboardDisplay::PopulateHitLeaders() {
    Draw(Face::Hits);
    FetchHits();
    // Draw has already set the message, but before the request began, when a board without a reply
    // reads as not loaded. This second call turns that into the loading text.
    ShowListState();
}

void LeaderboardDisplay::PopulateWinLeaders() {
    Draw(Face::Wins);
    // A wins board whose request was dropped is fetched when it is chosen.
    FetchWins();
    ShowListState();
}

void LeaderboardDisplay::Draw(Face face) {
    // Set before the early return below, so a later reply still knows which board is chosen when
    // no rows can be made.
    face_ = face;
    ClearLeaderboards();
    if (auto* list = contentRoot.Get()) list->ScrollToTop();
    const bool hits = face == Face::Hits;
    ShowPicture(hitsButton, hits ? "button-hitleaders-selected" : "button-hitleaders");
    ShowPicture(winsButton, hits ? "button-winleaders" : "button-winleaders-selected");
    if (auto* text = categoryText.Get()) text->text = hits ? "HIT STREAK" : "PVP WINS";

    auto* list = contentRoot.Get();
    auto* parent = list ? list->content.Get() : nullptr;
    auto* row = boardElement.Get();
    // Without the list's content or the template row, the buttons and the heading have changed but
    // no rows are made.
    if (!parent || !row) return;
    for (const auto& entry : ParseLeaderboard(hits ? hitData : winData)) {
        SceneObject& copy = Instantiate(row->Owner(), *parent);
        copy.SetName("Row" + entry.place);
        copy.SetActive(true);
        if (auto* element = copy.GetComponent<BoardElement>())
            element->IngestData(entry.place, entry.name, entry.value);
    }
    ShowListState();
}

// A request can stop running without having set its received flag. Checking on each update is what
// then changes the loading text into the failure text.
void LeaderboardDisplay::Update(float) { ShowListState(); }

// What the list says when it has no rows: still loading, not loaded, or empty.
void LeaderboardDisplay::ShowListState() {
    auto* label = emptyText.Get();
    if (!label) return;
    const bool hits = face_ == Face::Hits;
    const bool received = hits ? hitsReceived_ : winsReceived_;
    // The wins board also counts a running hit request as loading, because that reply goes on to
    // ask for the wins.
    const bool asking = (hits ? hitsRequest_ : winsRequest_).IsRunning() || (!hits && hitsRequest_.IsRunning());
    auto* list = contentRoot.Get();
    auto* parent = list ? list->content.Get() : nullptr;
    bool anyRow = false;
    // Rows just cleared can still be listed as children while they are being destroyed. Counting
    // them would hide the message on a board that is now empty.
    if (parent)
        for (const auto& child : parent->Children()) anyRow = anyRow || !child->IsBeingDestroyed();
    std::string text;
    if (anyRow)
        text.clear();
    else if (asking)
        text = "LOADING...";
    else if (!received)
        text = "THE BOARD DID NOT LOAD.\r\nTAP ITS BUTTON TO TRY AGAIN.";
    else
        text = "NO ONE ON THIS BOARD YET";
    label->text = text;
    label->Owner().SetActive(!text.empty());
}

void LeaderboardDisplay::ClearLeaderboards() {
    auto* list = contentRoot.Get();
    auto* parent = list ? list->content.Get() : nullptr;
    if (!parent) return;
    const auto& children = parent->Children();
    // Rows already being destroyed are skipped, so clearing twice in a row does not destroy them
    // twice.
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (!(*it)->IsBeingDestroyed()) GetScene().Destroy(**it);
}

// Texts and flags are reset together, so the next visit starts with no rows and asks again. The
// requests are stopped as well, since one still running would make the fetch methods return early.
void LeaderboardDisplay::DisposeLeaderboards() {
    ClearLeaderboards();
    HideLeaderboards();
    hitData.clear();
    winData.clear();
    hitsReceived_ = winsReceived_ = false;
    hitsRequest_.Stop();
    winsRequest_.Stop();
}

}  // namespace kovalt
