/*
 * Builds the screens on which a player composes pitches, the instruction overlay, and the display
 * of the pitcher's arm. BuildComposeScene lays a cover with a PitchManager on it and adds the
 * hand, setup and aiming screens in that order, since the aiming screen links back to the setup
 * screen. The builders connect the screens' components to the manager in both directions and note
 * the parts in ComposeScene. The screens and the cover all start hidden. BuildPitchInstructions
 * makes the overlay whose result AddNewPitchDisplays then needs.
 */
#include "app/scene/compose_scene.h"

#include <string>
#include <vector>

#include "app/scene/motion.h"
#include "game/core/enum_names.h"
#include "game/core/pitch_grid.h"
#include "game/core/pitch_names.h"
#include "platform/render/house_style.h"
#include "platform/scene/image.h"
#include "platform/scene/text.h"

namespace kovalt {

namespace {

using namespace screen_parts;

// Canvas rows, measured from the top edge. The battle's scoreboard band
// (184 to 416) stays over the composer, so every screen starts under it, and
// everything stands clear of the battle window's banner strip at the bottom.
constexpr float kTitleY = 472;

// The setup screen's slots: two columns of three cards.
constexpr Vec2 kSlotSize{house::HALF_COLUMN, 288};
// The top edge of the first row. Rows are 288 high with 24 between them, so they start at 548, 860
// and 1172 and the last one ends at 1460.
constexpr float kSlotsTop = 548;
// A centre, unlike the row tops around it: the 64 px label covers 1468 to 1532, between the slots
// and the buttons.
constexpr float kReadyY = 1500;
// A top edge; with the height below, the buttons cover 1600 to 1740.
constexpr float kActionsY = 1600;
constexpr float kActionHeight = 140;

// The aiming screen: the menu in two rows of three, the grid below it.
constexpr Vec2 kOptionSize{312, 120};
// This screen has no title, so the menu may start higher than kTitleY. Two 120 px rows from here
// leave 40 px before kGridTop, which is the most house::GAP can take up.
constexpr float kOptionsTop = 448;
constexpr float kCell = 128;
constexpr float kCellGap = 16;
constexpr float kCellStep = kCell + kCellGap;
// Five cells, the four gaps between them and a border of one gap on each side: 640 + 64 + 32 =
// 736. The grid therefore covers 728 to 1464.
constexpr float kGridSize = 5 * kCell + 4 * kCellGap + 2 * kCellGap;
constexpr float kGridTop = 728;

// A strike-zone cell reads lighter than the ball zone around it.
constexpr Color kZoneTile = house::Hex(0xF5F7FA, 0.22f);
constexpr Color kBallTile = house::Hex(0x0B1630, 0.55f);

// A point given from the canvas's top left, as an offset from the parent's centre.
Vec2 At(float x, float y) { return {x - 540, 960 - y}; }

// Returns the same text, so a call that adds one can be wrapped and still be assigned or adjusted.
Text& Colour(Text& text, Color colour) {
    text.color = colour;
    return text;
}

// Here x and y are the button's left and top edges, and half the size is added to get the centre
// that At converts. A y of 1600 gives a centre at 1670, which is 710 below the middle of the
// canvas.
Button& AddWideButton(SceneObject& parent, const char* name, const char* label, float x, float width, float y,
                      ButtonLook look) {
    return AddButton(parent, name, label, At(x + width / 2, y + kActionHeight / 2), {width, kActionHeight}, look);
}

// The bottom row of the hand and setup screens: the pitcher's instructions
// on the left, the screen's one thing to do next on the right.
struct ActionRow {
    Button* info = nullptr;
    Button* next = nullptr;
};
// Returns pointers because the two buttons go to different owners. The second button starts one
// column and a 24 px gap to the right of the first.
ActionRow AddActionRow(SceneObject& screen, const char* nextName, const char* nextLabel) {
    return {&AddWideButton(screen, "InfoButton", "HOW TO PITCH", house::MARGIN, house::HALF_COLUMN, kActionsY,
                           ButtonLook::Secondary),
            &AddWideButton(screen, nextName, nextLabel, house::MARGIN + house::HALF_COLUMN + 24, house::HALF_COLUMN,
                           kActionsY, ButtonLook::Primary)};
}

void AddScreenTitle(SceneObject& screen, const char* title) {
    AddTitle(screen, "Title", title, At(540, kTitleY), {house::CONTENT_WIDTH, 80}, house::TITLE_M);
}

// --- the hand screen ---

void BuildHandScreen(SceneObject& composer, ComposeScene& scene, PitchManager& manager) {
    // HandSelection and the manager hold each other, so both must exist before this wiring.
    auto& screen = AddFullPanel(composer, "HandSelection");
    auto& hands = screen.AddComponent<HandSelection>();
    scene.handScreen = &screen;
    scene.hands = &hands;
    hands.pitchManager = manager;
    manager.handSelection = hands;
    hands.backButton = AddBackButton(screen, "BackButton");
    AddScreenTitle(screen, "LEFT OR RIGHT ARM?");

    constexpr float kSide = house::HALF_COLUMN;
    // One pass per arm, the left card first. The right card is one column and 24 px further on,
    // and the conditional assignments at the end pick the matching fields.
    for (bool left : {true, false}) {
        const float x = house::MARGIN + kSide / 2 + (left ? 0 : kSide + 24);
        auto& card = AddBox(screen, left ? "LeftHandButton" : "RightHandButton", At(x, 560 + kSide / 2), {kSide, kSide},
                            house::NAVY);
        card.GetComponent<Image>()->cornerRadius = house::CARD_RADIUS;
        auto& button = card.AddComponent<Button>();
        // Raised by 40 to make room for the word: the picture ends 120 px above the card's lower
        // edge, and the word's box reaches up to 118.
        auto& picture = AddBox(card, "Picture", {0, 40}, {kSide - 160, kSide - 160}, WHITE);
        auto& image = *picture.GetComponent<Image>();
        image.preserveAspect = true;
        image.cornerRadius = house::CARD_RADIUS;
        AddTitle(card, "Word", left ? "LEFT" : "RIGHT", {0, -kSide / 2 + 70}, {kSide - 64, 96}, house::TITLE_M);
        (left ? hands.leftHandButton : hands.rightHandButton) = button;
        (left ? hands.leftHandButtonImage : hands.rightHandButtonImage) = image;
    }
    auto& legend = Colour(AddText(screen, "Legend",
                                  "The batter sees your arm before the first pitch, and each pitch breaks its own way "
                                  "for a left or a right arm.",
                                  house::BODY_L, At(540, 1160), {house::CONTENT_WIDTH, 160}),
                          house::MUTED);
    legend.align = TextAlign::Left;

    const ActionRow actions = AddActionRow(screen, "ContinueButton", "CONTINUE");
    // The manager holds the info button of this screen and of the setup screen, while the continue
    // button belongs to HandSelection.
    manager.infoButtonHands = *actions.info;
    hands.continueButton = *actions.next;
    screen.SetActive(false);
}

// --- the setup screen ---

void BuildSlot(SceneObject& screen, int index, ComposeScene& scene) {
    // Indexes run left to right and then down. Index 3 is column 1, row 1, with its centre at 548
    // + 144 + 312 = 1004 px down.
    const float column = static_cast<float>(index % 2), row = static_cast<float>(index / 2);
    const Vec2 centre = At(house::MARGIN + kSlotSize.x / 2 + column * (kSlotSize.x + 24),
                           kSlotsTop + kSlotSize.y / 2 + row * (kSlotSize.y + 24));
    auto& card = AddBox(screen, "Slot" + std::to_string(index + 1), centre, kSlotSize, house::NAVY);
    auto& face = *card.GetComponent<Image>();
    face.cornerRadius = house::CARD_RADIUS;
    face.shadow = true;
    // The whole card is the button, so a tap anywhere on the slot counts.
    card.AddComponent<Button>();
    auto& slot = card.AddComponent<PitchSelectionButton>();
    Colour(AddLabel(card, "Number", std::to_string(index + 1), {-kSlotSize.x / 2 + 48, kSlotSize.y / 2 - 44}, {64, 56},
                    house::LABEL_S),
           house::GOLD);
    auto& icon = AddBox(card, "Icon", {0, 52}, {120, 120}, WHITE);
    icon.GetComponent<Image>()->preserveAspect = true;
    // No picture is set here; the slot component gets the image along with the texts, which start
    // with its own constants for an empty slot.
    slot.pitchImage = *icon.GetComponent<Image>();
    slot.pitchName =
        AddLabel(card, "PitchName", PitchSelectionButton::EMPTY_NAME, {0, -52}, {kSlotSize.x - 48, 56}, house::LABEL_M);
    slot.targetText = Colour(
        AddText(card, "Target", PitchSelectionButton::NO_TARGET, house::BODY_S, {0, -104}, {kSlotSize.x - 48, 48}),
        house::MUTED);
    // Stored by index, so the slot marked 1 is entry 0. The index must stay within the array.
    scene.slots[static_cast<std::size_t>(index)] = &slot;
}

void BuildSetupScreen(SceneObject& composer, ComposeScene& scene, PitchManager& manager) {
    auto& screen = AddFullPanel(composer, "PitchSetup");
    scene.setupScreen = &screen;
    manager.pitchSetupMenu = screen;
    manager.backButton = AddBackButton(screen, "BackButton");
    AddScreenTitle(screen, "TAP A SLOT TO AIM ITS PITCH");
    // The layout has room for two columns of three. More slots would start a fourth row at 1484,
    // on top of the ready line.
    for (int i = 0; i < PitchManager::MAX_BATTLE_PITCHES; ++i) BuildSlot(screen, i, scene);
    // The 6 is typed into this starting text, so it has to change together with
    // MAX_BATTLE_PITCHES.
    manager.readyText = AddLabel(screen, "Ready", "0 / 6 READY", At(540, kReadyY), {house::CONTENT_WIDTH, 64});
    const ActionRow actions = AddActionRow(screen, "SendButton", "SEND PITCHES");
    manager.infoButtonSetup = *actions.info;
    manager.sendButton = *actions.next;
    scene.sendButton = actions.next;
    screen.SetActive(false);
}

// --- the aiming screen ---

SceneObject& BuildMenu(SceneObject& screen, const char* name, const std::vector<PitchKey>& pitches,
                       ComposeScene& scene) {
    // Each menu fills the screen and puts its options in the same places, so the two would overlap
    // if shown together. That is why both are returned hidden.
    auto& menu = AddFullPanel(screen, name);
    for (std::size_t i = 0; i < pitches.size(); ++i) {
        // Three options to a row: index 4 is column 1, row 1, the middle of the second row.
        const float column = static_cast<float>(i % 3), row = static_cast<float>(i / 3);
        const Vec2 centre = At(house::MARGIN + kOptionSize.x / 2 + column * (kOptionSize.x + 24),
                               kOptionsTop + kOptionSize.y / 2 + row * (kOptionSize.y + house::GAP));
        auto& button =
            AddButton(menu, EnumName(pitches[i]), PitchKeyToAnswerString(pitches[i]), centre, kOptionSize, house::NAVY);
        SceneObject& object = button.Owner();
        auto& option = object.AddComponent<PitchOptionButton>();
        option.PitchKey = pitches[i];
        // Relies on AddButton naming its text object "Label"; a different name there would break
        // this lookup.
        option.buttonText = *object.FindChild("Label")->GetComponent<Text>();
        option.buttonText->fontSize = house::LABEL_S;
        // Centred 44 px below the middle, it spans 40 to 48 and stays inside the option's 60 px
        // half height. It starts hidden.
        auto& underline = AddBox(object, "Underline", {0, -44}, {200, 8}, house::GOLD);
        underline.GetComponent<Image>()->cornerRadius = 4;
        underline.SetActive(false);
        option.underline = *underline.GetComponent<Image>();
        // Both menus share this map. Their keys do not collide, because no pitch is in both lists.
        scene.options[pitches[i]] = &option;
    }
    menu.SetActive(false);
    return menu;
}

void BuildAimGrid(SceneObject& screen, ComposeScene& scene, AimPitch& aim, SceneArt& art) {
    auto& grid = AddBox(screen, "Grid", At(540, kGridTop + kGridSize / 2), {kGridSize, kGridSize}, house::FIELD);
    grid.GetComponent<Image>()->cornerRadius = house::CARD_RADIUS;
    // Both sprites are made once before the loop and shared by the cells.
    const SpriteHandle invalid = art.Tile("compose-cell-invalid", house::NIGHT);
    const SpriteHandle selected = art.Tile("compose-cell-selected", house::GOLD);
    for (int index = 0; index < pitch_grid::CELLS; ++index) {
        // Index 0 is the top left cell, and indexes run along each row of five. Steps are 144 px
        // from the centre, so index 0 lands at (-288, 288) and index 7 at (0, 144). The outer
        // cells reach 352, leaving the 16 px border inside the grid's half size of 368.
        const float row = static_cast<float>(index / 5), column = static_cast<float>(index % 5);
        auto& cell = AddBox(grid, "Cell" + std::to_string(index), {(column - 2) * kCellStep, (2 - row) * kCellStep},
                            {kCell, kCell}, pitch_grid::IsBallZone(index) ? kBallTile : kZoneTile);
        cell.GetComponent<Image>()->cornerRadius = 16;
        cell.AddComponent<Button>();
        auto& button = cell.AddComponent<PitchGridButton>();
        button.gridIndex = index;
        button.invalidSprite = invalid;
        button.selectedSprite = selected;
        // Covers the whole cell and is white, so a sprite put on it keeps its own colours. It
        // starts hidden, as does the path picture.
        auto& overlay = AddBox(cell, "Overlay", {0, 0}, {kCell, kCell}, WHITE);
        overlay.GetComponent<Image>()->cornerRadius = 16;
        overlay.SetActive(false);
        button.buttonSelected = *overlay.GetComponent<Image>();
        // Added after the overlay so that it draws on top of it.
        auto& path = AddBox(cell, "Path", {0, 0}, {96, 96}, WHITE);
        path.GetComponent<Image>()->preserveAspect = true;
        path.SetActive(false);
        button.pitchPath = *path.GetComponent<Image>();
        // Entry and gridIndex agree, so a cell can be found by its grid number.
        scene.cells[static_cast<std::size_t>(index)] = &button;
    }
    // A sibling of the cells, drawn over them, so it travels in their frame.
    auto& origin = AddBox(grid, "PitchOrigin", {0, 0}, {kCell - 24, kCell - 24}, WHITE);
    origin.GetComponent<Image>()->preserveAspect = true;
    origin.SetActive(false);
    aim.pitchOrigin = *origin.GetComponent<Image>();
}

void BuildAimScreen(SceneObject& composer, ComposeScene& scene, PitchManager& manager, SceneArt& art) {
    auto& screen = AddFullPanel(composer, "AimPitch");
    auto& aim = screen.AddComponent<AimPitch>();
    scene.aimScreen = &screen;
    scene.aim = &aim;
    aim.pitchManager = manager;
    // The setup screen must already be built here, as this reads the pointer that BuildSetupScreen
    // stored.
    aim.pitchSetup = *scene.setupScreen;
    manager.aimPitch = aim;
    aim.backButton = AddBackButton(screen, "BackButton");
    // The order is the order on screen. Each list has six pitches to fill the two rows; a seventh
    // would open a third row that runs into the grid.
    const std::vector<PitchKey> baseball{PitchKey::BB4Seam,     PitchKey::BB2Seam,  PitchKey::BB4SeamChangeup,
                                         PitchKey::BBCurveball, PitchKey::BBSlider, PitchKey::BB2SeamChangeup};
    const std::vector<PitchKey> softball{PitchKey::SB4Seam,    PitchKey::SBChangeup, PitchKey::SBCurveball,
                                         PitchKey::SBDropball, PitchKey::SBRiseball, PitchKey::SBScrewball};
    aim.baseballPitchMenu = BuildMenu(screen, "BaseballMenu", baseball, scene);
    aim.softballPitchMenu = BuildMenu(screen, "SoftballMenu", softball, scene);
    BuildAimGrid(screen, scene, aim, art);
    // The text box is centred at 1464 + 56 = 1520 and covers 1480 to 1560, between the grid and
    // the save button.
    Colour(AddText(screen, "Legend", "Pick a pitch, then the cell where it ends. Greyed cells are out of its reach.",
                   house::BODY_S, At(540, kGridTop + kGridSize + 56), {house::CONTENT_WIDTH, 80}),
           house::MUTED);
    // Held by the manager and not by AimPitch, although it sits on the aiming screen.
    manager.saveButton = AddWideButton(screen, "SaveButton", "SAVE PITCH", house::MARGIN, house::CONTENT_WIDTH,
                                       kActionsY, ButtonLook::Primary);
    screen.SetActive(false);
}

// --- the instruction overlay ---

struct Instructions {
    // Name is the page's object name, title its heading, and steps the paragraphs from top to
    // bottom.
    const char* name;
    const char* title;
    std::vector<const char*> steps;
};

}  // namespace

// The manager and the tile maker are added before the screens that use them. Since the three
// screens are hidden separately, switching on the cover alone shows none of them.
ComposeScene BuildComposeScene(SceneObject& parent) {
    ComposeScene scene;
    auto& composer = AddCover(parent, "PitchComposer", house::NIGHT);
    auto& manager = composer.AddComponent<PitchManager>();
    auto& art = composer.AddComponent<SceneArt>();
    scene.composer = &composer;
    scene.manager = &manager;
    BuildHandScreen(composer, scene, manager);
    BuildSetupScreen(composer, scene, manager);
    BuildAimScreen(composer, scene, manager, art);
    // Attached to the cover that holds all three screens, not to a single screen.
    motion::AddFadeIn(composer);
    composer.SetActive(false);
    return scene;
}

// Builds four pages on one card, one for each pairing of role and sport. The component sits on the
// cover, while the scaling sits on the card, so the backdrop is not scaled with it.
PitchInstructions& BuildPitchInstructions(SceneObject& parent) {
    constexpr Vec2 kCard{984, 1240};
    Prompt prompt = AddPrompt(parent, "PitchInstructions", kCard, "HOW IT WORKS");
    prompt.card->AddComponent<motion::ScaleIn>();
    auto& overlay = prompt.cover->AddComponent<PitchInstructions>();
    // The order matters: the pages are handed out below by position, pitcher before hitter and
    // baseball before softball within each.
    const Instructions sets[] = {
        {"PitcherBaseball",
         "YOU PITCH",
         {"Choose the arm you throw with.", "Fill all six slots: a pitch, and the cell where it ends.",
          "Greyed cells are out of a pitch's reach: a curveball cannot end in the top row.",
          "Send them; your opponent bats against them on their turn."}},
        {"PitcherSoftball",
         "YOU PITCH",
         {"Choose the arm you throw with.", "Fill all six slots: a pitch, and the cell where it ends.",
          "Greyed cells are out of a pitch's reach: a riseball cannot end in the bottom rows.",
          "Send them; your opponent bats against them on their turn."}},
        {"HitterBaseball",
         "YOU BAT",
         {"Read the spin and the seams as the ball comes in.", "Tap the cell where the pitch ends: a hit scores a run.",
          "Let a ball outside the zone go by and it scores too.", "Three strikes end your half."}},
        {"HitterSoftball",
         "YOU BAT",
         {"Read the spin and the seams as the ball comes in.", "Tap the cell where the pitch ends: a hit scores a run.",
          "Let a ball outside the zone go by and it scores too.", "Three strikes end your half."}},
    };
    const float inner = kCard.x - 2 * house::CARD_PADDING;
    std::vector<SceneObject*> pages;
    for (const auto& set : sets) {
        auto& page = AddFullPanel(*prompt.card, set.name);
        Colour(AddLabel(page, "Heading", set.title, {0, 420}, {inner, 64}, house::LABEL_L), house::GOLD);
        // Steps are 140 high and 160 apart, so four of them are centred at 300, 140, -20 and -180.
        // The last one ends at -250, above the button.
        float y = 300;
        for (const char* step : set.steps) {
            AddText(page, "Step", step, house::BODY_L, {0, y}, {inner, 140}).align = TextAlign::Left;
            y -= 160;
        }
        // The pages lie on top of each other, so each starts hidden until one is chosen.
        page.SetActive(false);
        pages.push_back(&page);
    }
    // These indexes follow the order of sets; moving an entry there means moving it here too.
    overlay.pitcherInstructionsBB = *pages[0];
    overlay.pitcherInstructionsSB = *pages[1];
    overlay.hitterInstructionsBB = *pages[2];
    overlay.hitterInstructionsSB = *pages[3];
    overlay.ClearModalButton = AddButton(*prompt.card, "ClearModalButton", "GOT IT",
                                         {0, -kCard.y / 2 + house::CARD_PADDING + 70}, {600, 140}, ButtonLook::Primary);
    return overlay;
}

// The panel must have its final size before this call, because the positions are worked out from
// its height once and not updated later.
NewPitchTransition& AddNewPitchDisplays(SceneObject& panel, PitchInstructions& instructions) {
    auto& transition = panel.AddComponent<NewPitchTransition>();
    transition.pitchInstructions = instructions;
    // The lower edge as seen from the panel's centre. A panel 800 high gives -400, which puts the
    // displays at -280 and the info button at -484.
    const float bottom = -panel.rect.size.y / 2;
    for (bool left : {true, false}) {
        // A transparent holder for the hand picture and its words, so both switch together. The
        // left and right displays share one place and start hidden.
        auto& display =
            AddBox(panel, left ? "LeftDisplay" : "RightDisplay", {0, bottom + 120}, {920, 160}, house::TRANSPARENT);
        auto& picture = AddBox(display, "Hand", {-380, 0}, {140, 140}, WHITE);
        picture.GetComponent<Image>()->preserveAspect = true;
        AddLabel(display, "Arm", left ? "LEFT-HANDED PITCHER" : "RIGHT-HANDED PITCHER", {80, 0}, {720, 64},
                 house::LABEL_L);
        display.SetActive(false);
        (left ? transition.LeftDisplay : transition.RightDisplay) = display;
        (left ? transition.leftHandImage : transition.rightHandImage) = *picture.GetComponent<Image>();
    }
    // Under the panel, clear of the announcement's own button.
    transition.infoButton = AddButton(panel, "InfoButton", "HOW TO HIT", {0, bottom - 24 - 60},
                                      {house::HALF_COLUMN, 120}, ButtonLook::Secondary);
    // Both displays and the info button are connected by now, so the caller receives a fully wired
    // transition.
    return transition;
}

}  // namespace kovalt
