/*
 * Builds the batting cage window as a tree of scene objects and hands the pieces that change at
 * run time to BattingCageView. BuildBattingCageScene makes the window, its backdrop and the three
 * panels, lets one helper fill each panel, and adds the back button and the instructions after
 * them. The helpers write to two places: the view gets what it operates, and BattingCageScene
 * collects pointers for the caller. Order matters, because later children draw over earlier ones
 * and some steps read pointers stored before. The y axis points up, so distances from the top are
 * negative.
 */
#include "app/scene/batting_cage_scene.h"

#include <string>
#include <vector>

#include "app/scene/batting_cage_dressing.h"
#include "app/scene/motion.h"
#include "app/scene/row_stack.h"
#include "game/core/enum_names.h"
#include "platform/scene/image.h"
#include "platform/scene/slider.h"
#include "platform/scene/touch_blocker.h"

namespace kovalt {

using namespace screen_parts;

namespace {

constexpr float kWide = house::CONTENT_WIDTH;
constexpr Vec2 kRowSize{kWide, 136};
constexpr float kTopBar = house::MARGIN + 120 + 24;  // the back button and the banner
// The level card ends 396 below kTopBar (124 down to its top, 272 tall), so 416 leaves 20 before
// the first row.
constexpr float kListTop = kTopBar + 416;            // under the title and the level's card
// START and PRACTICE AGAIN, above the ad banner; six rows of pitches and one
// more button fit between them and the list.
constexpr float kBottomButtonHeight = 140;

// The caption is narrower than the list and shifted left: in a list 260 wide it runs from -106 to
// 42, leaving 24 on the left and 88 on the right.
Dropdown& AddList(SceneObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size) {
    auto& object = AddAnchored(parent, std::move(name), anchor, position, size);
    auto& list = object.AddComponent<Dropdown>();
    auto& caption = AddLabel(object, "Caption", "", {-32, 0}, {size.x - 112, size.y - 16}, house::LABEL_L);
    caption.color = house::INK;
    list.captionText = caption;
    return list;
}

// The rows of one ball type in a list that closes up over the rows it hides.
SceneObject& AddRowList(SceneObject& parent, std::string name) {
    auto& group = AddFullPanel(parent, std::move(name));
    group.AddComponent<RowStack>().top = kListTop;
    return group;
}

SceneObject& AddRow(SceneObject& group, PitchKey pitch) {
    auto& row = AddCard(group, EnumName(pitch), {0, 0}, kRowSize);
    row.GetComponent<Image>()->shadow = false;
    return row;
}

// The group must come from AddRowList, because the last step dereferences its RowStack. The map
// holds one row per pitch, so for a pitch in both orders the later call would decide the entry.
void AddCountRows(SceneObject& group, const std::vector<PitchKey>& pitches, BattingCageScene& cage) {
    for (PitchKey pitch : pitches) {
        auto& row = AddRow(group, pitch);
        auto& dropdown = row.AddComponent<PitchDropdown>();
        dropdown.pitchKey = pitch;
        auto& label = AddLabel(row, "Name", "", {-150, 0}, {620, 100}, house::LABEL_L);
        label.align = TextAlign::Left;
        dropdown.pitchLabel = label;
        // Half the list's width is 130, so its right edge stops one GAP short of the row's.
        AddList(row, "Count", {0.5f, 0.5f}, {kWide / 2 - house::GAP - 130, 0}, {260, 120});
        cage.countRows[pitch] = &dropdown;
    }
    group.GetComponent<RowStack>()->Arrange();
}

// Works like AddCountRows and needs the same RowStack, but writes the pitch's name at build time,
// where the count rows start with an empty label.
void AddResultRows(SceneObject& group, const std::vector<PitchKey>& pitches, BattingCageScene& cage) {
    for (PitchKey pitch : pitches) {
        auto& row = AddRow(group, pitch);
        auto& name =
            AddLabel(row, "Name", KovaltMobile::PitchKeyToString(pitch), {-170, 0}, {580, 100}, house::LABEL_L);
        name.align = TextAlign::Left;
        auto& result = row.AddComponent<PitchResult>();
        result.PitchKey = pitch;
        // The two numbers are aligned towards each other: hits end at 236 + 70 = 306 and the
        // thrown count starts at 390 - 70 = 320, so they stay 14 apart whatever their digits.
        result.ResultText = AddTitle(row, "Hits", "0", {236, 0}, {140, 112}, house::TITLE_L);
        result.ResultText->color = house::GOLD;
        result.ResultText->align = TextAlign::Right;
        result.ThrownText = AddLabel(row, "Thrown", "", {390, 0}, {140, 80}, house::LABEL_M);
        result.ThrownText->color = house::MUTED;
        result.ThrownText->align = TextAlign::Left;
        cage.resultRows[pitch] = &result;
    }
    group.GetComponent<RowStack>()->Arrange();
}

// The label is re-anchored to the panel's top centre. top is the distance down to the box's upper
// edge; the position is the box's centre, hence the extra 55, half of its height of 110.
Text& AddSubtitle(SceneObject& panel, std::string name, std::string text, float top) {
    auto& title = AddTitle(panel, std::move(name), std::move(text), {0, 0}, {kWide, 110}, house::TITLE_L);
    title.Owner().rect.anchorMin = title.Owner().rect.anchorMax = {0.5f, 1};
    title.Owner().rect.position = {0, -top - 55};
    return title;
}

void BuildSetupPanel(SceneObject& panel, BattingCageView& view, BattingCageScene& cage) {
    AddSubtitle(panel, "Title", "CHOOSE YOUR PITCHES", kTopBar);
    auto& card = AddAnchored(panel, "LevelCard", {0.5f, 1}, {0, -kTopBar - 124 - 136}, {kWide, 272});
    auto& cardImage = card.AddComponent<Image>();
    cardImage.color = house::NAVY;
    cardImage.cornerRadius = house::CARD_RADIUS;
    cardImage.shadow = true;
    // The level text and its list are children of the panel, not of the card; added after it, they
    // draw over it. Measured down from kTopBar, the card spans 124 to 396, the text 140 to 240 and
    // the list 256 to 376.
    auto& level = AddTitle(panel, "Difficulty", "", {0, 0}, {kWide - 64, 100}, house::TITLE_M);
    level.Owner().rect.anchorMin = level.Owner().rect.anchorMax = {0.5f, 1};
    level.Owner().rect.position = {0, -kTopBar - 140 - 50};
    level.color = house::GOLD;
    view.difficultyText = level;
    auto& levelList = AddList(panel, "Level", {0.5f, 1}, {0, -kTopBar - 256 - 60}, {720, 120});
    view.difficultyDropdown = levelList;
    cage.levelList = &levelList;

    // Both lists start at kListTop and so share one area; the manager gets both groups, and one
    // has to be hidden while the other shows.
    auto& counts = AddFullPanel(panel, "Counts");
    auto& manager = counts.AddComponent<DropdownsManager>();
    auto& baseball = AddRowList(counts, "Baseball");
    auto& softball = AddRowList(counts, "Softball");
    AddCountRows(baseball, BaseballPitchOrder(), cage);
    AddCountRows(softball, SoftballPitchOrder(), cage);
    manager.baseballDropdowns = baseball;
    manager.softballDropdowns = softball;
    view.dropdownsManager = manager;

    auto& start = AddButton(panel, "StartButton", "START", {0, 0}, {720, kBottomButtonHeight}, ButtonLook::Primary);
    start.Owner().rect.anchorMin = start.Owner().rect.anchorMax = {0.5f, 0};
    // The position is the button's centre above the panel's bottom edge, so adding half the height
    // puts its lower edge one GAP above the ad banner.
    start.Owner().rect.position = {0, house::AD_BANNER_HEIGHT + house::GAP + kBottomButtonHeight / 2};
    view.startButton = start;
    cage.startButton = &start;
}

void BuildPlayPanel(SceneObject& panel, SceneObject& window, BattingCageView& view, BattingCageScene& cage,
                    ScreenArt& art) {
    cage.play = BuildSpawnerPlayArea(panel, window, view, &art);

    auto bar = AddProgressBar(panel, "PitchTracker", {0.5f, 1}, {0, -kTopBar - 40}, {kWide, 48});
    auto& tracker = bar.slider->Owner().AddComponent<PitchTracker>();
    // TrackerCount reads the PitchTracker beside it each frame, so nothing has to notify it when
    // the value changes.
    auto& count = bar.slider->Owner().AddComponent<TrackerCount>();
    count.tracker = tracker;
    count.count = *bar.count;
    view.pitchTracker = tracker;
    cage.tracker = &tracker;
}

void BuildResultPanel(SceneObject& panel, BattingCageView& view, BattingCageScene& cage) {
    AddSubtitle(panel, "Title", "RESULTS", kTopBar + 80);
    auto& caption = AddLabel(panel, "Caption", "HITS BY PITCH", {0, 0}, {kWide, 64}, house::LABEL_M);
    caption.Owner().rect.anchorMin = caption.Owner().rect.anchorMax = {0.5f, 1};
    // The title ends 190 below kTopBar; the caption runs from 240 to 304, clear of the rows at
    // 416.
    caption.Owner().rect.position = {0, -kTopBar - 240 - 32};
    auto& results = AddFullPanel(panel, "Results");
    auto& manager = results.AddComponent<PitchResultsManager>();
    auto& baseball = AddRowList(results, "Baseball");
    auto& softball = AddRowList(results, "Softball");
    AddResultRows(baseball, BaseballPitchOrder(), cage);
    AddResultRows(softball, SoftballPitchOrder(), cage);
    manager.baseballDropdowns = baseball;
    manager.softballDropdowns = softball;
    view.resultsManager = manager;

    auto& again = AddButton(panel, "PracticeAgainButton", "PRACTICE AGAIN", {0, 0}, {720, kBottomButtonHeight},
                            ButtonLook::Primary);
    again.Owner().rect.anchorMin = again.Owner().rect.anchorMax = {0.5f, 0};
    again.Owner().rect.position = {0, house::AD_BANNER_HEIGHT + house::GAP + kBottomButtonHeight / 2};
    view.practiceAgainButton = again;
    cage.practiceAgainButton = &again;
}

void BuildInstructions(SceneObject& window, BattingCageView& view, BattingCageScene& cage, ScreenArt& art) {
    auto& modal = AddFullPanel(window, "InstructionsModal");
    modal.AddComponent<Image>().color = DIM;
    modal.AddComponent<TouchBlocker>();
    auto& picture = AddAnchored(modal, "Instructions", {0.5f, 0.5f}, {0, 100}, {960, 1400});
    auto& image = picture.AddComponent<Image>();
    image.preserveAspect = true;
    picture.AddComponent<FollowedPicture>().art = art;
    picture.AddComponent<motion::ScaleIn>();
    modal.SetActive(false);
    view.instructionsModal = modal;
    view.instrcutionImage = image;
    view.baseballInstructionSprite = art.Picture("instructions-battingcage-bb");
    view.softballInstructionSprite = art.Picture("instructions-battingcage-sb");
    cage.instructionsModal = &modal;

    // A child of the window, not of the modal, so it has its own active flag: showing or hiding
    // the instructions means switching both objects.
    auto& close = AddButton(window, "ClearModalButton", "GOT IT", {0, 0}, {600, 140}, ButtonLook::Primary);
    close.Owner().rect.anchorMin = close.Owner().rect.anchorMax = {0.5f, 0};
    close.Owner().rect.position = {0, house::MARGIN + 70};
    close.Owner().SetActive(false);
    view.clearModalButton = close;
    cage.clearModalButton = &close;
}
}  // namespace

BattingCageScene BuildBattingCageScene(ShellScene& shell) {
    BattingCageScene cage;
    ScreenArt& art = *shell.art;
    auto& window = AddFullPanel(*shell.modeView, "BattingCage");
    window.AddComponent<Image>().color = house::NIGHT;
    auto& view = window.AddComponent<BattingCageView>();
    cage.window = &window;
    cage.view = &view;

    // The stadium at the level chosen (its picture shaded, so the rows over it read).
    auto& stadium = AddFullPanel(window, "Stadium");
    auto& stadiumImage = stadium.AddComponent<Image>();
    stadium.AddComponent<FollowedPicture>().art = art;

    // Anchored to the top right corner; 330 and 66 are half the banner's size, which leaves MARGIN
    // to both edges.
    auto& banner = AddAnchored(window, "Banner", {1, 1}, {-house::MARGIN - 330, -house::MARGIN - 66}, {660, 132});
    auto& bannerImage = banner.AddComponent<Image>();
    bannerImage.preserveAspect = true;
    banner.AddComponent<FollowedPicture>().art = art;
    view.bannerImage = bannerImage;
    view.baseballSprite = art.Picture("banner-battingcage-bb");
    view.softballSprite = art.Picture("banner-battingcage-sb");

    const SpawnerPanels panels = AddSpawnerPanels(window, view);
    BuildSetupPanel(*panels.setup, view, cage);
    BuildPlayPanel(*panels.play, window, view, cage, art);
    BuildResultPanel(*panels.result, view, cage);
    cage.setupPanel = panels.setup;
    cage.playPanel = panels.play;
    cage.resultPanel = panels.result;

    // Added after the panels, so that it stays on top of whichever one is shown.
    auto& back = AddBackButton(window, "BackButton");
    view.backButton = back;
    cage.backButton = &back;

    // Has to follow BuildSetupPanel, which fills cage.levelList; before that the pointer is null.
    auto& dressing = window.AddComponent<CageDressing>();
    dressing.art = art;
    dressing.stadium = stadiumImage;
    dressing.banner = bannerImage;
    dressing.level = *cage.levelList;

    // Comes after the back button, so that the modal covers it too.
    BuildInstructions(window, view, cage, art);
    motion::AddFadeIn(window);
    window.SetActive(false);
    return cage;
}

}  // namespace kovalt
