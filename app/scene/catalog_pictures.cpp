/*
 * Passes each picture request to Ballers, copying the id into a string.
 */
#include "app/scene/catalog_pictures.h"

#include <string>

#include "game/core/ballers.h"

namespace kovalt {

SpriteHandle CatalogPictures::Get256(std::string_view ballerId) { return Ballers::Get256(std::string(ballerId)); }

}  // namespace kovalt
