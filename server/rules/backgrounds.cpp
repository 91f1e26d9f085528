/*
 * Answers which battle backgrounds a career level unlocks, from one fixed table. Ids go into the
 * reply text, while home-field checks compare the picture name, which differs from the id.
 */
#include "server/rules/backgrounds.h"

#include <array>

namespace kovalt::server {

namespace {

struct Background {
    std::string_view id;
    std::string_view picture;
    int level;
};

constexpr std::array<Background, 7> BACKGROUNDS = {{
    {"S1T0", "S1T0_2048", 0},
    {"S1T1", "S1T1_2048", 1},
    {"S1T2", "S1T2_2048", 2},
    {"S1T3", "S1T3_2048", 3},
    {"background-minors-sb", "background-minors-sb_", 3},
    {"background-minors-bb", "background-minors-bb_", 3},
    {"background-majors-sb", "background-majors-sb_", 4},
}};

}  // namespace

std::string backgroundIdsText(int highestLevel) {
    std::string text;
    for (std::size_t i = 0; i < BACKGROUNDS.size(); ++i) {
        // The separator is written for locked entries too, so each id keeps its position: level 1
        // gives "S1T0:S1T1:::::".
        if (i > 0) text += ':';
        if (BACKGROUNDS[i].level <= highestLevel) text += BACKGROUNDS[i].id;
    }
    return text;
}

bool isHomefieldName(std::string_view name) {
    for (const Background& background : BACKGROUNDS)
        if (background.picture == name) return true;
    return false;
}

bool isHomefieldUnlocked(std::string_view name, int highestLevel) {
    for (const Background& background : BACKGROUNDS)
        if (background.picture == name) return background.level <= highestLevel;
    // An unknown name counts as locked at every level.
    return false;
}

}  // namespace kovalt::server
