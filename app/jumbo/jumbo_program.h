#pragma once

#include "app/jumbo/jumbo_options.h"
#include "app/scene/jumbo_scene.h"
#include "platform/scene/scene.h"

namespace kovalt {

// The stadium screen on this desktop: the landscape scene with every screen
// of the fan game, the sponsor's card as the operator gave it.
class JumboProgram {
public:
    JumboProgram(const JumboOptions& options, const JumboSponsor& sponsor);
    JumboProgram(const JumboProgram&) = delete;
    JumboProgram& operator=(const JumboProgram&) = delete;

    Scene& GetScene() { return scene_; }
    const JumboScene& Screens() const { return screens_; }

private:
    Scene scene_{JUMBO_CANVAS};
    JumboScene screens_;
};

}  // namespace kovalt
