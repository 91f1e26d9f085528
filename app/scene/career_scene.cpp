/*
 * Puts together the career window as a tree of scene objects under the shell's mode view and
 * returns it switched off. BuildCareerScene makes the window and its CareerView first, then passes
 * the CareerScene being filled, and the view where it is needed, to one builder per section. Many
 * parts are recorded twice: in the game component that uses them, and as a plain pointer in
 * CareerScene for the caller. The order of the calls is also the drawing order, later siblings
 * over earlier ones, so the band and scoreboard come before the panels and the prompts come last.
 */
#include "app/scene/career_scene.h"

#include <string>
#include <utility>

#include "app/scene/moment.h"
#include "app/scene/screen_art.h"
#include "game/core/enum_names.h"
#include "game/core/pitch_names.h"
#include "game/shell/modal_view.h"
#include "platform/scene/image.h"
#include "platform/scene/scroll_area.h"

namespace kovalt {

namespace {

using screen_parts::AddBox;
using screen_parts::AddButton;
using screen_parts::AddCard;
using screen_parts::AddCover;
using screen_parts::AddLabel;
using screen_parts::AddText;
using screen_parts::AddTitle;
using screen_parts::ButtonLook;

// The font size stands before the position here but last in AddTitle, so the arguments are
// reordered on the way. Position and box are both Vec2: swapping them still compiles and shows up
// only on the screen. The colour is set afterwards, replacing whatever AddTitle chose.
Text& Title(SceneObject& parent, std::string name, std::string text, float size, Vec2 position, Vec2 box,
            Color colour = house::CHALK) {
    auto& title = AddTitle(parent, std::move(name), std::move(text), position, box, size);
    title.color = colour;
    return title;
}

// Takes its arguments in the same order as Title. A caller that wants another alignment sets it on
// the returned reference, as the super power rows do.
Text& Label(SceneObject& parent, std::string name, std::string text, float size, Vec2 position, Vec2 box,
            Color colour = house::CHALK) {
    auto& label = AddLabel(parent, std::move(name), std::move(text), position, box, size);
    label.color = colour;
    return label;
}

Button& PrimaryButton(SceneObject& parent, std::string name, std::string text, Vec2 position, Vec2 size) {
    return AddButton(parent, std::move(name), std::move(text), position, size, ButtonLook::Primary);
}

Button& SecondaryButton(SceneObject& parent, std::string name, std::string text, Vec2 position, Vec2 size) {
    return AddButton(parent, std::move(name), std::move(text), position, size, ButtonLook::Secondary);
}

// The texts start empty and are filled through CareerScoreboard. Measured from the window's top,
// the board runs from 180 to 380 px, inside the 500 px night band and below the header, which ends
// at 168.
void BuildScoreboard(SceneObject& window, CareerView& view, CareerScene& career) {
    auto& board = AddAnchored(window, "Scoreboard", {0.5f, 1}, {0, -280}, {984, 200});
    auto& scoreboard = board.AddComponent<CareerScoreboard>();
    scoreboard.leagueText = Title(board, "League", "", 96, {0, 50}, {984, 110}, house::GOLD);
    auto& hits = Label(board, "Hits", "", 48, {-246, -50}, {460, 70}, house::CHALK);
    auto& strikes = Label(board, "Strikes", "", 48, {246, -50}, {460, 70}, house::CHALK);
    scoreboard.hitDisplay = hits;
    scoreboard.strikeDisplay = strikes;
    view.scoreboard = scoreboard;
    career.scoreboard = &scoreboard;
}

// Lays the pitches out in two columns, left to right and then down. Index 3 gives x = 252 and y =
// 150 - 150 * 1 = 0, the right card of the second row. The columns are 504 apart and the cards 480
// wide, which leaves a 24 px gap.
void AddSampleGroup(SceneObject& parent, const std::string& name, const std::vector<PitchKey>& pitches) {
    auto& group = screen_parts::AddFullPanel(parent, name);
    for (std::size_t i = 0; i < pitches.size(); ++i) {
        const float x = i % 2 == 0 ? -252.0f : 252.0f;
        // The division i / 2 is on integers on purpose, so both cards of a pair get the same row.
        // In the 460 px samples area three rows fit: the third is centred at -150 and ends at
        // -210, while a fourth would run past the edge at -230.
        const float y = 150.0f - 150.0f * static_cast<float>(i / 2);
        // Samples, not controls: navy cards, so nobody takes them for buttons.
        auto& face = AddCard(group, EnumName(pitches[i]), {x, y}, {480, 120});
        Label(face, "Label", PitchKeyToAnswerString(pitches[i]), 40, {0, 0}, {460, 120}, house::CHALK);
    }
}

void BuildSetupPanel(SceneObject& panel, CareerView& view, CareerScene& career) {
    auto& rules = AddCard(panel, "Rules", {0, 330}, {984, 200});
    // With seven pitches, each a hit or a strike, a level cannot end undecided: four hits and two
    // strikes make six, and the seventh settles it. The numbers are plain text here and again in
    // BuildInstructions, so a change of rules has to reach both.
    Label(rules, "Pitches", "7 PITCHES A LEVEL", 40, {0, 50}, {920, 60}, house::CHALK);
    AddText(rules, "Rule", "5 hits pass the level, 3 strikes and you're out", 32, {0, -30}, {920, 60});

    auto& samples = AddAnchored(panel, "Samples", {0.5f, 0.5f}, {0, -60}, {984, 460});
    auto& manager = samples.AddComponent<PitchTypeManager>();
    // Both groups fill the same rectangle and are left active here; PitchTypeManager receives the
    // two roots. The names given here must match the FindChild lookups below.
    AddSampleGroup(samples, "Baseball", BaseballPitchOrder());
    AddSampleGroup(samples, "Softball", SoftballPitchOrder());
    manager.baseballButtons = samples.FindChild("Baseball");
    manager.softballButtons = samples.FindChild("Softball");
    view.sampleAnswerManager = manager;

    auto& start = PrimaryButton(panel, "StartButton", "PLAY BALL", {0, -450}, {720, 160});
    view.startButton = start;
    career.startButton = &start;
}

void BuildPlayPanel(SceneObject& panel, SceneObject& window, CareerView& view, CareerScene& career, ScreenArt* art,
                    screen_parts::SceneArt& tiles) {
    // The play area stamps the call in words; the flash washes the field in
    // its colour for the second the career waits, under everything else.
    auto& flash = screen_parts::AddFullPanel(panel, "ResultModal");
    // ResultModal sits on the parent of the two washes, which stays active while the washes
    // themselves are switched on and off.
    auto& modal = flash.AddComponent<ResultModal>();
    auto& hit = screen_parts::AddFullPanel(flash, "Hit");
    // An alpha of 0.3 tints the field and still lets it show through.
    hit.AddComponent<Image>().color = {house::HIT.r, house::HIT.g, house::HIT.b, 0.3f};
    auto& strike = screen_parts::AddFullPanel(flash, "Strike");
    strike.AddComponent<Image>().color = {house::STRIKE.r, house::STRIKE.g, house::STRIKE.b, 0.3f};
    hit.SetActive(false);
    strike.SetActive(false);
    // Built after the flash, so the play area's pieces are later siblings and stay readable over
    // the tint.
    career.play = BuildSpawnerPlayArea(panel, window, view, art);

    // Above the ball's path: the full-size ball reaches 480 px below the top.
    auto& lights = AddAnchored(panel, "StrikeLights", {0.5f, 1}, {0, -420}, {416, 96});
    auto& tracker = lights.AddComponent<CareerTracker>();
    for (int i = 0; i < 3; ++i) {
        // The lights are centred at -160, 0 and 160. With 96 px boxes that spans 320 + 96 = 416,
        // exactly the width of their parent.
        auto& light = AddBox(lights, "Strike" + std::to_string(i + 1), {-160.0f + 160.0f * static_cast<float>(i), 0},
                             {96, 96}, CareerTracker::UNLIT);
        // A chalk light that the tracker tints red.
        light.GetComponent<Image>()->SetSprite(tiles.Tile("StrikeLight", house::CHALK));
        // Half of the 96 px side, which rounds the square into a circle.
        light.GetComponent<Image>()->cornerRadius = 48;
        // Kept from left to right, so entry 0 is the object named Strike1.
        career.strikeLights.push_back(light.GetComponent<Image>());
    }
    view.careerTracker = tracker;
    career.tracker = &tracker;

    modal.correctImage = hit;
    modal.strikeImage = strike;
    view.resultModal = modal;
    career.resultModal = &modal;
}

// Stacks the cover, the pass banner, the result card and the rewards card. Pictures may be null:
// BuildCareerScene passes null when the shell has no art. The seed count's centre works out at 716
// - 992 = -276 from the moment's middle, which is 24 px of gap plus an 88 px half height below the
// card.
void BuildResultPanel(SceneObject& panel, CareerScene& career, ShownPictures* pictures) {
    // The card lies 440 to 880 px down the canvas.
    AddCover(panel, "Cover", house::NIGHT);
    // A pass is a moment: its banner drops in over the card, the run's seeds count up under it.
    auto moment = screen_parts::AddMoment(panel, "LevelPassed", "LEVEL PASSED!", 216, pictures);
    // The result card carries the words on this panel, so the moment's own detail line is turned
    // off.
    moment.detail->Owner().SetActive(false);
    auto& card = AddCard(panel, "Card", {0, 300}, {984, 440});
    auto& result = panel.AddComponent<CareerResult>();
    result.resultText = Title(card, "ResultText", "", 96, {0, 100}, {920, 160}, house::GOLD);
    // Continue and start over share one spot on the card, so just one of them should be visible at
    // a time. CareerResult holds both.
    auto& next = PrimaryButton(card, "ContinueButton", "CONTINUE", {0, -110}, {720, 150});
    auto& over = PrimaryButton(card, "StartOverButton", "START OVER", {0, -110}, {720, 150});
    result.continueButton = next;
    result.startOverButton = over;
    // The seeds go under the card (its bottom 880 px down, the moment's middle 716).
    moment.reward->rect.position.y = 716 - (880 + 24 + 88);
    result.levelPassedView = *moment.root;
    result.runSeedsText = *moment.count;
    career.levelPassed = moment.moment;

    // The run's rewards; the cross at the top closes them.
    auto& rewards = AddCard(panel, "Rewards", {0, -250}, {984, 600});
    Label(rewards, "Title", "THIS RUN", 40, {0, 230}, {700, 60}, house::MUTED);
    result.seedRewardText = Title(rewards, "Seeds", "", 72, {0, 140}, {920, 100}, house::GOLD);
    // This button is not handed to CareerResult with the others below; the caller reaches it
    // through CareerScene.
    auto& doubleSeeds = PrimaryButton(rewards, "DoubleSeedsButton", "WATCH AN AD: DOUBLE SEEDS", {0, 0}, {880, 140});
    auto& secondChance =
        SecondaryButton(rewards, "SecondChanceButton", "WATCH AN AD: SECOND CHANCE", {0, -170}, {880, 140});
    auto& close = screen_parts::AddCloseButton(rewards, "CloseButton");
    // Starts hidden because it overlaps the seed count: the card runs from 910 to 1510 px down,
    // and the count is centred at 992.
    rewards.SetActive(false);
    result.rewardsView = rewards;
    result.secondChanceButton = secondChance;
    result.closeModalButton = close;
    career.result = &result;
    career.doubleSeedsButton = &doubleSeeds;
}

// Builds one row per power inside a scroll area. The manager sits on the prompt's cover and is
// given the rows' root, the view and the two buttons, while the single row buttons go into
// career.powerButtons.
void BuildSuperPowers(SceneObject& window, CareerView& view, CareerScene& career) {
    auto prompt =
        screen_parts::AddPrompt(window, "SuperPowers", {984, 1400}, "SUPER POWERS", screen_parts::Skippable::Yes);
    auto& card = *prompt.card;
    auto& content = AddAnchored(card, "Content", {0.5f, 0.5f}, {0, 40}, {920, 900});
    content.AddComponent<ScrollArea>();
    auto& manager = prompt.cover->AddComponent<SuperPowerManager>();
    manager.contentRoot = content;
    manager.spawner = view;
    // EnumName names each row's object, and the string beside the power is what the player reads.
    // A new power needs its own entry here to get a row.
    const std::pair<Power, const char*> rows[] = {{Power::Agent, "AGENT"},
                                                  {Power::Balk, "BALK"},
                                                  {Power::TopProspect, "TOP PROSPECT"},
                                                  {Power::Scouted, "SCOUTED"},
                                                  {Power::TwentyTen, "20/10 VISION"}};
    // Rows are 160 px high and 180 apart, so the five centres are 360, 180, 0, -180 and -360. The
    // outer edges reach 440 either way, within the 450 that half the content area allows. A sixth
    // row at -540 would lie outside it.
    float y = 360;
    for (const auto& [power, name] : rows) {
        auto& row = AddBox(content, EnumName(power), {0, y}, {920, 160}, house::NIGHT);
        row.AddComponent<Button>();
        auto& button = row.AddComponent<SuperPowerButton>();
        button.SuperPower = power;
        auto& label = Label(row, "Name", name, 48, {-140, 0}, {600, 120}, house::CHALK);
        label.align = TextAlign::Left;
        button.powerCount = Title(row, "Count", "0", 72, {360, 0}, {160, 120}, house::GOLD);
        auto& mark = AddBox(row, "Selected", {-430, 0}, {24, 140}, house::GOLD);
        mark.SetActive(false);
        button.selectedImage = mark;
        // Keyed by power, so listing one twice would leave just the later row's button in the map.
        career.powerButtons[power] = &button;
        y -= 180;
    }
    auto& activate = PrimaryButton(card, "ActivateButton", "ACTIVATE", {0, -580}, {600, 150});
    manager.activatePowerButton = activate;
    manager.closeButton = prompt.close;
    view.superPowerManager = manager;
    career.powers = &manager;
}

void BuildQuitDialogue(SceneObject& window, CareerView& view, CareerScene& career) {
    auto prompt = screen_parts::AddPrompt(window, "QuitDialogue", {900, 620}, "QUIT THIS LEVEL?");
    auto& card = *prompt.card;
    AddText(card, "Body", "Quitting counts as a strikeout.", 36, {0, 40}, {840, 80});
    auto& resume = SecondaryButton(card, "ResumeButton", "KEEP PLAYING", {-200, -160}, {380, 150});
    auto& quit = PrimaryButton(card, "QuitButton", "QUIT", {200, -160}, {380, 150});
    // The cover stands for the whole dialogue, so switching it takes the card and both buttons
    // along.
    view.quitDialogue = *prompt.cover;
    view.resumeButton = resume;
    view.quitButton = quit;
    career.quitDialogue = prompt.cover;
    career.resumeButton = &resume;
    career.quitButton = &quit;
}

void BuildInstructions(SceneObject& window, CareerView& view, CareerScene& career) {
    auto prompt = screen_parts::AddPrompt(window, "InstructionsModal", {984, 1100}, "HOW THE CAREER WORKS");
    auto& card = *prompt.card;
    const char* lines[] = {"Five levels, from Little League to the top.", "Each level throws seven pitches.",
                           "Name five right to move up a level.", "Three strikes and you start over.",
                           "The top level never ends: keep your streak going."};
    // The five lines land at 280, 180, 80, -20 and -120, which keeps them well above the button at
    // -450.
    float y = 280;
    for (const char* line : lines) {
        AddText(card, "Line", line, 36, {0, y}, {920, 70});
        y -= 100;
    }
    // A child of the window and not of the card, added after the prompt so that it draws over the
    // cover. Hiding the prompt therefore does not hide it, which is why it is switched off by
    // itself and handed to the view separately.
    auto& close = PrimaryButton(window, "ClearModalButton", "GOT IT", {0, -450}, {600, 150});
    close.Owner().SetActive(false);
    view.instructionsModal = *prompt.cover;
    view.clearModalButton = close;
    career.instructionsModal = prompt.cover;
    career.clearModalButton = &close;
}

}  // namespace

// Needs shell.modeView to be set; shell.art and shell.controller may be null. The returned struct
// holds plain pointers into the window's tree, so they are good just as long as that tree lives.
CareerScene BuildCareerScene(ShellScene& shell) {
    CareerScene career;
    auto& window = AddFullPanel(*shell.modeView, "Career");
    window.AddComponent<Image>().color = house::FIELD;
    // Makes the flat tiles for the background and the strike lights, so it must exist before both.
    // It is separate from shell.art, which goes to the play area and the result pictures.
    auto& art = window.AddComponent<screen_parts::SceneArt>();
    auto& view = window.AddComponent<CareerView>();
    career.window = &window;
    career.view = &view;

    auto& background = AddFullPanel(window, "Background");
    auto& backgroundImage = background.AddComponent<Image>();
    // The colour tints the sprite, so white shows the picture unchanged.
    backgroundImage.color = {1, 1, 1, 1};
    view.backgroundImage = backgroundImage;
    view.mainBackground = art.Tile("CareerField", house::FIELD);

    // The titles and the count read on a band of night over the stadium's sky.
    auto& band = AddAnchored(window, "TopBand", {0.5f, 1}, {0, -250}, {1080, 500});
    band.AddComponent<Image>().color = house::NIGHT;
    Title(AddAnchored(window, "Header", {0.5f, 1}, {0, -108}, {984, 120}), "Title", "CAREER", 96, {0, 0}, {480, 120});
    BuildScoreboard(window, view, career);

    // The panels have to exist before the three builders below can fill them.
    const SpawnerPanels panels = AddSpawnerPanels(window, view);
    BuildSetupPanel(*panels.setup, view, career);
    BuildPlayPanel(*panels.play, window, view, career, shell.art, art);
    BuildResultPanel(*panels.result, career, shell.art ? &PicturesOf(window, *shell.art) : nullptr);
    career.setupPanel = panels.setup;
    career.playPanel = panels.play;
    career.resultPanel = panels.result;

    auto& powers = SecondaryButton(window, "SuperPowerButton", "SUPER POWERS", {0, -650}, {720, 140});
    // The view takes the button's object, while CareerScene keeps the Button component.
    view.superPowerButton = powers.Owner();
    career.superPowerButton = &powers;

    auto& back = screen_parts::AddBackButton(window, "BackButton");
    view.backButton = back;
    career.backButton = &back;

    // The prompts are added after the back and super power buttons, so their covers lie over both.
    BuildSuperPowers(window, view, career);
    BuildQuitDialogue(window, view, career);
    BuildInstructions(window, view, career);

    // Without a controller these two view fields keep their defaults. The dynamic_cast also yields
    // null when the controller's modal view is of another type.
    if (shell.controller) {
        view.progressDisplay = shell.controller->progressDisplay;
        view.modalView = dynamic_cast<ModalView*>(shell.controller->ModalView.Get());
    }
    window.SetActive(false);
    return career;
}

}  // namespace kovalt
