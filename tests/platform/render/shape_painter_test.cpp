#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/shape_painter.h"
#include "platform/render/software_surface.h"

namespace kovalt {
namespace {

// A shadowed panel drawn on white: the shadow whole, or only its rim round an opaque panel.
std::vector<std::uint8_t> PanelOverShadow(const ScreenRect& rect, float radius, float scale,
                                          ShapePainter::Under under) {
    std::string error;
    auto surface = SoftwareSurface::Create(400, 300, error);
    if (!surface) {
        ADD_FAILURE() << error;
        return {};
    }
    SDL_Renderer* renderer = surface->Renderer();
    SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
    SDL_RenderClear(renderer);
    {
        ShapePainter shapes(renderer);
        shapes.Shadow(rect, radius, scale, 1, under);
        shapes.Fill(rect, radius, {0.09f, 0.15f, 0.3f, 1});
    }
    SDL_Surface* s = surface->Surface();
    const auto* p = static_cast<const std::uint8_t*>(s->pixels);
    return {p, p + static_cast<std::size_t>(s->pitch) * static_cast<std::size_t>(s->h)};
}

TEST(ShapePainterTest, AnOpaquePanelLooksTheSameOverTheRimOfItsShadowAsOverAllOfIt) {
    struct Case {
        ScreenRect rect;
        float radius, scale;
    } cases[] = {
        {{50, 40, 240, 84}, 12, 0.5f},               // an answer button in a half-size window
        {{50.5f, 40.25f, 239.5f, 84.5f}, 12, 0.5f},  // off the pixel grid
        {{20, 20, 300, 200}, 32, 1},                 // a card at the canvas's size
        {{60, 60, 120, 120}, 60, 1},                 // a circle
        {{60, 60, 200, 40}, 0, 1},                   // square corners
        {{60, 60, 30, 12}, 8, 1},                    // too small to have a middle
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.rect.x << "," << c.rect.y << " " << c.rect.w << "x" << c.rect.h << " r"
                                          << c.radius << " at " << c.scale);
        const auto whole = PanelOverShadow(c.rect, c.radius, c.scale, ShapePainter::Under::SeeThrough);
        const auto rim = PanelOverShadow(c.rect, c.radius, c.scale, ShapePainter::Under::Opaque);
        ASSERT_EQ(whole.size(), rim.size());
        ASSERT_FALSE(whole.empty());
        std::size_t differing = 0;
        for (std::size_t i = 0; i < whole.size(); ++i) differing += whole[i] != rim[i];
        EXPECT_EQ(differing, 0u);
        // No seam between the panel's pieces: its middle band is its colour edge to edge.
        std::size_t bare = 0;
        const int y = static_cast<int>(c.rect.y + c.rect.h / 2);
        for (int x = static_cast<int>(c.rect.x) + 1; x < static_cast<int>(c.rect.x + c.rect.w) - 1; ++x)
            bare += rim[(static_cast<std::size_t>(y) * 400 + static_cast<std::size_t>(x)) * 4] != 23;
        EXPECT_EQ(bare, 0u);
    }
}

TEST(ShapePainterTest, TheShadowFallsBelowThePanelAndFadesOut) {
    const ScreenRect rect{100, 80, 200, 100};
    const auto pixels = PanelOverShadow(rect, 24, 1, ShapePainter::Under::Opaque);
    ASSERT_FALSE(pixels.empty());
    auto red = [&](int x, int y) {
        return pixels[(static_cast<std::size_t>(y) * 400 + static_cast<std::size_t>(x)) * 4];
    };
    const int below = 80 + 100 + 4, farBelow = 80 + 100 + 40;
    EXPECT_LT(red(200, below), 200);                // dark just under the panel
    EXPECT_EQ(red(200, farBelow), 255);             // gone past the blur
    EXPECT_GT(red(200, 80 - 12), red(200, below));  // lighter above than below: it drops
}

}  // namespace
}  // namespace kovalt
