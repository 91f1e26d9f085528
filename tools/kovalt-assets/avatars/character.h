#pragma once

#include <string>
#include <vector>

#include "tools/kovalt-assets/ball/ball_style.h"

namespace kovalt::assets {

enum class Hair { None, Short, Long, Ponytail, Bun, Curly, Mohawk, Braids, Bob };
enum class Headgear { None, Cap, Helmet, Viking, Cowboy, Crown, Headband, Beanie, Visor, Antenna, TigerEars, Mask };
enum class FaceKind { Human, Robot, Cyclops, Tiger };
enum class Expression { Smile, Grin, Determined, Smirk, Fierce };
enum class Backdrop { Plain, Rays, Stripes, Flames, Snow, Leaves, Circuit, Stars, Desert, Diamond };

// Extra touches, combined as bits.
inline constexpr unsigned EYE_BLACK = 1u << 0;
inline constexpr unsigned SUNGLASSES = 1u << 1;
inline constexpr unsigned BEARD = 1u << 2;
inline constexpr unsigned MOUSTACHE = 1u << 3;
inline constexpr unsigned EARRINGS = 1u << 4;
inline constexpr unsigned FRECKLES = 1u << 5;
inline constexpr unsigned MEDAL = 1u << 6;
inline constexpr unsigned LAUREL = 1u << 7;
inline constexpr unsigned CHAIN = 1u << 8;
inline constexpr unsigned BANDAGE = 1u << 9;
inline constexpr unsigned FACE_PAINT = 1u << 10;
inline constexpr unsigned CAPE = 1u << 11;
inline constexpr unsigned STUBBLE = 1u << 12;
inline constexpr unsigned TANK_TOP = 1u << 13;

// One baller, described rather than drawn: the painter composes every avatar
// from the same drawing functions.
struct Character {
    std::string id;  // the picture name, with its -bb / -sb / -xb look suffix
    bool female = false;
    FaceKind face = FaceKind::Human;
    Rgb skin{0.93, 0.76, 0.62};
    Rgb hairColour{0.25, 0.16, 0.1};
    Rgb eyes{0.3, 0.2, 0.1};
    Hair hair = Hair::Short;
    Headgear headgear = Headgear::Cap;
    Rgb gear{0.1, 0.2, 0.5};  // cap, helmet or hat
    Rgb gearTrim{1, 1, 1};    // brim, logo, band
    Rgb jersey{0.95, 0.95, 0.95};
    Rgb jerseyTrim{0.1, 0.2, 0.5};
    Expression expression = Expression::Smile;
    unsigned accessories = 0;
    Backdrop backdrop = Backdrop::Plain;
    Rgb backA{0.3, 0.5, 0.8};
    Rgb backB{0.15, 0.25, 0.5};
    std::string number = "1";
    char logo = 'K';
};

// Every baller the game can ask for: the store's, the locker room's and the
// profile's, then the starters (ids beginning with "zz"), in package order.
const std::vector<Character>& BallerRoster();

}  // namespace kovalt::assets
