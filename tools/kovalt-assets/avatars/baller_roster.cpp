/*
 * Builds the fixed list of character descriptions that the pictures are drawn from. Build starts
 * an entry with Person or Robot, which fill in common defaults, then overrides hair, headgear,
 * accessories and expression and sets the colours through Colours and Back. Later assignments win,
 * so the order inside a block matters, above all for SoftballLook, which edits headgear and jersey
 * trim that are already set. Entries are appended block by block, and that sequence is the roster
 * order. BallerRoster runs Build once, on first use, and hands out the same vector from then on.
 */
#include "tools/kovalt-assets/avatars/character.h"

namespace kovalt::assets {

namespace {

// Splits a 0xRRGGBB value into channels scaled to 0..1: 0xf6d3b3 gives 246/255, 211/255 and
// 179/255, about 0.96, 0.83 and 0.70. Bits above the lowest 24 are ignored.
constexpr Rgb Hex(unsigned v) { return {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0}; }

// Ordered from light to dark and picked by index in Person, so inserting a tone in the middle
// would shift the skin of the ballers that use later indexes.
const Rgb SKIN[] = {Hex(0xf6d3b3), Hex(0xe8b48f), Hex(0xc98e62), Hex(0xa06a42), Hex(0x7a4b2c), Hex(0x5a3520)};
const Rgb HAIR_BLACK = Hex(0x1c1410), HAIR_BROWN = Hex(0x5b3a22), HAIR_BLONDE = Hex(0xe0b550), HAIR_RED = Hex(0xb5471e),
          HAIR_WHITE = Hex(0xe8e6e0), HAIR_BLUE = Hex(0x8fd3ff);
const Rgb BRONZE = Hex(0xb0713a), SILVER = Hex(0xc4ccd6), GOLD = Hex(0xf2c23a);

// The skin argument must be 0 to 5, because it indexes SKIN without a check. Headgear, accessories
// and expression keep Character's own defaults until the caller sets them, while the hair style
// chosen here from the female flag is only a starting point.
Character Person(std::string id, bool female, int skin, Rgb hair) {
    Character c;
    c.id = std::move(id);
    c.female = female;
    c.skin = SKIN[skin];
    c.hairColour = hair;
    c.hair = female ? Hair::Ponytail : Hair::Short;
    return c;
}

// The metal goes into the skin field, so a robot needs no SKIN index. Antenna, eye colour and grin
// hold unless the caller assigns them again afterwards, as the helmeted and crowned robots do with
// the headgear.
Character Robot(std::string id, bool female, Rgb metal) {
    Character c;
    c.id = std::move(id);
    c.female = female;
    c.face = FaceKind::Robot;
    c.skin = metal;
    c.hair = Hair::None;
    c.headgear = Headgear::Antenna;
    c.eyes = Hex(0x35e0ff);
    c.backdrop = Backdrop::Circuit;
    c.expression = Expression::Grin;
    return c;
}

// All four parameters have the same type, so swapped arguments compile silently; the order is
// gear, gear trim, jersey, jersey trim. Any jersey trim set earlier is lost, which is why
// SoftballLook has to come after this call.
void Colours(Character& c, Rgb gear, Rgb trim, Rgb jersey, Rgb jerseyTrim) {
    c.gear = gear;
    c.gearTrim = trim;
    c.jersey = jersey;
    c.jerseyTrim = jerseyTrim;
}

// Sets the backdrop kind together with its two colours, replacing the Circuit backdrop that Robot
// puts in.
void Back(Character& c, Backdrop backdrop, Rgb a, Rgb b) {
    c.backdrop = backdrop;
    c.backA = a;
    c.backB = b;
}

// Baseball looks wear the team cap; softball looks the visor and the ball's yellow trim.
void SoftballLook(Character& c) {
    // Only a cap is exchanged, so a Viking helmet, a batting helmet or other headgear survives.
    // This reads the current headgear, so it must be assigned before the call.
    c.headgear = c.headgear == Headgear::Cap ? Headgear::Visor : c.headgear;
    c.jerseyTrim = Hex(0xd7e83a);
}

std::vector<Character> Build() {
    std::vector<Character> all;
    // Takes its argument by value: add(c) copies the local character, and that copy is then moved
    // into the list.
    auto add = [&](Character c) { all.push_back(std::move(c)); };

    // Store ballers, in store order.
    for (bool female : {true, false}) {
        // With the outer loop running female first, this yields female-bb, female-sb, male-bb,
        // male-sb. The suffix becomes part of the id, which also names the sprite in both picture
        // packages.
        for (const char* look : {"-bb", "-sb"}) {
            Character c = Person(std::string("bronze-viking-") + (female ? "female" : "male") + look, female,
                                 female ? 0 : 1, female ? HAIR_RED : HAIR_BLONDE);
            c.headgear = Headgear::Viking;
            c.hair = female ? Hair::Braids : Hair::Long;
            c.accessories = female ? FRECKLES : BEARD;
            c.expression = Expression::Fierce;
            Colours(c, BRONZE, Hex(0xf4ead0), Hex(0x6b3f1f), BRONZE);
            Back(c, Backdrop::Rays, Hex(0xd99a55), Hex(0x7a4a22));
            c.number = "7";
            // look[1] is the letter after the dash, 'b' in "-bb" and 's' in "-sb". The call stands
            // after the headgear and Colours lines because it overrides what they set; here the
            // Viking helmet stays and only the bronze jersey trim turns yellow.
            if (look[1] == 's') SoftballLook(c);
            add(c);
        }
    }
    for (bool female : {true, false}) {
        for (const char* look : {"-bb", "-sb"}) {
            Character c = Person(std::string("professional-") + (female ? "female" : "male") + look, female,
                                 female ? 3 : 2, female ? HAIR_BLACK : HAIR_BROWN);
            // Accessories are bit flags joined with |. The parentheses are needed because ?: binds
            // more loosely than |; without them the whole EYE_BLACK | female would become the
            // condition.
            c.accessories = EYE_BLACK | (female ? EARRINGS : STUBBLE);
            c.expression = Expression::Determined;
            Colours(c, Hex(0x13294b), Hex(0xffffff), Hex(0xf2f2f2), Hex(0x13294b));
            Back(c, Backdrop::Stripes, Hex(0x3a6ea5), Hex(0x1b3a5c));
            c.logo = 'P';
            c.number = "24";
            if (look[1] == 's') SoftballLook(c);
            add(c);
        }
    }
    for (bool female : {true, false}) {
        Character c = Person(std::string("silver-") + (female ? "female" : "male") + "-sb", female, female ? 1 : 4,
                             female ? HAIR_WHITE : HAIR_BLACK);
        c.headgear = Headgear::Helmet;
        c.hair = female ? Hair::Long : Hair::Short;
        c.expression = Expression::Smirk;
        Colours(c, SILVER, Hex(0x2c3440), Hex(0x8c96a3), SILVER);
        Back(c, Backdrop::Diamond, Hex(0xdfe6ee), Hex(0x6d7987));
        c.number = "10";
        // Called without a test because both silver ids end in "-sb". The helmet is kept, and the
        // SILVER jersey trim passed to Colours just above is replaced by yellow.
        SoftballLook(c);
        c.accessories = MEDAL;
        add(c);
    }
    for (bool female : {true, false}) {
        for (const char* look : {"-bb", "-sb"}) {
            Character c = Person(std::string("allstar-") + (female ? "female" : "male") + look, female, female ? 2 : 0,
                                 female ? HAIR_BLONDE : HAIR_RED);
            c.expression = Expression::Grin;
            c.hair = female ? Hair::Curly : Hair::Short;
            Colours(c, Hex(0xc8102e), Hex(0xffffff), Hex(0x0b2a6f), Hex(0xc8102e));
            Back(c, Backdrop::Stars, Hex(0x2456c4), Hex(0x0c1f5c));
            c.logo = '*';
            c.number = "99";
            if (look[1] == 's') SoftballLook(c);
            add(c);
        }
    }
    for (bool female : {true, false}) {
        Character c = Person(std::string("gold-") + (female ? "female" : "male") + "-sb", female, female ? 4 : 3,
                             female ? HAIR_BLACK : HAIR_BROWN);
        c.headgear = Headgear::Helmet;
        c.hair = female ? Hair::Bun : Hair::Short;
        c.expression = Expression::Grin;
        // Zero adds no flag, so the male gets the chain alone.
        c.accessories = CHAIN | (female ? EARRINGS : 0);
        Colours(c, GOLD, Hex(0x5a3d00), Hex(0x1a1a1a), GOLD);
        Back(c, Backdrop::Rays, Hex(0xffe38a), Hex(0xb07a10));
        c.number = "1";
        SoftballLook(c);
        add(c);
    }
    for (bool female : {true, false}) {
        // There is no softball variant here, so the loop runs over female and male only and the
        // jersey trim from Colours stands.
        Character c =
            Person(std::string("HOF-") + (female ? "female" : "male") + "-bb", female, female ? 1 : 0, HAIR_WHITE);
        c.hair = female ? Hair::Bun : Hair::Short;
        c.accessories = LAUREL | MEDAL | (female ? 0 : MOUSTACHE);
        c.expression = Expression::Smile;
        Colours(c, Hex(0x3b2314), Hex(0xe9dcc0), Hex(0xe9dcc0), Hex(0x3b2314));
        Back(c, Backdrop::Rays, Hex(0xcfb58a), Hex(0x6e5330));
        c.logo = 'H';
        c.number = "3";
        add(c);
    }
    for (bool female : {true, false}) {
        Character c = Person(std::string("frozenroper-") + (female ? "female" : "male") + "-xb", female, female ? 0 : 1,
                             HAIR_BLUE);
        // Ids ending in "-xb" never go through SoftballLook, so their headgear and jersey trim
        // stay exactly as assigned in their own block.
        c.headgear = Headgear::Cowboy;
        c.hair = female ? Hair::Long : Hair::Short;
        c.accessories = female ? FRECKLES : MOUSTACHE;
        c.expression = Expression::Smirk;
        Colours(c, Hex(0x9fd8f5), Hex(0xffffff), Hex(0x2f6f9f), Hex(0xbfe9ff));
        Back(c, Backdrop::Snow, Hex(0xbfe6ff), Hex(0x3c7cb0));
        c.number = "0";
        add(c);
    }
    for (bool female : {true, false}) {
        Character c = Person(std::string("heatereater-") + (female ? "female" : "male") + "-xb", female, female ? 3 : 5,
                             female ? HAIR_RED : HAIR_BLACK);
        c.headgear = Headgear::Headband;
        c.hair = female ? Hair::Ponytail : Hair::Mohawk;
        c.accessories = EYE_BLACK;
        c.expression = Expression::Fierce;
        Colours(c, Hex(0xff5a1f), Hex(0xffd23f), Hex(0x8f1d0c), Hex(0xffa21f));
        Back(c, Backdrop::Flames, Hex(0xffb02e), Hex(0xb3160c));
        c.number = "100";
        add(c);
    }
    for (bool female : {true, false}) {
        Character c =
            Person(std::string("Jungster-") + (female ? "female" : "male") + "-xb", female, female ? 4 : 2, HAIR_BLACK);
        c.headgear = Headgear::Headband;
        c.hair = female ? Hair::Braids : Hair::Curly;
        c.accessories = FACE_PAINT;
        c.expression = Expression::Grin;
        Colours(c, Hex(0x2f8f3a), Hex(0xf2d14b), Hex(0x3f6b22), Hex(0xf2d14b));
        Back(c, Backdrop::Leaves, Hex(0x6fc25a), Hex(0x1f5a24));
        c.number = "8";
        add(c);
    }
    {
        // Hair is not assigned in this block, so the male default from Person, Hair::Short,
        // remains.
        Character c = Person("masterballer-xb", false, 3, HAIR_BLACK);
        c.headgear = Headgear::Crown;
        c.accessories = SUNGLASSES | CHAIN | BEARD;
        c.expression = Expression::Smirk;
        Colours(c, GOLD, Hex(0xc8102e), Hex(0x4b1b7a), GOLD);
        Back(c, Backdrop::Rays, Hex(0xb57cf0), Hex(0x35105e));
        c.number = "MB";
        add(c);
    }
    for (bool female : {true, false}) {
        Character c = Robot(std::string("bronzebot-") + (female ? "female" : "male") + "-xb", female, BRONZE);
        Colours(c, BRONZE, Hex(0x3a2410), Hex(0x5a3517), BRONZE);
        Back(c, Backdrop::Circuit, Hex(0xc98a4a), Hex(0x4a2a10));
        c.number = female ? "B2" : "B1";
        add(c);
    }
    for (bool female : {true, false}) {
        Character c = Robot(std::string("silverslugger-") + (female ? "female" : "male") + "-xb", female, SILVER);
        // Replaces the antenna from Robot; the eye colour below likewise overrides Robot's cyan,
        // while the grin is kept.
        c.headgear = Headgear::Helmet;
        Colours(c, Hex(0x1f4f9f), Hex(0xffffff), Hex(0x6f7a88), SILVER);
        Back(c, Backdrop::Circuit, Hex(0x9fb3c8), Hex(0x2a3a4c));
        c.eyes = Hex(0xff3a3a);
        c.number = female ? "S2" : "S1";
        add(c);
    }
    for (bool female : {true, false}) {
        Character c = Robot(std::string("robotroyalty-") + (female ? "female" : "male") + "-xb", female, GOLD);
        c.headgear = Headgear::Crown;
        c.accessories = CAPE;
        Colours(c, GOLD, Hex(0x2a7fff), Hex(0x7a1030), GOLD);
        Back(c, Backdrop::Diamond, Hex(0xfff0a8), Hex(0x9c6a00));
        c.eyes = Hex(0x7dff6a);
        c.number = female ? "Q" : "K";
        add(c);
    }

    // Ballers only the profile names: the season's event ballers and the rest.
    for (bool female : {false, true}) {
        // From this block on the pairs run male first, the reverse of the store blocks above.
        // Swapping the loop values would change the roster order, and with it the order of the
        // pictures.
        Character c = Person(std::string("western-") + (female ? "female" : "male") + "-xb", female, female ? 2 : 1,
                             female ? HAIR_BLONDE : HAIR_BROWN);
        c.headgear = Headgear::Cowboy;
        c.hair = female ? Hair::Braids : Hair::Short;
        c.accessories = female ? FRECKLES : (MOUSTACHE | STUBBLE);
        c.expression = Expression::Smirk;
        Colours(c, Hex(0x8a5a2b), Hex(0x3a2410), Hex(0xb23a2a), Hex(0xf0e0c0));
        Back(c, Backdrop::Desert, Hex(0xffc27a), Hex(0xd0602a));
        c.number = "49";
        add(c);
    }
    for (bool female : {false, true}) {
        // The ids are written out in full because the pair does not follow the female/male pattern
        // of the others: one says "girl". No number is assigned, so Character's default stays.
        Character c = Person(female ? "gymaddict-girl-xb" : "gymaddict-male-xb", female, female ? 2 : 4,
                             female ? HAIR_BROWN : HAIR_BLACK);
        c.headgear = Headgear::Headband;
        c.hair = female ? Hair::Ponytail : Hair::None;
        c.accessories = TANK_TOP | (female ? EARRINGS : BEARD);
        c.expression = Expression::Determined;
        Colours(c, Hex(0x1fc7c7), Hex(0xffffff), Hex(0x1fc7c7), Hex(0x0a4f4f));
        Back(c, Backdrop::Stripes, Hex(0x9af0e0), Hex(0x2a8f80));
        add(c);
    }
    for (bool female : {false, true}) {
        Character c = Robot(std::string("android463-") + (female ? "female" : "male") + "-xb", female, Hex(0x9be36a));
        Colours(c, Hex(0x9be36a), Hex(0x1a3a10), Hex(0x2a2a2a), Hex(0x9be36a));
        Back(c, Backdrop::Circuit, Hex(0x5a7a4a), Hex(0x13200e));
        c.eyes = Hex(0xffffff);
        c.expression = Expression::Smile;
        c.number = "463";
        add(c);
    }
    for (bool female : {false, true}) {
        Character c = Person(std::string("cyclob-") + (female ? "female" : "male") + "-xb", female, 0, Hex(0xff7ad9));
        c.face = FaceKind::Cyclops;
        // Overwrites the tone that Person took from SKIN[0]; the index passed there is only a
        // valid filler.
        c.skin = female ? Hex(0xb58cf2) : Hex(0x7fc4f0);
        c.hair = female ? Hair::Bun : Hair::Mohawk;
        // Stated outright because Person does not touch headgear and would leave Character's
        // default in place.
        c.headgear = Headgear::None;
        c.eyes = Hex(0x2a9a3a);
        c.expression = Expression::Grin;
        Colours(c, Hex(0x5a2a8a), Hex(0xffffff), Hex(0xffb000), Hex(0x5a2a8a));
        Back(c, Backdrop::Stars, Hex(0x6a3ab0), Hex(0x1a0a3a));
        c.number = "1";
        add(c);
    }
    {
        Character c = Person("knucks-xb", false, 2, HAIR_BLACK);
        c.headgear = Headgear::None;
        c.hair = Hair::Short;
        c.accessories = BANDAGE | STUBBLE | TANK_TOP;
        c.expression = Expression::Fierce;
        Colours(c, Hex(0x333333), Hex(0xffffff), Hex(0x555555), Hex(0xd0d0d0));
        Back(c, Backdrop::Stripes, Hex(0x8a8a8a), Hex(0x2a2a2a));
        add(c);
    }
    {
        Character c = Person("karen-xb", true, 0, HAIR_BLONDE);
        c.headgear = Headgear::None;
        c.hair = Hair::Bob;
        c.accessories = SUNGLASSES | EARRINGS;
        c.expression = Expression::Smirk;
        Colours(c, Hex(0x333333), Hex(0xffffff), Hex(0xe06aa0), Hex(0xffffff));
        Back(c, Backdrop::Diamond, Hex(0xffc0dc), Hex(0xb04a7a));
        c.number = "?";
        add(c);
    }
    {
        Character c = Person("heaterthehero-xb", false, 3, HAIR_BLACK);
        c.headgear = Headgear::Mask;
        c.accessories = CAPE;
        c.expression = Expression::Grin;
        Colours(c, Hex(0xd81f26), Hex(0xffd23f), Hex(0x1f4fd8), Hex(0xffd23f));
        Back(c, Backdrop::Flames, Hex(0xffd23f), Hex(0xd81f26));
        c.number = "H";
        add(c);
    }
    {
        Character c = Person("tigerqueen-xb", true, 0, Hex(0xff9a1f));
        c.face = FaceKind::Tiger;
        // The fur colour goes in through the skin field, replacing SKIN[0], and matches the hair
        // colour given to Person.
        c.skin = Hex(0xff9a1f);
        c.hair = Hair::None;
        c.headgear = Headgear::Crown;
        c.eyes = Hex(0x3ac23a);
        c.expression = Expression::Smirk;
        Colours(c, GOLD, Hex(0xc8102e), Hex(0x1a1a1a), Hex(0xff9a1f));
        Back(c, Backdrop::Leaves, Hex(0xffd08a), Hex(0x8a4a10));
        c.number = "T";
        add(c);
    }

    // Starters everyone owns: four per look.
    struct Starter {
        const char* id;
        bool female;
        // An index into SKIN, 0 to 5, passed on to Person unchecked.
        int skin;
        Rgb hair;
        Hair style;
        Rgb team;
        Rgb trim;
    };
    // Row order matters beyond the roster: the row's position n decides headgear, expression,
    // freckles, number and logo below, so inserting or moving a row alters the looks of the rows
    // after it.
    const Starter starters[] = {
        {"zz1-basic-bb", false, 1, HAIR_BROWN, Hair::Short, Hex(0x1f3f8f), Hex(0xffffff)},
        {"zz2-basic-bb", true, 3, HAIR_BLACK, Hair::Ponytail, Hex(0xc8102e), Hex(0xffffff)},
        {"zz3-basic-bb", false, 5, HAIR_BLACK, Hair::Short, Hex(0x11703a), Hex(0xf2d14b)},
        {"zz4-basic-bb", true, 0, HAIR_RED, Hair::Long, Hex(0x5a2a8a), Hex(0xffffff)},
        {"zz1-basic-sb", true, 2, HAIR_BROWN, Hair::Ponytail, Hex(0x0f7f8f), Hex(0xd7e83a)},
        {"zz2-basic-sb", false, 0, HAIR_BLONDE, Hair::Short, Hex(0xe05a00), Hex(0xffffff)},
        {"zz3-basic-sb", true, 4, HAIR_BLACK, Hair::Bun, Hex(0x1f3f8f), Hex(0xd7e83a)},
        {"zz4-basic-sb", false, 3, HAIR_BLACK, Hair::Curly, Hex(0x8a1030), Hex(0xffffff)},
        {"zz1-rookie-xb", false, 2, HAIR_BLACK, Hair::Curly, Hex(0x2a2a2a), Hex(0xf2c23a)},
        {"zz2-rookie-xb", true, 1, HAIR_BLONDE, Hair::Braids, Hex(0x2a6fdf), Hex(0xffffff)},
        {"zz3-rookie-xb", false, 4, HAIR_BROWN, Hair::Short, Hex(0xdf2a6f), Hex(0xffffff)},
        {"zz4-rookie-xb", true, 5, HAIR_BLACK, Hair::Curly, Hex(0x2a9f4f), Hex(0xffffff)},
    };
    int n = 0;
    for (const auto& s : starters) {
        Character c = Person(s.id, s.female, s.skin, s.hair);
        c.hair = s.style;
        // Positions 3, 7 and 11 get the helmet, which is the last row of each group of four; the
        // others get the cap.
        c.headgear = (n % 4 == 3) ? Headgear::Helmet : Headgear::Cap;
        // Cycles through the Expression values 0, 1 and 2, so reordering that enum would change
        // the starters' faces.
        c.expression = static_cast<Expression>(n % 3);
        c.accessories = (n % 2 == 0) ? FRECKLES : 0;
        Colours(c, s.team, s.trim, Hex(0xf4f4f4), s.team);
        Back(c, Backdrop::Plain, Hex(0x9ac8f0), Hex(0x4a7fb0));
        // Runs 10, 13, 16 and so on up to 43 for the twelfth row.
        c.number = std::to_string(10 + n * 3);
        // One letter per row, 'A' for the first and 'L' for the twelfth; the scheme would run past
        // 'Z' after 26 rows.
        c.logo = static_cast<char>('A' + n);
        // Applies to positions 4 to 7. The first three swap their cap for a visor, while
        // zz4-basic-sb keeps its helmet; all four get the yellow jersey trim in place of the team
        // colour. The gear trim still comes from the table.
        if (std::string(s.id).ends_with("-sb")) SoftballLook(c);
        add(c);
        ++n;
    }
    return all;
}

}  // namespace

const std::vector<Character>& BallerRoster() {
    // Initialised on the first call, which C++ guarantees to happen once even with several threads
    // calling. Later calls return the same vector, so references to its entries stay valid until
    // the program ends.
    static const std::vector<Character> roster = Build();
    return roster;
}

}  // namespace kovalt::assets
