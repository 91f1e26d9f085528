/*
 * Opens, closes and searches the screen picture packages on one shelf shared by the whole UI
 * class. Each package is filed under the enumerator name of its BundleID, so a load, its unload
 * and later lookups meet through that string alone. A window loads its package first, takes
 * pictures through GetSprite, and unloads when done.
 */
#include "game/core/ui.h"

#include "game/core/enum_names.h"
#include "platform/assets/package_shelf.h"

namespace kovalt {

bool UI::LoadSeasonPassBundle() {
    return PackageShelf::Of<UI>().Open(EnumName(BundleID::SeasonPass), {"ui", "seasonpass"});
}
void UI::UnloadSeasonPassBundle() { PackageShelf::Of<UI>().Close(EnumName(BundleID::SeasonPass)); }
// The id and the file name differ here: the package is stored as "pvp" but looked up as
// BattlePitch.
bool UI::LoadPVPBundle() { return PackageShelf::Of<UI>().Open(EnumName(BundleID::BattlePitch), {"ui", "pvp"}); }
void UI::UnloadPVPBundle() { PackageShelf::Of<UI>().Close(EnumName(BundleID::BattlePitch)); }
bool UI::LoadStatsBundle() { return PackageShelf::Of<UI>().Open(EnumName(BundleID::Stats), {"ui", "stats"}); }
void UI::UnloadStatsBundle() { PackageShelf::Of<UI>().Close(EnumName(BundleID::Stats)); }
bool UI::LoadCareerBundle() { return PackageShelf::Of<UI>().Open(EnumName(BundleID::Career), {"ui", "career"}); }
void UI::UnloadCareerBundle() { PackageShelf::Of<UI>().Close(EnumName(BundleID::Career)); }
bool UI::LoadChallengesBundle() {
    return PackageShelf::Of<UI>().Open(EnumName(BundleID::Challenges), {"ui", "challenges"});
}
void UI::UnloadChallengesBundle() { PackageShelf::Of<UI>().Close(EnumName(BundleID::Challenges)); }

AssetPackage& UI::Bundle(BundleID bundle) { return PackageShelf::Of<UI>().Get(EnumName(bundle)); }

// The way to ask about a package without risking the KeyNotFoundError that Bundle raises for a
// closed one.
bool UI::IsLoaded(BundleID bundle) { return PackageShelf::Of<UI>().IsOpen(EnumName(bundle)); }

SpriteHandle UI::GetSprite(BundleID bundle, std::string_view spriteID) { return Bundle(bundle).GetSprite(spriteID); }

}  // namespace kovalt
