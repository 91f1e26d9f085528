#pragma once

#include <string>

#include "game/core/picture_source.h"
#include "platform/scene/component.h"

namespace kovalt {

// Puts a baller's picture on the image of its object when the object is first
// shown: the baller packages open with the controller, after the scene is built.
class BallerPicture : public ComponentOf<BallerPicture> {
public:
    std::string ballerId;
    PictureSource* pictures = nullptr;

    void Start() override;
};

}  // namespace kovalt
