/*
 * Builds the season pass window under the shell's mode view: a progress header and, below it, a
 * scrolling track whose numbered tiers stand between a free and a paid reward column. The columns
 * start empty, and their RowStacks place whatever rewards are added later. The window also holds
 * two hidden reward templates, which the manifest carries together with the picture lists.
 * SeasonPass and ProgressDisplay are linked to each other, the results go into `built`, and the
 * window is hidden once all is wired.
 */
#include <string>
#include <vector>

#include "app/scene/motion.h"
#include "app/scene/progress_scene.h"
#include "app/scene/row_stack.h"
#include "app/scene/screen_parts.h"
#include "platform/scene/scroll_area.h"

namespace kovalt {

using namespace screen_parts;

namespace {

// A float because it feeds the height sums; the tier loop casts it back to int.
constexpr float kTierCount = ProgressDisplay::TIER_COUNT;
constexpr Vec2 kRewardSize{376, 248};
constexpr float kRowGap = 24;
constexpr float kRewardX = 300;
// Under the header card (its bottom edge at 380): the column titles, then the track.
constexpr float kColumnTitlesY = 328;
// The column titles are 56 high around 328, so they end at 300 and the track starts 16 below them.
constexpr float kTrackTop = 284;

// The reward pictures of each row, one per tier. The first row has the
// season's event ballers at the tiers that grant them; the second row ends
// with the giveaway.
const std::vector<std::string> kFreeRewards{
    "reward-baller-android463_large",
    "reward-seeds_large",
    "reward-superpower-agent_large",
    "reward-baller-cyclob_large",
    "reward-seeds_large",
    "reward-superpower-balk_large",
    "reward-baller-knucks-karen_large",
    "reward-superpower-scouted_large",
    "reward-superpower-topprospect_large",
    "reward-baller-tigerqueen-heaterthehero_large",
};
// Position in the list is the tier, so inserting an entry shifts the pictures of all later tiers.
// Both lists have ten entries and have to change together with TIER_COUNT, which sets the number
// of markers.
const std::vector<std::string> kPaidRewards{
    "reward-seeds_large",
    "reward-superpower-2010_large",
    "reward-seeds_large",
    "reward-superpower-scouted_large",
    "reward-superpower-agent_large",
    "reward-seeds_large",
    "reward-superpower-topprospect_large",
    "reward-superpower-balk_large",
    "reward-superpower-2010_large",
    "reward-giveaway_large",
};

// RewardElement sits on the button's own object, so the card, its click and its pictures are shown
// or hidden as one.
RewardElement& AddRewardTemplate(SceneObject& window, std::string name) {
    auto& button = AddButton(window, std::move(name), "", {0, 0}, kRewardSize, house::NAVY);
    SceneObject& card = button.Owner();
    auto& element = card.AddComponent<RewardElement>();
    auto& picture = AddBox(card, "Picture", {0, 0}, {208, 208}, WHITE);
    picture.GetComponent<Image>()->preserveAspect = true;
    picture.GetComponent<Image>()->cornerRadius = 0;
    // Measured from the card's top right corner, a box of 80 centred 56 in leaves 16 to both
    // edges.
    auto& status = AddAnchored(card, "Status", {1, 1}, {-56, -56}, {80, 80});
    auto& statusImage = status.AddComponent<Image>();
    statusImage.preserveAspect = true;
    element.RewardImage = picture.GetComponent<Image>();
    element.RewardStatus = statusImage;
    element.DisplayButton = button;
    card.SetActive(false);
    return element;
}

// The progress header: the tier reached, the next goal in words and the bar toward it.
ProgressDisplay& BuildHeader(SceneObject& window) {
    // 960 is half the canvas height. Leaving 200 at the top for the back button and title, and 190
    // for half the card, puts the centre at 570, so the card spans 760 down to 380.
    auto& card = AddCard(window, "Progress", {0, 960 - 200 - 190}, {984, 380});
    auto& display = card.AddComponent<ProgressDisplay>();
    auto& tier = AddBox(card, "TierImage", {-350, 30}, {200, 200}, WHITE);
    tier.GetComponent<Image>()->preserveAspect = true;
    tier.GetComponent<Image>()->cornerRadius = 0;
    AddLabel(card, "TierCaption", "YOUR TIER", {-350, -120}, {240, 48}, house::LABEL_S).color = house::MUTED;
    auto& goal = AddBox(card, "GoalImage", {-150, 60}, {128, 128}, WHITE);
    goal.GetComponent<Image>()->preserveAspect = true;
    goal.GetComponent<Image>()->cornerRadius = 0;
    auto& text = AddLabel(card, "GoalText", "", {180, 60}, {480, 180}, house::LABEL_M);
    text.align = TextAlign::Left;
    // The track is night on the navy card, so the bar reads before it fills.
    ProgressBar bar = AddProgressBar(card, "Bar", {0.5f, 0.5f}, {120, -110}, {680, 48});
    // The slider sits on the track object, so this recolours the track and not the gold fill,
    // which has an Image of its own.
    bar.slider->Owner().GetComponent<Image>()->color = house::NIGHT;
    display.tierImage = tier.GetComponent<Image>();
    display.goalImage = goal.GetComponent<Image>();
    display.goalText = text;
    display.slider = *bar.slider;
    display.countText = *bar.count;
    return display;
}

}  // namespace

void BuildSeasonPassScene(ShellScene& shell, ProgressScene& built) {
    auto& window = AddCover(*shell.modeView, "SeasonPass", house::NIGHT);
    auto& pass = window.AddComponent<SeasonPass>();
    pass.viewId = ModeId::SeasonPass;
    built.seasonPass = &pass;

    pass.backButton = AddBackButton(window, "BackButton");
    AddTitle(window, "Title", "SEASON PASS", {150, 960 - house::MARGIN - 60}, {640, 120}, house::TITLE_L);

    auto& display = BuildHeader(window);
    display.seasonPass = pass;
    pass.progressDisplay = display;
    built.progressDisplay = &display;

    // The track: the tier numbers down the middle, a reward of each row beside each.
    const float top = kTrackTop;
    AddLabel(window, "FreeTitle", "REWARDS", {-kRewardX, kColumnTitlesY}, {376, 56}, house::LABEL_M).color =
        house::GOLD;
    AddLabel(window, "PaidTitle", "BONUS", {kRewardX, kColumnTitlesY}, {376, 56}, house::LABEL_M).color = house::GOLD;
    // The distance from the track's top down to house::MARGIN above the canvas bottom, which lies
    // at -960.
    const float listHeight = top + 960 - house::MARGIN;
    auto& scroll = AddAnchored(window, "Track", {0.5f, 0.5f}, {0, top - listHeight / 2}, {1080, listHeight});
    auto& area = scroll.AddComponent<ScrollArea>();
    auto& content = scroll.AddChild("Content");
    // Anchor and pivot at the top make the content hang from the upper edge, so the first tier is
    // at the top and the rest extend downward.
    content.rect.anchorMin = content.rect.anchorMax = {0.5f, 1};
    content.rect.pivot = {0.5f, 1};
    // There is one gap fewer than there are rows: ten tiers would give 10 * 272 - 24 = 2696.
    const float rowsHeight = kTierCount * (kRewardSize.y + kRowGap) - kRowGap;
    content.rect.size = {house::CONTENT_WIDTH, rowsHeight};
    area.content = content;

    auto& line = AddAnchored(content, "Line", {0.5f, 1}, {0, -rowsHeight / 2}, {12, rowsHeight});
    line.AddComponent<Image>().color = house::NAVY;
    for (int i = 0; i < static_cast<int>(kTierCount); ++i) {
        // The centre of a row, measured down from the content's top: -124, -396, -668 and so on.
        const float y = -(static_cast<float>(i) * (kRewardSize.y + kRowGap) + kRewardSize.y / 2);
        auto& marker = AddAnchored(content, "Tier" + std::to_string(i + 1), {0.5f, 1}, {0, y}, {112, 112});
        auto& markerImage = marker.AddComponent<Image>();
        markerImage.color = house::GOLD;
        markerImage.cornerRadius = 56;
        AddTitle(marker, "Number", std::to_string(i + 1), {0, 0}, {96, 96}, house::TITLE_M).color = house::INK;
    }

    auto addColumn = [&](std::string name, float x) -> SceneObject& {
        auto& column =
            AddAnchored(content, std::move(name), {0.5f, 1}, {x, -rowsHeight / 2}, {kRewardSize.x, rowsHeight});
        // The same gap as the markers use, with rewards kRewardSize.y high, keeps reward and tier
        // number level. RowStack skips inactive children, so hiding one reward would move the
        // later ones up a tier.
        column.AddComponent<RowStack>().gap = kRowGap;
        return column;
    };
    pass.freeRoot = addColumn("FreeRewards", -kRewardX);
    pass.paidRoot = addColumn("PaidRewards", kRewardX);

    auto& manifest = window.AddComponent<SeasonManifest>();
    manifest.freeTemplate = AddRewardTemplate(window, "FreeRewardTemplate");
    manifest.paidTemplate = AddRewardTemplate(window, "PaidRewardTemplate");
    manifest.freeRewardSprites = kFreeRewards;
    manifest.paidRewardSprites = kPaidRewards;
    pass.season = manifest;
    built.manifest = &manifest;

    motion::AddFadeIn(window);
    window.SetActive(false);
    // Without a controller the window is still complete, only its display is not registered. The
    // controller receives it as a SeasonProgressSink.
    if (shell.controller) shell.controller->progressDisplay = Ref<SeasonProgressSink>(&display);
}

}  // namespace kovalt
