#pragma once

#include "game/core/vocabulary.h"
#include "platform/assets/asset_package.h"
#include "platform/scene/sprite.h"

namespace kovalt {

// The screen pictures, in five packages under "ui" in the data directory, each
// opened by the window or tab that needs it. Loading replaces an earlier package
// under the same id (a missing or broken file is logged and gives false);
// unloading expects the package open and destroys every picture taken from it.
// The lookups live in the nested groups, one header each.
class UI {
public:
    using BundleID = kovalt::BundleID;

    class Career;
    class Challenges;
    class SeasonPass;
    class PVP;
    class Stats;

    static bool LoadSeasonPassBundle();
    static void UnloadSeasonPassBundle();
    static bool LoadPVPBundle();
    static void UnloadPVPBundle();
    static bool LoadStatsBundle();
    static void UnloadStatsBundle();
    static bool LoadCareerBundle();
    static void UnloadCareerBundle();
    static bool LoadChallengesBundle();
    static void UnloadChallengesBundle();

    // The open package of that id; a KeyNotFoundError when it is not open.
    static AssetPackage& Bundle(BundleID bundle);
    static bool IsLoaded(BundleID bundle);
    // A picture of the open package; empty when the package has none of that name.
    static SpriteHandle GetSprite(BundleID bundle, std::string_view spriteID);
};

}  // namespace kovalt
