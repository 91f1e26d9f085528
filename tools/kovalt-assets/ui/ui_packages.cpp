/*
 * Builds a list of the UI pictures and turns it into sprites. Plan makes the list: one entry per
 * picture, with its package, its sprite name and a painter that has not run yet. Level and Season
 * work out the looks of the fields, AddField wraps a look in a painter, and AddScreens appends the
 * pictures of the screens. AddUiPackages then runs the painters through ParallelFor, encodes the
 * results as PNG and hands them to the output one by one in list order. The painters run after the
 * functions that made them have returned, so they capture what they need by value.
 */
#include "tools/kovalt-assets/ui/ui_packages.h"

#include <functional>
#include <string>
#include <vector>

#include "tools/kovalt-assets/ball/ball_models.h"
#include "tools/kovalt-assets/core/parallel.h"
#include "tools/kovalt-assets/ui/field_painter.h"
#include "tools/kovalt-assets/ui/icon_painter.h"
#include "tools/kovalt-assets/ui/screen_painter.h"

namespace kovalt::assets {

namespace {

// Full-size backgrounds are 2048 pixels tall; picker choices are small.
constexpr int FULL_W = 1152, FULL_H = 2048, THUMB_W = 288, THUMB_H = 512;

// Splits 0xRRGGBB into three channels from 0 to 1: 0xffc20e gives 255/255 = 1.0, 194/255 = about
// 0.76 and 14/255 = about 0.05. Bits above the lowest 24 are masked away.
constexpr Rgb Hex(unsigned v) { return {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0}; }

// One planned sprite. Building an entry costs little, because the drawing waits inside paint until
// AddUiPackages calls it. A new painter must not hold references to locals of Plan or AddScreens,
// which are gone by then.
struct Picture {
    std::string package;
    std::string name;
    std::function<Surface()> paint;
    // When set, the painted surface also goes into the output's backgrounds, besides becoming a
    // sprite. AddField sets it for full-size fields; the other entries leave it off.
    bool review = false;
};

// Works out a field from its level and game. The level indexes arrays of five entries without a
// check, so it must lie in 0 to 4. Level 2 in softball, for example, gets the third sky, 2 + 2 * 2
// = 6 stand rows, a scoreboard and the banner COLLEGE.
FieldLook Level(const std::string& name, int level, bool softball) {
    FieldLook f;
    f.name = name;
    f.softball = softball;
    // A night game under the lights: darker and with a bigger crowd at every level.
    const Rgb tops[] = {Hex(0x1b2f5e), Hex(0x15254d), Hex(0x0f1c3f), Hex(0x0b1630), Hex(0x060c1e)};
    const Rgb bottoms[] = {Hex(0x3a5a9a), Hex(0x32508a), Hex(0x2a4478), Hex(0x223a66), Hex(0x1a2c52)};
    f.skyTop = tops[level];
    f.skyBottom = bottoms[level];
    // Gives 2, 4, 6, 8 and 10 rows for levels 0 to 4.
    f.standRows = 2 + level * 2;
    f.lights = true;
    // The lowest level is the one without a scoreboard.
    f.scoreboard = level >= 1;
    f.grass = level == 4 ? Hex(0x2f7f3a) : Hex(0x3f9a3f);
    f.dirt = softball ? Hex(0xc98a5a) : Hex(0xb8794a);
    f.fence = softball ? Hex(0x1f5a7a) : Hex(0x1f5a32);
    f.crowd = softball ? Hex(0xd7e83a) : Hex(0x3a5ac4);
    // Only the two highest levels are worded differently per game. This is the text in the
    // picture: the sprite names say minors and majors for softball as well.
    const char* banners[] = {"LITTLE LEAGUE", "HIGH SCHOOL", "COLLEGE", softball ? "PRO" : "MINORS",
                             softball ? "OLYMPIC" : "MAJORS"};
    f.banner = banners[level];
    return f;
}

// Builds on the baseball look one level up, so tier 0 starts from level 1 with 4 stand rows and
// tier 3 from level 4 with 10. The tier must stay in 0 to 3: a fourth would run past both the
// walls here and the five levels of Level.
FieldLook Season(const std::string& name, int tier) {
    FieldLook f = Level(name, tier + 1, false);
    const Rgb walls[] = {Hex(0x1f5a32), Hex(0x7a1f1f), Hex(0x1f1f7a), Hex(0x4a1f7a)};
    // These assignments must follow the call to Level, since they replace the fence and banner it
    // chose.
    f.fence = walls[tier];
    f.snow = tier == 3;
    f.banner = "SEASON 1  TIER " + std::to_string(tier);
    return f;
}

// The flag full decides two things at once: the size painted and, as the last field of the entry,
// whether the surface is kept among the backgrounds. Small picker choices therefore become sprites
// only.
void AddField(std::vector<Picture>& out, const std::string& package, const std::string& name, const FieldLook& look,
              bool full) {
    // The look is copied into the painter. Callers pass temporaries from Level and Season, so a
    // captured reference would dangle by the time it is painted.
    out.push_back(
        {package, name,
         [look, full] { return full ? PaintField(look, FULL_W, FULL_H) : PaintField(look, THUMB_W, THUMB_H); }, full});
}

// The screens' own pictures, at the size the screens show them.
void AddScreens(std::vector<Picture>& p) {
    const std::string screens = "ui/screens";
    const std::pair<TabIcon, const char*> tabs[] = {{TabIcon::Store, "tab-store"},
                                                    {TabIcon::Locker, "tab-locker"},
                                                    {TabIcon::Home, "tab-home"},
                                                    {TabIcon::Challenges, "tab-challenges"},
                                                    {TabIcon::Leaders, "tab-leaders"}};
    for (const auto& [icon, name] : tabs) {
        // Capturing a structured binding in a lambda needs C++20 and a compiler that supports it,
        // while a plain local can be captured anywhere. The other loops over tuples and pairs
        // below do the same.
        const TabIcon i = icon;
        p.push_back({screens, name, [i] { return PaintTabIcon(i, 96); }});
    }
    p.push_back({screens, "seed", [] { return PaintSeedIcon(64); }});
    // The locker room's mark on the picked baller: a night tick on gold.
    p.push_back({screens, "picked", [] { return PaintCheckBadge(Hex(0xffc20e), 64, Hex(0x0b1630)); }});
    p.push_back({screens, "challenge-open", [] { return PaintOpenBadge(160); }});
    // The store's super powers, each an emblem of its own colour.
    const std::tuple<const char*, const char*, const char*, unsigned> powers[] = {
        {"power-agent", "AGENT", "PROS", 0x2a4fa8},          {"power-balk", "BALK", "HS / COLLEGE", 0xb3262a},
        {"power-scouted", "SCOUTED", "3 PITCHES", 0x1c7a4a}, {"power-topprospect", "TOP", "PROSPECT", 0x6a2fa8},
        {"power-twentyten", "20/10", "MAX SIZE", 0xc25a10},
    };
    for (const auto& [name, title, caption, colour] : powers) {
        const std::string t = title, c = caption;
        const Rgb rgb = Hex(colour);
        // These emblems are painted at 400, while the season pass rewards in Plan use the same
        // painter at 256.
        p.push_back({screens, name, [t, c, rgb] { return PaintEmblem(t, c, rgb, 400); }});
    }
    p.push_back({screens, "answer-default", [] { return PaintAnswerFace(AnswerFace::Default, 500, 170); }});
    p.push_back({screens, "answer-right", [] { return PaintAnswerFace(AnswerFace::Right, 500, 170); }});
    p.push_back({screens, "answer-wrong", [] { return PaintAnswerFace(AnswerFace::Wrong, 500, 170); }});

    // The id goes into the sprite names, the title is painted on both the banner and the
    // instructions, and the steps appear on the instructions alone.
    struct Mode {
        const char* id;
        const char* title;
        std::vector<std::string> steps;
    };
    const Mode modes[] = {
        {"battingcage",
         "BATTING CAGE",
         {"Pick a level and how many of each pitch you want to face.",
          "Watch the ball come at you: its spin and seams give the pitch away.",
          "Tap the pitch's name before the ball reaches you. Right is a hit, wrong or late is a strike.",
          "At the end you see how many of each pitch you hit."}},
        {"learn",
         "LEARN",
         {"Pick a pitch to study.", "Watch how its seams spin on the way in.",
          "Name it when it comes mixed with the others."}},
        {"career",
         "CAREER",
         {"Five hits pass the level; three strikes and you are out.", "Name each pitch before it reaches you.",
          "Climb from Little League to the Majors and earn seeds."}},
    };
    for (const auto& mode : modes)
        for (bool softball : {false, true}) {
            // Each mode yields four sprites, a banner and an instructions card per game. For learn
            // in softball they are banner-learn-sb and instructions-learn-sb.
            const std::string suffix = softball ? "-sb" : "-bb";
            const std::string title = mode.title;
            // The steps live in the local array modes, which is destroyed when this function
            // returns, so the painter needs its own copy of the vector.
            const std::vector<std::string> steps = mode.steps;
            p.push_back({screens, std::string("banner-") + mode.id + suffix,
                         [title, softball] { return PaintBanner(title, softball, 720, 144); }});
            p.push_back({screens, std::string("instructions-") + mode.id + suffix,
                         [title, steps, softball] { return PaintInstructions(title, steps, softball, 960, 1400); }});
        }

    // The home tab's play modes, in the player's game.
    const std::tuple<ModeIcon, const char*, unsigned, unsigned, unsigned, unsigned> faces[] = {
        {ModeIcon::Learn, "Learn", 0x2a4fa8, 0x14265a, 0x1a8a9a, 0x0c4650},
        {ModeIcon::BattingCage, "BattingCage", 0x2a4fa8, 0x14265a, 0x1a8a9a, 0x0c4650},
        {ModeIcon::Career, "Career", 0xb3262a, 0x5a0f16, 0xc25a10, 0x5e2a06},
        {ModeIcon::Battle, "Battle", 0xb3262a, 0x5a0f16, 0xc25a10, 0x5e2a06},
    };
    // The first two colours are the top and bottom for baseball, the last two those for softball.
    // Learn and BattingCage share their colours, as do Career and Battle, so within such a pair
    // the icon tells the faces apart. The name keeps its capitals in the sprite name, as in
    // home-BattingCage-bb.
    for (const auto& [icon, name, bbTop, bbBottom, sbTop, sbBottom] : faces) {
        const ModeIcon i = icon;
        const Rgb bt = Hex(bbTop), bb = Hex(bbBottom), st = Hex(sbTop), sb = Hex(sbBottom);
        p.push_back(
            {screens, std::string("home-") + name + "-bb", [i, bt, bb] { return PaintModeFace(i, bt, bb, 440, 340); }});
        p.push_back(
            {screens, std::string("home-") + name + "-sb", [i, st, sb] { return PaintModeFace(i, st, sb, 440, 340); }});
    }
    // Two games times two states give four sprites, such as login-softball-selected.
    for (bool softball : {false, true})
        for (bool selected : {false, true})
            p.push_back({screens,
                         std::string("login-") + (softball ? "softball" : "baseball") +
                             (selected ? "-selected" : "-deselected"),
                         [softball, selected] { return PaintGameChoice(softball, selected, 700, 240); }});

    // The stadium behind the batting cage, per level and game, at the canvas's
    // size (copied, never scaled, each frame), shaded so the rows over it read
    // (in the picture, not a cover drawn every frame).
    const char* levels[] = {"littleleague", "highschool", "college", "minors", "majors"};
    // The same index picks the name here and the look in Level, so the order of the names has to
    // match the order of the arrays there.
    for (bool softball : {false, true})
        for (int level = 0; level < 5; ++level) {
            const std::string name = std::string("stadium-") + levels[level] + (softball ? "-sb" : "-bb");
            const FieldLook look = Level(name, level, softball);
            p.push_back({screens, name, [look] { return PaintShadedField(look, 1080, 1920); }});
        }
}

// Lists the pictures of all the packages without painting any. The order of the entries is the
// order in which AddUiPackages adds the sprites.
std::vector<Picture> Plan() {
    std::vector<Picture> p;
    const std::string career = "ui/career", pvp = "ui/pvp", season = "ui/seasonpass";

    // Career backgrounds per level and ball type; four names carry a trailing underscore.
    const char* levels[] = {"littleleague", "highschool", "college", "minors", "majors"};
    for (bool softball : {false, true}) {
        for (int level = 0; level < 5; ++level) {
            std::string name = std::string("background-") + levels[level] + (softball ? "-sb" : "-bb");
            // True for background-minors-bb, background-minors-sb and background-majors-sb. Those
            // plain names are taken in the same package by the small picker choices added after
            // this loop, so the underscore keeps the full-size picture and the small one apart. A
            // change on one side must be matched on the other.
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
        // Each tier gives one look under two names: S1T0 is the small choice and S1T0_2048 the
        // full-size field.
        const std::string id = "S1T" + std::to_string(tier);
        AddField(p, pvp, id, Season(id, tier), false);
        AddField(p, pvp, id + "_2048", Season(id, tier), true);
    }
    p.push_back({pvp, "correctimage", [] { return PaintCheckBadge(Hex(0x2fb84a), 256); }});
    for (bool left : {true, false})
        for (bool selected : {false, true})
            p.push_back({pvp,
                         std::string(left ? "lefthand" : "righthand") + (selected ? "-selected" : "") + "_button_256",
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
        // Finds the first spin listed for this pitch and paints its ball. The ring colour argument
        // follows the spin's own softball flag, not the suffix of the sprite name.
        p.push_back({pvp, std::string("battlepitch_") + name, [pitch] {
                         for (const auto& spin : PitchSpins())
                             if (spin.pitch == pitch)
                                 return PaintPitchIcon(BallModels::Get().RenderStill(spin, 200),
                                                       spin.softball ? Hex(0xd7e83a) : Hex(0xc8102e), 256);
                         // Reached when no spin is listed for the pitch: the sprite still exists,
                         // but shows the same icon as battlepitch_choosepitch.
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
    // The number is handed to PaintArrow as its second argument: 0 for no arrow, 1 or 2 for the
    // straight ones, 1 for both diagonals.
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
    p.push_back({season, "tier-locked", [] { return PaintLockBadge(128); }});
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

    AddScreens(p);

    p.push_back({"ui/challenges", "challenges_complete", [] { return PaintCheckBadge(Hex(0xf2b81a), 256); }});
    for (const char* board : {"hit", "win"})
        for (bool selected : {false, true}) {
            // Wrapping board in a std::string makes this compare the text. Comparing the bare
            // pointer with the literal would compare addresses.
            const std::string text = std::string(board) == "hit" ? "HIT LEADERS" : "WIN LEADERS";
            p.push_back({"ui/stats", std::string("button-") + board + "leaders" + (selected ? "-selected" : ""),
                         [text, selected] { return PaintTextButton(text, selected, 512, 128); }});
        }
    return p;
}

}  // namespace

// Works in three stages: plan, paint, hand over. The surfaces are all held until the end, because
// some are needed again after encoding, so memory use grows with the whole plan.
void AddUiPackages(Generated& out) {
    const auto plan = Plan();
    // Both vectors get their full size up front, so the jobs can write by index and nothing is
    // reallocated while they run.
    std::vector<Surface> pictures(plan.size());
    std::vector<std::vector<std::uint8_t>> png(plan.size());
    // Job i reads entry i and writes only slot i of the two vectors, so the jobs share no output
    // and need no lock here. All jobs must be done when ParallelFor returns, since the loop below
    // reads every slot.
    ParallelFor(static_cast<int>(plan.size()), [&](int i) {
        const auto at = static_cast<std::size_t>(i);
        pictures[at] = plan[at].paint();
        png[at] = EncodePng(pictures[at]);
    });
    // Adding the sprites in a plain loop keeps their order the same on each run, whichever picture
    // was finished first, and keeps the jobs from touching out.
    for (std::size_t i = 0; i < plan.size(); ++i) {
        // The encoded bytes are moved out, so png[i] must not be read after this. The surface in
        // pictures[i] is untouched and still serves the next line.
        out.Package(plan[i].package).AddSprite(plan[i].name, std::move(png[i]));
        if (plan[i].review) out.backgrounds.push_back({plan[i].name, {pictures[i]}});
    }
}

}  // namespace kovalt::assets
