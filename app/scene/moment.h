#pragma once

#include <string>
#include <vector>

#include "platform/routine/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/image.h"
#include "platform/scene/math.h"
#include "platform/scene/ref.h"
#include "platform/scene/text.h"

namespace kovalt {
class ShownPictures;
}

// A moment in the house style (a level passed, a reward won), each time its object shows: the
// banner drops in from above and settles, the rewards rise and fade in one after another
// (each with everything on it), and the count
// counts up from nothing to the number written in it (seeds earned). A routine on the moment's
// object, so it stops when its screen closes and the headless clock replays it frame by frame.
// The game only shows the object and writes its texts, at any time before the count starts.
namespace kovalt::motion {

class Moment : public ComponentOf<Moment> {
public:
    Ref<SceneObject> banner;
    std::vector<Ref<SceneObject>> rewards;
    Ref<Text> count;
    float dropHeight = 600;  // canvas pixels above its place the banner starts
    float dropSeconds = 0.4f;
    float riseHeight = 48;
    float popSeconds = 0.25f;
    float countSeconds = 0.8f;

    void OnActivate() override;
    void OnDeactivate() override;
    // Done settling and counting (until it shows again).
    bool Settled() const { return settled_; }

private:
    // A reward at rest: where it lies and how opaque each of its pictures and texts is.
    struct Shown {
        Vec2 position{};
        std::vector<std::pair<Ref<Image>, float>> pictures;
        std::vector<std::pair<Ref<Text>, float>> texts;
    };
    Routine Play();
    void Rest();
    void Reveal(std::size_t reward, float t);

    std::vector<Shown> rests_;
    Vec2 bannerRest_{};
    bool restKnown_ = false;
    bool settled_ = false;
};

}  // namespace kovalt::motion

namespace kovalt::screen_parts {

// A moment's parts: a gold banner with its title, under it a card with the seed icon and the
// count (gold, e.g. "12" or "+3 SEEDS"), and a line of detail under the banner for the game to
// write ("YOU'VE ADVANCED TO COLLEGE!"). Laid out in a column of the content width from
// `top` (canvas pixels below the parent's top edge), 1000 px tall, where a screen may move
// the parts round its own; hidden until the game shows `root`.
struct MomentParts {
    SceneObject* root = nullptr;
    motion::Moment* moment = nullptr;
    Text* title = nullptr;
    Text* detail = nullptr;
    SceneObject* reward = nullptr;
    Text* count = nullptr;
};
MomentParts AddMoment(SceneObject& parent, std::string name, std::string title, float top, ShownPictures* pictures);

}  // namespace kovalt::screen_parts
