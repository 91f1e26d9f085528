/*
 * Builds the stadium display's object tree in one pass: a background, then the study, play and
 * sponsor screens under one manager. The table of four pitches drives the study cards, the answer
 * buttons and the flying balls alike, so a column means the same pitch on each of them. The small
 * helpers add pictures, texts and balls, and put a plain colour where a picture is missing. The
 * build functions wire objects into the views' fields and record the ones the caller needs in the
 * JumboScene that is returned.
 */
#include "app/scene/jumbo_scene.h"

#include <utility>

#include "app/scene/screen_parts.h"
#include "game/core/animations.h"
#include "game/jumbo/countdown.h"
#include "game/jumbo/jumbo_pictures.h"
#include "platform/log/log.h"
#include "platform/render/house_style.h"
#include "platform/scene/button.h"
#include "platform/scene/pitch_animator.h"

namespace kovalt {

using jumbo::JumboPictures;
using jumbo::JumboPitchKey;
using screen_parts::AddAnchored;
using screen_parts::AddBox;
using screen_parts::AddFullPanel;
using screen_parts::AddText;

const std::string JumboScene::DEFAULT_SPONSOR_TEXT = "Read the spin, name the pitch: train your eye with Kovalt.";

namespace {

// The calls dim the answer screen behind them.
constexpr Color SHADE = house::Hex(0x0B1630, 0.72f);

// Four columns of 408 pixels with 40 between them, centred.
constexpr float COLUMN_STEP = 448;
// Four cards take 3 * 448 + 408 = 1752 pixels, which leaves 84 at each side of the 1920 canvas.
constexpr Vec2 CARD_SIZE{408, 600};
// The ball starts 60 pixels wide and ends its flight 900 wide, filling the screen's height.
constexpr float BALL_FULL = 900;
// The countdown is the biggest thing on the screen, read from the back row.
constexpr float COUNTDOWN_DIGIT = 400;
constexpr float COUNTDOWN_START = 240;

// A pitch's index in the table below gives its column, its badge number (index + 1), its slot in
// `answerButtons` and its entry in BuildPlay's `fields`. Reordering or extending the table means
// changing those along with it.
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

// Offset from the centre, symmetric for four columns: 0 gives -672, 1 gives -224, 2 gives 224 and
// 3 gives 672.
float ColumnX(std::size_t column) { return (static_cast<float>(column) - 1.5f) * COLUMN_STEP; }

// Adds an Image to an object that should not have one yet. With the picture it keeps the picture's
// proportions; without it the colour fills the whole box. A caller that wants the picture
// stretched turns `preserveAspect` off on the returned image.
Image& ShowPicture(SceneObject& object, const std::string& name, Color fallback = house::NAVY) {
    auto& image = object.AddComponent<Image>();
    image.preserveAspect = true;
    // The package is asked for a picture only when it is open; an unopened package and an unknown
    // name both end in the fallback below.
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

// Takes the font size before the position, unlike Label below, which takes it after the box.
Text& Title(SceneObject& parent, std::string name, std::string text, float size, Vec2 position, Vec2 box,
            Color colour = house::GOLD) {
    Text& title = screen_parts::AddTitle(parent, std::move(name), std::move(text), position, box, size);
    title.color = colour;
    return title;
}

Text& Label(SceneObject& parent, std::string name, std::string text, Vec2 position, Vec2 box,
            float size = house::LABEL_L, Color colour = house::CHALK) {
    Text& label = screen_parts::AddLabel(parent, std::move(name), std::move(text), position, box, size);
    label.color = colour;
    return label;
}

// The key's number in a gold box, as the operator's keyboard has it.
void AddKeyBadge(SceneObject& parent, std::size_t column, Vec2 position) {
    // The badge is a child of the card or button it marks, so it moves and hides with it.
    auto& badge = AddBox(parent, "Key", position, {120, 120}, house::GOLD);
    badge.GetComponent<Image>()->cornerRadius = house::BUTTON_RADIUS;
    Title(badge, "Label", std::to_string(column + 1), house::TITLE_L, {0, 0}, {120, 120}, house::INK);
}

// The ball is placed at its parent's centre; callers move or scale it afterwards. When the
// animation is missing the object is still returned, with an animator that has no controller, so
// the wiring that follows needs no special case.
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
    // The view component sits on the panel itself, so `view.Owner()` is the screen to which the
    // builders add their children.
    auto& view = AddFullPanel(views, std::move(name)).AddComponent<View>();
    view.viewId = id;
    return view;
}

void BuildStudy(SceneObject& views, JumboScene& out) {
    out.study = &AddScreen<jumbo::StudyView>(views, "Study", jumbo::FanViewId::Study);
    auto& screen = out.study->Owner();

    Title(screen, "Title", "NAME THAT PITCH", house::TITLE_XL, {0, 420}, {1824, 168});
    Label(screen, "Subtitle", "Watch the spin. The crowd calls the pitch.", {0, 310}, {1824, 64});
    // The column index also feeds the badge, so card 0 shows "1" and card 3 shows "4", matching
    // the keys.
    for (std::size_t i = 0; i < std::size(PITCHES); ++i) {
        auto& card =
            screen_parts::AddCard(screen, jumbo::JumboPitchKeyName(PITCHES[i].key), {ColumnX(i), -10}, CARD_SIZE);
        auto& ball = AddBall(card, "Ball", PITCHES[i].key, 320);
        // Raised from the centre to clear the badge: the ball covers -60 to 260, the badge -200 to
        // -80.
        ball.rect.position = {0, 100};
        AddKeyBadge(card, i, {0, -140});
        Label(card, "Name", PITCHES[i].name, {0, -245}, {376, 110});
    }
    auto& prompt = AddBox(screen, "Prompt", {0, -430}, {1104, 128}, house::GOLD);
    auto& promptLook = *prompt.GetComponent<Image>();
    promptLook.cornerRadius = house::BUTTON_RADIUS;
    promptLook.shadow = true;
    Title(prompt, "Label", "HOLD SPACE TO PLAY BALL", house::TITLE_L, {0, 0}, {1056, 128}, house::INK);
}

// Fills the answer screen with one button for each pitch, at the same columns as the study cards.
// `play` gets only the parent of the buttons, and the caller gets the buttons themselves through
// `out`.
void BuildAnswers(SceneObject& swing, jumbo::PlayView& play, JumboScene& out) {
    Title(swing, "Question", "WHAT WAS THE PITCH?", house::TITLE_XL, {0, 420}, {1824, 168});
    auto& answers = AddFullPanel(swing, "AnswerButtons");
    play.AnswerButtonsParent = answers;
    for (std::size_t i = 0; i < std::size(PITCHES); ++i) {
        const JumboPitchKey key = PITCHES[i].key;
        auto& object = AddAnchored(answers, jumbo::JumboPitchKeyName(key), {0.5f, 0.5f}, {ColumnX(i), -60}, CARD_SIZE);
        // The face is stretched over the card, so the button looks the same size with a picture or
        // with the plain colour.
        ShowPicture(object, JumboPictures::AnswerFace(key)).preserveAspect = false;
        object.AddComponent<Button>();
        auto& answer = object.AddComponent<jumbo::JumboAnswerButton>();
        answer.buttonKey = key;
        AddKeyBadge(object, i, {0, -130});
        Label(object, "Name", PITCHES[i].name, {0, -240}, {376, 110});
        // The border reaches 24 pixels beyond the card on each side, and stays hidden until the
        // answer is selected.
        auto& border =
            AddAnchored(object, "SelectedBorder", {0.5f, 0.5f}, {0, 0}, {CARD_SIZE.x + 48, CARD_SIZE.y + 48});
        ShowPicture(border, JumboPictures::ANSWER_BORDER, house::GOLD).preserveAspect = false;
        border.SetActive(false);
        answer.SelectedBorder = border;
        out.answerButtons[i] = &answer;
    }
}

// A call over the answer screen: the screen behind it shaded, the picture on top.
SceneObject& AddCall(SceneObject& parent, const std::string& name, const std::string& picture) {
    // The cover is the object to switch on and off: shade, picture and anything added to it later
    // follow. It is built hidden.
    auto& call = screen_parts::AddCover(parent, name, SHADE);
    auto& image = AddAnchored(call, "Picture", {0.5f, 0.5f}, {0, 60}, {1143, 800});
    ShowPicture(image, picture);
    call.SetActive(false);
    return call;
}

// Builds the play screen's stages as siblings in drawing order: spawner, countdown, answers,
// strike and win calls, and the struck-out card. A later stage lies over an earlier one, so moving
// a block changes what covers what. The stages that must wait their turn start hidden.
void BuildPlay(SceneObject& views, JumboScene& out) {
    auto& play = AddScreen<jumbo::PlayView>(views, "Play", jumbo::FanViewId::Play);
    auto& screen = play.Owner();
    out.play = &play;

    // The inactive parent keeps the four balls out of sight while they themselves stay active, so
    // a copy placed under an active parent can show at once.
    auto& templates = screen.AddChild("BallTemplates");
    templates.SetActive(false);
    // Must follow the order of PITCHES, since the loop pairs them by index; a swap here would
    // throw one pitch under another's name.
    Ref<SceneObject>* fields[] = {&play.TwoSeamFB, &play.FourSeamFB, &play.Slider, &play.Curveball};
    for (std::size_t i = 0; i < std::size(PITCHES); ++i) {
        auto& ball = AddBall(templates, jumbo::JumboPitchKeyName(PITCHES[i].key), PITCHES[i].key, BALL_FULL);
        // Laid out at the full 900 pixels and shrunk by GROWTH, so a scale of 1 is the size at the
        // end of the flight.
        ball.rect.scale = {1 / jumbo::PlayView::GROWTH, 1 / jumbo::PlayView::GROWTH, 1};
        *fields[i] = ball;
    }

    auto& spawner = AddAnchored(screen, "PitchSpawner", {0.5f, 0.5f}, {0, 0}, {BALL_FULL, BALL_FULL});
    play.PitchSpawner = spawner;

    auto& countdownObject = AddAnchored(screen, "Countdown", {0.5f, 0.5f}, {0, 0}, {1824, 600});
    auto& countdown = countdownObject.AddComponent<jumbo::Countdown>();
    // Each step's text goes with the countdown field that will refer to its object.
    const std::pair<const char*, Ref<SceneObject>*> steps[] = {
        {"3", &countdown.Three}, {"2", &countdown.Two}, {"1", &countdown.One}, {"PLAY BALL!", &countdown.Start}};
    for (const auto& [text, field] : steps) {
        // Digits in a night disc ringed in gold; the start call on a gold plate.
        const bool digit = text[1] == '\0';
        // A text whose second character is the terminator is a single digit: "3" gets the 560
        // pixel disc, "PLAY BALL!" the wide plate. Every text therefore needs at least one
        // character.
        const Vec2 size = digit ? Vec2{560, 560} : Vec2{1280, 320};
        auto& step = AddBox(countdownObject, digit ? text : "Start", {0, 0}, size, digit ? house::NIGHT : house::GOLD);
        auto& plate = *step.GetComponent<Image>();
        // A radius of 280 on a 560 square makes the disc.
        plate.cornerRadius = digit ? size.x / 2 : house::CARD_RADIUS;
        plate.outlineWidth = digit ? 12 : 0;
        plate.outlineColor = house::GOLD;
        plate.shadow = true;
        Title(step, "Label", text, digit ? COUNTDOWN_DIGIT : COUNTDOWN_START, {0, digit ? 0.0f : -8.0f}, size,
              digit ? house::CHALK : house::INK);
        step.SetActive(false);
        *field = step;
    }
    play.Countdown = countdown;

    auto& swing = AddFullPanel(screen, "SwingView");
    swing.SetActive(false);
    BuildAnswers(swing, play, out);
    play.SwingView = swing;
    play.StrikeView = AddCall(screen, "StrikeView", JumboPictures::STRIKE);
    // Needs StrikeView to be set first, as the count is its child and shows only with it. The
    // picture ends at -340 and the count begins at -358, so they do not overlap.
    play.StrikeCount = Title(*play.StrikeView, "Count", "", house::TITLE_L, {0, -410}, {1200, 104}, house::CHALK);
    play.WinView = AddCall(screen, "WinView", JumboPictures::WIN);

    auto& over = screen_parts::AddCard(screen, "OutView", {0, 0}, {1200, 560});
    Title(over, "Title", "STRUCK OUT!", house::TITLE_XL * 2, {0, 80}, {1136, 300});
    Label(over, "Next", "Three pitches, three strikes. Escape for the next crowd.", {0, -160}, {1136, 64});
    over.SetActive(false);
    play.OutView = over;

    // A child of the screen, not of one stage, so the key hints stay up through all of them.
    Label(screen, "Keys", "1 2 3 4: THE CROWD'S ANSWER     ESC: BACK TO STUDY", {0, -500}, {1824, 48}, house::LABEL_S,
          house::MUTED);
}

// The operator's picture and text are chosen independently: either can be given while the other
// comes from the defaults.
void BuildAd(SceneObject& views, const JumboSponsor& sponsor, JumboScene& out) {
    out.ad = &AddScreen<jumbo::AdView>(views, "Ad", jumbo::FanViewId::Ad);
    auto& screen = out.ad->Owner();

    Title(screen, "Title", "THIS CALL IS BROUGHT TO YOU BY", house::TITLE_L, {0, 440}, {1824, 120});
    auto& card = screen_parts::AddCard(screen, "Card", {0, -20}, {1440, 760});
    auto& picture = AddAnchored(card, "Picture", {0.5f, 0.5f}, {0, 100}, {1376, 496});
    if (sponsor.picture) {
        auto& image = picture.AddComponent<Image>();
        image.preserveAspect = true;
        // The image takes a handle that can expire, so the root's SceneArt keeps the operator's
        // picture for it. BuildJumboScene must have added that component before this runs.
        image.SetSprite(screen.GetScene()->Root().GetComponent<screen_parts::SceneArt>()->Keep(sponsor.picture));
        out.sponsorPicture = &image;
    } else {
        out.sponsorPicture = &ShowPicture(picture, JumboPictures::SPONSOR_CARD);
    }
    // The default stands in only when no text was given.
    out.sponsorText =
        &Label(card, "Text", sponsor.text.value_or(JumboScene::DEFAULT_SPONSOR_TEXT), {0, -265}, {1376, 180});
    Label(screen, "Keys", "ESC: BACK TO STUDY", {0, -500}, {1824, 48}, house::LABEL_S, house::MUTED);
}

}  // namespace

// The returned pointers refer to objects in the scene's tree and are good only while those objects
// exist.
JumboScene BuildJumboScene(Scene& scene, const JumboSponsor& sponsor) {
    JumboPictures::LoadBundle();  // without it the screens show plain panels
    JumboScene out;
    SceneObject& root = scene.Root();
    // Comes before the screens because BuildAd looks it up on the root.
    root.AddComponent<screen_parts::SceneArt>();

    auto& stage = AddFullPanel(root, "KovaltJumbo");
    auto& jumbo = stage.AddComponent<jumbo::KovaltJumbo>();
    out.jumbo = &jumbo;
    // The first child of the stage, so the screens are drawn over it. It stays plain night unless
    // the picture below is found.
    auto& background = screen_parts::AddCover(stage, "Background", house::NIGHT);
    if (JumboPictures::IsOpen()) {
        if (auto sprite = JumboPictures::Get(JumboPictures::BACKGROUND); !sprite.expired()) {
            // Replaces the night colour given to the cover, which is wanted only when there is no
            // picture.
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
