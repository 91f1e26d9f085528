#include "game/core/ui.h"

#include "game/core/enum_names.h"
#include "platform/assets/package_shelf.h"

namespace kovalt {

namespace {

PackageShelf& Shelf()
{
    static PackageShelf shelf;
    return shelf;
}

}  // namespace

void UI::LoadSeasonPassBundle() { Shelf().Open(EnumName(BundleID::SeasonPass), {"ui", "seasonpass"}); }
void UI::UnloadSeasonPassBundle() { Shelf().Close(EnumName(BundleID::SeasonPass)); }
void UI::LoadPVPBundle() { Shelf().Open(EnumName(BundleID::BattlePitch), {"ui", "pvp"}); }
void UI::UnloadPVPBundle() { Shelf().Close(EnumName(BundleID::BattlePitch)); }
void UI::LoadStatsBundle() { Shelf().Open(EnumName(BundleID::Stats), {"ui", "stats"}); }
void UI::UnloadStatsBundle() { Shelf().Close(EnumName(BundleID::Stats)); }
void UI::LoadCareerBundle() { Shelf().Open(EnumName(BundleID::Career), {"ui", "career"}); }
void UI::UnloadCareerBundle() { Shelf().Close(EnumName(BundleID::Career)); }
void UI::LoadChallengesBundle() { Shelf().Open(EnumName(BundleID::Challenges), {"ui", "challenges"}); }
void UI::UnloadChallengesBundle() { Shelf().Close(EnumName(BundleID::Challenges)); }

AssetPackage& UI::Bundle(BundleID bundle) { return Shelf().Get(EnumName(bundle)); }

bool UI::IsLoaded(BundleID bundle) { return Shelf().IsOpen(EnumName(bundle)); }

SpriteHandle UI::GetSprite(BundleID bundle, std::string_view spriteID) { return Bundle(bundle).GetSprite(spriteID); }

}  // namespace kovalt
