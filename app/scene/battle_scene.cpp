/*
 * Builds the two screens of a battle under one window: the battle screen with swing grid, composer
 * layer and scoreboard, and the announcement screen with its panels. BuildBattleScene adds the
 * field first, so it lies behind both, then links BattleManager and BattleTransitionManager to
 * each other once both exist. Each screen gets its own scoreboard and friend prompt from
 * AddScoreboard. Both screens start hidden. The returned BattleScene keeps the pieces that
 * AddComposerToBattle wires up afterwards.
 */
#include "app/scene/battle_scene.h"

#include "app/scene/screen_parts.h"
#include "platform/render/house_style.h"
#include "platform/scene/touch_blocker.h"

namespace kovalt {

using namespace screen_parts;

namespace {

// The scoreboard band sits under the back button, above the swing grid.
constexpr float kBoardTop = 184;
// Measured from kBoardTop, the band covers 184 to 416 below the screen's top edge.
constexpr Vec2 kBoardSize{house::CONTENT_WIDTH, 232};
constexpr float kBaller = 160;

// The parts of one half of a scoreboard, carried from AddSide to the board's Home or Away fields.
struct Side {
    Text* score = nullptr;
    Image* baller = nullptr;
    Button* ballerButton = nullptr;
    Text* name = nullptr;
};

// direction mirrors the layout: -1 puts the picture at x = -380 and the texts at -170, 1 puts them
// at 380 and 170. prefix keeps the object names of the halves apart, as in HomeScore and
// AwayScore.
Side AddSide(SceneObject& card, const char* prefix, float direction) {
    Side side;
    auto& baller = AddBox(card, std::string(prefix) + "Baller", {direction * 380, 0}, {kBaller, kBaller}, WHITE);
    auto& picture = *baller.GetComponent<Image>();
    // A radius of half the side, 80 of 160, makes the square picture a circle.
    picture.cornerRadius = kBaller / 2;
    picture.preserveAspect = true;
    side.baller = &picture;
    side.ballerButton = &baller.AddComponent<Button>();
    side.name =
        &AddLabel(card, std::string(prefix) + "DisplayName", "", {direction * 170, 24}, {240, 48}, house::LABEL_S);
    side.score =
        &AddTitle(card, std::string(prefix) + "Score", "0", {direction * 170, -56}, {240, 100}, house::TITLE_L);
    side.score->color = house::GOLD;
    return side;
}

// The add-friend prompt for the pictures of one scoreboard.
PlayerButton& AddFriendPrompt(SceneObject& picture, SceneObject& modal, Button& cover, Button& add, Text& status) {
    auto& button = picture.AddComponent<PlayerButton>();
    button.FriendModal = modal;
    button.CloseModalPanel = cover;
    button.AddFriendButton = add;
    button.StatusText = status;
    return button;
}

BattleScoreboard& AddScoreboard(SceneObject& screen, PictureSource* pictures) {
    auto& band = AddAnchored(screen, "Scoreboard", {0.5f, 1}, {0, -kBoardTop - kBoardSize.y / 2}, kBoardSize);
    auto& card = AddCard(band, "Card", {0, 0}, kBoardSize);
    auto& board = band.AddComponent<BattleScoreboard>();
    board.pictures = pictures;
    board.inningDisplay = AddLabel(card, "Inning", "INNING: 1", {0, 84}, {300, 48}, house::LABEL_S);
    Side home = AddSide(card, "Home", -1);
    Side away = AddSide(card, "Away", 1);
    board.HomeScore = *home.score;
    board.HomeBaller = *home.baller;
    board.HomeDisplayName = *home.name;
    board.homeBallerButton = *home.ballerButton;
    board.AwayScore = *away.score;
    board.AwayBaller = *away.baller;
    board.AwayDisplayName = *away.name;
    board.awayBallerButton = *away.ballerButton;

    // Under the band: the answer to an add, fading.
    auto& status = AddLabel(screen, "FriendStatus", "", {0, 0}, {house::CONTENT_WIDTH, 48}, house::LABEL_S);
    status.Owner().rect.anchorMin = status.Owner().rect.anchorMax = {0.5f, 1};
    status.Owner().rect.position = {0, -kBoardTop - kBoardSize.y - 8};
    // Alpha 0 keeps the label invisible until there is an answer to show.
    status.color = {1, 1, 1, 0};

    // One prompt serves both pictures: the two PlayerButtons share its card, cover, add button and
    // status label, so a change to any of these affects home and away alike.
    Prompt prompt = AddPrompt(screen, "FriendPrompt", {880, 560}, "ADD FRIEND?");
    auto& cover = prompt.cover->AddComponent<Button>();
    // The cover is itself a button, handed over as CloseModalPanel, so the card gets a blocker to
    // keep taps on it from counting as taps on the cover.
    prompt.card->AddComponent<TouchBlocker>();
    AddText(*prompt.card, "Body", "Add this player to your friends to challenge them again.", house::BODY_L, {0, 20},
            {816, 120});
    auto& add = AddButton(*prompt.card, "AddFriend", "ADD FRIEND", {0, -170}, {560, 136}, ButtonLook::Primary);
    board.homePlayerButton = AddFriendPrompt(home.baller->Owner(), *prompt.card, cover, add, status);
    board.awayPlayerButton = AddFriendPrompt(away.baller->Owner(), *prompt.card, cover, add, status);
    return board;
}

BattleTransition& AddPanel(SceneObject& screen, const char* name, const std::string& word, const std::string& line,
                           Color colour) {
    // The panels all take this same place, so each starts hidden and is meant to be shown alone.
    auto& panel = AddCard(screen, name, {0, 40}, {house::CONTENT_WIDTH, 640});
    auto& transition = panel.AddComponent<BattleTransition>();
    auto& title = AddTitle(panel, "Word", word, {0, 150}, {920, 170}, house::TITLE_XL);
    title.color = colour;
    AddText(panel, "Line", line, house::BODY_L, {0, -40}, {920, 120});
    panel.SetActive(false);
    return transition;
}

void BuildAnnouncement(SceneObject& window, PictureSource* pictures, BattleScene& scene) {
    auto& screen = AddFullPanel(window, "Announcement");
    auto& manager = screen.AddComponent<BattleTransitionManager>();
    scene.announcement = &manager;
    manager.backButton = AddBackButton(screen, "BackButton");
    scene.announcementScoreboard = &AddScoreboard(screen, pictures);
    manager.updateScoreboard = *scene.announcementScoreboard;

    manager.pitchSent =
        AddPanel(screen, "PitchSent", "PITCHES SENT", "Your opponent bats next. Check back soon.", house::CHALK);
    manager.hitPitch = AddPanel(screen, "HitPitch", "YOUR TURN", "Your at-bat is over: pitch six back.", house::GOLD);
    manager.strikeout =
        AddPanel(screen, "Strikeout", "\u2717 STRUCK OUT", "Three strikes: pitch six back.", house::ERROR_TEXT);
    manager.winner = AddPanel(screen, "Winner", "\u2713 YOU WIN!", "The battle is yours.", house::HIT);
    manager.loser = AddPanel(screen, "Loser", "\u2717 YOU LOSE", "Better luck in the next battle.", house::ERROR_TEXT);
    auto& newPitch = AddPanel(screen, "NewPitch", "BATTER UP", "Six pitches wait for you.", house::GOLD);
    manager.newPitchPanel = newPitch;
    // Kept in the result as well, because AddComposerToBattle later puts the opponent's hand on
    // this panel.
    scene.newPitchPanel = &newPitch.Owner();

    auto& button =
        AddButton(screen, "TransitionButton", "PLAY BALL", {0, 0}, {house::CONTENT_WIDTH, 160}, ButtonLook::Primary);
    button.Owner().rect.anchorMin = button.Owner().rect.anchorMax = {0.5f, 0};
    // 80 is half the button's height, so its lower edge stands 120 above the margin.
    button.Owner().rect.position = {0, house::MARGIN + 80 + 120};
    manager.transitionButton = button;
    // Relies on AddButton naming its text child Label; under another name this lookup would not
    // find it.
    manager.transitionButtonText = *button.Owner().FindChild("Label")->GetComponent<Text>();
    // The prompt of the scoreboard draws over everything of this screen.
    screen.FindChild("FriendPrompt")->SetAsLastSibling();
    screen.SetActive(false);
}

}  // namespace

BattleScene BuildBattleScene(SceneObject& window, PictureSource* pictures) {
    BattleScene scene;
    auto& field = AddFullPanel(window, "Field");
    auto& fieldImage = field.AddComponent<Image>();
    fieldImage.color = WHITE;
    scene.field = &fieldImage;

    auto& screen = AddFullPanel(window, "BattleScreen");
    auto& manager = screen.AddComponent<BattleManager>();
    scene.battleScreen = &screen;
    scene.manager = &manager;
    scene.swingGrid = BuildSwingGridScene(screen, SwingGridTitle::Left);
    scene.swingGrid.hitManager->battleManager = manager;
    // Child order sets the drawing order: the composer over the swing grid, the scoreboard over
    // both.
    scene.composerLayer = &AddFullPanel(screen, "Composer");
    scene.scoreboard = &AddScoreboard(screen, pictures);
    manager.scoreboard = *scene.scoreboard;
    manager.hitManager = *scene.swingGrid.hitManager;
    screen.SetActive(false);

    BuildAnnouncement(window, pictures, scene);
    // BuildAnnouncement is what sets scene.announcement, so this link cannot be made any earlier.
    manager.transitionManager = *scene.announcement;
    scene.announcement->battleManager = manager;
    return scene;
}

}  // namespace kovalt
