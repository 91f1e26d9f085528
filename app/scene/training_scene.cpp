/*
 * Builds the training window and adds the ways into it, along with the components that feed it.
 * BuildTrainingScene comes first: it puts the log and its sync on the canvas and creates the
 * window with its pitch table, day plot and confusion grid, all still without figures. The other
 * functions take its result, adding buttons to the batting cage and the leaderboard tab and
 * attaching recorders to the modes. The recorders and the window share the same sync, and the
 * recorders also get the log that this sync refers to.
 */
#include "app/scene/training_scene.h"

#include <string>

#include "app/scene/motion.h"
#include "game/batting/hit_manager.h"
#include "game/insight/training_recorder.h"
#include "game/shell/view_button.h"
#include "game/spawner/spawner_view.h"
#include "platform/scene/image.h"

namespace kovalt {

using namespace screen_parts;

namespace {

constexpr float kCardWidth = house::CONTENT_WIDTH;
constexpr float kPad = 32;
constexpr float kRowHeight = 72;
constexpr int kDays = TrainingSummary::PLOTTED_DAYS;

// An object `size` big whose top left corner is at (x, y) from its parent's top left.
SceneObject& Place(SceneObject& parent, std::string name, float x, float y, Vec2 size) {
    // The anchor is the parent's top left corner, but the position names the object's centre and y
    // grows upwards. So half the size is added and y is negated: a panel 136 high at y = 184 gets
    // its centre at -184 - 68 = -252.
    return AddAnchored(parent, std::move(name), {0, 1}, {x + size.x / 2, -y - size.y / 2}, size);
}

// Does the same conversion for a text that already exists, replacing the anchors, position and
// size it was created with. That is why callers create their labels at {0, 0}. It returns the same
// text, so the call can be assigned directly.
Text& PlaceText(Text& text, float x, float y, Vec2 size, TextAlign align = TextAlign::Left) {
    auto& rect = text.Owner().rect;
    rect.anchorMin = rect.anchorMax = {0, 1};
    rect.position = {x + size.x / 2, -y - size.y / 2};
    rect.size = size;
    text.align = align;
    return text;
}

SceneObject& AddPanel(SceneObject& window, std::string name, float top, float height) {
    auto& card = Place(window, std::move(name), house::MARGIN, top, {kCardWidth, height});
    auto& image = card.AddComponent<Image>();
    image.color = house::NAVY;
    image.cornerRadius = house::CARD_RADIUS;
    image.shadow = true;
    return card;
}

Text& Caption(SceneObject& card, std::string name, std::string text, float x, float y, float width,
              TextAlign align = TextAlign::Left) {
    auto& caption = AddLabel(card, std::move(name), std::move(text), {0, 0}, {width, 40}, house::SMALLEST);
    caption.color = house::MUTED;
    return PlaceText(caption, x, y, {width, 40}, align);
}

// Name, then the last 7 days' share and time, then the time before's.
void BuildPitchTable(SceneObject& window, TrainingView& view) {
    // The window's panels are placed by fixed numbers, so a change in one height must be carried
    // into the next top. This one ends at 384 + 520 = 904, the day plot runs from 920 to 1256 and
    // the confusion grid starts at 1272, with 16 between neighbours.
    auto& card = AddPanel(window, "Pitches", 384, 520);
    // Left edges of four columns, each 150 wide: 352, 502, 672 and 822. The first two together
    // fill 352 to 652 and the last two 672 to 972, so each heading, 300 wide, is centred over its
    // pair.
    const float columns[] = {kPad + 320, kPad + 470, kPad + 640, kPad + 790};
    Caption(card, "PitchCaption", "PITCH", kPad, 20, 300);
    Caption(card, "RecentCaption", "LAST 7 DAYS", columns[0], 20, 300, TextAlign::Center);
    Caption(card, "BeforeCaption", "BEFORE", columns[2], 20, 300, TextAlign::Center);
    for (int i = 0; i < 6; ++i) {
        // Rows start at the card's left edge, so the column positions used for the headings hold
        // inside them too. The sixth row ends at 64 + 6 * 72 = 496, within the card's 520.
        auto& row = Place(card, "Row" + std::to_string(i), 0, 64 + i * kRowHeight, {kCardWidth, kRowHeight});
        auto& figures = row.AddComponent<PitchFiguresRow>();
        // Creates one blank text and returns a reference for the row's field. It captures `row` by
        // reference, so it belongs to this pass of the loop. A text 56 high placed at 8 leaves 8
        // free above and below in a row of 72.
        auto cell = [&](std::string name, float x, float width, Color colour, TextAlign align) {
            auto& text = AddLabel(row, std::move(name), "", {0, 0}, {width, 56}, house::LABEL_S);
            text.color = colour;
            return Ref<Text>(PlaceText(text, x, 8, {width, 56}, align));
        };
        figures.name = cell("Name", kPad, 310, house::CHALK, TextAlign::Left);
        figures.recentAccuracy = cell("RecentRight", columns[0], 150, house::GOLD, TextAlign::Center);
        figures.recentTime = cell("RecentTime", columns[1], 150, house::CHALK, TextAlign::Center);
        figures.beforeAccuracy = cell("BeforeRight", columns[2], 150, house::GOLD, TextAlign::Center);
        figures.beforeTime = cell("BeforeTime", columns[3], 150, house::CHALK, TextAlign::Center);
        // Rows are appended from top to bottom, so the index in view.rows is also the place on
        // screen.
        view.rows.emplace_back(figures);
    }
}

// Two strips of 30 bars: the share named right, and the median time.
void BuildDayPlot(SceneObject& window, TrainingView& view) {
    auto& card = AddPanel(window, "Days", 920, 336);
    auto& plot = card.AddComponent<DayPlot>();
    Caption(card, "Caption", "EACH DAY, THE LAST 30", kPad, 16, 500);
    auto& total = AddLabel(card, "Total", "", {0, 0}, {380, 40}, house::SMALLEST);
    total.color = house::MUTED;
    view.total = PlaceText(total, kCardWidth - kPad - 380, 16, {380, 40}, TextAlign::Right);
    constexpr float kLegend = 140;
    constexpr float kPlotWidth = kCardWidth - 2 * kPad - kLegend;
    constexpr float kStep = kPlotWidth / kDays;
    // Set before `strip` is called, because the lambda reads it for the height of the area and the
    // place of the floor line.
    plot.stripHeight = 100;
    auto strip = [&](std::string name, std::string legend, float top, Color colour, std::vector<Ref<Image>>& bars) {
        Caption(card, name + "Legend", std::move(legend), kPad, top + 30, kLegend - 8);
        auto& area = Place(card, name, kPad + kLegend, top, {kPlotWidth, plot.stripHeight});
        // The line is 2 high, so it starts at 100 - 2 = 98 to end on the strip's lower edge. It is
        // created before the bars, which then lie over it.
        auto& floor = Place(area, "Floor", 0, plot.stripHeight - 2, {kPlotWidth, 2});
        floor.AddComponent<Image>().color = house::MUTED;
        for (int day = 0; day < kDays; ++day) {
            auto& bar = area.AddChild("Day" + std::to_string(day));
            // Anchor and pivot are on the bottom edge, so a bar grows upwards from the floor when
            // its height is set, without moving its position.
            bar.rect.anchorMin = bar.rect.anchorMax = {0, 0};
            bar.rect.pivot = {0.5f, 0};
            // The half step centres each bar in its own slot: day 0 stands at 0.5 steps and, with
            // 30 days, day 29 at 29.5, half a step from the right edge. The captions below put the
            // oldest day on the left.
            bar.rect.position = {kStep * (static_cast<float>(day) + 0.5f), 0};
            bar.rect.size = {kStep - 8, 0};
            auto& image = bar.AddComponent<Image>();
            image.color = colour;
            image.cornerRadius = 4;
            // Bars start with no height and switched off, so a day without figures need not show
            // anything.
            bar.SetActive(false);
            bars.emplace_back(image);
        }
    };
    // The strips cover 64 to 164 and 176 to 276 in the card, which leaves the captions at 284
    // clear below them. Each call fills its own bar list in day order.
    strip("Right", "RIGHT", 64, house::GOLD, plot.accuracyBars);
    strip("Time", "TIME", 176, house::CHALK, plot.timeBars);
    auto& slowest = AddLabel(card, "Slowest", "", {0, 0}, {kLegend - 8, 40}, house::SMALLEST);
    slowest.color = house::MUTED;
    // Placed level with the top of the time strip, over the legend column, while the legend itself
    // sits lower at 206.
    plot.slowestText = PlaceText(slowest, kPad, 176 - 6, {kLegend - 8, 40});
    Caption(card, "Oldest", "30 DAYS AGO", kPad + kLegend, 284, 300);
    Caption(card, "Today", "TODAY", kCardWidth - kPad - 300, 284, 300, TextAlign::Right);
    view.dayPlot = plot;
}

// Rows: the pitch thrown; columns: the pitch named.
void BuildConfusion(SceneObject& window, TrainingView& view) {
    // It ends above the banner strip that mode windows leave at the bottom.
    auto& card = AddPanel(window, "Confusion", 1272, 472);
    auto& grid = card.AddComponent<ConfusionGrid>();
    grid.emptyColour = house::NIGHT;
    grid.rightColour = house::HIT_DEEP;
    grid.wrongColour = house::STRIKE_DEEP;
    constexpr float kLabels = 260;
    // The row names take 260 and the columns share what is left, so the grid keeps the card's
    // width whatever SIDE is.
    constexpr float kCell = (kCardWidth - 2 * kPad - kLabels) / ConfusionGrid::SIDE;
    Caption(card, "Caption", "NAMED AS", kPad, 20, kLabels - 8);
    for (int column = 0; column < ConfusionGrid::SIDE; ++column) {
        auto& label = AddLabel(card, "Column" + std::to_string(column), "", {0, 0}, {kCell, 40}, house::SMALLEST);
        grid.columnLabels.emplace_back(
            PlaceText(label, kPad + kLabels + column * kCell, 20, {kCell, 40}, TextAlign::Center));
    }
    for (int row = 0; row < ConfusionGrid::SIDE; ++row) {
        // Rows are 64 apart: row 2 starts at 200, its cells run from 204 to 260, and those of row
        // 3 begin at 268. That leaves 8 between cells, the same as between columns.
        const float top = 72 + row * 64;
        auto& label = AddLabel(card, "Row" + std::to_string(row), "", {0, 0}, {kLabels - 8, 56}, house::SMALLEST);
        grid.rowLabels.emplace_back(PlaceText(label, kPad, top + 4, {kLabels - 8, 56}));
        for (int column = 0; column < ConfusionGrid::SIDE; ++column) {
            // Cells and counts are appended in the same order, row by row, so both lists hold a
            // pair at row * SIDE + column. Swapping the loops would exchange the pitch thrown with
            // the pitch named.
            auto& cell = Place(card, "Cell" + std::to_string(row) + std::to_string(column),
                               kPad + kLabels + column * kCell + 4, top + 4, {kCell - 8, 56});
            auto& image = cell.AddComponent<Image>();
            image.color = house::NIGHT;
            image.cornerRadius = 8;
            grid.cells.emplace_back(image);
            grid.counts.emplace_back(AddLabel(cell, "Count", "", {0, 0}, {kCell - 16, 48}, house::SMALLEST));
        }
    }
    view.confusion = grid;
}

}  // namespace

// The log keeps plain pointers to `store` and `clock`, so both must outlive it. Log and sync sit
// on the canvas, not in the window, so hiding the window does not switch them off.
TrainingScene BuildTrainingScene(ShellScene& shell, TrainingLogStore& store, const Clock& clock) {
    TrainingScene training;
    auto& log = shell.canvas->AddComponent<TrainingLog>();
    log.store = &store;
    log.clock = &clock;
    auto& sync = shell.canvas->AddComponent<TrainingSync>();
    sync.log = log;
    training.log = &log;
    training.sync = &sync;

    auto& window = AddFullPanel(*shell.modeView, "Training");
    window.AddComponent<Image>().color = house::NIGHT;
    auto& view = window.AddComponent<TrainingView>();
    view.viewId = ModeId::Training;
    view.sync = sync;
    training.window = &window;
    training.view = &view;

    auto& back = AddBackButton(window, "BackButton");
    view.backButton = back;
    training.backButton = &back;
    auto& title = AddTitle(window, "Title", "MY TRAINING", {0, 0}, {620, 120}, house::TITLE_L);
    // Starts 620 left of the right margin in a width of 1080 and is aligned right, which keeps the
    // text away from the back button.
    PlaceText(title, 1080 - house::MARGIN - 620, house::MARGIN, {620, 120}, TextAlign::Right);

    auto& advice = AddPanel(window, "Advice", 184, 136);
    auto& sentence = AddText(advice, "Sentence", "", house::BODY_S, {0, 0}, {kCardWidth - 2 * kPad, 104});
    view.sentence = PlaceText(sentence, kPad, 16, {kCardWidth - 2 * kPad, 104});
    auto& status = AddText(window, "Status", "", house::SMALLEST, {0, 0}, {kCardWidth, 48});
    status.color = house::MUTED;
    view.status = PlaceText(status, house::MARGIN, 328, {kCardWidth, 48});

    BuildPitchTable(window, view);
    BuildDayPlot(window, view);
    BuildConfusion(window, view);
    motion::AddFadeIn(window);
    // Hidden only after everything is built; the returned pointers stay good while the window is
    // inactive.
    window.SetActive(false);

    return training;
}

CageTrainingButtons AddTrainingToCage(BattingCageScene& cage, const TrainingScene& training) {
    CageTrainingButtons buttons;
    // Above START and PRACTICE AGAIN, under the rows of six pitches.
    constexpr float kAbove = house::AD_BANNER_HEIGHT + house::GAP + 140 + house::GAP + 60;
    auto& weak = AddButton(*cage.setupPanel, "WeakPitchesButton", "WORK ON MY WEAK PITCHES", {0, 0}, {720, 120},
                           ButtonLook::Secondary);
    // Anchored to the middle of the bottom edge, so kAbove is the height of the button's centre.
    // Its final 60 is half the button's 120, which puts the lower edge one gap above the 140 kept
    // for the buttons below.
    weak.Owner().rect.anchorMin = weak.Owner().rect.anchorMax = {0.5f, 0};
    weak.Owner().rect.position = {0, kAbove};
    // The filler sits on the button's own object and needs the cage to act on and the sync to draw
    // on, so BuildTrainingScene must have run before this.
    auto& filler = weak.Owner().AddComponent<WeakPitchButton>();
    filler.cage = *cage.view;
    filler.sync = *training.sync;
    filler.button = weak;
    buttons.weakPitches = &weak;

    auto& mine =
        AddButton(*cage.resultPanel, "MyTrainingButton", "MY TRAINING", {0, 0}, {720, 120}, ButtonLook::Secondary);
    mine.Owner().rect.anchorMin = mine.Owner().rect.anchorMax = {0.5f, 0};
    mine.Owner().rect.position = {0, kAbove};
    mine.Owner().AddComponent<ViewButton>().targetMode = ModeId::Training;
    buttons.myTraining = &mine;
    return buttons;
}

// Returns null and leaves training.leadersButton as it was when the shell has no leaderboard tab,
// so callers have to check the result.
Button* AddTrainingToLeaders(ShellScene& shell, TrainingScene& training) {
    auto tab = shell.tabs.find(TabId::Leaderboard);
    if (tab == shell.tabs.end()) return nullptr;
    SceneObject& leaders = tab->second->Owner();
    // The statistics keep a slot beside their switch for this button; without them it stands at the bottom.
    SceneObject* slot = leaders.FindChild("SpareButtonSlot");
    const Vec2 size = slot ? slot->rect.size : Vec2{720, 140};
    auto& open =
        AddButton(slot ? *slot : leaders, "MyTrainingButton", "MY TRAINING", {0, 0}, size, ButtonLook::Secondary);
    // In a slot the button stays centred at the slot's own size. Without one it is 140 high, and a
    // centre 70 above the margin puts its lower edge right on the margin.
    if (!slot) {
        open.Owner().rect.anchorMin = open.Owner().rect.anchorMax = {0.5f, 0};
        open.Owner().rect.position = {0, house::MARGIN + 70};
    }
    open.Owner().AddComponent<ViewButton>().targetMode = ModeId::Training;
    training.leadersButton = &open;
    return &open;
}

void ListenForTraining(SceneObject& modes, const TrainingScene& training) {
    auto listen = [&](Component& mode) {
        // One recorder per object: an owner that already has one is skipped, so calling this
        // again, or an object with both a SpawnerView and a HitManager, does not record twice.
        if (mode.Owner().GetComponent<TrainingRecorder>()) return;
        auto& recorder = mode.Owner().AddComponent<TrainingRecorder>();
        recorder.log = *training.log;
        recorder.sync = *training.sync;
    };
    // Works on the modes found under `modes` at this moment. One added later gets no recorder
    // until this is called again.
    for (auto* spawner : modes.GetComponentsInChildren<SpawnerView>(true)) listen(*spawner);
    for (auto* hitManager : modes.GetComponentsInChildren<HitManager>(true)) listen(*hitManager);
}

}  // namespace kovalt
