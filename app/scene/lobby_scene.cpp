/*
 * Builds the battle mode's window, switched off, and returns plain pointers to its parts. One
 * LobbyScene passes through the builders, and each fills in the components it makes for the later
 * ones to use. The battle screens come first, since the chooser takes their field image, and the
 * view must exist before the lists hand it the random match button. The links between the managers
 * are set last, when the pointers they dereference are filled.
 */
#include "app/scene/lobby_scene.h"

#include "app/scene/battle_composer_scene.h"

#include "app/scene/motion.h"
#include "app/scene/row_stack.h"
#include "app/scene/screen_parts.h"
#include "platform/render/house_style.h"
#include "platform/scene/scroll_area.h"
#include "platform/scene/touch_blocker.h"

namespace kovalt {

using namespace screen_parts;

namespace {

constexpr float kRowHeight = 184;
constexpr float kListsTop = 184;

// A row: the opponent's baller, the name and the battle's state, the whole row a button.
StartFriendBattleButton& AddRowTemplate(SceneObject& parent, PictureSource* pictures) {
    // The row is measured from its middle, so the left edge is at minus half the content width.
    // The baller's centre lies 32 px of margin plus half its 128 px in from there, and a corner
    // radius of 64 makes the square a circle.
    auto& row = AddBox(parent, "Row", {0, 0}, {house::CONTENT_WIDTH, kRowHeight}, house::NAVY);
    row.GetComponent<Image>()->cornerRadius = house::CARD_RADIUS;
    auto& rowButton = row.AddComponent<Button>();
    auto& entry = row.AddComponent<StartFriendBattleButton>();
    entry.pictures = pictures;
    entry.button = rowButton;
    auto& baller = AddBox(row, "Baller", {-house::CONTENT_WIDTH / 2 + 32 + 64, 0}, {128, 128}, WHITE);
    baller.GetComponent<Image>()->cornerRadius = 64;
    baller.GetComponent<Image>()->preserveAspect = true;
    entry.baller = *baller.GetComponent<Image>();
    // The lambda holds the row by reference, so it must not outlive this function.
    auto text = [&row](const char* name, Vec2 position, Vec2 size, float fontSize, Color colour) -> Text& {
        auto& label = AddLabel(row, name, "", position, size, fontSize);
        label.align = TextAlign::Left;
        label.color = colour;
        return label;
    };
    // The shadows sit 4 px under their texts.
    // Drawn only where a row's art wants one: they hold the texts, hidden.
    entry.displayShadow = text("NameShadow", {-4, 28}, {560, 64}, house::LABEL_L, house::NIGHT);
    // Added after its shadow, and 4 px left of it as well as 4 px above, so the text lies over the
    // shadow when both show.
    entry.displayName = text("Name", {-8, 32}, {560, 64}, house::LABEL_L, house::CHALK);
    entry.statusShadow = text("StatusShadow", {-4, -40}, {560, 52}, house::LABEL_M, house::NIGHT);
    entry.gameStatus = text("Status", {-8, -36}, {560, 52}, house::LABEL_M, house::GOLD);
    entry.displayShadow->Owner().SetActive(false);
    entry.statusShadow->Owner().SetActive(false);
    AddLabel(row, "Go", "\u203A", {house::CONTENT_WIDTH / 2 - 64, 0}, {80, 120}, house::TITLE_L).color = house::GOLD;
    // The row is only a pattern for others and stays hidden itself.
    row.SetActive(false);
    return entry;
}

SceneObject& AddStack(SceneObject& parent, const char* name) {
    auto& stack = parent.AddChild(name);
    // The width is fixed, but the height starts at zero and is left to fitHeight, as the number of
    // rows is not known here.
    stack.rect.size = {house::CONTENT_WIDTH, 0};
    auto& rows = stack.AddComponent<RowStack>();
    rows.fitHeight = true;
    return stack;
}

void BuildLists(SceneObject& window, LobbyScene& scene, PictureSource* pictures) {
    auto& lists = AddFullPanel(window, "Lobby");
    // The field shows through, dimmed, so the words over it read.
    lists.AddComponent<Image>().color = house::Hex(0x0B1630, 0.6f);
    auto& manager = lists.AddComponent<MatchManager>();
    scene.lists = &manager;
    manager.backButton = AddBackButton(lists, "BackButton");
    auto& title = AddTitle(lists, "Title", "BATTLE", {0, 0}, {560, 120}, house::TITLE_L);
    // AddTitle takes no anchor, so the title is tied to the top edge afterwards and its position
    // given again from there. It is 120 px high, so the extra 60 puts its upper edge at the
    // margin.
    title.Owner().rect.anchorMin = title.Owner().rect.anchorMax = {0.5f, 1};
    title.Owner().rect.position = {60, -house::MARGIN - 60};

    auto& actions = AddAnchored(lists, "Actions", {0.5f, 1}, {0, -kListsTop - 72}, {house::CONTENT_WIDTH, 144});
    // Each button's centre is half its width plus 12 px from the middle, which leaves 24 px
    // between the two.
    const float half = house::HALF_COLUMN;
    // This button goes to the battle view, while the others in the lists go to the match manager.
    scene.view->randomButton =
        AddButton(actions, "Random", "RANDOM MATCH", {-(half / 2 + 12), 0}, {half, 144}, ButtonLook::Primary);
    manager.backgroundButton =
        AddButton(actions, "HomeField", "HOME FIELD", {half / 2 + 12, 0}, {half, 144}, ButtonLook::Secondary);
    auto& status = AddLabel(lists, "Status", "", {0, 0}, {house::CONTENT_WIDTH, 56}, house::LABEL_M);
    status.Owner().rect.anchorMin = status.Owner().rect.anchorMax = {0.5f, 1};
    status.Owner().rect.position = {0, -kListsTop - 144 - 48};
    // White with no alpha: the line takes up its place but cannot be seen until its alpha is
    // raised.
    status.color = {1, 1, 1, 0};
    manager.statusText = status;

    // The rows scroll under the actions, above the banner's strip.
    const float listTop = kListsTop + 144 + 96;
    // The window for the rows is 1920 - 424 - 160 = 1336 px high. With its pivot on the upper
    // edge, the position below is simply the distance from the top of the canvas.
    auto& scroll = AddAnchored(lists, "Scroll", {0.5f, 1}, {0, 0}, {1080, 1920 - listTop - 160});
    scroll.rect.pivot = {0.5f, 1};
    scroll.rect.position = {0, -listTop};
    auto& area = scroll.AddComponent<ScrollArea>();
    auto& content = scroll.AddChild("Content");
    content.rect.size = {house::CONTENT_WIDTH, 1800};
    auto& stack = content.AddComponent<RowStack>();
    stack.gap = 24;
    area.content = content;
    // The headings and stacks are all given at zero because the content's stack places them. The
    // order of these calls is therefore the order down the page.
    AddLabel(content, "YourBattles", "YOUR BATTLES", {0, 0}, {house::CONTENT_WIDTH, 56}, house::LABEL_L).align =
        TextAlign::Left;
    manager.activeBattlePitches = AddStack(content, "Battles");
    AddLabel(content, "Challenge", "CHALLENGE A FRIEND", {0, 0}, {house::CONTENT_WIDTH, 56}, house::LABEL_L).align =
        TextAlign::Left;
    manager.startBattlePitches = AddStack(content, "Friends");
    // The template hangs under the lists and not under the content, so the stack does not count it
    // as a row.
    manager.rowTemplate = AddRowTemplate(lists, pictures);
    lists.SetActive(false);
}

void BuildChooser(SceneObject& window, LobbyScene& scene) {
    // The manager sits on the cover, the parent of the whole prompt, while the fields and the tile
    // are on the card.
    Prompt prompt = AddPrompt(window, "HomeFields", {984, 1480}, "HOME FIELD", Skippable::Yes);
    auto& chooser = prompt.cover->AddComponent<BattleBackgroundManager>();
    chooser.backgroundImage = *scene.battle.field;
    scene.chooser = &chooser;
    auto& content = prompt.card->AddChild("Fields");
    content.rect.position = {0, -70};
    content.rect.size = {904, 1200};
    auto& grid = content.AddComponent<RowStack>();
    // Two tiles of 440 px and one gap of 24 make the 904 px of the content, so a change to one of
    // these needs the others changed too.
    grid.columns = 2;
    grid.gap = 24;
    chooser.contentRoot = content;
    auto& tile = AddBox(*prompt.card, "FieldTile", {0, 0}, {440, 264}, WHITE);
    tile.GetComponent<Image>()->cornerRadius = house::BUTTON_RADIUS;
    chooser.buttonTemplate = tile.AddComponent<Button>();
    tile.SetActive(false);
    Ref<BattleBackgroundManager> ref(chooser);
    prompt.close->onClick.AddListener([ref] {
        // The listener holds a Ref and looks the manager up at each press, so a press after the
        // manager is gone does nothing.
        if (auto* shown = ref.Get()) shown->Close();
    });
}

void BuildFeeDialog(SceneObject& window, LobbyScene& scene) {
    Prompt prompt = AddPrompt(window, "BattleFee", {984, 1040}, "BATTLE FEE");
    auto& payment = prompt.cover->AddComponent<BattlePayment>();
    scene.payment = &payment;
    // The price is plain text here and again on the pay button, so the two must be changed
    // together.
    AddText(*prompt.card, "Body", "A battle costs 20 seeds. Pay them, or watch an ad to play for free.", house::BODY_L,
            {0, 250}, {900, 140});
    // The three buttons are 176 px apart, centre to centre: 152 px of height and a gap of 24. They
    // get no listeners here, only a place in the payment component.
    payment.paymentButton = AddButton(*prompt.card, "Pay", "PAY 20 SEEDS", {0, 40}, {840, 152}, ButtonLook::Primary);
    payment.waiveFeeButton =
        AddButton(*prompt.card, "WatchAd", "WATCH AN AD", {0, -136}, {840, 152}, ButtonLook::Secondary);
    payment.declineButton = AddButton(*prompt.card, "Decline", "DECLINE", {0, -312}, {840, 152}, ButtonLook::Danger);
}

}  // namespace

LobbyScene BuildLobbyScene(ShellScene& shell, PictureSource* pictures) {
    LobbyScene scene;
    auto& window = AddCover(*shell.modeView, "Battle", house::NIGHT);
    window.SetActive(false);
    auto& view = window.AddComponent<BattleView>();
    scene.view = &view;
    // Without a progress display in the shell, the view's own stays unset.
    if (auto* sink = shell.controller->progressDisplay.Get()) view.progressDisplay = sink;

    scene.battle = BuildBattleScene(window, pictures);
    BuildLists(window, scene, pictures);
    BuildChooser(window, scene);
    BuildFeeDialog(window, scene);
    scene.compose = AddComposerToBattle(scene.battle);

    // These lines dereference the scene's pointers, so they must follow all the builders above.
    view.matchManager = *scene.lists;
    view.battleManager = *scene.battle.manager;
    view.transitionManager = *scene.battle.announcement;
    view.battlePayment = *scene.payment;
    scene.lists->backgroundManager = *scene.chooser;
    scene.battle.announcement->battleBackgroundManager = *scene.chooser;
    motion::AddFadeIn(window);
    return scene;
}

}  // namespace kovalt
