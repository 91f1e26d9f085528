/*
 * Builds small screens from scene objects, has the driver audit them and compares the count given
 * for each kind of fault. One screen must score zero throughout; the others must each score one
 * for a single kind and zero for the rest. The helpers build on each other: a button is a coloured
 * box with a label inside, placed on the screen that the set-up makes.
 */
#include <functional>

#include "platform/render/house_style.h"
#include "platform/scene/button.h"
#include "platform/scene/image.h"
#include "platform/scene/text.h"
#include "platform/scene/touch_blocker.h"
#include "tests/platform/automation/driver_fixture.h"

namespace kovalt {
namespace {

// The driver's audit on small screens, each made to have one fault, and on
// one that has none.
class ScreenAuditTest : public testing::DriverFixture {
protected:
    void SetUp() override {
        DriverFixture::SetUp();
        screen = &Box(scene.Root(), "Screen", {0, 0}, {1080, 1920}, house::NIGHT);
    }

    SceneObject& Box(SceneObject& parent, std::string name, Vec2 position, Vec2 size, std::optional<Color> colour) {
        auto& o = parent.AddChild(std::move(name));
        o.rect.position = position;
        o.rect.size = size;
        // Without a colour the object gets no Image at all, which is how a label stays text only.
        if (colour) o.AddComponent<Image>().color = *colour;
        return o;
    }
    Text& Label(SceneObject& parent, std::string text, Vec2 size, Color colour = house::CHALK) {
        auto& label = Box(parent, "Label", {0, 0}, size, std::nullopt).AddComponent<Text>();
        label.text = std::move(text);
        label.fontSize = 40;
        label.color = colour;
        return label;
    }
    SceneObject& ButtonAt(std::string name, Vec2 position, Vec2 size) {
        auto& o = Box(*screen, std::move(name), position, size, house::GOLD);
        o.AddComponent<Button>();
        Label(o, "PLAY", size, house::INK);
        return o;
    }

    std::map<std::string, int> Counts() {
        auto answer = One("audit");
        // Not a fatal assertion, because gtest allows those only in functions that return void.
        EXPECT_EQ(answer["ok"], true) << answer.dump();
        return answer["counts"].get<std::map<std::string, int>>();
    }

    SceneObject* screen = nullptr;
};

TEST_F(ScreenAuditTest, AScreenInTheHouseStyleHasNoFault) {
    ButtonAt("Play", {0, 0}, {600, 160});
    Label(Box(*screen, "Card", {0, 400}, {900, 200}, house::NAVY), "YOUR PLAYER CARD", {860, 120});
    auto& picture = Box(*screen, "Picture", {0, -400}, {200, 200}, Color{1, 1, 1, 1});
    auto sprite = std::make_shared<Sprite>();
    sprite->width = sprite->height = 2;
    // Two by two pixels at four bytes each make 16 bytes.
    sprite->rgba.assign(16, 200);
    picture.GetComponent<Image>()->SetSprite(SpriteRef(sprite));
    // Below a prompt's cover, controls are out of reach on purpose.
    auto& cover = Box(*screen, "Cover", {0, 0}, {1080, 1920}, house::DIM);
    // The TabBar box in the next test has no blocker, and the button beneath it counts as covered.
    cover.AddComponent<TouchBlocker>();
    for (auto& [kind, count] : Counts()) EXPECT_EQ(count, 0) << kind;
}

TEST_F(ScreenAuditTest, EachKindOfFaultIsFoundOnAScreenMadeToHaveIt) {
    struct Case {
        const char* kind;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"overflow",
         [&] {
             auto& back = ButtonAt("Back", {0, 0}, {160, 120});
             auto* label = back.FindChild("Label")->GetComponent<Text>();
             label->text = "BACK TO THE HOME SCREEN";
             // This equals the font size that Label sets, so the long text cannot be shrunk to fit
             // a label 160 wide.
             label->minFontSize = 40;
         }},
        {"small",
         [&] {
             // The height of 80 is what counts: the Back button above is narrower but 120 high,
             // and is not reported as small.
             ButtonAt("Tiny", {0, 0}, {300, 80});
         }},
        {"contrast",
         [&] {
             Label(Box(*screen, "Dark", {0, 0}, {900, 200}, house::NAVY), "DARK ON DARK", {860, 120}, house::NIGHT);
         }},
        {"no-picture",
         [&] {
             // White like the Picture box of the faultless screen, but with no sprite set on its
             // Image.
             Box(*screen, "Banner", {0, 600}, {600, 120}, Color{1, 1, 1, 1});
         }},
        {"covered",
         [&] {
             // Taking positions as centres, the button spans -880 to -720 vertically and the bar
             // -960 to -760, so the bar, added later, lies over the button's middle.
             ButtonAt("Friends", {0, -800}, {440, 160});
             Box(*screen, "TabBar", {0, -860}, {1080, 200}, house::NIGHT);
         }},
    };
    for (const Case& c : cases) {
        // The previous screen has to be gone before the next is built, or its fault would be
        // counted again. The cases read the screen pointer when they run, so they build on the new
        // one.
        scene.Destroy(*screen);
        scene.FlushDestroyed();
        screen = &Box(scene.Root(), "Screen", {0, 0}, {1080, 1920}, house::NIGHT);
        c.make();
        auto counts = Counts();
        for (auto& [kind, count] : counts)
            EXPECT_EQ(count, kind == c.kind ? 1 : 0) << "made for " << c.kind << ", counted " << kind;
    }
    // The loop leaves its last screen standing, so this audit sees the covered button. That case
    // must stay last in the table.
    auto findings = One("audit")["findings"];
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0]["path"], "Screen/Friends");
    EXPECT_EQ(findings[0]["detail"], "Screen/TabBar");
}

}  // namespace
}  // namespace kovalt
