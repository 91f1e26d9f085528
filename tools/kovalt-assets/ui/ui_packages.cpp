#include "tools/kovalt-assets/ui/ui_packages.h"

#include <functional>
#include <string>
#include <vector>

#include "tools/kovalt-assets/ball/ball_models.h"
#include "tools/kovalt-assets/core/parallel.h"
#include "tools/kovalt-assets/ui/field_painter.h"
#include "tools/kovalt-assets/ui/icon_painter.h"

namespace kovalt::assets {

namespace {

// Full-size backgrounds are 2048 pixels tall; picker choices are small.
constexpr int FULL_W = 1152, FULL_H = 2048, THUMB_W = 288, THUMB_H = 512;

constexpr Rgb Hex(unsigned v) { return {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0}; }

struct Picture {
    std::string package;
    std::string name;
    std::function<Surface()> paint;
    bool review = false;
};

FieldLook Level(const std::string& name, int level, bool softball)
{
    FieldLook f;
    f.name = name;
    f.softball = softball;
    const Rgb tops[] = {Hex(0x5fb4f5), Hex(0x4a9ae8), Hex(0x3d6fc4), Hex(0x2a2f6e), Hex(0x0a0f2e)};
    const Rgb bottoms[] = {Hex(0xc9ecff), Hex(0xbfe0ff), Hex(0xffc98a), Hex(0xf08a5a), Hex(0x2a3a7a)};
    f.skyTop = tops[level];
    f.skyBottom = bottoms[level];
    f.standRows = level * 3;
    f.lights = level >= 3;
    f.scoreboard = level >= 2;
    f.grass = level == 4 ? Hex(0x2f7f3a) : Hex(0x3f9a3f);
    f.dirt = softball ? Hex(0xc98a5a) : Hex(0xb8794a);
    f.fence = softball ? Hex(0x1f5a7a) : Hex(0x1f5a32);
    f.crowd = softball ? Hex(0xd7e83a) : Hex(0x3a5ac4);
    const char* banners[] = {"LITTLE LEAGUE", "HIGH SCHOOL", "COLLEGE", softball ? "PRO" : "MINORS", softball ? "OLYMPIC" : "MAJORS"};
    f.banner = banners[level];
    return f;
}

FieldLook Season(const std::string& name, int tier)
{
    FieldLook f = Level(name, tier + 1, false);
    const Rgb walls[] = {Hex(0x1f5a32), Hex(0x7a1f1f), Hex(0x1f1f7a), Hex(0x4a1f7a)};
    f.fence = walls[tier];
    f.snow = tier == 3;
    f.banner = "SEASON 1  TIER " + std::to_string(tier);
    return f;
}

void AddField(std::vector<Picture>& out, const std::string& package, const std::string& name, const FieldLook& look,
              bool full)
{
    out.push_back({package, name,
                   [look, full] { return full ? PaintField(look, FULL_W, FULL_H) : PaintField(look, THUMB_W, THUMB_H); },
                   full});
}

std::vector<Picture> Plan()
{
    std::vector<Picture> p;
    const std::string career = "ui/career", pvp = "ui/pvp", season = "ui/seasonpass";

    // Career backgrounds per level and ball type; four names carry a trailing underscore.
    const char* levels[] = {"littleleague", "highschool", "college", "minors", "majors"};
    for (bool softball : {false, true}) {
        for (int level = 0; level < 5; ++level) {
            std::string name = std::string("background-") + levels[level] + (softball ? "-sb" : "-bb");
            const bool underscore = level == 3 || (level == 4 && softball);
            AddField(p, career, underscore ? name + "_" : name, Level(name, level, softball), true);
        }
    }
    // Picker choices that live in the career package, named by their background id.
    AddField(p, career, "background-minors-sb", Level("background-minors-sb", 3, true), false);
    AddField(p, career, "background-minors-bb", Level("background-minors-bb", 3, false), false);
    AddField(p, career, "background-majors-sb", Level("background-majors-sb", 4, true), false);

    // Battle backgrounds: picker choices and the full-size fields.
    for (int tier = 0; tier < 4; ++tier) {
        const std::string id = "S1T" + std::to_string(tier);
        AddField(p, pvp, id, Season(id, tier), false);
        AddField(p, pvp, id + "_2048", Season(id, tier), true);
    }
    p.push_back({pvp, "correctimage", [] { return PaintCheckBadge(Hex(0x2fb84a), 256); }});
    for (bool left : {true, false})
        for (bool selected : {false, true})
            p.push_back({pvp, std::string(left ? "lefthand" : "righthand") + (selected ? "-selected" : "") + "_button_256",
                         [left, selected] { return PaintHandButton(left, selected, 256); }});

    // Pitch icons: the pitch's own ball, as it looks in flight.
    const std::pair<PitchKey, const char*> icons[] = {
        {PitchKey::SB4Seam, "4seam-sb"},   {PitchKey::SBChangeup, "changeup-sb"}, {PitchKey::SBCurveball, "curve-sb"},
        {PitchKey::SBDropball, "drop-sb"}, {PitchKey::SBRiseball, "rise-sb"},     {PitchKey::SBScrewball, "screw-sb"},
        {PitchKey::BB2Seam, "2seam-bb"},   {PitchKey::BB4Seam, "4seam-bb"},       {PitchKey::BBCurveball, "curve-bb"},
        {PitchKey::BBSlider, "slider-bb"},
    };
    for (const auto& [key, name] : icons) {
        const PitchKey pitch = key;
        p.push_back({pvp, std::string("battlepitch_") + name, [pitch] {
                         for (const auto& spin : PitchSpins())
                             if (spin.pitch == pitch)
                                 return PaintPitchIcon(BallModels::Get().RenderStill(spin, 200),
                                                       spin.softball ? Hex(0xd7e83a) : Hex(0xc8102e), 256);
                         return PaintChoosePitchIcon(256);
                     }});
    }
    p.push_back({pvp, "battlepitch_choosepitch", [] { return PaintChoosePitchIcon(256); }});

    // The ten direction arrows.
    const std::tuple<const char*, ArrowShape, int> arrows[] = {
        {"arrow-none", ArrowShape::None, 0},         {"arrow-up2", ArrowShape::Up, 2},
        {"arrow-down1", ArrowShape::Down, 1},        {"arrow-down2", ArrowShape::Down, 2},
        {"arrow-left1", ArrowShape::Left, 1},        {"arrow-left2", ArrowShape::Left, 2},
        {"arrow-right1", ArrowShape::Right, 1},      {"arrow-right2", ArrowShape::Right, 2},
        {"arrow-downleft", ArrowShape::DownLeft, 1}, {"arrow-downright", ArrowShape::DownRight, 1},
    };
    for (const auto& [name, shape, zones] : arrows) {
        const ArrowShape s = shape;
        const int z = zones;
        p.push_back({pvp, name, [s, z] { return PaintArrow(s, z, 256); }});
    }

    // Season pass.
    for (int tier = 1; tier <= 10; ++tier)
        p.push_back({season, "icon-" + std::to_string(tier), [tier] { return PaintTierIcon(tier, 256); }});
    p.push_back({season, "icon-hit", [] { return PaintHitIcon(256); }});
    p.push_back({season, "icon-win", [] { return PaintWinIcon(256); }});
    p.push_back({season, "tier-unlocked", [] { return PaintCheckBadge(Hex(0x2fb84a), 128); }});
    const std::tuple<const char*, const char*, const char*, unsigned> rewards[] = {
        {"reward-superpower-agent_large", "AGENT", "SECOND CHANCE", 0x3a5ac4},
        {"reward-superpower-balk_large", "BALK", "SECOND CHANCE", 0x7a3ac4},
        {"reward-superpower-scouted_large", "SCOUTED", "NO CHANGEUPS", 0x2a9a5a},
        {"reward-superpower-topprospect_large", "PROSPECT", "SKIP AHEAD", 0xc46a1a},
        {"reward-superpower-2010_large", "20/10", "MAX SIZE", 0xc41a4a},
        {"reward-seeds_large", "SEEDS", "BONUS SEEDS", 0x5a8a1a},
        {"reward-baller-android463_large", "ANDROID", "EVENT BALLER", 0x3a6a2a},
        {"reward-baller-cyclob_large", "CYCLOB", "EVENT BALLER", 0x5a2a8a},
        {"reward-baller-knucks-karen_large", "KNUCKS", "AND KAREN", 0x5a5a5a},
        {"reward-baller-tigerqueen-heaterthehero_large", "LEGENDS", "EVENT BALLERS", 0xb0761a},
        {"reward-giveaway_large", "GIVEAWAY", "ENTER TO WIN", 0xc8102e},
    };
    for (const auto& [name, title, caption, colour] : rewards) {
        const std::string t = title, c = caption;
        const Rgb rgb = Hex(colour);
        p.push_back({season, name, [t, c, rgb] { return PaintEmblem(t, c, rgb, 256); }});
    }

    p.push_back({"ui/challenges", "challenges_complete", [] { return PaintCheckBadge(Hex(0xf2b81a), 256); }});
    for (const char* board : {"hit", "win"})
        for (bool selected : {false, true}) {
            const std::string text = std::string(board) == "hit" ? "HIT LEADERS" : "WIN LEADERS";
            p.push_back({"ui/stats", std::string("button-") + board + "leaders" + (selected ? "-selected" : ""),
                         [text, selected] { return PaintTextButton(text, selected, 512, 128); }});
        }
    return p;
}

}  // namespace

void AddUiPackages(Generated& out)
{
    const auto plan = Plan();
    std::vector<Surface> pictures(plan.size());
    std::vector<std::vector<std::uint8_t>> png(plan.size());
    ParallelFor(static_cast<int>(plan.size()), [&](int i) {
        const auto at = static_cast<std::size_t>(i);
        pictures[at] = plan[at].paint();
        png[at] = EncodePng(pictures[at]);
    });
    for (std::size_t i = 0; i < plan.size(); ++i) {
        out.Package(plan[i].package).AddSprite(plan[i].name, std::move(png[i]));
        if (plan[i].review)
            out.backgrounds.push_back({plan[i].name, {pictures[i]}});
    }
}

}  // namespace kovalt::assets
