#include "app/scene/batting_cage_scene.h"

#include <string>
#include <vector>

#include "game/core/enum_names.h"
#include "platform/scene/image.h"
#include "platform/scene/slider.h"
#include "platform/scene/touch_blocker.h"

namespace kovalt {

namespace {
constexpr Color kCageColour{0.09f, 0.2f, 0.13f, 1};
constexpr Color kButtonColour{1.0f, 0.78f, 0.03f, 1};
constexpr Color kRowColour{0.14f, 0.28f, 0.19f, 1};
constexpr Color kDimColour{0, 0, 0, 0.75f};
constexpr Color kDarkText{0.08f, 0.12f, 0.22f, 1};
constexpr Vec2 kRowSize{960, 130};
constexpr float kFirstRowY = 360;
constexpr float kRowStep = 150;

Button& AddTextButton(SceneObject& parent, std::string name, std::string text, Vec2 anchor, Vec2 position, Vec2 size) {
    auto& object = AddAnchored(parent, std::move(name), anchor, position, size);
    object.AddComponent<Image>().color = kButtonColour;
    auto& label = screen_parts::AddText(object, "Label", std::move(text), 60, {0, 0}, size);
    label.color = kDarkText;
    label.bold = true;
    return object.AddComponent<Button>();
}

Dropdown& AddList(SceneObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size) {
    auto& object = AddAnchored(parent, std::move(name), anchor, position, size);
    object.AddComponent<Image>().color = {1, 1, 1, 1};
    auto& list = object.AddComponent<Dropdown>();
    auto& caption = screen_parts::AddText(object, "Caption", "", 54, {0, 0}, size);
    caption.color = kDarkText;
    list.captionText = caption;
    return list;
}

Vec2 RowPosition(std::size_t index) { return {0, kFirstRowY - kRowStep * static_cast<float>(index)}; }

void AddCountRows(SceneObject& group, const std::vector<PitchKey>& pitches, BattingCageScene& cage) {
    for (std::size_t i = 0; i < pitches.size(); ++i) {
        auto& row = AddAnchored(group, EnumName(pitches[i]), {0.5f, 0.5f}, RowPosition(i), kRowSize);
        row.AddComponent<Image>().color = kRowColour;
        auto& dropdown = row.AddComponent<PitchDropdown>();
        dropdown.pitchKey = pitches[i];
        auto& label = screen_parts::AddText(row, "Name", "", 50, {-170, 0}, {600, 110});
        label.align = TextAlign::Left;
        dropdown.pitchLabel = label;
        AddList(row, "Count", {0.5f, 0.5f}, {340, 0}, {240, 110});
        cage.countRows[pitches[i]] = &dropdown;
    }
}

void AddResultRows(SceneObject& group, const std::vector<PitchKey>& pitches, BattingCageScene& cage) {
    for (std::size_t i = 0; i < pitches.size(); ++i) {
        auto& row = AddAnchored(group, EnumName(pitches[i]), {0.5f, 0.5f}, RowPosition(i), kRowSize);
        row.AddComponent<Image>().color = kRowColour;
        auto& name = screen_parts::AddText(row, "Name", KovaltMobile::PitchKeyToString(pitches[i]), 50, {-170, 0}, {600, 110});
        name.align = TextAlign::Left;
        auto& result = row.AddComponent<PitchResult>();
        result.PitchKey = pitches[i];
        result.ResultText = screen_parts::AddText(row, "Hits", "0", 64, {340, 0}, {240, 110});
        result.ResultText->bold = true;
        cage.resultRows[pitches[i]] = &result;
    }
}

void BuildSetupPanel(SceneObject& panel, BattingCageView& view, BattingCageScene& cage) {
    screen_parts::AddText(panel, "Title", "BATTING CAGE", 90, {0, 740}, {1000, 140}).bold = true;
    auto& level = screen_parts::AddText(panel, "Difficulty", "", 56, {0, 620}, {1000, 90});
    view.difficultyText = level;
    auto& levelList = AddList(panel, "Level", {0.5f, 0.5f}, {0, 510}, {700, 110});
    view.difficultyDropdown = levelList;
    cage.levelList = &levelList;

    auto& counts = AddFullPanel(panel, "Counts");
    auto& manager = counts.AddComponent<DropdownsManager>();
    auto& baseball = AddFullPanel(counts, "Baseball");
    auto& softball = AddFullPanel(counts, "Softball");
    AddCountRows(baseball, BaseballPitchOrder(), cage);
    AddCountRows(softball, SoftballPitchOrder(), cage);
    manager.baseballDropdowns = baseball;
    manager.softballDropdowns = softball;
    view.dropdownsManager = manager;

    auto& start = AddTextButton(panel, "StartButton", "START", {0.5f, 0}, {0, 220}, {720, 200});
    view.startButton = start;
    cage.startButton = &start;
}

void BuildPlayPanel(SceneObject& panel, SceneObject& window, BattingCageView& view, BattingCageScene& cage) {
    cage.play = BuildSpawnerPlayArea(panel, window, view);

    auto& bar = AddAnchored(panel, "PitchTracker", {0.5f, 1}, {0, -220}, {900, 40});
    bar.AddComponent<Image>().color = kRowColour;
    auto& slider = bar.AddComponent<Slider>();
    auto& fill = AddFullPanel(bar, "Fill");
    auto& fillImage = fill.AddComponent<Image>();
    fillImage.color = kButtonColour;
    slider.fillImage = fillImage;
    slider.SetValueWithoutNotify(0);
    auto& tracker = bar.AddComponent<PitchTracker>();
    view.pitchTracker = tracker;
    cage.tracker = &tracker;
}

void BuildResultPanel(SceneObject& panel, BattingCageView& view, BattingCageScene& cage) {
    screen_parts::AddText(panel, "Title", "RESULTS", 90, {0, 740}, {1000, 140}).bold = true;
    screen_parts::AddText(panel, "Caption", "HITS BY PITCH", 50, {0, 620}, {1000, 90});
    auto& results = AddFullPanel(panel, "Results");
    auto& manager = results.AddComponent<PitchResultsManager>();
    auto& baseball = AddFullPanel(results, "Baseball");
    auto& softball = AddFullPanel(results, "Softball");
    AddResultRows(baseball, BaseballPitchOrder(), cage);
    AddResultRows(softball, SoftballPitchOrder(), cage);
    manager.baseballDropdowns = baseball;
    manager.softballDropdowns = softball;
    view.resultsManager = manager;

    auto& again = AddTextButton(panel, "PracticeAgainButton", "PRACTICE AGAIN", {0.5f, 0}, {0, 220}, {720, 200});
    view.practiceAgainButton = again;
    cage.practiceAgainButton = &again;
}

void BuildInstructions(SceneObject& window, BattingCageView& view, BattingCageScene& cage) {
    auto& modal = AddFullPanel(window, "InstructionsModal");
    modal.AddComponent<Image>().color = kDimColour;
    modal.AddComponent<TouchBlocker>();
    auto& picture = AddAnchored(modal, "Instructions", {0.5f, 0.5f}, {0, 60}, {960, 1400});
    auto& image = picture.AddComponent<Image>();
    image.preserveAspect = true;
    modal.SetActive(false);
    view.instructionsModal = modal;
    view.instrcutionImage = image;
    cage.instructionsModal = &modal;

    auto& close = AddTextButton(window, "ClearModalButton", "GOT IT", {0.5f, 0}, {0, 160}, {600, 170});
    close.Owner().SetActive(false);
    view.clearModalButton = close;
    cage.clearModalButton = &close;
}
}  // namespace

BattingCageScene BuildBattingCageScene(ShellScene& shell) {
    BattingCageScene cage;
    auto& window = AddFullPanel(*shell.modeView, "BattingCage");
    window.AddComponent<Image>().color = kCageColour;
    auto& view = window.AddComponent<BattingCageView>();
    cage.window = &window;
    cage.view = &view;

    auto& banner = AddAnchored(window, "Banner", {0.5f, 1}, {0, -80}, {600, 120});
    auto& bannerImage = banner.AddComponent<Image>();
    bannerImage.preserveAspect = true;
    view.bannerImage = bannerImage;

    auto& setup = AddFullPanel(window, "SetupPanel");
    auto& play = AddFullPanel(window, "PlayPanel");
    auto& result = AddFullPanel(window, "ResultPanel");
    BuildSetupPanel(setup, view, cage);
    BuildPlayPanel(play, window, view, cage);
    BuildResultPanel(result, view, cage);
    for (auto* panel : {&setup, &play, &result}) panel->SetActive(false);
    view.setupPanel = setup;
    view.playPanel = play;
    view.resultPanel = result;
    cage.setupPanel = &setup;
    cage.playPanel = &play;
    cage.resultPanel = &result;

    auto& back = AddTextButton(window, "BackButton", "BACK", {0, 1}, {110, -80}, {180, 100});
    view.backButton = back;
    cage.backButton = &back;

    BuildInstructions(window, view, cage);
    window.SetActive(false);
    return cage;
}

}  // namespace kovalt
