/*
 * Builds the batter's swing screen as a hidden panel and wires it to a HitManager on that same
 * panel. The grid is laid in two passes: first the coloured faces and the zone frame, then the
 * transparent cells that take the taps and hold the marks. The ball template, countdown, stamps,
 * strike lights and back button follow. The manager gets references to these parts, and the
 * returned struct holds pointers to the same objects; the cells are handed out through the struct
 * alone.
 */
#include "app/scene/swing_grid_scene.h"

#include "app/scene/motion.h"

#include <string>

#include "game/core/pitch_grid.h"
#include "platform/render/house_style.h"
#include "platform/scene/image.h"
#include "platform/scene/pitch_animator.h"
#include "platform/scene/text.h"

namespace kovalt {

namespace {

using screen_parts::AddAnchored;
using screen_parts::AddBox;
using screen_parts::AddFullPanel;
using screen_parts::AddLabel;
using screen_parts::AddText;
using screen_parts::AddTitle;

// The strike zone reads lighter than the ball zone around it.
constexpr Color kZoneTile = house::Hex(0xF5F7FA, 0.22f);
constexpr Color kBallTile = house::Hex(0x0B1630, 0.55f);

// 176-pixel cells with 16-pixel gaps: 944 pixels across, inside the margins.
constexpr float kCell = 176;
constexpr float kGap = 16;
constexpr float kStep = kCell + kGap;
constexpr float kGridSize = 5 * kCell + 4 * kGap;
constexpr float kGridY = 40;
constexpr float kStampY = -650;
// The ball is drawn this wide at the end of its flight.
constexpr float kBallFullSize = 300;

Vec2 CellPosition(int cell) {
    // Cells count from the top left along each row, with the middle cell at the origin. With five
    // columns, cell 7 is row 1, column 2 and lands at (0, 192), while cell 0 lands at (-384, 384).
    // The 2 is the middle index, so it depends on a 5 by 5 grid.
    const int row = cell / pitch_grid::COLUMNS, column = cell % pitch_grid::COLUMNS;
    return {(static_cast<float>(column) - 2) * kStep, (2 - static_cast<float>(row)) * kStep};
}

// The mark covers its cell completely and starts hidden, so the face below shows until a mark is
// switched on.
SceneObject& AddMark(SceneObject& cell, const char* name, const char* glyph, Color colour) {
    auto& mark = AddBox(cell, name, {0, 0}, {kCell, kCell}, colour);
    mark.GetComponent<Image>()->cornerRadius = 16;
    AddTitle(mark, "Mark", glyph, {0, 0}, {kCell, kCell}, house::TITLE_L);
    mark.SetActive(false);
    return mark;
}

void BuildGrid(SceneObject& grid, SwingGridScene& scene) {
    // The faces are drawn under the cells, so a growing ball stays above every face.
    auto& faces = AddFullPanel(grid, "Faces");
    for (int cell = 0; cell < pitch_grid::CELLS; ++cell)
        AddBox(faces, "Face" + std::to_string(cell), CellPosition(cell), {kCell, kCell},
               pitch_grid::IsBallZone(cell) ? kBallTile : kZoneTile)
            .GetComponent<Image>()
            ->cornerRadius = 16;
    // 3 * 176 + 2 * 16 + 16 = 576 puts the bars 288 from the middle. The zone's tiles end at 280
    // and the outer ones begin at 296, so a bar 8 thick has 4 free on either side.
    const float zone = 3 * kCell + 2 * kGap + 2 * 8;
    // The side bars are 8 longer than the others, so they reach the outer edges of the top and
    // bottom bars and close the corners.
    for (auto [name, position, size] : {std::tuple{"ZoneTop", Vec2{0, zone / 2}, Vec2{zone, 8}},
                                        std::tuple{"ZoneBottom", Vec2{0, -zone / 2}, Vec2{zone, 8}},
                                        std::tuple{"ZoneLeft", Vec2{-zone / 2, 0}, Vec2{8, zone + 8}},
                                        std::tuple{"ZoneRight", Vec2{zone / 2, 0}, Vec2{8, zone + 8}}})
        AddBox(faces, name, position, size, house::GOLD);

    // The index in `cells` is the cell number. That array has 25 entries, so CELLS must not exceed
    // 25.
    for (int cell = 0; cell < pitch_grid::CELLS; ++cell) {
        auto& object =
            AddBox(grid, "Cell" + std::to_string(cell), CellPosition(cell), {kCell, kCell}, house::TRANSPARENT);
        object.AddComponent<Button>();
        auto& node = object.AddComponent<SpawnerNode>();
        node.correctImage = AddMark(object, "Correct", "\u2713", house::HIT_DEEP);
        node.incorrectImage = AddMark(object, "Incorrect", "\u2717", house::STRIKE_DEEP);
        scene.cells[static_cast<std::size_t>(cell)] = &node;
    }
}

// A stamp over the grid: the call's word with its mark, on the call's colour.
SceneObject& AddStamp(SceneObject& view, const char* name, const std::string& word, const std::string& detail,
                      Color colour) {
    // Under the grid, so the marks on the cells stay in sight.
    auto& stamp = AddBox(view, name, {0, kStampY}, {760, 330}, colour);
    auto& image = *stamp.GetComponent<Image>();
    image.cornerRadius = house::CARD_RADIUS;
    image.shadow = true;
    AddTitle(stamp, "Word", word, {0, 45}, {720, 170}, house::TITLE_XL);
    AddLabel(stamp, "Detail", detail, {0, -100}, {720, 70}, house::LABEL_L);
    stamp.AddComponent<motion::ScaleIn>();
    // The stamps are all built at one place, so two switched on together would cover each other.
    stamp.SetActive(false);
    return stamp;
}

}  // namespace

SwingGridScene BuildSwingGridScene(SceneObject& parent, SwingGridTitle title) {
    SwingGridScene scene;
    auto& view = AddFullPanel(parent, "SwingGrid");
    view.AddComponent<Image>().color = house::FIELD;
    auto& manager = view.AddComponent<HitManager>();
    scene.view = &view;
    scene.hitManager = &manager;

    // Only these two texts depend on the option; the grid keeps its place at kGridY either way.
    if (title == SwingGridTitle::Shown) {
        AddTitle(view, "Title", "YOUR AT-BAT", {0, 680}, {700, 120}, house::TITLE_L);
        AddLabel(view, "Hint", "Tap the cell where the pitch ends", {0, 580}, {984, 64});
    }

    // The backing is 944 + 32 = 976 square and reaches from y = 528 down to -448. The stamps begin
    // at -650 + 165 = -485, which is 37 lower.
    auto& grid = AddBox(view, "Grid", {0, kGridY}, {kGridSize + 2 * kGap, kGridSize + 2 * kGap}, house::NAVY);
    grid.GetComponent<Image>()->cornerRadius = house::CARD_RADIUS;
    BuildGrid(grid, scene);
    manager.swingGrid = *grid.GetComponent<Image>();
    scene.grid = &grid;

    auto& ball = AddAnchored(view, "Ball", {0.5f, 0.5f}, {0, 0}, {kBallFullSize, kBallFullSize});
    // The rect has the full size and the scale starts at 1 / GROWTH, so growing by that factor
    // ends at scale 1, which is 300 wide.
    ball.rect.scale = {1.0f / HitManager::GROWTH, 1.0f / HitManager::GROWTH, 1};
    // Only the animation draws the ball, with its own transparency: no panel behind it.
    ball.AddComponent<PitchAnimator>();
    ball.SetActive(false);
    manager.pitchAnimator = ball;
    scene.ballTemplate = &ball;

    auto& countdownObject = AddAnchored(view, "Countdown", {0.5f, 0.5f}, {0, kGridY}, {400, 400});
    auto& countdown = countdownObject.AddComponent<PitchCountdown>();
    // The digit is both the label's name and its text. The FindChild calls below look the labels
    // up by that name, so the two lists have to stay in step.
    for (const char* digit : {"3", "2", "1"}) {
        auto& label = AddTitle(countdownObject, digit, digit, {0, 0}, {400, 400}, 320);
        label.color = house::GOLD;
        label.Owner().SetActive(false);
    }
    countdown.Three = countdownObject.FindChild("3");
    countdown.Two = countdownObject.FindChild("2");
    countdown.One = countdownObject.FindChild("1");
    manager.pitchCountdown = countdown;
    scene.countdown = &countdown;

    // Colour and mark follow the batter's choice, not the call: a ball left alone gets the tick
    // and the hit colour, a ball swung at gets the cross and the strike colour.
    scene.hitImage = &AddStamp(view, "HitImage", "\u2713 HIT!", "A run scores", house::HIT_DEEP);
    scene.goodBallImage = &AddStamp(view, "GoodBallImage", "\u2713 BALL", "Taken: a run scores", house::HIT_DEEP);
    scene.badBallImage = &AddStamp(view, "BadBallImage", "\u2717 BALL", "Swung at: a strike", house::STRIKE_DEEP);
    scene.strikeImage = &AddStamp(view, "StrikeImage", "\u2717 STRIKE!", "Three and you are out", house::STRIKE_DEEP);
    manager.hitImage = *scene.hitImage;
    manager.goodBallImage = *scene.goodBallImage;
    manager.badBallImage = *scene.badBallImage;
    manager.strikeImage = *scene.strikeImage;

    // The strike lights at the top right, across from the back button.
    auto& lights = AddAnchored(view, "StrikeLights", {1, 1}, {-house::MARGIN - 168, -house::MARGIN - 60}, {336, 120});
    AddLabel(lights, "Label", "STRIKES", {-110, 0}, {120, 60}, house::LABEL_S);
    auto& tracker = lights.AddComponent<CareerTracker>();
    auto& tiles = lights.AddComponent<screen_parts::SceneArt>();
    for (int i = 0; i < 3; ++i) {
        // Steps of 64 with lights 56 wide leave 8 between them, and a radius of 28, half the
        // width, makes them round.
        auto& light = *AddBox(lights, "Strike" + std::to_string(i + 1), {16.0f + 64.0f * static_cast<float>(i), 0},
                              {56, 56}, CareerTracker::UNLIT)
                           .GetComponent<Image>();
        // A chalk light that the tracker tints red, as the career's.
        light.SetSprite(tiles.Tile("StrikeLight", house::CHALK));
        light.cornerRadius = 28;
    }
    manager.strikeTracker = tracker;
    scene.strikeLights = &tracker;

    auto& backButton = screen_parts::AddBackButton(view, "BackButton");
    manager.backButton = backButton;
    scene.backButton = &backButton;

    // Hiding the view also hides the parts that were left active, such as the grid, the strike
    // lights and the back button, so showing the view brings them back without further calls.
    view.SetActive(false);
    return scene;
}

}  // namespace kovalt
