#pragma once

#include <string>

#include "platform/routine/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/math.h"
#include "platform/scene/ref.h"
#include "platform/scene/text.h"

// Motion in the house style, each a routine on the object that moves, so it
// stops when its screen closes and the headless clock replays it frame by
// frame.
namespace kovalt::motion {

// Prompts grow in from 90 % over 150 ms each time they show.
class ScaleIn : public ComponentOf<ScaleIn> {
public:
    float from = 0.9f;
    float seconds = 0.15f;

    void OnActivate() override;

private:
    Routine Grow();
};

// A screen change: a night cover over the screen fades out over 200 ms each
// time the screen shows. The cover is the last child of the screen and takes
// no taps.
class FadeIn : public ComponentOf<FadeIn> {
public:
    float seconds = 0.2f;
    Ref<SceneObject> cover;

    void OnActivate() override;

private:
    Routine Fade();
};

// A call stamped over the play area ("HIT!" in green, "STRIKE!" in red): it
// scales in, holds and fades out.
class Stamp : public ComponentOf<Stamp> {
public:
    Ref<Text> label;

    void Show(const std::string& text, Color colour);

private:
    Routine Play(Color colour);
};

// A number that counts up to each new value set on its text (seeds earned),
// over `seconds`, instead of jumping.
class CountUp : public ComponentOf<CountUp> {
public:
    float seconds = 0.6f;

    void Update(float dt) override;

private:
    long long start_ = 0;
    long long current_ = 0;
    long long target_ = 0;
    std::string written_;
    float elapsed_ = 0;
    bool started_ = false;
};

// A fade cover for a full-screen view: added as its last child, see-through at rest.
SceneObject& AddFadeIn(SceneObject& screen);

}  // namespace kovalt::motion
