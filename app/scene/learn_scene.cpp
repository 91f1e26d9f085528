/*
 * Builds the window where a player studies pitches: a banner, the spinning ball, pitch buttons for
 * both ball types, a grid with path markers, the hand buttons and two cards of help. Each widget
 * is wired into LearnView, which gets them through its fields, and recorded in the LearnScene
 * returned to the caller. Positions are given from the canvas's top left and turned into offsets
 * from the centre. The order of building is the drawing order, so the cards come after the content
 * they cover and their shared close button comes last. The window is hidden once it is complete.
 */
#include "app/scene/learn_scene.h"

#include <string>
#include <vector>

#include "app/scene/motion.h"
#include "app/scene/spawner_scene_parts.h"
#include "game/core/enum_names.h"
#include "game/core/pitch_grid.h"
#include "game/core/pitch_names.h"
#include "game/spawner/pitch_type_manager.h"
#include "platform/render/house_style.h"
#include "platform/scene/image.h"
#include "platform/scene/pitch_animator.h"
#include "platform/scene/text.h"

namespace kovalt {

namespace {

using namespace screen_parts;

// The banners wear the ball's colours, dark enough for chalk letters.
constexpr Color kBaseballBanner = house::Hex(0x8E1B2B);
constexpr Color kSoftballBanner = house::Hex(0x5C6B0F);

// Canvas rows, measured from the top edge.
constexpr float kTop = house::MARGIN;
// The centre of the pitch's name; the box is 120 high, so it covers 172 to 292.
constexpr float kLabelY = 232;
// Everything stands clear of the modes' banner strip at the bottom (112 px).
constexpr float kBallY = 600;
// Around its centre at 600 the ball covers 350 to 850, which leaves 38 pixels above the buttons.
constexpr float kBallSize = 500;
// The top edge of the first row of buttons, unlike the two rows above, which are centres.
constexpr float kButtonsY = 888;
// Three buttons and two gaps of 24 make 3 * 312 + 48 = 984 pixels, the width of the pitch label.
constexpr Vec2 kPitchButtonSize{312, 120};
// The grid ends at 1156 + 632 = 1788, 20 pixels above the strip, which begins at 1920 - 112 =
// 1808.
constexpr float kGridTop = 1156;
// Cells of 120 with gaps of 8: the grid is 632 pixels across.
constexpr float kCell = 120;
constexpr float kCellStep = kCell + 8;
constexpr float kGridSize = 5 * kCell + 4 * 8;

// A point given from the canvas's top left, as an offset from the window's centre.
Vec2 At(float x, float y) { return {x - 540, 960 - y}; }

// Returns the same text, so a colour can be set around a call that creates it.
Text& Colour(Text& text, Color colour) {
    text.color = colour;
    return text;
}

// Makes one ball type's buttons, three to a row in the order given, and returns their group so
// that the manager can refer to it as a whole. Both groups start from the same place on the
// canvas. A pitch is recorded in the scene under its key, so a key given twice would keep only the
// later button there.
SceneObject& AddPitchButtonGroup(SceneObject& parent, const std::string& name, const std::vector<PitchKey>& pitches,
                                 LearnScene& scene) {
    auto& group = AddFullPanel(parent, name);
    for (std::size_t i = 0; i < pitches.size(); ++i) {
        // Filled row by row: the fifth pitch, index 4, stands in column 1 of row 1.
        const float column = static_cast<float>(i % 3), row = static_cast<float>(i / 3);
        // Half a button is added in each direction because At yields a centre, while the margin
        // and kButtonsY are edges.
        const Vec2 centre = At(house::MARGIN + kPitchButtonSize.x / 2 + column * (kPitchButtonSize.x + 24),
                               kButtonsY + kPitchButtonSize.y / 2 + row * (kPitchButtonSize.y + house::GAP));
        auto& button = AddButton(group, EnumName(pitches[i]), PitchKeyToAnswerString(pitches[i]), centre,
                                 kPitchButtonSize, house::NAVY);
        SceneObject& object = button.Owner();
        auto& pitch = object.AddComponent<PitchButton>();
        pitch.pitchKey = pitches[i];
        // Relies on the child named "Label" that AddButton makes; the result is used without a
        // check, so that name must stay.
        pitch.buttonText = *object.FindChild("Label")->GetComponent<Text>();
        pitch.buttonText->fontSize = house::LABEL_M;
        // Sits inside the button, from 48 to 40 pixels below its centre, and starts hidden.
        auto& underline = AddBox(object, "Underline", {0, -44}, {200, 8}, house::GOLD);
        underline.GetComponent<Image>()->cornerRadius = 4;
        underline.SetActive(false);
        pitch.underline = *underline.GetComponent<Image>();
        scene.pitchButtons[pitches[i]] = &pitch;
    }
    return group;
}

// Lays out the cells and then the two markers as children of one transparent box, so cells and
// markers share the same coordinates.
void BuildPitchGrid(SceneObject& window, LearnView& view, LearnScene& scene) {
    auto& grid = AddBox(window, "PitchGrid", At(house::MARGIN + kGridSize / 2, kGridTop + kGridSize / 2),
                        {kGridSize, kGridSize}, house::TRANSPARENT);
    for (int cell = 0; cell < pitch_grid::CELLS; ++cell) {
        // Cells run left to right from the top row. Cell 0 lands at (-256, 256), and cell 7, in
        // row 1 and column 2, at (0, 128). The row is subtracted because y grows upwards.
        const float row = static_cast<float>(cell / 5), column = static_cast<float>(cell % 5);
        auto& object = grid.AddChild("Cell" + std::to_string(cell));
        object.rect.position = {(column - 2) * kCellStep, (2 - row) * kCellStep};
        object.rect.size = {kCell, kCell};
        // The cells show where a pitch starts; here they take no taps.
        object.AddComponent<Button>().SetInteractable(false);
        // The face is a separate child: the cell itself holds the button, and the colour tells the
        // ball zone from the rest.
        auto& face =
            AddBox(object, "Face", {0, 0}, {kCell, kCell}, pitch_grid::IsBallZone(cell) ? house::NAVY : house::FIELD);
        face.GetComponent<Image>()->cornerRadius = 12;
        scene.cells[static_cast<std::size_t>(cell)] = &object;
    }
    scene.pitchGrid = &grid;
    view.pitchGrid = grid;

    // Both markers are one cell in size and added after the cells, so they are drawn over the
    // faces. They stand on the middle cell until moved; at a cell's position a marker covers
    // exactly that cell.
    auto& path = AddBox(grid, "PitchPath", {0, 0}, {kCell, kCell}, WHITE);
    path.GetComponent<Image>()->preserveAspect = true;
    view.pitchPath = *path.GetComponent<Image>();
    auto& origin = AddBox(grid, "PitchOrigin", {0, 0}, {kCell, kCell}, WHITE);
    origin.GetComponent<Image>()->preserveAspect = true;
    view.pitchOrigin = *origin.GetComponent<Image>();
}

// Divides what is left to the right of the grid, so changing the cell size or the margin also
// resizes the hands and the texts.
void BuildHands(SceneObject& window, LearnView& view, LearnScene& scene) {
    // A column beside the grid: the two hands side by side, each with its word, then the tips.
    const float x = house::MARGIN + kGridSize + 32, width = 1080 - house::MARGIN - x;
    // Two squares with one gap between them fill the column's width exactly.
    const float hand = (width - house::GAP) / 2;
    Colour(
        AddLabel(window, "HandTitle", "PITCHER'S HAND", At(x + width / 2, kGridTop + 28), {width, 56}, house::LABEL_S),
        house::MUTED);
    for (bool left : {true, false}) {
        // The left square touches the column's left edge and the right one its right edge.
        const float centre = x + (left ? hand / 2 : width - hand / 2);
        // The title above ends 56 pixels below the grid's top, so starting the hands at 72 leaves
        // a gap of 16.
        auto& object = AddBox(window, left ? "LeftHandButton" : "RightHandButton", At(centre, kGridTop + 72 + hand / 2),
                              {hand, hand}, WHITE);
        object.GetComponent<Image>()->preserveAspect = true;
        auto& button = object.AddComponent<Button>();
        AddLabel(window, left ? "LeftHandWord" : "RightHandWord", left ? "LEFT" : "RIGHT",
                 At(centre, kGridTop + 72 + hand + 32), {hand, 48}, house::LABEL_S);
        (left ? view.leftHandButton : view.rightHandButton) = button;
        (left ? scene.leftHandButton : scene.rightHandButton) = &button;
    }
    auto& legend = Colour(AddText(window, "Legend", "The ball marks where the pitch starts; the arrow, where it moves.",
                                  house::BODY_S, At(x + width / 2, kGridTop + 72 + hand + 200), {width, 240}),
                          house::MUTED);
    legend.align = TextAlign::Left;
    // Centred 60 above the grid's bottom and 120 high, so the lower edges of button and grid line
    // up.
    auto& info = AddButton(window, "InfoButton", "PITCH TIPS", At(x + width / 2, kGridTop + kGridSize - 60),
                           {width, 120}, ButtonLook::Primary);
    info.Owner().FindChild("Label")->GetComponent<Text>()->fontSize = house::LABEL_M;
    view.infoButton = info;
    scene.infoButton = &info;
}

constexpr Vec2 kCardSize{984, 1160};
// Where the close button stands, over the bottom of either card.
constexpr float kCloseY = -kCardSize.y / 2 + house::CARD_PADDING + 60;

// Builds the tips card with its headings fixed and both tip texts empty; PitchInfoModal holds the
// references through which they can be filled.
void BuildInfoModal(SceneObject& window, LearnView& view, LearnScene& scene) {
    Prompt prompt = AddPrompt(window, "InfoModal", kCardSize, "PITCH TIPS");
    // The scaling sits on the card alone, so the cover keeps its full size. The modal component
    // sits on the cover, which carries the card with it.
    prompt.card->AddComponent<motion::ScaleIn>();
    auto& modal = prompt.cover->AddComponent<PitchInfoModal>();
    SceneObject& card = *prompt.card;
    const float inner = kCardSize.x - 2 * house::CARD_PADDING;
    Colour(AddLabel(card, "LooksTitle", "HOW IT LOOKS", {0, 340}, {inner, 60}), house::GOLD);
    // The tip covers 35 to 305, between the headings at 340 and 0; the second tip ends at -325,
    // leaving the bottom of the card to the close button.
    auto& visual = AddText(card, "VisualTip", "", house::BODY_L, {0, 170}, {inner, 270});
    visual.align = TextAlign::Left;
    Colour(AddLabel(card, "MovesTitle", "WHERE IT GOES", {0, 0}, {inner, 60}), house::GOLD);
    auto& battle = AddText(card, "BattleTip", "", house::BODY_L, {0, -180}, {inner, 290});
    battle.align = TextAlign::Left;
    modal.visualTip = visual;
    modal.battleTip = battle;
    view.infoModal = modal;
    scene.infoModal = prompt.cover;
}

// Builds the help card, whose text is the same for both ball types; only the strip has a sprite
// for each.
void BuildInstructions(SceneObject& window, LearnView& view, LearnScene& scene, SceneArt& art) {
    Prompt prompt = AddPrompt(window, "InstructionModal", kCardSize, "LEARN THE PITCHES");
    prompt.card->AddComponent<motion::ScaleIn>();
    SceneObject& card = *prompt.card;
    // A strip in the ball's colours under the title.
    auto& picture = AddBox(card, "Picture", {0, 390}, {kCardSize.x - 2 * house::CARD_PADDING, 16}, WHITE);
    picture.GetComponent<Image>()->cornerRadius = 8;
    view.instructionImage = *picture.GetComponent<Image>();
    // Both tiles are made up front and handed to the view, so changing ball type needs no new art.
    view.baseballInstructionSprite = art.Tile("learn-instructions-bb", kBaseballBanner);
    view.softballInstructionSprite = art.Tile("learn-instructions-sb", kSoftballBanner);
    const char* steps[] = {
        "Watch the seams spin: each pitch has its own pattern.",
        "Swipe left or right, or tap a pitch, to change pitches.",
        "Tap LEFT or RIGHT to see the path for that pitcher's hand.",
        "The ball on the grid marks where the pitch starts; the arrow shows where it goes.",
        "Tap PITCH TIPS for what to look for and where to swing.",
    };
    // Five boxes of 120 with gaps of 16 have their centres at 290, 154, 18, -118 and -254, so the
    // last ends at -314. A sixth would end at -450 and come close to the button at the bottom.
    float y = 290;
    for (const char* step : steps) {
        auto& text = AddText(card, "Step", step, house::BODY_L, {0, y}, {kCardSize.x - 2 * house::CARD_PADDING, 120});
        text.align = TextAlign::Left;
        y -= 136;
    }
    view.instructionModal = *prompt.cover;
    scene.instructionModal = prompt.cover;
}

}  // namespace

// The shell's `modeView` must exist already, as the window is built under it. The returned
// pointers refer to that tree and do not own it.
LearnScene BuildLearnScene(ShellScene& shell) {
    LearnScene scene;
    auto& window = AddCover(*shell.modeView, "Learn", house::NIGHT);
    auto& view = window.AddComponent<LearnView>();
    // Makes the banner and strip tiles, and belongs to the window that shows them.
    auto& art = window.AddComponent<SceneArt>();
    scene.window = &window;
    scene.view = &view;

    auto& back = AddBackButton(window, "BackButton");
    view.backButton = back;
    scene.backButton = &back;

    // Centred at 692 and 600 wide, the banner runs from 392 to 992 and leaves the left end of the
    // row to the back button.
    auto& banner = AddBox(window, "Banner", At(540 + 152, kTop + 60), {600, 120}, WHITE);
    banner.GetComponent<Image>()->cornerRadius = house::BUTTON_RADIUS;
    view.bannerImage = *banner.GetComponent<Image>();
    view.baseballSprite = art.Tile("learn-banner-bb", kBaseballBanner);
    view.softballSprite = art.Tile("learn-banner-sb", kSoftballBanner);
    AddTitle(banner, "Title", "LEARN", {0, 0}, {560, 120}, house::TITLE_L);

    // Sized for the longest name, "2 SEAM CHANGEUP".
    view.pitchLabel = AddTitle(window, "PitchLabel", "", At(540, kLabelY), {984, 120}, house::TITLE_L);

    // Only the animation draws the ball, with its own transparency: no panel behind it.
    auto& ball = window.AddChild("Ball");
    // The animator gets no controller here, so the ball has nothing to play until a pitch is set.
    ball.rect.position = At(540, kBallY);
    ball.rect.size = {kBallSize, kBallSize};
    ball.AddComponent<PitchAnimator>();
    scene.ball = &ball;

    // The manager sits on the common parent and refers to the two groups, so one ball type's
    // buttons can be shown without the other's.
    auto& buttons = AddFullPanel(window, "PitchButtons");
    auto& manager = buttons.AddComponent<PitchTypeManager>();
    manager.baseballButtons = AddPitchButtonGroup(buttons, "Baseball", BaseballPitchOrder(), scene);
    manager.softballButtons = AddPitchButtonGroup(buttons, "Softball", SoftballPitchOrder(), scene);
    view.pitchManager = manager;

    // The grid and hands come before the cards, otherwise they would be drawn over an open card.
    BuildPitchGrid(window, view, scene);
    BuildHands(window, view, scene);
    BuildInfoModal(window, view, scene);
    BuildInstructions(window, view, scene, art);

    // Drawn over both cards, so it closes whichever is open.
    auto& close = AddButton(window, "ModalCloseButton", "GOT IT", {0, kCloseY}, {600, 120}, ButtonLook::Primary);
    // Starts hidden because it is a child of the window, not of a card, and so does not hide along
    // with one.
    close.Owner().SetActive(false);
    view.modalCloseButton = close;
    scene.modalCloseButton = &close;

    motion::AddFadeIn(window);

    // Done last, so the caller gets a finished window that stays out of sight until it is switched
    // on.
    window.SetActive(false);
    return scene;
}

}  // namespace kovalt
