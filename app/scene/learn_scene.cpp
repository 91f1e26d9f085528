#include "app/scene/learn_scene.h"

#include <string>
#include <vector>

#include "app/scene/spawner_scene_parts.h"
#include "game/core/enum_names.h"
#include "game/core/pitch_grid.h"
#include "game/core/pitch_names.h"
#include "game/spawner/pitch_type_manager.h"
#include "platform/scene/image.h"
#include "platform/scene/pitch_animator.h"
#include "platform/scene/text.h"

namespace kovalt {

namespace {

using screen_parts::AddAnchored;
using screen_parts::AddBox;
using screen_parts::AddCover;
using screen_parts::AddFullPanel;
using screen_parts::AddText;
using screen_parts::SceneArt;

constexpr Color kNight{0.043f, 0.086f, 0.188f, 1};
constexpr Color kNavy{0.086f, 0.149f, 0.302f, 1};
// Drawn at half strength, as cells that take no taps are.
constexpr Color kHit{0.18f, 0.722f, 0.447f, 1};
constexpr Color kChalk{0.961f, 0.969f, 0.98f, 1};
constexpr Color kGold{1.0f, 0.761f, 0.055f, 1};
constexpr Color kMuted{0.541f, 0.592f, 0.71f, 1};
constexpr Color kDim{0, 0, 0, 0.6f};
// The banners wear the ball's colours, dark enough for chalk letters.
constexpr Color kBaseballBanner{0.557f, 0.106f, 0.169f, 1};
constexpr Color kSoftballBanner{0.361f, 0.42f, 0.059f, 1};

// Canvas rows, from the top edge.
constexpr float kTop = 48;
constexpr float kLabelY = 232;
constexpr float kBallY = 620;
constexpr float kBallSize = 560;
constexpr float kButtonsY = 968;
constexpr Vec2 kPitchButtonSize{312, 120};
constexpr float kGridTop = 1236;
// Cells of 120 with gaps of 8: the grid is 632 pixels across.
constexpr float kCell = 120;
constexpr float kCellStep = kCell + 8;
constexpr float kGridSize = 5 * kCell + 4 * 8;

// A point given from the canvas's top left, for a child anchored at its parent's top centre.
Vec2 FromTop(float x, float y) { return {x - 540, -y}; }

Text& Label(SceneObject& parent, std::string name, std::string text, float size, Vec2 position, Vec2 box,
            Color colour = kChalk, bool bold = false) {
    auto& label = AddText(parent, std::move(name), std::move(text), size, position, box);
    label.color = colour;
    label.bold = bold;
    return label;
}

// A label placed by its centre, measured from the canvas's top left.
Text& TopLabel(SceneObject& parent, std::string name, std::string text, float size, Vec2 centre, Vec2 box,
               Color colour = kChalk, bool bold = false) {
    auto& object = AddAnchored(parent, std::move(name), {0.5f, 1}, FromTop(centre.x, centre.y), box);
    auto& label = object.AddComponent<Text>();
    label.text = std::move(text);
    label.fontSize = size;
    label.color = colour;
    label.bold = bold;
    return label;
}

Button& AddFilledButton(SceneObject& parent, std::string name, std::string text, Vec2 anchor, Vec2 position, Vec2 size,
                        Color fill, Color ink) {
    auto& object = AddAnchored(parent, std::move(name), anchor, position, size);
    object.AddComponent<Image>().color = fill;
    Label(object, "Label", std::move(text), 40, {0, 0}, size, ink, true);
    return object.AddComponent<Button>();
}

SceneObject& AddPitchButtonGroup(SceneObject& parent, const std::string& name, const std::vector<PitchKey>& pitches,
                                 LearnScene& scene) {
    auto& group = AddFullPanel(parent, name);
    for (std::size_t i = 0; i < pitches.size(); ++i) {
        const float column = static_cast<float>(i % 3), row = static_cast<float>(i / 3);
        const Vec2 centre = FromTop(48 + kPitchButtonSize.x / 2 + column * (kPitchButtonSize.x + 24),
                                    kButtonsY + kPitchButtonSize.y / 2 + row * (kPitchButtonSize.y + 16));
        auto& object = AddAnchored(group, EnumName(pitches[i]), {0.5f, 1}, centre, kPitchButtonSize);
        object.AddComponent<Image>().color = kNavy;
        object.AddComponent<Button>();
        auto& pitch = object.AddComponent<PitchButton>();
        pitch.pitchKey = pitches[i];
        pitch.buttonText = Label(object, "Label", PitchKeyToAnswerString(pitches[i]), 40, {0, 6}, {296, 80}, kChalk, true);
        auto& underline = AddBox(object, "Underline", {0, -44}, {200, 8}, kGold);
        underline.SetActive(false);
        pitch.underline = *underline.GetComponent<Image>();
        scene.pitchButtons[pitches[i]] = &pitch;
    }
    return group;
}

void BuildPitchGrid(SceneObject& window, LearnView& view, LearnScene& scene) {
    auto& grid = AddAnchored(window, "PitchGrid", {0.5f, 1}, FromTop(48 + kGridSize / 2, kGridTop + kGridSize / 2),
                             {kGridSize, kGridSize});
    for (int cell = 0; cell < pitch_grid::CELLS; ++cell) {
        const float row = static_cast<float>(cell / 5), column = static_cast<float>(cell % 5);
        auto& object = AddBox(grid, "Cell" + std::to_string(cell), {(column - 2) * kCellStep, (2 - row) * kCellStep},
                              {kCell, kCell}, pitch_grid::IsBallZone(cell) ? kMuted : kHit);
        // The cells show where a pitch starts; they take no taps.
        object.AddComponent<Button>().SetInteractable(false);
        scene.cells[static_cast<std::size_t>(cell)] = &object;
    }
    scene.pitchGrid = &grid;
    view.pitchGrid = grid;

    auto& path = AddAnchored(grid, "PitchPath", {0.5f, 0.5f}, {0, 0}, {kCell, kCell});
    auto& pathImage = path.AddComponent<Image>();
    pathImage.preserveAspect = true;
    view.pitchPath = pathImage;
    auto& origin = AddAnchored(grid, "PitchOrigin", {0.5f, 0.5f}, {0, 0}, {kCell, kCell});
    auto& originImage = origin.AddComponent<Image>();
    originImage.preserveAspect = true;
    view.pitchOrigin = originImage;
}

void BuildHands(SceneObject& window, LearnView& view, LearnScene& scene) {
    // A column beside the grid: the two hands side by side, each with its word, then the tips.
    const float x = 48 + kGridSize + 32, width = 1080 - 48 - x;
    const float hand = (width - 16) / 2;
    TopLabel(window, "HandTitle", "PITCHER'S HAND", 32, {x + width / 2, kGridTop + 28}, {width, 56}, kMuted, true);
    for (bool left : {true, false}) {
        const float centre = x + (left ? hand / 2 : width - hand / 2);
        auto& object = AddAnchored(window, left ? "LeftHandButton" : "RightHandButton", {0.5f, 1},
                                   FromTop(centre, kGridTop + 72 + hand / 2), {hand, hand});
        object.AddComponent<Image>().preserveAspect = true;
        auto& button = object.AddComponent<Button>();
        TopLabel(window, left ? "LeftHandWord" : "RightHandWord", left ? "LEFT" : "RIGHT", 32,
                 {centre, kGridTop + 72 + hand + 32}, {hand, 48}, kChalk, true);
        (left ? view.leftHandButton : view.rightHandButton) = button;
        (left ? scene.leftHandButton : scene.rightHandButton) = &button;
    }
    auto& legend = TopLabel(window, "Legend", "The ball marks where the pitch starts; the arrow, where it moves.", 32,
                            {x + width / 2, kGridTop + 72 + hand + 200}, {width, 260}, kMuted);
    legend.align = TextAlign::Left;
    auto& info = AddFilledButton(window, "InfoButton", "PITCH TIPS", {0.5f, 1},
                                 FromTop(x + width / 2, kGridTop + kGridSize - 60), {width, 120}, kGold, kNight);
    view.infoButton = info;
    scene.infoButton = &info;
}

void BuildInfoModal(SceneObject& window, LearnView& view, LearnScene& scene) {
    auto& cover = AddCover(window, "InfoModal", kDim);
    auto& modal = cover.AddComponent<PitchInfoModal>();
    auto& card = AddBox(cover, "Card", {0, 100}, {984, 1120}, kNavy);
    Label(card, "Title", "PITCH TIPS", 72, {0, 470}, {920, 100}, kGold, true);
    Label(card, "LooksTitle", "HOW IT LOOKS", 40, {0, 370}, {920, 60}, kMuted, true);
    auto& visual = Label(card, "VisualTip", "", 36, {0, 200}, {920, 260});
    visual.align = TextAlign::Left;
    Label(card, "MovesTitle", "WHERE IT GOES", 40, {0, 20}, {920, 60}, kMuted, true);
    auto& battle = Label(card, "BattleTip", "", 36, {0, -190}, {920, 320});
    battle.align = TextAlign::Left;
    modal.visualTip = visual;
    modal.battleTip = battle;
    cover.SetActive(false);
    view.infoModal = modal;
    scene.infoModal = &cover;
}

void BuildInstructions(SceneObject& window, LearnView& view, LearnScene& scene, SceneArt& art) {
    auto& cover = AddCover(window, "InstructionModal", kDim);
    auto& card = AddBox(cover, "Card", {0, 100}, {984, 1120}, kChalk);
    auto& image = *card.GetComponent<Image>();
    image.color = {1, 1, 1, 1};  // the picture's own colours
    view.instructionImage = image;
    view.baseballInstructionSprite = art.Tile("learn-instructions-bb", kNavy);
    view.softballInstructionSprite = art.Tile("learn-instructions-sb", kNavy);
    Label(card, "Title", "LEARN THE PITCHES", 72, {0, 470}, {920, 100}, kGold, true);
    const char* steps[] = {
        "Watch the seams spin: each pitch has its own pattern.",
        "Swipe left or right, or tap a pitch, to change pitches.",
        "Tap LEFT or RIGHT to see the path for that pitcher's hand.",
        "The icon on the grid is where the pitch starts; the arrow is where it goes.",
        "Tap PITCH TIPS for what to look for and where to swing.",
    };
    float y = 320;
    for (const char* step : steps) {
        auto& text = Label(card, "Step", step, 36, {0, y}, {880, 130});
        text.align = TextAlign::Left;
        y -= 160;
    }
    cover.SetActive(false);
    view.instructionModal = cover;
    scene.instructionModal = &cover;
}

}  // namespace

LearnScene BuildLearnScene(ShellScene& shell) {
    LearnScene scene;
    auto& window = AddFullPanel(*shell.modeView, "Learn");
    window.AddComponent<Image>().color = kNight;
    auto& view = window.AddComponent<LearnView>();
    auto& art = window.AddComponent<SceneArt>();
    scene.window = &window;
    scene.view = &view;

    auto& back = AddFilledButton(window, "BackButton", "\u2190 BACK", {0, 1}, {48 + 120, -kTop - 60}, {240, 120}, kNavy,
                                 kChalk);
    view.backButton = back;
    scene.backButton = &back;

    auto& banner = AddAnchored(window, "Banner", {0.5f, 1}, FromTop(540 + 132, kTop + 60), {600, 120});
    view.bannerImage = banner.AddComponent<Image>();
    view.baseballSprite = art.Tile("learn-banner-bb", kBaseballBanner);
    view.softballSprite = art.Tile("learn-banner-sb", kSoftballBanner);
    Label(banner, "Title", "LEARN", 72, {0, 0}, {600, 120}, kChalk, true);

    // Sized for the longest name, "2 SEAM CHANGEUP".
    view.pitchLabel = TopLabel(window, "PitchLabel", "", 72, {540, kLabelY}, {984, 110}, kChalk, true);

    auto& ball = AddAnchored(window, "Ball", {0.5f, 1}, FromTop(540, kBallY), {kBallSize, kBallSize});
    ball.AddComponent<Image>().preserveAspect = true;
    ball.AddComponent<PitchAnimator>();
    scene.ball = &ball;

    auto& buttons = AddFullPanel(window, "PitchButtons");
    auto& manager = buttons.AddComponent<PitchTypeManager>();
    manager.baseballButtons = AddPitchButtonGroup(buttons, "Baseball", BaseballPitchOrder(), scene);
    manager.softballButtons = AddPitchButtonGroup(buttons, "Softball", SoftballPitchOrder(), scene);
    view.pitchManager = manager;

    BuildPitchGrid(window, view, scene);
    BuildHands(window, view, scene);
    BuildInfoModal(window, view, scene);
    BuildInstructions(window, view, scene, art);

    // Over both windows it closes.
    auto& close = AddFilledButton(window, "ModalCloseButton", "GOT IT", {0.5f, 0}, {0, 48 + 60 + 40}, {600, 120}, kGold,
                                  kNight);
    close.Owner().SetActive(false);
    view.modalCloseButton = close;
    scene.modalCloseButton = &close;

    window.SetActive(false);
    return scene;
}

}  // namespace kovalt
