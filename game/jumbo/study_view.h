#pragma once

#include "game/jumbo/fan_interaction_view.h"

namespace kovalt::jumbo {

// The four pitches spinning, named, with their keys: shown until the operator
// holds Space, which starts play. Once play shows, this screen is hidden, so a
// Space held for several frames starts play once.
class StudyView : public ComponentOf<StudyView, FanInteractionView> {
public:
    void Update(float dt) override;
};

}  // namespace kovalt::jumbo
