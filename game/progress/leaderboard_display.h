#pragma once

#include <string>

#include "game/progress/board_element.h"
#include "platform/routine/scheduler.h"
#include "platform/scene/button.h"
#include "platform/scene/component.h"
#include "platform/scene/control_bindings.h"
#include "platform/scene/image.h"
#include "platform/scene/ref.h"
#include "platform/scene/scroll_area.h"
#include "platform/scene/text.h"

namespace kovalt {

// The two leaderboards of the player's ball type, best hit streaks and battle
// wins, one shown at a time. Each board is fetched once a visit of the tab,
// the first time it is wanted; the rows are made from a template under the
// list's content.
class LeaderboardDisplay : public ComponentOf<LeaderboardDisplay> {
public:
    enum class Face { Hits, Wins };

    Ref<BoardElement> boardElement;
    Ref<Button> winsButton;
    Ref<Button> hitsButton;
    Ref<ScrollArea> contentRoot;
    Ref<Text> categoryText;
    Ref<Text> buttonText;
    // Shown while a board's reply is awaited or when a board has no rows.
    Ref<Text> emptyText;
    std::string hitData;
    std::string winData;

    void DisplayLeaderboards();
    void HideLeaderboards();
    void PopulateHitLeaders();
    void PopulateWinLeaders();
    void ClearLeaderboards();
    void DisposeLeaderboards();
    Face ShownFace() const { return face_; }

    void OnActivate() override;
    void OnDeactivate() override;
    void Update(float dt) override;

    void RemapReferences(const CloneMap& map) override {
        map.Remap(boardElement);
        map.Remap(winsButton);
        map.Remap(hitsButton);
        map.Remap(contentRoot);
        map.Remap(categoryText);
        map.Remap(buttonText);
        map.Remap(emptyText);
    }

private:
    void Draw(Face face);
    void ShowListState();
    void FetchHits();
    void FetchWins();

    ControlBindings bindings_;
    Face face_ = Face::Hits;
    // A board's reply arrived this visit (its text may be empty).
    bool hitsReceived_ = false;
    bool winsReceived_ = false;
    RoutineHandle hitsRequest_;
    RoutineHandle winsRequest_;
};

}  // namespace kovalt
