/*
 * Builds the sub-screens and the play area of a spawner mode and points the mode's SpawnerView at
 * them. For each ball type one group of answer buttons is laid out from a fixed pitch order, and
 * every button also goes into a shared map by pitch. That map then feeds the hit-or-strike stamp,
 * so the groups have to be built before it. Ball, digits and stamp start hidden, and the ball is a
 * template under a parent given separately from the play panel.
 */
#include "app/scene/spawner_scene_parts.h"

#include "app/scene/batting_cage_dressing.h"
#include "app/scene/motion.h"
#include "game/core/enum_names.h"
#include "game/core/pitch_names.h"
#include "platform/scene/button.h"
#include "platform/scene/image.h"
#include "platform/scene/pitch_animator.h"

namespace kovalt {

namespace {
// Two columns of three answers inside the margins, 24 px apart.
constexpr Vec2 kAnswerSize{house::HALF_COLUMN, 168};
constexpr float kAnswerColumnOffset = kAnswerSize.x / 2 + 12;
// The bottom row stands clear of the modes' banner strip (112 px).
constexpr float kBannerStrip = house::AD_BANNER_HEIGHT;
// Centre of the lowest row, counted up from the panel's bottom: 168 / 2 = 84 puts the row's lower
// edge GAP above the strip.
constexpr float kAnswerBottomRow = kBannerStrip + house::GAP + kAnswerSize.y / 2;
constexpr float kAnswerRowStep = kAnswerSize.y + 24;
// The ball is drawn 600 pixels wide at the end of its flight.
constexpr float kBallFullSize = 600;

// Makes one button per pitch, left to right and top to bottom, and enters it in
// area.answerButtons. It holds at most six pitches: for i = 6 the unsigned 2 - i / 2 would wrap
// below zero. Without faces the buttons get no sprites and differ by tint alone.
SceneObject& AddAnswerGroup(SceneObject& parent, const std::string& name, const std::vector<PitchKey>& pitches,
                            SpawnerPlayArea& area, ShownPictures* faces) {
    auto& group = screen_parts::AddFullPanel(parent, name);
    for (std::size_t i = 0; i < pitches.size(); ++i) {
        const float column = i % 2 == 0 ? -kAnswerColumnOffset : kAnswerColumnOffset;
        // i = 0 and 1 give step 2, the top row, and i = 4 and 5 give step 0, the bottom one.
        const float row = kAnswerBottomRow + kAnswerRowStep * static_cast<float>(2 - i / 2);
        auto& object = AddAnchored(group, EnumName(pitches[i]), {0.5f, 0}, {column, row}, kAnswerSize);
        auto& image = object.AddComponent<Image>();
        image.cornerRadius = house::BUTTON_RADIUS;
        image.shadow = true;
        object.AddComponent<Button>();
        auto& answer = object.AddComponent<AnswerButton>();
        answer.PitchKey = pitches[i];
        answer.buttonImage = image;
        // A right answer flashes green with a tick, a wrong one red with a cross:
        // the faces carry the marks, the tints the colours.
        answer.defaultColor = screen_parts::WHITE;
        answer.correctColor = house::HIT;
        answer.incorrectColor = house::Hex(0xF26B6D);
        if (faces) {
            answer.defaultSprite = faces->Use("answer-default");
            answer.correctSprite = faces->Use("answer-right");
            answer.incorrectSprite = faces->Use("answer-wrong");
            image.SetSprite(answer.defaultSprite);
        }
        image.color = answer.defaultColor;
        // Shifted left by GAP and narrowed, the label's box keeps GAP / 2 + 32 free on its left
        // but 2.5 * GAP + 32 on its right, the side with more room for a mark.
        auto& label = screen_parts::AddLabel(object, "Label", PitchKeyToAnswerString(pitches[i]), {-house::GAP, 0},
                                             {kAnswerSize.x - 3 * house::GAP - 64, kAnswerSize.y - 24}, house::LABEL_L);
        label.color = house::INK;
        // Both groups write to the same map, so a pitch listed twice would leave only the later
        // button here.
        area.answerButtons[pitches[i]] = &answer;
    }
    return group;
}
}  // namespace

// The list is built on the first call and shared by reference afterwards. Its order also sets the
// places on screen: BB2Seam and BB4Seam form the top row, BB4SeamChangeup and BB2SeamChangeup the
// bottom one.
const std::vector<PitchKey>& BaseballPitchOrder() {
    static const std::vector<PitchKey> order{PitchKey::BB2Seam,         PitchKey::BB4Seam,
                                             PitchKey::BBSlider,        PitchKey::BBCurveball,
                                             PitchKey::BB4SeamChangeup, PitchKey::BB2SeamChangeup};
    return order;
}

// Works like the baseball list: here SB4Seam and SBDropball come out on top, SBScrewball and
// SBRiseball at the bottom.
const std::vector<PitchKey>& SoftballPitchOrder() {
    static const std::vector<PitchKey> order{PitchKey::SB4Seam,     PitchKey::SBDropball,  PitchKey::SBChangeup,
                                             PitchKey::SBCurveball, PitchKey::SBScrewball, PitchKey::SBRiseball};
    return order;
}

// The panels are full-size siblings in one window, so a mode that shows one has to hide the
// others.
SpawnerPanels AddSpawnerPanels(SceneObject& window, SpawnerView& spawner) {
    SpawnerPanels panels;
    panels.setup = &screen_parts::AddFullPanel(window, "SetupPanel");
    panels.play = &screen_parts::AddFullPanel(window, "PlayPanel");
    panels.result = &screen_parts::AddFullPanel(window, "ResultPanel");
    for (auto* panel : {panels.setup, panels.play, panels.result}) panel->SetActive(false);
    spawner.setupPanel = *panels.setup;
    spawner.playPanel = *panels.play;
    spawner.resultPanel = *panels.result;
    return panels;
}

SpawnerPlayArea BuildSpawnerPlayArea(SceneObject& playPanel, SceneObject& templateParent, SpawnerView& spawner,
                                     ScreenArt* art) {
    SpawnerPlayArea area;
    ShownPictures* faces = art ? &PicturesOf(playPanel, *art) : nullptr;

    // Above the middle, so the full-size ball clears the answer block.
    auto& spawn = AddAnchored(playPanel, "SpawnLocation", {0.5f, 0.5f}, {0, 200}, {kBallFullSize, kBallFullSize});
    area.spawnLocation = &spawn;

    // The ball is its animation's frame alone: no panel behind it.
    auto& ball = AddAnchored(templateParent, "Ball", {0.5f, 0.5f}, {0, 0}, {kBallFullSize, kBallFullSize});
    // The rect already has the final size, so the scale starts at 1 / GROWTH: growing by the
    // factor GROWTH brings it back to 1 and the ball to 600 px.
    ball.rect.scale = {1.0f / SpawnerView::GROWTH, 1.0f / SpawnerView::GROWTH, 1};
    ball.AddComponent<PitchAnimator>();
    ball.SetActive(false);
    area.ballTemplate = &ball;

    auto& countdownObject = AddAnchored(playPanel, "Countdown", {0.5f, 0.5f}, {0, 200}, {400, 400});
    auto& countdown = countdownObject.AddComponent<PitchCountdown>();
    for (const char* digit : {"3", "2", "1"}) {
        auto& label = screen_parts::AddTitle(countdownObject, digit, digit, {0, 0}, {400, 400}, 320);
        label.color = house::GOLD;
        label.Owner().AddComponent<motion::ScaleIn>().from = 1.4f;
        label.Owner().SetActive(false);
    }
    // The digits are looked up by the names given in the loop, so the two must agree.
    countdown.Three = countdownObject.FindChild("3");
    countdown.Two = countdownObject.FindChild("2");
    countdown.One = countdownObject.FindChild("1");
    area.countdown = &countdown;

    auto& answers = playPanel.AddChild("AnswerButtons");
    answers.rect.anchorMin = {0, 0};
    answers.rect.anchorMax = {1, 0};
    answers.rect.pivot = {0.5f, 0};
    // The top row's upper edge lies at kAnswerBottomRow + 468 (two steps of 192 plus 84), inside
    // this height of kAnswerBottomRow + 576.
    answers.rect.size = {0, kAnswerBottomRow + 3 * kAnswerRowStep};
    auto& manager = answers.AddComponent<PitchTypeManager>();
    manager.baseballButtons = AddAnswerGroup(answers, "Baseball", BaseballPitchOrder(), area, faces);
    manager.softballButtons = AddAnswerGroup(answers, "Softball", SoftballPitchOrder(), area, faces);
    area.answerButtonParent = &manager;

    // "HIT!" or "STRIKE!" stamped between the ball and the answers.
    auto& stampObject = AddAnchored(playPanel, "Stamp", {0.5f, 0.5f}, {0, -120}, {900, 200});
    auto& stamp = stampObject.AddComponent<motion::Stamp>();
    stamp.label = screen_parts::AddTitle(stampObject, "Call", "", {0, 0}, {900, 200}, house::TITLE_XL);
    stampObject.SetActive(false);
    // This component sits on the play panel, so it does not go inactive together with the stamp
    // object.
    auto& stamps = playPanel.AddComponent<AnswerStamps>();
    stamps.stamp = stamp;
    stamps.spawner = spawner;
    // Runs after both AddAnswerGroup calls; earlier, the map would be empty and no answer would
    // reach the stamps.
    for (auto& [key, answer] : area.answerButtons) stamps.answers.emplace_back(*answer);

    spawner.spawnLocation = spawn;
    spawner.pitchAnimator = ball;
    spawner.pitchCountdown = countdown;
    spawner.answerButtonParent = manager;
    return area;
}

}  // namespace kovalt
