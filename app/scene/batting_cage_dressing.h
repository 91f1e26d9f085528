#pragma once

#include <string>
#include <vector>

#include "app/scene/motion.h"
#include "app/scene/screen_art.h"
#include "game/spawner/answer_button.h"
#include "game/spawner/spawner_view.h"
#include "game/swing/pitch_tracker.h"
#include "platform/scene/component.h"
#include "platform/scene/dropdown.h"
#include "platform/scene/image.h"
#include "platform/scene/ref.h"
#include "platform/scene/text.h"

namespace kovalt {

// The batting cage's pictures that follow the player's game and the level
// chosen: the stadium behind it and the banner over it.
class CageDressing : public ComponentOf<CageDressing> {
public:
    Ref<ScreenArt> art;
    Ref<Image> stadium;
    Ref<Image> banner;
    Ref<Dropdown> level;

    void Update(float) override;
};

// The count beside a progress bar: pitches judged of the run's total ("12 / 60").
class TrackerCount : public ComponentOf<TrackerCount> {
public:
    Ref<PitchTracker> tracker;
    Ref<Text> count;

    void Update(float) override;
};

// Stamps "HIT!" or "STRIKE!" over the play area when an answer button turns
// right or wrong, in its colour, with its mark.
class AnswerStamps : public ComponentOf<AnswerStamps> {
public:
    Ref<motion::Stamp> stamp;
    Ref<SpawnerView> spawner;
    std::vector<Ref<AnswerButton>> answers;

    void Update(float) override;

private:
    bool showing_ = false;
};

}  // namespace kovalt
