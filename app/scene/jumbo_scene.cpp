#include "app/scene/jumbo_scene.h"

#include <utility>

#include "app/scene/screen_parts.h"
#include "game/core/animations.h"
#include "game/jumbo/countdown.h"
#include "game/jumbo/jumbo_pictures.h"
#include "platform/log/log.h"
#include "platform/scene/button.h"
#include "platform/scene/pitch_animator.h"

namespace kovalt {

using jumbo::JumboPitchKey;
using jumbo::JumboPictures;
using screen_parts::AddAnchored;
using screen_parts::AddBox;
using screen_parts::AddFullPanel;
using screen_parts::AddText;

const std::string JumboScene::DEFAULT_SPONSOR_TEXT = "Read the spin, name the pitch: train your eye with Kovalt.";

namespace {

// The house palette.
constexpr Color NIGHT{0.043f, 0.086f, 0.188f, 1};
constexpr Color NAVY{0.086f, 0.149f, 0.302f, 1};
constexpr Color CHALK{0.961f, 0.969f, 0.980f, 1};
constexpr Color GOLD{1.0f, 0.761f, 0.055f, 1};
constexpr Color MUTED{0.541f, 0.592f, 0.710f, 1};
constexpr Color SHADE{0.043f, 0.086f, 0.188f, 0.72f};

// Four columns of 408 pixels with 40 between them, centred.
constexpr float COLUMN_STEP = 448;
constexpr Vec2 CARD_SIZE{408, 600};
// The ball starts 60 pixels wide and ends its flight 900 wide, filling the screen's height.
constexpr float BALL_FULL = 900;

struct Pitch {
    JumboPitchKey key;
    const char* name;
};
// In the order of the keys 1 to 4.
constexpr Pitch PITCHES[] = {
    {JumboPitchKey::TwoSeamFB, "TWO-SEAM FASTBALL"},
    {JumboPitchKey::FourSeamFB, "FOUR-SEAM FASTBALL"},
    {JumboPitchKey::Slider, "SLIDER"},
    {JumboPitchKey::Curveball, "CURVEBALL"},
};

float ColumnX(std::size_t column) { return (static_cast<float>(column) - 1.5f) * COLUMN_STEP; }

Image& ShowPicture(SceneObject& object, const std::string& name, Color fallback = NAVY) {
    auto& image = object.AddComponent<Image>();
    image.preserveAspect = true;
    SpriteHandle sprite = JumboPictures::IsOpen() ? JumboPictures::Get(name) : SpriteHandle{};
    if (sprite.expired()) {
        log::Warning("Jumbo: no picture '{}'; showing a plain panel", name);
        image.color = fallback;
        image.preserveAspect = false;
    } else {
        image.SetSprite(sprite);
    }
    return image;
}

Text& AddLabel(SceneObject& parent, std::string name, std::string text, float size, Vec2 position, Vec2 box,
               Color colour = CHALK) {
    Text& label = AddText(parent, std::move(name), std::move(text), size, position, box);
    label.color = colour;
    label.bold = true;
    return label;
}

// The key's number in a gold box, as the operator's keyboard has it.
void AddKeyBadge(SceneObject& parent, std::size_t column, Vec2 position) {
    auto& badge = AddBox(parent, "Key", position, {120, 120}, GOLD);
    AddLabel(badge, "Label", std::to_string(column + 1), 96, {0, 0}, {120, 120}, NIGHT);
}

SceneObject& AddBall(SceneObject& parent, std::string name, JumboPitchKey pitch, float size) {
    // The animator alone draws the ball, on nothing: no square behind it.
    auto& ball = AddAnchored(parent, std::move(name), {0.5f, 0.5f}, {0, 0}, {size, size});
    auto& animator = ball.AddComponent<PitchAnimator>();
    if (auto controller = Animations::GetPitch(jumbo::GamePitchOf(pitch)).lock())
        animator.SetController(controller);
    else
        log::Warning("Jumbo: no animation for {}", jumbo::JumboPitchKeyName(pitch));
    return ball;
}

// A screen of the manager's, filling the stage.
template <typename View>
View& AddScreen(SceneObject& views, std::string name, jumbo::FanViewId id) {
    auto& view = AddFullPanel(views, std::move(name)).AddComponent<View>();
    view.viewId = id;
    return view;
}

void BuildStudy(SceneObject& views, JumboScene& out) {
    out.study = &AddScreen<jumbo::StudyView>(views, "Study", jumbo::FanViewId::Study);
    auto& screen = out.study->Owner();

    AddLabel(screen, "Title", "NAME THAT PITCH", 144, {0, 420}, {1824, 168}, GOLD);
    AddLabel(screen, "Subtitle", "Watch the spin. The crowd calls the pitch.", 48, {0, 310}, {1824, 64});
    for (std::size_t i = 0; i < std::size(PITCHES); ++i) {
        auto& card = AddBox(screen, jumbo::JumboPitchKeyName(PITCHES[i].key), {ColumnX(i), -10}, CARD_SIZE, NAVY);
        auto& ball = AddBall(card, "Ball", PITCHES[i].key, 320);
        ball.rect.position = {0, 100};
        AddKeyBadge(card, i, {0, -140});
        AddLabel(card, "Name", PITCHES[i].name, 48, {0, -245}, {376, 110});
    }
    auto& prompt = AddBox(screen, "Prompt", {0, -430}, {1392, 128}, GOLD);
    AddLabel(prompt, "Label", "HOLD SPACE TO PLAY BALL", 72, {0, 0}, {1344, 128}, NIGHT);
}

void BuildAnswers(SceneObject& swing, jumbo::PlayView& play, JumboScene& out) {
    AddLabel(swing, "Question", "WHAT WAS THE PITCH?", 144, {0, 420}, {1824, 168}, GOLD);
    auto& answers = AddFullPanel(swing, "AnswerButtons");
    play.AnswerButtonsParent = answers;
    for (std::size_t i = 0; i < std::size(PITCHES); ++i) {
        const JumboPitchKey key = PITCHES[i].key;
        auto& object = AddAnchored(answers, jumbo::JumboPitchKeyName(key), {0.5f, 0.5f}, {ColumnX(i), -60}, CARD_SIZE);
        ShowPicture(object, JumboPictures::AnswerFace(key)).preserveAspect = false;
        object.AddComponent<Button>();
        auto& answer = object.AddComponent<jumbo::JumboAnswerButton>();
        answer.buttonKey = key;
        AddKeyBadge(object, i, {0, -130});
        AddLabel(object, "Name", PITCHES[i].name, 48, {0, -240}, {376, 110});
        auto& border = AddAnchored(object, "SelectedBorder", {0.5f, 0.5f}, {0, 0}, {CARD_SIZE.x + 48, CARD_SIZE.y + 48});
        ShowPicture(border, JumboPictures::ANSWER_BORDER, GOLD).preserveAspect = false;
        border.SetActive(false);
        answer.SelectedBorder = border;
        out.answerButtons[i] = &answer;
    }
}

// A call over the answer screen: the screen behind it shaded, the picture on top.
SceneObject& AddCall(SceneObject& parent, const std::string& name, const std::string& picture) {
    auto& call = screen_parts::AddCover(parent, name, SHADE);
    auto& image = AddAnchored(call, "Picture", {0.5f, 0.5f}, {0, 0}, {1200, 840});
    ShowPicture(image, picture);
    call.SetActive(false);
    return call;
}

void BuildPlay(SceneObject& views, JumboScene& out) {
    auto& play = AddScreen<jumbo::PlayView>(views, "Play", jumbo::FanViewId::Play);
    auto& screen = play.Owner();
    out.play = &play;

    auto& templates = screen.AddChild("BallTemplates");
    templates.SetActive(false);
    Ref<SceneObject>* fields[] = {&play.TwoSeamFB, &play.FourSeamFB, &play.Slider, &play.Curveball};
    for (std::size_t i = 0; i < std::size(PITCHES); ++i) {
        auto& ball = AddBall(templates, jumbo::JumboPitchKeyName(PITCHES[i].key), PITCHES[i].key, BALL_FULL);
        ball.rect.scale = {1 / jumbo::PlayView::GROWTH, 1 / jumbo::PlayView::GROWTH, 1};
        *fields[i] = ball;
    }

    auto& spawner = AddAnchored(screen, "PitchSpawner", {0.5f, 0.5f}, {0, 0}, {BALL_FULL, BALL_FULL});
    play.PitchSpawner = spawner;

    auto& countdownObject = AddAnchored(screen, "Countdown", {0.5f, 0.5f}, {0, 0}, {1824, 600});
    auto& countdown = countdownObject.AddComponent<jumbo::Countdown>();
    const std::pair<const char*, Ref<SceneObject>*> steps[] = {
        {"3", &countdown.Three}, {"2", &countdown.Two}, {"1", &countdown.One}, {"PLAY BALL!", &countdown.Start}};
    for (const auto& [text, field] : steps) {
        const bool digit = text[1] == '\0';
        auto& label = AddLabel(countdownObject, digit ? text : "Start", text, digit ? 400 : 240, {0, 0}, {1824, 600},
                               digit ? CHALK : GOLD);
        label.Owner().SetActive(false);
        *field = label.Owner();
    }
    play.Countdown = countdown;

    auto& swing = AddFullPanel(screen, "SwingView");
    swing.SetActive(false);
    BuildAnswers(swing, play, out);
    play.SwingView = swing;
    play.StrikeView = AddCall(screen, "StrikeView", JumboPictures::STRIKE);
    play.WinView = AddCall(screen, "WinView", JumboPictures::WIN);

    AddLabel(screen, "Keys", "1 2 3 4: THE CROWD'S ANSWER     ESC: BACK TO STUDY", 32, {0, -504}, {1824, 48}, MUTED);
}

void BuildAd(SceneObject& views, const JumboSponsor& sponsor, JumboScene& out) {
    out.ad = &AddScreen<jumbo::AdView>(views, "Ad", jumbo::FanViewId::Ad);
    auto& screen = out.ad->Owner();

    AddLabel(screen, "Title", "THIS CALL IS BROUGHT TO YOU BY", 96, {0, 440}, {1824, 120}, GOLD);
    auto& card = AddBox(screen, "Card", {0, -20}, {1440, 760}, NAVY);
    auto& picture = AddAnchored(card, "Picture", {0.5f, 0.5f}, {0, 100}, {1376, 496});
    if (sponsor.picture) {
        auto& image = picture.AddComponent<Image>();
        image.preserveAspect = true;
        image.SetSprite(screen.GetScene()->Root().GetComponent<screen_parts::SceneArt>()->Keep(sponsor.picture));
        out.sponsorPicture = &image;
    } else {
        out.sponsorPicture = &ShowPicture(picture, JumboPictures::SPONSOR_CARD);
    }
    out.sponsorText = &AddLabel(card, "Text", sponsor.text.value_or(JumboScene::DEFAULT_SPONSOR_TEXT), 48, {0, -265},
                                {1376, 180});
    AddLabel(screen, "Keys", "ESC: BACK TO STUDY", 32, {0, -504}, {1824, 48}, MUTED);
}

}  // namespace

JumboScene BuildJumboScene(Scene& scene, const JumboSponsor& sponsor) {
    JumboPictures::LoadBundle();  // without it the screens show plain panels
    JumboScene out;
    SceneObject& root = scene.Root();
    root.AddComponent<screen_parts::SceneArt>();

    auto& stage = AddFullPanel(root, "KovaltJumbo");
    auto& jumbo = stage.AddComponent<jumbo::KovaltJumbo>();
    out.jumbo = &jumbo;
    auto& background = screen_parts::AddCover(stage, "Background", NIGHT);
    if (JumboPictures::IsOpen()) {
        if (auto sprite = JumboPictures::Get(JumboPictures::BACKGROUND); !sprite.expired()) {
            background.GetComponent<Image>()->color = Color{};
            background.GetComponent<Image>()->SetSprite(sprite);
        }
    }

    auto& views = AddFullPanel(stage, "Screens");
    auto& manager = views.AddComponent<jumbo::FanInteractionManager>();
    jumbo.fanInteractionManager = manager;
    out.manager = &manager;
    BuildStudy(views, out);
    BuildPlay(views, out);
    BuildAd(views, sponsor, out);
    return out;
}

}  // namespace kovalt
