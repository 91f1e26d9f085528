/*
 * Has the driven program write a screenshot, loads that file back and checks its size, where one
 * was asked for, and how many colours it holds.
 */
#pragma once

#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "tests/e2e/driven_game.h"

namespace kovalt::e2e {

struct ShotSize {
    int width = 0;  // 0: any
    int height = 0;
};

// Takes a screenshot through the driver and checks the file shows something
// (several colours) at the size the program draws.
inline void TakeShot(DrivenGame& program, const std::filesystem::path& file, ShotSize size = {}) {
    program.Do("screenshot " + file.string());
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> loaded(IMG_Load(file.c_str()), &SDL_FreeSurface);
    ASSERT_TRUE(loaded) << file;
    if (size.width) {
        EXPECT_EQ(loaded->w, size.width) << file;
    }
    if (size.height) {
        EXPECT_EQ(loaded->h, size.height) << file;
    }
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> rgba(
        SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), &SDL_FreeSurface);
    std::set<std::uint32_t> colours;
    // Every fourth pixel of every fourth row is sampled, so a 1920 by 1080 shot gives 480 * 270 =
    // 129600 samples. Rows are stepped by pitch, which can be more than width * 4 bytes.
    for (int y = 0; y < rgba->h; y += 4)
        for (int x = 0; x < rgba->w; x += 4)
            colours.insert(*reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(rgba->pixels) +
                                                                   y * rgba->pitch + x * 4));
    // Nine different sampled values are the fewest that pass.
    EXPECT_GT(colours.size(), 8u) << file << " looks blank";
}

}  // namespace kovalt::e2e
