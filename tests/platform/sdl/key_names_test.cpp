/*
 * Checks the lookups between key names, SDL keycodes and the game's keys. A table row passes only
 * if its name, its keycode and the name printed for its key all lead to the same key.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/sdl/key_names.h"

namespace kovalt {
namespace {

TEST(KeyNames, NamesAndSdlKeycodesGiveTheGamesKeys) {
    struct Case {
        const char* name;
        int sdl;
        KeyCode key;
    };
    for (auto c : {Case{"space", SDLK_SPACE, KeyCode::Space}, Case{"Return", SDLK_RETURN, KeyCode::Return},
                   Case{"ESCAPE", SDLK_ESCAPE, KeyCode::Escape}, Case{"backspace", SDLK_BACKSPACE, KeyCode::Backspace},
                   Case{"1", SDLK_1, KeyCode::Alpha1}, Case{"0", SDLK_0, KeyCode::Alpha0}}) {
        EXPECT_EQ(KeyCodeFromName(c.name), c.key) << c.name;
        EXPECT_EQ(KeyCodeFromSdl(c.sdl), c.key) << c.name;
        EXPECT_EQ(KeyCodeFromName(KeyCodeName(c.key)), c.key) << c.name;
    }
    EXPECT_EQ(KeyCodeFromName("enter"), KeyCode::Return);
    // "10" begins with the known name "1", so a lookup that matched prefixes would fail here.
    for (const char* unknown : {"", "none", "f1", "10", "a"})
        EXPECT_EQ(KeyCodeFromName(unknown), std::nullopt) << unknown;
    EXPECT_EQ(KeyCodeFromSdl(SDLK_a), std::nullopt);
}

}  // namespace
}  // namespace kovalt
