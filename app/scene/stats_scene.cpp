/*
 * Fills the leaderboard tab with two cards in the same place: the player's own numbers, visible at
 * first, and the leaderboards, hidden. Both belong to one StatsView, which receives the value
 * labels and the board as they are made, and a button below the cards is handed to it for
 * switching between them. Positions are worked out from the top of the tab downwards, so a changed
 * height moves what lies beneath. The shell must have been built before, since the tab comes from
 * its map.
 */
#include <string>

#include "app/scene/progress_scene.h"
#include "app/scene/row_stack.h"
#include "app/scene/screen_parts.h"
#include "platform/scene/scroll_area.h"

namespace kovalt {

using namespace screen_parts;

namespace {

// A fixed number rather than the tab's own rect, so a change to the shell's bands does not reach
// this layout.
constexpr float kTabHeight = 1448;
constexpr float kTabTop = kTabHeight / 2 - 192;  // below the tab's title
// Centre of the 140 px button row: 70 is half its height, so the lower edge lies MARGIN / 2 above
// the tab's bottom.
constexpr float kButtonRowY = -kTabHeight / 2 + house::MARGIN / 2 + 70;
// The card runs from kTabTop down to 32 px above the button row. With a MARGIN of 48, say, the
// row's centre is at -630 and its upper edge at -560, so the card is 1060 high with its centre at
// 2.
constexpr float kPanelHeight = kTabTop - (kButtonRowY + 70) - 32;
constexpr float kPanelY = kTabTop - kPanelHeight / 2;
constexpr float kRowHeight = 112;

// A row of the personal statistics: its title on the left, the number on the right.
Text& AddStatRow(SceneObject& panel, std::string name, std::string title, float y, Ref<Text>* titleLabel = nullptr) {
    // Rows repeat every kRowHeight but are drawn 16 px less high, which forms the gap between
    // them.
    auto& row = AddBox(panel, std::move(name), {0, y},
                       {house::CONTENT_WIDTH - 2 * house::CARD_PADDING, kRowHeight - 16}, house::NIGHT);
    row.GetComponent<Image>()->cornerRadius = house::BUTTON_RADIUS;
    auto& label = AddLabel(row, "Title", std::move(title), {-160, 0}, {540, 64}, house::LABEL_M);
    label.align = TextAlign::Left;
    // Filled only for a caller that keeps the title label too, such as the streak row.
    if (titleLabel) *titleLabel = label;
    auto& value = AddTitle(row, "Value", "0", {300, 0}, {240, 88}, house::TITLE_M);
    value.align = TextAlign::Right;
    value.color = house::GOLD;
    return value;
}

void BuildPersonalStats(SceneObject& tab, StatsView& view) {
    auto& panel = AddCard(tab, "PersonalStats", {0, kPanelY}, {house::CONTENT_WIDTH, kPanelHeight});
    view.stats = panel.AddComponent<StatsDisplay>();
    // Centre of the first row: half a row below the card's padding.
    float y = kPanelHeight / 2 - house::CARD_PADDING - kRowHeight / 2;
    // Returns the current row's centre and moves y down for the next one, so the order of the
    // calls below is the order on screen. Eight rows take 896 px.
    auto next = [&] {
        const float at = y;
        y -= kRowHeight;
        return at;
    };
    view.highestLevel = AddStatRow(panel, "HighestLevel", "HIGHEST LEVEL", next());
    // A level's name is longer than a number.
    view.highestLevel->Owner().rect.size.x = 300;
    // Keeps the right edge in line with the other values: 300 + 240 / 2 and 270 + 300 / 2 both
    // give 420. The box grows to the left instead and ends 10 px from the title.
    view.highestLevel->Owner().rect.position.x = 270;
    view.streakValue = AddStatRow(panel, "Streak", "BEST MAJORS STREAK", next(), &view.streakDisplay);
    view.totalHits = AddStatRow(panel, "TotalHits", "TOTAL HITS", next());
    view.littleLeagueHits = AddStatRow(panel, "LittleLeagueHits", "LITTLE LEAGUE HITS", next());
    view.highSchoolHits = AddStatRow(panel, "HighSchoolHits", "HIGH SCHOOL HITS", next());
    view.collegeHits = AddStatRow(panel, "CollegeHits", "COLLEGE HITS", next());
    view.minorsHits = AddStatRow(panel, "MinorsHits", "MINOR LEAGUE HITS", next(), &view.minorsDisplay);
    view.majorsHits = AddStatRow(panel, "MajorsHits", "MAJOR LEAGUE HITS", next(), &view.majorsDisplay);
}

// Makes one blank, inactive row whose element holds references to its texts and to the own-row
// mark. The mark covers the whole row, so its fill is transparent and only the outline and the
// word show.
BoardElement& AddBoardRow(SceneObject& panel) {
    auto& row = AddBox(panel, "BoardRow", {0, 0}, {house::CONTENT_WIDTH - 2 * house::CARD_PADDING, 128}, house::NIGHT);
    row.GetComponent<Image>()->cornerRadius = house::BUTTON_RADIUS;
    auto& element = row.AddComponent<BoardElement>();
    // Raised by 12 px to make room for the word YOU under the number in the same column.
    element.place = AddTitle(row, "Place", "", {-370, 12}, {120, 80}, house::TITLE_M);
    auto& name = AddLabel(row, "Name", "", {-30, 0}, {520, 64}, house::LABEL_L);
    name.align = TextAlign::Left;
    element.displayName = name;
    auto& value = AddTitle(row, "Value", "", {330, 0}, {200, 96}, house::TITLE_M);
    value.align = TextAlign::Right;
    value.color = house::GOLD;
    element.value = value;
    // The player's own row: a gold edge and the word.
    auto& own = AddBox(row, "You", {0, 0}, {house::CONTENT_WIDTH - 2 * house::CARD_PADDING, 128}, house::TRANSPARENT);
    auto& ownImage = *own.GetComponent<Image>();
    ownImage.cornerRadius = house::BUTTON_RADIUS;
    ownImage.outlineWidth = house::OUTLINE + 2;
    ownImage.outlineColor = house::GOLD;
    AddLabel(own, "Label", "YOU", {-370, -40}, {120, 40}, house::LABEL_S).color = house::GOLD;
    own.SetActive(false);
    element.ownMark = own;
    row.SetActive(false);
    return element;
}

void BuildBoards(SceneObject& tab, StatsView& view, ProgressScene& built) {
    auto& panel = AddCard(tab, "Leaderboards", {0, kPanelY}, {house::CONTENT_WIDTH, kPanelHeight});
    auto& board = panel.AddComponent<LeaderboardDisplay>();
    view.leaderboard = board;
    built.leaderboard = &board;

    const float inner = house::CONTENT_WIDTH - 2 * house::CARD_PADDING;
    const float buttonsY = kPanelHeight / 2 - house::CARD_PADDING - 64;
    // Two halves of inner with 24 px between them: from the centre -(inner + 24) / 4, half the
    // width to the left gives -inner / 2 and half to the right gives -12.
    board.hitsButton =
        AddButton(panel, "HitsButton", "", {-(inner + 24) / 4, buttonsY}, {(inner - 24) / 2, 128}, WHITE);
    board.winsButton = AddButton(panel, "WinsButton", "", {(inner + 24) / 4, buttonsY}, {(inner - 24) / 2, 128}, WHITE);
    for (Button* button : {board.hitsButton.Get(), board.winsButton.Get()}) {
        button->Owner().GetComponent<Image>()->preserveAspect = true;
        button->Owner().GetComponent<Image>()->cornerRadius = 0;
    }

    // 64 is half the button's height, and the other 52 put the 48 px headings 28 px below it. The
    // headings follow the columns of the rows: the right edges of CategoryText and of a row's
    // Value both fall on 430.
    const float headY = buttonsY - 64 - 24 - 28;
    AddLabel(panel, "PlaceTitle", "#", {-370, headY}, {120, 48}, house::LABEL_S).color = house::MUTED;
    auto& player = AddLabel(panel, "PlayerTitle", "PLAYER", {-30, headY}, {520, 48}, house::LABEL_S);
    player.align = TextAlign::Left;
    player.color = house::MUTED;
    auto& category = AddLabel(panel, "CategoryText", "HIT STREAK", {300, headY}, {260, 48}, house::LABEL_S);
    category.align = TextAlign::Right;
    category.color = house::MUTED;
    board.categoryText = category;

    const float listTop = headY - 24 - 16;
    // The list takes the rest of the card down to its padding. With a card 1060 high and a padding
    // of 40, say, listTop is 270, the height 760 and the lower edge -490.
    const float listHeight = listTop + kPanelHeight / 2 - house::CARD_PADDING;
    auto& scroll = AddAnchored(panel, "List", {0.5f, 0.5f}, {0, listTop - listHeight / 2}, {inner, listHeight});
    auto& area = scroll.AddComponent<ScrollArea>();
    auto& content = scroll.AddChild("Content");
    // Held at its top edge and starting with height 0, the content grows downwards as the RowStack
    // fits it to the rows.
    content.rect.anchorMin = content.rect.anchorMax = {0.5f, 1};
    content.rect.pivot = {0.5f, 1};
    content.rect.size = {inner, 0};
    auto& stack = content.AddComponent<RowStack>();
    stack.fitHeight = true;
    area.content = content;
    board.contentRoot = area;

    auto& empty = AddText(panel, "EmptyText", "", house::BODY_L, {0, listTop - 160}, {inner, 160});
    empty.color = house::CHALK;
    empty.Owner().SetActive(false);
    board.emptyText = empty;

    // This row is a child of the card, not of Content, so it takes no place in the stack.
    board.boardElement = AddBoardRow(panel);
    // Starts hidden to match the switch button, whose first text names the card it leads to.
    panel.SetActive(false);
}

}  // namespace

void BuildStatsScene(ShellScene& shell, ProgressScene& built) {
    SceneObject& tab = shell.tabs.at(TabId::Leaderboard)->Owner();
    auto& view = tab.AddComponent<StatsView>();
    view.tabId = TabId::Leaderboard;
    built.stats = &view;

    BuildPersonalStats(tab, view);
    BuildBoards(tab, view, built);

    const float half = house::HALF_COLUMN;
    auto& toggle = AddButton(tab, "SwitchStatView", "LEADERBOARDS", {-(half + 24) / 2, kButtonRowY}, {half, 140},
                             ButtonLook::Primary);
    view.switchStatViewButton = toggle;
    // Needs BuildBoards to have set view.leaderboard, and the button's text child to be named
    // Label. The board can then change the button's text.
    view.leaderboard->buttonText = toggle.Owner().FindChild("Label")->GetComponent<Text>();
    built.switchButton = &toggle;
    // Kept free for a second button of this tab.
    auto& spare = AddAnchored(tab, "SpareButtonSlot", {0.5f, 0.5f}, {(half + 24) / 2, kButtonRowY}, {half, 140});
    built.statsSpareSlot = &spare;
}

}  // namespace kovalt
