#pragma once

#include <array>
#include <optional>
#include <string>

#include "game/jumbo/ad_view.h"
#include "game/jumbo/fan_interaction_manager.h"
#include "game/jumbo/jumbo_answer_button.h"
#include "game/jumbo/kovalt_jumbo.h"
#include "game/jumbo/play_view.h"
#include "game/jumbo/study_view.h"
#include "platform/scene/image.h"
#include "platform/scene/scene.h"
#include "platform/scene/sprite.h"
#include "platform/scene/text.h"

// The stadium screen, built in code on the 1920 by 1080 landscape canvas:
// the study screen with the four pitches spinning, the play screen with the
// countdown, the ball, the answer screen and the two calls, and the
// sponsor's card. Read from the stands: huge numbers and calls, light on dark.
namespace kovalt {

inline constexpr Vec2 JUMBO_CANVAS{1920, 1080};

// What the operator gave for the sponsor's card; what is not given comes
// from the jumbo package and the default text.
struct JumboSponsor {
    SpriteRef picture;
    std::optional<std::string> text;
};

struct JumboScene {
    static const std::string DEFAULT_SPONSOR_TEXT;

    jumbo::KovaltJumbo* jumbo = nullptr;
    jumbo::FanInteractionManager* manager = nullptr;
    jumbo::StudyView* study = nullptr;
    jumbo::PlayView* play = nullptr;
    jumbo::AdView* ad = nullptr;
    std::array<jumbo::JumboAnswerButton*, 4> answerButtons{};
    Image* sponsorPicture = nullptr;
    Text* sponsorText = nullptr;
};

// Builds the screens under the scene's root. The jumbo package is opened for
// the run when it is there; without it the screens show their colours only
// (logged). Pitch animations come from the game's built-in resources.
JumboScene BuildJumboScene(Scene& scene, const JumboSponsor& sponsor = {});

}  // namespace kovalt
