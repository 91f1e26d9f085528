/*
 * Fills the shell's challenges tab with one card per challenge, stacked downwards from the title.
 * BuildChallengesScene puts a ChallengesView on the tab's object and walks the fixed table;
 * AddChallengeCard builds each card and returns the ChallengeElement that holds its badge and done
 * mark. The elements are appended in table order, so a position in the view's list stands for the
 * same challenge as in the table.
 */
#include <array>
#include <string>

#include "app/scene/baller_picture.h"
#include "app/scene/progress_scene.h"
#include "app/scene/screen_art.h"
#include "app/scene/screen_parts.h"

namespace kovalt {

using namespace screen_parts;

namespace {

// Measured upwards from the tab's centre: 724 - 192 = 532.
constexpr float kTabTop = 1448.0f / 2 - 192;  // the tab's top edge, below its title
constexpr Vec2 kCardSize{house::CONTENT_WIDTH, 232};
constexpr float kCardGap = 16;

// Name is the card's object name; title and rule are shown to the player. The card has room for
// exactly two ballers.
struct Challenge {
    const char* name;
    const char* title;
    const char* rule;
    std::array<const char*, 2> ballers;
};
// In the order the tab marks them: three hit streaks at the top level, then
// the two pairs the web service grants.
constexpr std::array<Challenge, ChallengesView::CHALLENGE_COUNT> kChallenges{{
    {"BronzeBots",
     "BRONZE BOTS",
     "Hit 10 in a row at the top level of your career.",
     {"bronzebot-female-xb", "bronzebot-male-xb"}},
    {"SilverSluggers",
     "SILVER SLUGGERS",
     "Hit 15 in a row at the top level of your career.",
     {"silverslugger-female-xb", "silverslugger-male-xb"}},
    {"RobotRoyalty",
     "ROBOT ROYALTY",
     "Hit 30 in a row at the top level of your career.",
     {"robotroyalty-female-xb", "robotroyalty-male-xb"}},
    {"Pioneers",
     "PIONEERS",
     "Own both pioneers, given out at Kovalt events.",
     {"western-female-xb", "western-male-xb"}},
    {"GymAddicts",
     "GYM ADDICTS",
     "Own both gym addicts, given out at Kovalt events.",
     {"gymaddict-girl-xb", "gymaddict-male-xb"}},
}};

// Takes y as the card's centre. The badge and the done mark stand on the left, the words in the
// middle and the two ballers on the right.
ChallengeElement& AddChallengeCard(SceneObject& tab, ShownPictures& pictures, const Challenge& challenge, float y,
                                   const ScreenServices& services) {
    auto& card = AddCard(tab, challenge.name, {0, y}, kCardSize);
    auto& element = card.AddComponent<ChallengeElement>();

    auto& badge = AddBox(card, "Badge", {-392, 24}, {136, 136}, WHITE);
    auto& badgeImage = *badge.GetComponent<Image>();
    badgeImage.preserveAspect = true;
    badgeImage.cornerRadius = 0;
    pictures.Show(badgeImage, "challenge-open");
    element.backgroundImage = badgeImage;

    // Done is said in words as well as by the badge.
    auto& done = AddBox(card, "Done", {-392, -82}, {160, 52}, house::HIT_DEEP);
    done.GetComponent<Image>()->cornerRadius = 26;
    AddLabel(done, "Label", "DONE", {0, 0}, {140, 44}, house::LABEL_S);
    // The mark starts hidden, and the element receives its image to show it by.
    done.SetActive(false);
    element.completeImage = done.GetComponent<Image>();

    auto& title = AddLabel(card, "Title", challenge.title, {-70, 56}, {420, 60}, house::LABEL_L);
    title.align = TextAlign::Left;
    auto& rule = AddText(card, "Rule", challenge.rule, house::BODY_S, {-70, -36}, {420, 100});
    rule.align = TextAlign::Left;
    rule.color = house::CHALK;

    // The pictures sit at 236 and 396. The name test against 300 tells them apart, giving Baller1
    // and then Baller2.
    float x = 236;
    for (const char* id : challenge.ballers) {
        auto& picture = AddBox(card, std::string("Baller") + (x < 300 ? "1" : "2"), {x, 0}, {156, 196}, WHITE);
        picture.GetComponent<Image>()->preserveAspect = true;
        picture.GetComponent<Image>()->cornerRadius = 0;
        auto& shown = picture.AddComponent<BallerPicture>();
        shown.ballerId = id;
        shown.pictures = services.pictures;
        x += 160;
    }
    return element;
}

}  // namespace

void BuildChallengesScene(ShellScene& shell, ProgressScene& built, const ScreenServices& services) {
    // Both the challenges tab and shell.art must exist by now.
    SceneObject& tab = shell.tabs.at(TabId::Challenges)->Owner();
    auto& pictures = PicturesOf(tab, *shell.art);
    // Registered after the shell's plain tab on the same object, so the
    // controller's table keeps this one.
    auto& view = tab.AddComponent<ChallengesView>();
    view.tabId = TabId::Challenges;
    built.challenges = &view;
    // The first centre is 532 - 116 = 416, and each step is 232 + 16 = 248. The fifth card is
    // centred at -576 and ends at -692, inside the tab's lower edge at -724.
    float y = kTabTop - kCardSize.y / 2;
    for (const auto& challenge : kChallenges) {
        view.challengeElements.emplace_back(&AddChallengeCard(tab, pictures, challenge, y, services));
        y -= kCardSize.y + kCardGap;
    }
}

}  // namespace kovalt
