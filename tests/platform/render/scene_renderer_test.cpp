/*
 * Draws whole scenes through SceneRenderer into memory and reads single pixels back. The fixture
 * provides a white background panel, a surface at half the canvas size and helpers that take
 * canvas coordinates; a test adds panels, calls Draw and samples. Opaque fills are compared
 * exactly, while blended edges, text and shadows are judged by thresholds or by counting matching
 * pixels. Nothing is painted until Draw runs, so tests that change the scene draw again before
 * they sample.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>
#include <memory>

#include "platform/render/scene_renderer.h"
#include "platform/render/screenshot.h"
#include "platform/render/software_surface.h"
#include "platform/scene/button.h"
#include "platform/scene/dropdown.h"
#include "platform/scene/image.h"
#include "platform/scene/input_field.h"
#include "platform/scene/pitch_animator.h"
#include "platform/scene/scene.h"
#include "platform/scene/scroll_area.h"
#include "platform/scene/text.h"
#include "platform/scene/toggle.h"
#include "tests/platform/settings/temp_directory.h"

namespace kovalt {
namespace {

// Channels are ints, so they print as numbers and can be compared with a tolerance without
// wrapping.
struct Rgba {
    int r, g, b, a;
    friend bool operator==(const Rgba&, const Rgba&) = default;
};

// Lets a failed comparison show the channel values.
std::ostream& operator<<(std::ostream& os, const Rgba& c) {
    return os << "(" << c.r << "," << c.g << "," << c.b << "," << c.a << ")";
}

// Pixels are four bytes each, row after row, so w * h copies give the size the renderer expects.
// The caller must hold the result while it is drawn, because a SpriteRef doesn't keep it alive.
std::shared_ptr<Sprite> Solid(std::string name, int w, int h, std::array<std::uint8_t, 4> rgba) {
    auto s = std::make_shared<Sprite>();
    s->name = std::move(name);
    s->width = w;
    s->height = h;
    for (int i = 0; i < w * h; ++i) s->rgba.insert(s->rgba.end(), rgba.begin(), rgba.end());
    return s;
}

// The scene drawn at half size (540 by 960) into an off-screen surface, on a
// white background panel; pixels are read back in canvas coordinates.
class SceneRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        surface = SoftwareSurface::Create(540, 960, error);
        // A failure here ends SetUp and skips the test body, so the surface isn't used while null.
        ASSERT_TRUE(surface) << error;
        renderer = std::make_unique<SceneRenderer>(surface->Renderer(), FindFontFiles());
        // Added first, so it is drawn below the panels that the tests add to the root.
        auto& back = Panel(scene.Root(), "Back", {0, 0, 1080, 1920});
        back.AddComponent<Image>().color = {1, 1, 1, 1};
    }

    // An object at a canvas rectangle (top-left origin) under the root's centre anchoring.
    SceneObject& Panel(SceneObject& parent, std::string name, ScreenRect r) {
        auto& o = parent.AddChild(std::move(name));
        // Anchor and pivot are both the top left corner, and y is negated because layout positions
        // point up. The rectangle is relative to the parent: content at {0, 0} in a view at y 400
        // starts at canvas y 400.
        o.rect.anchorMin = o.rect.anchorMax = {0, 1};
        o.rect.pivot = {0, 1};
        o.rect.position = {r.x, -r.y};
        o.rect.size = {r.w, r.h};
        return o;
    }

    // May be called repeatedly; the pixels then show the scene and control state of the latest
    // call.
    void Draw() { renderer->Draw(scene, controls); }

    Rgba At(float canvasX, float canvasY) const {
        // Two canvas units make one output pixel, so canvas 204 reads pixel 102.
        return AtOutput(static_cast<int>(canvasX / 2), static_cast<int>(canvasY / 2));
    }
    Rgba AtOutput(int x, int y) const {
        SDL_Surface* s = surface->Surface();
        // Rows are pitch bytes apart, which can be more than width * 4.
        auto* p = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    int CountInRect(ScreenRect r, bool (*pred)(Rgba)) const {
        int n = 0;
        // Steps of 2 visit each output pixel once: 800 by 200 gives 400 * 100 = 40000 samples. The
        // rectangle must stay inside the canvas, as reads aren't bounds-checked.
        for (float y = r.y; y < r.y + r.h; y += 2)
            for (float x = r.x; x < r.x + r.w; x += 2) n += pred(At(x, y)) ? 1 : 0;
        return n;
    }

    Scene scene;
    ControlState controls;
    // Declared before the renderer and therefore destroyed after it, since the renderer draws
    // through this surface.
    std::unique_ptr<SoftwareSurface> surface;
    std::unique_ptr<SceneRenderer> renderer;
};

constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};

TEST_F(SceneRendererTest, PanelsAreDrawnInTheirColourAtTheirPlace) {
    Panel(scene.Root(), "Red", {0, 0, 540, 1920}).AddComponent<Image>().color = {1, 0, 0, 1};
    Draw();
    EXPECT_EQ(At(100, 1000), kRed);
    EXPECT_EQ(At(800, 1000), kWhite);
}

TEST_F(SceneRendererTest, TransparencyBlendsOverWhatIsBelow) {
    Panel(scene.Root(), "Half", {0, 0, 1080, 1920}).AddComponent<Image>().color = {0, 0, 0, 0.5f};
    Draw();
    Rgba c = At(500, 500);
    // Half of 255 is 127.5, and rounding may go either way.
    EXPECT_NEAR(c.r, 128, 2);
    EXPECT_EQ(c.r, c.b);
}

TEST_F(SceneRendererTest, UnusableButtonsLookFaded) {
    // A black ground makes fading visible: faded white over white would still be white.
    Panel(scene.Root(), "Ink", {0, 0, 1080, 1920}).AddComponent<Image>().color = {0, 0, 0, 1};
    auto& usable = Panel(scene.Root(), "Usable", {0, 0, 500, 200});
    usable.AddComponent<Image>().color = {1, 1, 1, 1};
    usable.AddComponent<Button>();
    auto& off = Panel(scene.Root(), "Off", {0, 400, 500, 200});
    off.AddComponent<Image>().color = {1, 1, 1, 1};
    off.AddComponent<Button>().SetInteractable(false);
    Draw();
    EXPECT_EQ(At(100, 100), kWhite);
    Rgba faded = At(100, 500);
    // Between black and white, so the button is blended, neither opaque nor gone.
    EXPECT_LT(faded.r, 160);
    EXPECT_GT(faded.r, 40);
}

TEST_F(SceneRendererTest, LabelsPutInkInsideTheirRectangle) {
    auto& o = Panel(scene.Root(), "Label", {100, 100, 800, 200});
    auto& label = o.AddComponent<Text>();
    label.text = "HOME <color=#ff0000>RED</color>";
    label.richText = true;
    label.fontSize = 80;
    Draw();
    // Glyph edges are smoothed, so ink is counted by threshold instead of by exact colour.
    // Requiring low red keeps the tagged word out of the dark count.
    auto dark = [](Rgba c) { return c.r < 80 && c.g < 80; };
    auto red = [](Rgba c) { return c.r > 200 && c.g < 60 && c.b < 60; };
    EXPECT_GT(CountInRect({100, 100, 800, 200}, dark), 20);
    EXPECT_GT(CountInRect({100, 100, 800, 200}, red), 20);
    EXPECT_EQ(CountInRect({100, 400, 800, 200}, dark), 0);
}

TEST_F(SceneRendererTest, LongLabelsWrapWithinTheirWidth) {
    auto& o = Panel(scene.Root(), "Label", {100, 700, 400, 600});
    auto& label = o.AddComponent<Text>();
    label.text = "WORDS THAT DO NOT FIT ON ONE LINE OF THIS BOX";
    label.fontSize = 60;
    Draw();
    auto dark = [](Rgba c) { return c.r < 80; };
    // The label spans x 100..500 and y 700..1300 with its middle at 1000. The probes leave gaps of
    // 20 beside it and 100 around the middle.
    EXPECT_EQ(CountInRect({520, 700, 500, 600}, dark), 0);   // nothing spills to the right
    EXPECT_GT(CountInRect({100, 700, 400, 250}, dark), 0);   // several lines above ...
    EXPECT_GT(CountInRect({100, 1050, 400, 250}, dark), 0);  // ... and below the middle
}

TEST_F(SceneRendererTest, AWordWiderThanItsLabelBreaksBetweenCharacters) {
    auto& o = Panel(scene.Root(), "Key", {300, 700, 400, 600});
    auto& label = o.AddComponent<Text>();
    // Without a space there is nowhere to wrap, and the text is far wider than 400 at this size.
    label.text = "6abf4bba6ef8ea708366df3a3746ece9677766e760f7beb0";
    label.fontSize = 60;
    Draw();
    auto dark = [](Rgba c) { return c.r < 80; };
    // The label covers x 300..700; both side probes keep 10 units away from it.
    EXPECT_EQ(CountInRect({0, 700, 290, 600}, dark), 0);
    EXPECT_EQ(CountInRect({710, 700, 370, 600}, dark), 0);
    EXPECT_GT(CountInRect({300, 700, 400, 600}, dark), 50);
}

TEST_F(SceneRendererTest, InputFieldsKeepTheirTextOnOneLineInsideThemShowingItsEnd) {
    // On blue, one test catches both the pale box and dark text if either leaves the field, which
    // spans x 200..600 and y 800..900.
    Panel(scene.Root(), "Ink", {0, 0, 1080, 1920}).AddComponent<Image>().color = {0, 0, 1, 1};
    auto& field = Panel(scene.Root(), "Field", {200, 800, 400, 100}).AddComponent<InputField>();
    field.SetText("a name far too long for the little box it is typed in");
    Draw();
    auto notBackground = [](Rgba c) { return !(c.b > 200 && c.r < 60); };
    auto dark = [](Rgba c) { return c.r < 80 && c.b < 80; };
    EXPECT_EQ(CountInRect({0, 700, 1080, 100}, notBackground), 0);   // nothing above,
    EXPECT_EQ(CountInRect({620, 800, 460, 100}, notBackground), 0);  // beside
    EXPECT_EQ(CountInRect({0, 920, 1080, 200}, notBackground), 0);   // or below the box
    EXPECT_GT(CountInRect({480, 800, 100, 100}, dark), 5);           // the end of the text, by its right edge
}

TEST_F(SceneRendererTest, PicturesKeepTheirAspectWhenAsked) {
    auto sprite = Solid("wide", 2, 1, {0, 0, 255, 255});
    auto& o = Panel(scene.Root(), "Picture", {0, 0, 400, 400});
    auto& image = o.AddComponent<Image>();
    image.SetSprite(SpriteRef(sprite));
    image.preserveAspect = true;
    Draw();
    EXPECT_EQ(At(200, 200), kBlue);
    // A 2 by 1 picture in a 400 square becomes 400 by 200 and is centred, covering y 100..300.
    EXPECT_EQ(At(200, 40), kWhite);  // above the 400 by 200 picture
    image.preserveAspect = false;
    Draw();
    EXPECT_EQ(At(200, 40), kBlue);
}

TEST_F(SceneRendererTest, PicturesBlendByTheirOwnAlphaAndByTheirTint) {
    Panel(scene.Root(), "Red", {0, 0, 1080, 1920}).AddComponent<Image>().color = {1, 0, 0, 1};
    auto seeThrough = Solid("glass", 2, 2, {0, 0, 255, 128});
    Panel(scene.Root(), "Glass", {0, 0, 400, 400}).AddComponent<Image>().SetSprite(SpriteRef(seeThrough));
    auto solid = Solid("solid", 2, 2, {0, 0, 255, 255});
    auto& faded = Panel(scene.Root(), "Faded", {500, 0, 400, 400}).AddComponent<Image>();
    faded.SetSprite(SpriteRef(solid));
    faded.color = {1, 1, 1, 0.5f};
    auto& plain = Panel(scene.Root(), "Plain", {0, 500, 400, 400}).AddComponent<Image>();
    // Shares its sprite with the faded panel drawn just before, so a tint that stuck to the shared
    // picture would show here.
    plain.SetSprite(SpriteRef(solid));
    Draw();
    for (auto [x, y] : {std::pair{200.0f, 200.0f}, std::pair{700.0f, 200.0f}}) {
        Rgba c = At(x, y);
        // Alpha 128 over red leaves 255 * 127 / 255 = 127 of the red and adds 128 blue. A tint
        // alpha of 0.5 on an opaque picture comes to nearly the same.
        EXPECT_NEAR(c.r, 127, 3) << x;
        EXPECT_NEAR(c.b, 128, 3) << x;
    }
    EXPECT_EQ(At(200, 700), kBlue);
}

TEST_F(SceneRendererTest, PicturesOfAClosedPackageShowNothing) {
    auto sprite = Solid("gone", 4, 4, {0, 0, 255, 255});
    auto& image = Panel(scene.Root(), "Picture", {0, 0, 400, 400}).AddComponent<Image>();
    image.SetSprite(SpriteRef(sprite));
    Draw();
    EXPECT_EQ(At(200, 200), kBlue);
    // This was the owning pointer, so the image's reference is now empty. The second draw must not
    // show pixels kept from the first.
    sprite.reset();
    Draw();
    EXPECT_EQ(At(200, 200), kWhite);
}

TEST_F(SceneRendererTest, MalformedPicturesAreSkipped) {
    auto sprite = Solid("short", 4, 4, {0, 0, 255, 255});
    // A 4 by 4 picture needs 64 bytes. With 10, the renderer has to leave it out instead of
    // reading past the end.
    sprite->rgba.resize(10);
    auto& image = Panel(scene.Root(), "Picture", {0, 0, 400, 400}).AddComponent<Image>();
    image.SetSprite(SpriteRef(sprite));
    Draw();
    EXPECT_EQ(At(200, 200), kWhite);
}

TEST_F(SceneRendererTest, FilledBarsShowTheirFraction) {
    auto& bar = Panel(scene.Root(), "Bar", {0, 0, 1000, 100}).AddComponent<Image>();
    bar.color = {1, 0, 0, 1};
    bar.fillAmount = 0.25f;
    Draw();
    // A quarter of 1000 fills x 0..250 from the left.
    EXPECT_EQ(At(200, 50), kRed);
    EXPECT_EQ(At(400, 50), kWhite);
}

TEST_F(SceneRendererTest, ScrollAreasClipTheirContent) {
    auto& view = Panel(scene.Root(), "View", {0, 400, 1080, 400});
    auto& area = view.AddComponent<ScrollArea>();
    auto& content = Panel(view, "Content", {0, 0, 1080, 1200});
    area.content = content;
    content.AddComponent<Image>().color = {1, 0, 0, 1};
    Draw();
    EXPECT_EQ(At(500, 600), kRed);
    // The content runs from 400 to 1600, but the viewport ends at 800.
    EXPECT_EQ(At(500, 1000), kWhite);  // content below the viewport is hidden
    EXPECT_EQ(At(500, 300), kWhite);
}

TEST_F(SceneRendererTest, TheBallShowsItsAnimationFrame) {
    auto animation = std::make_shared<PitchAnimation>();
    animation->name = "Fastball";
    animation->frameRate = 1;
    auto red = Solid("f0", 2, 2, {255, 0, 0, 255});
    auto blue = Solid("f1", 2, 2, {0, 0, 255, 255});
    animation->frames = {red, blue};
    auto& ball = Panel(scene.Root(), "Ball", {0, 0, 200, 200}).AddComponent<PitchAnimator>();
    ball.SetController(animation);
    // The first frame shows before any Update.
    Draw();
    EXPECT_EQ(At(100, 100), kRed);
    // At one frame per second, a step of 1 second moves on by exactly one frame.
    ball.Update(1.0f);
    Draw();
    EXPECT_EQ(At(100, 100), kBlue);
}

TEST_F(SceneRendererTest, AnOpenDropdownListCoversWhatIsBelowIt) {
    Panel(scene.Root(), "Ink", {0, 0, 1080, 1920}).AddComponent<Image>().color = {0, 0, 0, 1};
    auto& dropdown = Panel(scene.Root(), "Choice", {100, 100, 600, 100}).AddComponent<Dropdown>();
    dropdown.AddOptions({"Baseball", "Softball"});
    // Comes after the dropdown in the scene and so covers the place of its rows, y 200..600. An
    // open list must be painted after the whole scene to be seen.
    Panel(scene.Root(), "Later", {0, 200, 1080, 400}).AddComponent<Image>().color = {0, 0, 1, 1};
    Draw();
    EXPECT_EQ(At(400, 350), kBlue);
    // Which list is open is held in the control state, not in the dropdown, and is read at the
    // next Draw.
    controls.openDropdown = dropdown;
    Draw();
    Rgba row = At(400, 350);
    EXPECT_GT(row.r, 150);  // the light list row, over the later panel
}

TEST_F(SceneRendererTest, WideOutputsGetBarsBesideTheCanvas) {
    std::string error;
    auto wide = SoftwareSurface::Create(400, 200, error);
    ASSERT_TRUE(wide) << error;
    // No fonts are given, which is enough here as the scene has no text.
    SceneRenderer r(wide->Renderer(), std::nullopt);
    r.Draw(scene, controls);
    // Reads the wide surface in output pixels; the fixture's helpers are tied to its own surface.
    auto at = [&](int x, int y) {
        auto* p = static_cast<const std::uint8_t*>(wide->Surface()->pixels) + y * wide->Surface()->pitch + x * 4;
        return Rgba{p[0], p[1], p[2], p[3]};
    };
    // The scale is 200 / 1920, so the canvas is 112.5 pixels wide with bars of 143.75 on each
    // side. x 10 and 390 are in the bars, x 200 in the canvas.
    EXPECT_EQ(at(200, 100), kWhite);
    EXPECT_EQ(at(10, 100), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(at(390, 100), (Rgba{0, 0, 0, 255}));
    EXPECT_FLOAT_EQ(r.Viewport().Scale(), 200.0f / 1920);
}

TEST_F(SceneRendererTest, ScreenshotsArePngFilesOfTheFrame) {
    Panel(scene.Root(), "Red", {0, 0, 540, 1920}).AddComponent<Image>().color = {1, 0, 0, 1};
    Draw();
    testing::TempDirectory dir;
    auto file = dir.Path() / "shot.png";
    // The result is an error message if there is one, so nullopt means success.
    ASSERT_EQ(SaveScreenshot(surface->Renderer(), file), std::nullopt);
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> loaded(IMG_Load(file.c_str()), &SDL_FreeSurface);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->w, 540);
    EXPECT_EQ(loaded->h, 960);
    // The loader picks its own pixel format, so the bytes are brought into r, g, b, a order before
    // they are read.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> rgba(
        SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), &SDL_FreeSurface);
    // Column 10, row 400 of the output is canvas 20,800, inside the red half.
    auto* p = static_cast<const std::uint8_t*>(rgba->pixels) + 400 * rgba->pitch + 10 * 4;
    EXPECT_EQ((Rgba{p[0], p[1], p[2], p[3]}), kRed);
    std::filesystem::remove(file);
    // Paths that can't be written must come back as an error, not pass silently.
    EXPECT_NE(SaveScreenshot(surface->Renderer(), ::testing::TempDir()), std::nullopt);  // a directory
    EXPECT_NE(SaveScreenshot(surface->Renderer(), "/nonexistent-dir/x.png"), std::nullopt);
}

TEST_F(SceneRendererTest, RoundedPanelsLeaveTheirCornersOutAndCastASoftShadowBelow) {
    auto& image = Panel(scene.Root(), "Card", {200, 200, 600, 400}).AddComponent<Image>();
    image.color = {1, 0, 0, 1};
    image.cornerRadius = 80;
    image.shadow = true;
    Draw();
    EXPECT_EQ(At(500, 400), kRed);
    // The corner's arc has its centre at 280,280. This point is 76 * 1.41 = 107 away, beyond the
    // radius of 80.
    EXPECT_EQ(At(204, 204), kWhite);  // the corner is cut away
    EXPECT_EQ(At(204, 400), kRed);    // the straight edge is not
    // 12 units below the card's edge at y 600.
    Rgba below = At(500, 612);
    EXPECT_LT(below.r, 240);  // the shadow darkens what lies just below ...
    // Equal channels mean the shadow is neutral grey over the white.
    EXPECT_EQ(below.r, below.b);
    EXPECT_EQ(At(500, 700), kWhite);  // ... and fades out
}

TEST_F(SceneRendererTest, RoundedPanelsCutByAScrollAreaKeepTheirSides) {
    auto& view = Panel(scene.Root(), "View", {0, 0, 1080, 500});
    auto& area = view.AddComponent<ScrollArea>();
    auto& content = Panel(view, "Content", {0, 0, 1080, 500});
    area.content = content;
    auto& image = Panel(content, "Card", {100, 300, 600, 400}).AddComponent<Image>();
    image.color = {1, 0, 0, 1};
    image.cornerRadius = 60;
    Draw();
    // Corners belong to the full card, y 300..700, not to the visible part. Rounding the part cut
    // off at 500 would put an arc centre at 160,440; this point is 64 away from it, beyond the
    // radius of 60, and would turn white.
    EXPECT_EQ(At(110, 480), kRed);  // the left side, down to the clip
    EXPECT_EQ(At(690, 480), kRed);
    EXPECT_EQ(At(400, 520), kWhite);
}

TEST_F(SceneRendererTest, PicturesWithRoundedCornersAreCroppedToThem) {
    auto sprite = Solid("baller", 64, 64, {0, 0, 255, 255});
    auto& image = Panel(scene.Root(), "Baller", {0, 0, 400, 400}).AddComponent<Image>();
    image.SetSprite(SpriteRef(sprite));
    // Half the side, so the picture becomes a circle around 200,200. The point 20,20 is 255 from
    // the centre and falls outside; 200,10 is 190 away and stays in.
    image.cornerRadius = 200;
    Draw();
    EXPECT_EQ(At(200, 200), kBlue);
    EXPECT_EQ(At(20, 20), kWhite);
    EXPECT_EQ(At(200, 10), kBlue);
}

TEST_F(SceneRendererTest, TogglesShowTheirStateInColour) {
    auto& on = Panel(scene.Root(), "On", {100, 100, 240, 120}).AddComponent<Toggle>();
    // Sets the state without telling listeners, which is enough for drawing.
    on.SetIsOnWithoutNotify(true);
    Panel(scene.Root(), "Off", {100, 400, 240, 120}).AddComponent<Toggle>();
    Draw();
    auto green = [](Rgba c) { return c.g > 150 && c.r < 100; };
    auto navy = [](Rgba c) { return c.b > 60 && c.b < 110 && c.r < 40; };
    EXPECT_GT(CountInRect({100, 100, 240, 120}, green), 100);
    // The second toggle is left in its initial state, which is off.
    EXPECT_EQ(CountInRect({100, 400, 240, 120}, green), 0);
    EXPECT_GT(CountInRect({100, 400, 240, 120}, navy), 100);
}

TEST_F(SceneRendererTest, TextTooBigForItsBoxShrinksToFitItDownToItsSmallestSize) {
    auto& o = Panel(scene.Root(), "Back", {100, 100, 240, 100});
    auto& label = o.AddComponent<Text>();
    label.text = "BACK TO HOME";
    label.fontSize = 96;
    Draw();
    auto dark = [](Rgba c) { return c.r < 80; };
    // The box spans x 100..340 and y 100..200. The probes beside it start 4 units out, the one
    // below 10.
    EXPECT_EQ(CountInRect({0, 0, 96, 400}, dark), 0);
    EXPECT_EQ(CountInRect({344, 0, 700, 400}, dark), 0);
    EXPECT_EQ(CountInRect({0, 210, 1080, 300}, dark), 0);
    EXPECT_GT(CountInRect({100, 100, 240, 100}, dark), 20);

    // Asks for the fit directly, with the box in canvas units. The factor is relative to fontSize:
    // below 0.7 means less than 67 of the 96.
    auto fit = renderer->LabelFit(o, {100, 100, 240, 100});
    ASSERT_TRUE(fit);
    EXPECT_TRUE(fit->fits);
    EXPECT_LT(fit->factor, 0.7f);
    // The smallest factor is now 80 / 96 = 0.83, more than the text can have in this box. The
    // answer must follow the changed label instead of repeating the earlier one.
    label.minFontSize = 80;  // not allowed to shrink that far
    fit = renderer->LabelFit(o, {100, 100, 240, 100});
    ASSERT_TRUE(fit);
    EXPECT_FALSE(fit->fits);
}

TEST_F(SceneRendererTest, ACarriageReturnBreaksTheLineAndDrawsNoGlyph) {
    auto& crlf = Panel(scene.Root(), "Crlf", {0, 0, 540, 400}).AddComponent<Text>();
    crlf.text = "ONE\r\nTWO";
    auto& lf = Panel(scene.Root(), "Lf", {540, 0, 540, 400}).AddComponent<Text>();
    lf.text = "ONE\nTWO";
    Draw();
    int differing = 0;
    for (float y = 0; y < 400; y += 2)
        for (float x = 0; x < 540; x += 2) differing += At(x, y) == At(x + 540, y) ? 0 : 1;
    EXPECT_EQ(differing, 0);
    auto dark = [](Rgba c) { return c.r < 80; };
    EXPECT_GT(CountInRect({0, 0, 540, 190}, dark), 10);  // two lines, above and below the middle
    EXPECT_GT(CountInRect({0, 210, 540, 190}, dark), 10);
}

TEST_F(SceneRendererTest, NamesInOtherScriptsAndEmojiAreDrawnByFallBackFonts) {
    // Boxes for missing glyphs all look alike; real glyphs of different characters do not.
    auto& first = Panel(scene.Root(), "Sun", {0, 0, 300, 300}).AddComponent<Text>();
    // Written as UTF-8 bytes, so the text doesn't depend on the source file's encoding.
    first.text = "\xE6\x97\xA5";  // 日
    first.fontSize = 160;
    auto& second = Panel(scene.Root(), "Book", {300, 0, 300, 300}).AddComponent<Text>();
    second.text = "\xE6\x9C\xAC";  // 本
    second.fontSize = 160;
    auto& emoji = Panel(scene.Root(), "Smile", {0, 400, 300, 300}).AddComponent<Text>();
    emoji.text = "\xF0\x9F\x98\x80";  // a grinning face
    emoji.fontSize = 160;
    Draw();
    int differing = 0;
    for (float y = 0; y < 300; y += 2)
        for (float x = 0; x < 300; x += 2) differing += At(x, y) == At(x + 300, y) ? 0 : 1;
    // Two identical boxes would differ nowhere. The threshold is small against the 150 * 150 =
    // 22500 samples, as most of them are background. The fonts found on the machine must hold
    // these characters for the test to pass.
    EXPECT_GT(differing, 100);
    auto yellow = [](Rgba c) { return c.r > 200 && c.g > 150 && c.b < 120; };
    EXPECT_GT(CountInRect({0, 400, 300, 300}, yellow), 50);  // in colour, not tinted
}

}  // namespace
}  // namespace kovalt
