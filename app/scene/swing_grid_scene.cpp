#include "app/scene/swing_grid_scene.h"

#include <string>

#include "game/core/pitch_grid.h"
#include "platform/scene/image.h"
#include "platform/scene/pitch_animator.h"
#include "platform/scene/text.h"

namespace kovalt {

namespace {

using screen_parts::AddAnchored;
using screen_parts::AddBox;
using screen_parts::AddFullPanel;
using screen_parts::AddText;

constexpr Color kField{0.118f, 0.42f, 0.227f, 1};
constexpr Color kNavy{0.086f, 0.149f, 0.302f, 1};
constexpr Color kChalk{0.961f, 0.969f, 0.98f, 1};
constexpr Color kGold{1.0f, 0.761f, 0.055f, 1};
constexpr Color kHitDeep{0.11f, 0.478f, 0.29f, 1};
constexpr Color kStrikeDeep{0.702f, 0.149f, 0.165f, 1};
constexpr Color kClear{0, 0, 0, 0};
// The strike zone reads lighter than the ball zone around it.
constexpr Color kZoneTile{0.961f, 0.969f, 0.98f, 0.22f};
constexpr Color kBallTile{0.043f, 0.086f, 0.188f, 0.55f};

// 176-pixel cells with 16-pixel gaps: 944 pixels across, inside the margins.
constexpr float kCell = 176;
constexpr float kGap = 16;
constexpr float kStep = kCell + kGap;
constexpr float kGridSize = 5 * kCell + 4 * kGap;
constexpr float kGridY = 40;
// The ball is drawn this wide at the end of its flight.
constexpr float kBallFullSize = 300;

Vec2 CellPosition(int cell) {
    const int row = cell / pitch_grid::COLUMNS, column = cell % pitch_grid::COLUMNS;
    return {(static_cast<float>(column) - 2) * kStep, (2 - static_cast<float>(row)) * kStep};
}

SceneObject& AddMark(SceneObject& cell, const char* name, const char* glyph, Color colour) {
    auto& mark = AddBox(cell, name, {0, 0}, {kCell, kCell}, colour);
    auto& label = AddText(mark, "Mark", glyph, 120, {0, 0}, {kCell, kCell});
    label.color = kChalk;
    label.bold = true;
    mark.SetActive(false);
    return mark;
}

void BuildGrid(SceneObject& grid, SwingGridScene& scene) {
    // The faces are drawn under the cells, so a growing ball stays above every face.
    auto& faces = AddFullPanel(grid, "Faces");
    for (int cell = 0; cell < pitch_grid::CELLS; ++cell)
        AddBox(faces, "Face" + std::to_string(cell), CellPosition(cell), {kCell, kCell},
               pitch_grid::IsBallZone(cell) ? kBallTile : kZoneTile);
    const float zone = 3 * kCell + 2 * kGap + 2 * 8;
    for (auto [name, position, size] : {std::tuple{"ZoneTop", Vec2{0, zone / 2}, Vec2{zone, 8}},
                                        std::tuple{"ZoneBottom", Vec2{0, -zone / 2}, Vec2{zone, 8}},
                                        std::tuple{"ZoneLeft", Vec2{-zone / 2, 0}, Vec2{8, zone + 8}},
                                        std::tuple{"ZoneRight", Vec2{zone / 2, 0}, Vec2{8, zone + 8}}})
        AddBox(faces, name, position, size, kGold);

    for (int cell = 0; cell < pitch_grid::CELLS; ++cell) {
        auto& object = AddBox(grid, "Cell" + std::to_string(cell), CellPosition(cell), {kCell, kCell}, kClear);
        object.AddComponent<Button>();
        auto& node = object.AddComponent<SpawnerNode>();
        node.correctImage = AddMark(object, "Correct", "\u2713", kHitDeep);
        node.incorrectImage = AddMark(object, "Incorrect", "\u2717", kStrikeDeep);
        scene.cells[static_cast<std::size_t>(cell)] = &node;
    }
}

// A stamp over the grid: the call's word with its mark, on the call's colour.
SceneObject& AddStamp(SceneObject& view, const char* name, const std::string& word, const std::string& detail,
                      Color colour) {
    auto& stamp = AddBox(view, name, {0, kGridY}, {760, 360}, colour);
    auto& title = AddText(stamp, "Word", word, 144, {0, 50}, {720, 180});
    title.bold = true;
    title.color = kChalk;
    AddText(stamp, "Detail", detail, 48, {0, -105}, {720, 80}).color = kChalk;
    stamp.SetActive(false);
    return stamp;
}

}  // namespace

SwingGridScene BuildSwingGridScene(SceneObject& parent) {
    SwingGridScene scene;
    auto& view = AddFullPanel(parent, "SwingGrid");
    view.AddComponent<Image>().color = kField;
    auto& manager = view.AddComponent<HitManager>();
    scene.view = &view;
    scene.hitManager = &manager;

    auto& title = AddText(view, "Title", "YOUR AT-BAT", 96, {0, 800}, {984, 130});
    title.bold = true;
    title.color = kChalk;
    AddText(view, "Hint", "Tap the cell where the pitch ends", 40, {0, 690}, {984, 70}).color = kChalk;

    auto& grid = AddBox(view, "Grid", {0, kGridY}, {kGridSize + 2 * kGap, kGridSize + 2 * kGap}, kNavy);
    BuildGrid(grid, scene);
    manager.swingGrid = *grid.GetComponent<Image>();
    scene.grid = &grid;

    auto& ball = AddAnchored(view, "Ball", {0.5f, 0.5f}, {0, 0}, {kBallFullSize, kBallFullSize});
    ball.rect.scale = {1.0f / HitManager::GROWTH, 1.0f / HitManager::GROWTH, 1};
    ball.AddComponent<Image>().preserveAspect = true;
    ball.AddComponent<PitchAnimator>();
    ball.SetActive(false);
    manager.pitchAnimator = ball;
    scene.ballTemplate = &ball;

    auto& countdownObject = AddAnchored(view, "Countdown", {0.5f, 0.5f}, {0, kGridY}, {400, 400});
    auto& countdown = countdownObject.AddComponent<PitchCountdown>();
    for (const char* digit : {"3", "2", "1"}) {
        auto& label = AddText(countdownObject, digit, digit, 320, {0, 0}, {400, 400});
        label.bold = true;
        label.color = kGold;
        label.Owner().SetActive(false);
    }
    countdown.Three = countdownObject.FindChild("3");
    countdown.Two = countdownObject.FindChild("2");
    countdown.One = countdownObject.FindChild("1");
    manager.pitchCountdown = countdown;
    scene.countdown = &countdown;

    scene.hitImage = &AddStamp(view, "HitImage", "\u2713 HIT!", "A run scores", kHitDeep);
    scene.goodBallImage = &AddStamp(view, "GoodBallImage", "\u2713 BALL", "Taken: a run scores", kHitDeep);
    scene.badBallImage = &AddStamp(view, "BadBallImage", "\u2717 BALL", "Swung at: a strike", kStrikeDeep);
    scene.strikeImage = &AddStamp(view, "StrikeImage", "\u2717 STRIKE!", "", kStrikeDeep);
    manager.hitImage = *scene.hitImage;
    manager.goodBallImage = *scene.goodBallImage;
    manager.badBallImage = *scene.badBallImage;
    manager.strikeImage = *scene.strikeImage;

    auto& back = AddAnchored(view, "BackButton", {0, 1}, {48 + 120, -48 - 60}, {240, 120});
    back.AddComponent<Image>().color = kNavy;
    AddText(back, "Label", "\u2190 BACK", 40, {0, 0}, {240, 120}).color = kChalk;
    auto& backButton = back.AddComponent<Button>();
    manager.backButton = backButton;
    scene.backButton = &backButton;

    view.SetActive(false);
    return scene;
}

}  // namespace kovalt
