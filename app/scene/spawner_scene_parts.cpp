#include "app/scene/spawner_scene_parts.h"

#include "game/core/enum_names.h"
#include "game/core/pitch_names.h"
#include "platform/scene/button.h"
#include "platform/scene/image.h"
#include "platform/scene/pitch_animator.h"

namespace kovalt {

namespace {
constexpr Vec2 kAnswerSize{500, 170};
constexpr float kAnswerColumnOffset = 260;
constexpr float kAnswerBottomRow = 130;
constexpr float kAnswerRowStep = 195;
// The ball is drawn 600 pixels wide at the end of its flight.
constexpr float kBallFullSize = 600;
constexpr Color kAnswerLabelColour{0.08f, 0.12f, 0.22f, 1};

SceneObject& AddAnswerGroup(SceneObject& parent, const std::string& name, const std::vector<PitchKey>& pitches,
                            SpawnerPlayArea& area) {
    auto& group = parent.AddChild(name);
    group.rect.anchorMin = {0, 0};
    group.rect.anchorMax = {1, 1};
    group.rect.size = {0, 0};
    for (std::size_t i = 0; i < pitches.size(); ++i) {
        const float column = i % 2 == 0 ? -kAnswerColumnOffset : kAnswerColumnOffset;
        const float row = kAnswerBottomRow + kAnswerRowStep * static_cast<float>(2 - i / 2);
        auto& object = AddAnchored(group, EnumName(pitches[i]), {0.5f, 0}, {column, row}, kAnswerSize);
        auto& image = object.AddComponent<Image>();
        object.AddComponent<Button>();
        auto& answer = object.AddComponent<AnswerButton>();
        answer.PitchKey = pitches[i];
        answer.buttonImage = image;
        image.color = answer.defaultColor;
        auto& label = screen_parts::AddText(object, "Label", PitchKeyToAnswerString(pitches[i]), 52, {0, 0}, kAnswerSize);
        label.color = kAnswerLabelColour;
        label.bold = true;
        area.answerButtons[pitches[i]] = &answer;
    }
    return group;
}
}  // namespace

const std::vector<PitchKey>& BaseballPitchOrder() {
    static const std::vector<PitchKey> order{PitchKey::BB2Seam,     PitchKey::BB4Seam,         PitchKey::BBSlider,
                                             PitchKey::BBCurveball, PitchKey::BB4SeamChangeup, PitchKey::BB2SeamChangeup};
    return order;
}

const std::vector<PitchKey>& SoftballPitchOrder() {
    static const std::vector<PitchKey> order{PitchKey::SB4Seam,     PitchKey::SBDropball,  PitchKey::SBChangeup,
                                             PitchKey::SBCurveball, PitchKey::SBScrewball, PitchKey::SBRiseball};
    return order;
}

SpawnerPlayArea BuildSpawnerPlayArea(SceneObject& playPanel, SceneObject& templateParent, SpawnerView& spawner) {
    SpawnerPlayArea area;

    // Above the middle, so the full-size ball clears the answer block.
    auto& spawn = AddAnchored(playPanel, "SpawnLocation", {0.5f, 0.5f}, {0, 180}, {kBallFullSize, kBallFullSize});
    area.spawnLocation = &spawn;

    auto& ball = AddAnchored(templateParent, "Ball", {0.5f, 0.5f}, {0, 0}, {kBallFullSize, kBallFullSize});
    ball.rect.scale = {1.0f / SpawnerView::GROWTH, 1.0f / SpawnerView::GROWTH, 1};
    ball.AddComponent<Image>().preserveAspect = true;
    ball.AddComponent<PitchAnimator>();
    ball.SetActive(false);
    area.ballTemplate = &ball;

    auto& countdownObject = AddAnchored(playPanel, "Countdown", {0.5f, 0.5f}, {0, 180}, {400, 400});
    auto& countdown = countdownObject.AddComponent<PitchCountdown>();
    for (const char* digit : {"3", "2", "1"}) {
        auto& label = screen_parts::AddText(countdownObject, digit, digit, 320, {0, 0}, {400, 400});
        label.bold = true;
        label.Owner().SetActive(false);
    }
    countdown.Three = countdownObject.FindChild("3");
    countdown.Two = countdownObject.FindChild("2");
    countdown.One = countdownObject.FindChild("1");
    area.countdown = &countdown;

    auto& answers = playPanel.AddChild("AnswerButtons");
    answers.rect.anchorMin = {0, 0};
    answers.rect.anchorMax = {1, 0};
    answers.rect.pivot = {0.5f, 0};
    answers.rect.size = {0, kAnswerBottomRow + 3 * kAnswerRowStep};
    auto& manager = answers.AddComponent<PitchTypeManager>();
    manager.baseballButtons = AddAnswerGroup(answers, "Baseball", BaseballPitchOrder(), area);
    manager.softballButtons = AddAnswerGroup(answers, "Softball", SoftballPitchOrder(), area);
    area.answerButtonParent = &manager;

    spawner.spawnLocation = spawn;
    spawner.pitchAnimator = ball;
    spawner.pitchCountdown = countdown;
    spawner.answerButtonParent = manager;
    return area;
}

}  // namespace kovalt
