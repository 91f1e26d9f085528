/*
 * Serves the avatar pictures from two packages on one shelf, kept apart by the keys SMALL and BIG;
 * LoadBundle must succeed before the getters are used.
 */
#include "game/core/ballers.h"

#include "platform/assets/package_shelf.h"

namespace kovalt {

const std::string Ballers::SMALL = "256";
const std::string Ballers::BIG = "512";

bool Ballers::LoadBundle() {
    // Both packages are opened before the results are combined, so a failure of the small one does
    // not skip the large one.
    const bool small = PackageShelf::Of<Ballers>().Open(SMALL, {"ballers", "256"});
    const bool big = PackageShelf::Of<Ballers>().Open(BIG, {"ballers", "512"});
    return small && big;
}

void Ballers::UnloadBundle() { PackageShelf::Of<Ballers>().CloseAll(); }

SpriteHandle Ballers::Get256(const std::string& ballerID) {
    return PackageShelf::Of<Ballers>().Get(SMALL).GetSprite(ballerID);
}
SpriteHandle Ballers::Get512(const std::string& ballerID) {
    return PackageShelf::Of<Ballers>().Get(BIG).GetSprite(ballerID);
}
std::vector<SpriteHandle> Ballers::GetAll256() { return PackageShelf::Of<Ballers>().Get(SMALL).GetAllSprites(); }
std::vector<SpriteHandle> Ballers::GetAll512() { return PackageShelf::Of<Ballers>().Get(BIG).GetAllSprites(); }

}  // namespace kovalt
