#pragma once

#include "game/core/picture_source.h"

namespace kovalt {

// Baller pictures from the asset catalog's 256 package (opened at start-up).
class CatalogPictures final : public PictureSource {
public:
    SpriteHandle Get256(std::string_view ballerId) override;
};

}  // namespace kovalt
