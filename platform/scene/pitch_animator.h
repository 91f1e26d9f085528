#pragma once

#include "platform/scene/component.h"
#include "platform/scene/pitch_animation.h"

namespace kovalt {

// Plays a pitch animation controller on the ball object, looping, in frame time.
class PitchAnimator : public ComponentOf<PitchAnimator> {
public:
    float speed = 1.0f;

    void SetController(const PitchAnimationRef& controller) {
        controller_ = controller;
        time_ = 0;
    }
    void ClearController() { controller_.reset(); }
    PitchAnimationRef Controller() const { return controller_.lock(); }
    std::string ControllerName() const {
        auto c = controller_.lock();
        return c ? c->name : std::string{};
    }

    // The frame to draw now, or none.
    SpriteRef CurrentFrame() const {
        auto c = controller_.lock();
        if (!c || c->frames.empty() || c->frameRate <= 0) return nullptr;
        auto index = static_cast<std::size_t>(time_ * c->frameRate) % c->frames.size();
        return c->frames[index];
    }

    void Update(float dt) override { time_ += static_cast<double>(dt) * speed; }

private:
    PitchAnimationHandle controller_;
    double time_ = 0;
};

}  // namespace kovalt
