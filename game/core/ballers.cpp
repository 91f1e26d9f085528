#include "game/core/ballers.h"

#include "platform/assets/package_shelf.h"

namespace kovalt {

const std::string Ballers::SMALL = "256";
const std::string Ballers::BIG = "512";

namespace {

PackageShelf& Shelf()
{
    static PackageShelf shelf;
    return shelf;
}

}  // namespace

void Ballers::LoadBundle()
{
    Shelf().Open(SMALL, {"ballers", "256"});
    Shelf().Open(BIG, {"ballers", "512"});
}

void Ballers::UnloadBundle() { Shelf().CloseAll(); }

SpriteHandle Ballers::Get256(const std::string& ballerID) { return Shelf().Get(SMALL).GetSprite(ballerID); }
SpriteHandle Ballers::Get512(const std::string& ballerID) { return Shelf().Get(BIG).GetSprite(ballerID); }
std::vector<SpriteHandle> Ballers::GetAll256() { return Shelf().Get(SMALL).GetAllSprites(); }
std::vector<SpriteHandle> Ballers::GetAll512() { return Shelf().Get(BIG).GetAllSprites(); }

}  // namespace kovalt
