/*
 * Checks the scene tree and its controls by building small hierarchies, changing them and
 * comparing logs, values or rectangles with what is expected. A probe component writes each
 * lifecycle hook to a list shared with the test, which makes the order of hooks visible. Some
 * hooks run inside the call that changes the active state, others only when the runner advances a
 * frame, so the place where a test clears its log or steps a frame decides what it sees.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/headless_runner.h"
#include "platform/scene/button.h"
#include "platform/scene/control_bindings.h"
#include "platform/scene/dropdown.h"
#include "platform/scene/image.h"
#include "platform/scene/input_field.h"
#include "platform/scene/layout.h"
#include "platform/scene/scene.h"
#include "platform/scene/text.h"
#include "platform/scene/toggle.h"

namespace kovalt {
namespace {

// Records its lifecycle hooks into a shared list.
class Probe : public ComponentOf<Probe> {
public:
    // Without a log the probe stays silent, which lets a bare one serve as an event sender. A
    // given log must outlive the probe, as the destroy hook writes to it too.
    explicit Probe(std::vector<std::string>* log = nullptr, std::string tag = "") : log_(log), tag_(std::move(tag)) {}
    void Awake() override { Note("awake"); }
    void Start() override { Note("start"); }
    void Update(float) override { Note("update"); }
    void OnActivate() override { Note("activate"); }
    void OnDeactivate() override { Note("deactivate"); }
    void OnDestroy() override { Note("destroy"); }

private:
    void Note(const std::string& what) {
        if (log_) log_->push_back(tag_ + ":" + what);
    }
    std::vector<std::string>* log_;
    std::string tag_;
};

class SceneTest : public ::testing::Test {
protected:
    Scene scene;
    HeadlessRunner runner{scene};
    std::vector<std::string> log;
};

TEST_F(SceneTest, ActiveInHierarchyNeedsEveryAncestorActive) {
    auto& a = scene.Root().AddChild("a");
    auto& b = a.AddChild("b");
    auto& c = b.AddChild("c");
    c.AddComponent<Probe>(&log, "c");
    runner.Frame();
    // Drops the hooks of the first frame so that only the effects of the SetActive calls are
    // compared.
    log.clear();
    a.SetActive(false);
    EXPECT_TRUE(c.ActiveSelf());
    EXPECT_FALSE(c.ActiveInHierarchy());
    // The blocking ancestor passes from a to b while c stays hidden throughout, so neither this
    // call nor the next reaches the probe.
    b.SetActive(false);
    a.SetActive(true);
    EXPECT_FALSE(c.ActiveInHierarchy());
    b.SetActive(true);
    EXPECT_TRUE(c.ActiveInHierarchy());
    // Only changes of the effective state notify: hiding b under a hidden a said nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"c:deactivate", "c:activate"}));
}

TEST_F(SceneTest, ShowingAnObjectWakesItThenActivatesEachComponentOnceUntilItIsHidden) {
    auto& panel = scene.Root().AddChild("panel");
    panel.SetActive(false);
    panel.AddChild("row").AddComponent<Probe>(&log, "row");
    panel.SetActive(true);
    // Showing an object that is already shown changes nothing, so "activate" is logged once.
    panel.SetActive(true);
    runner.Frame();
    // Hiding and showing again repeats deactivate and activate but not awake. The log is compared
    // before another frame, so no second update appears.
    panel.SetActive(false);
    panel.SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"row:awake", "row:activate", "row:start", "row:update", "row:deactivate",
                                             "row:activate"}));
}

// Hides its own object when shown, as a view that decides it has nothing to show.
class HidesItself : public ComponentOf<HidesItself> {
public:
    explicit HidesItself(std::vector<std::string>* log) : log_(log) {}
    void OnActivate() override {
        log_->push_back("activate");
        // This runs inside the SetActive(true) that is still activating the object, so
        // OnDeactivate is called before that outer call returns.
        Owner().SetActive(false);
    }
    void OnDeactivate() override { log_->push_back("deactivate"); }

private:
    std::vector<std::string>* log_;
};

TEST_F(SceneTest, AHookThatHidesItsObjectStopsTheRestBeingActivated) {
    auto& panel = scene.Root().AddChild("panel");
    panel.SetActive(false);
    panel.AddComponent<HidesItself>(&log);
    panel.AddChild("child").AddComponent<Probe>(&log, "child");
    panel.SetActive(true);
    EXPECT_FALSE(panel.ActiveInHierarchy());
    // The child logs nothing, not even awake: once the panel hid itself, the walk did not go on to
    // its children.
    EXPECT_EQ(log, (std::vector<std::string>{"activate", "deactivate"}));
}

TEST_F(SceneTest, AFrameAwakensAndStartsBeforeUpdatingAndSkipsInactiveObjects) {
    auto& shown = scene.Root().AddChild("shown");
    auto& hidden = scene.Root().AddChild("hidden");
    shown.AddComponent<Probe>(&log, "s");
    hidden.AddComponent<Probe>(&log, "h");
    hidden.SetActive(false);
    // Discards whatever the setup logged. "s:awake" still appears below, so adding a component to
    // an active object leaves waking it to the next frame.
    log.clear();
    runner.Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"s:awake", "s:activate", "s:start", "s:update", "s:update"}));
}

TEST_F(SceneTest, ComponentLookupWalksInSceneOrderAndCanIncludeInactive) {
    auto& a = scene.Root().AddChild("a");
    auto& a1 = a.AddChild("a1");
    auto& b = scene.Root().AddChild("b");
    a.AddComponent<Text>().text = "a";
    a1.AddComponent<Text>().text = "a1";
    b.AddComponent<Text>().text = "b";
    a1.SetActive(false);
    auto names = [](const std::vector<Text*>& texts) {
        std::vector<std::string> out;
        for (auto* t : texts) out.push_back(t->text);
        return out;
    };
    // The walk is depth first, so a1 comes before its parent's sibling b. Passing true includes
    // inactive objects.
    EXPECT_EQ(names(scene.Root().GetComponentsInChildren<Text>(true)), (std::vector<std::string>{"a", "a1", "b"}));
    EXPECT_EQ(names(scene.Root().GetComponentsInChildren<Text>(false)), (std::vector<std::string>{"a", "b"}));
}

TEST_F(SceneTest, ObjectsAreFoundByPath) {
    auto& panel = scene.Root().AddChild("Canvas").AddChild("Login").AddChild("Panel");
    panel.SetActive(false);
    // Paths leave out the root, and an inactive object is still found.
    EXPECT_EQ(scene.Find("Canvas/Login/Panel"), &panel);
    EXPECT_EQ(panel.Path(), "Canvas/Login/Panel");
    EXPECT_EQ(scene.Find("Canvas/Login/Missing"), nullptr);
    // Each level has to be named; a grandchild is not found by skipping its parent.
    EXPECT_EQ(scene.Find("Canvas/Panel"), nullptr);
}

TEST_F(SceneTest, DestroyWaitsForTheEndOfTheFrameAndThenRefsExpire) {
    auto& doomed = scene.Root().AddChild("doomed");
    auto& child = doomed.AddChild("child");
    auto& probe = child.AddComponent<Probe>(&log, "p");
    runner.Frame();
    log.clear();
    // A Ref does not keep its target alive; it turns false once the object is gone.
    Ref<SceneObject> ref(doomed);
    Ref<Probe> probeRef(probe);
    scene.Destroy(doomed);
    // Destroy only queues the object, so references stay valid until the next frame has run.
    EXPECT_TRUE(ref);
    runner.Frame();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(probeRef);
    EXPECT_EQ(scene.Root().ChildCount(), 0u);
    // Once queued it gets no more frames: only its farewell hooks ran.
    EXPECT_EQ(log, (std::vector<std::string>{"p:deactivate", "p:destroy"}));
}

TEST_F(SceneTest, InstantiateCopiesATemplateAndPointsItsLinksAtTheCopy) {
    auto& list = scene.Root().AddChild("list");
    auto& rowTemplate = scene.Root().AddChild("row");
    auto& label = rowTemplate.AddChild("label").AddComponent<Text>();
    auto& dropdown = rowTemplate.AddComponent<Dropdown>();
    // This link points inside the template. If the copy kept it, choosing an option on the copy
    // would write into the template's label.
    dropdown.captionText = label;
    dropdown.options = {"one", "two"};
    rowTemplate.SetActive(false);

    auto& copy = Instantiate(rowTemplate, list);
    copy.SetActive(true);
    auto* copiedDropdown = copy.GetComponent<Dropdown>();
    ASSERT_NE(copiedDropdown, nullptr);
    // Setting the value writes the option's text into the caption, so "two" shows which label the
    // copied link reaches.
    copiedDropdown->SetValue(1);
    EXPECT_EQ(copy.FindChild("label")->GetComponent<Text>()->text, "two");
    EXPECT_EQ(label.text, "");
    EXPECT_EQ(copy.Parent(), &list);
    // The copy keeps the template's name and takes its path from the new parent.
    EXPECT_EQ(copy.Path(), "list/row");
}

TEST_F(SceneTest, AButtonRunsItsActionsOnlyWhenUsable) {
    auto& holder = scene.Root().AddChild("holder");
    auto& object = holder.AddChild("button");
    auto& button = object.AddComponent<Button>();
    int presses = 0;
    button.onClick.AddListener([&] { ++presses; });
    runner.Frame();
    EXPECT_TRUE(runner.Tap("holder/button"));
    button.SetInteractable(false);
    EXPECT_FALSE(runner.Tap("holder/button"));
    button.SetInteractable(true);
    // Hiding an ancestor must drop the pressed state, or the button would still look held when
    // shown again.
    button.SetPressed(true);
    holder.SetActive(false);
    EXPECT_FALSE(button.Pressed());
    EXPECT_FALSE(runner.Tap("holder/button"));
    EXPECT_FALSE(runner.Tap("holder/missing"));
    // Only the first tap counts: the others met a button that was not interactable, hidden or
    // missing.
    EXPECT_EQ(presses, 1);
}

TEST_F(SceneTest, ControlBindingsRemoveOnlyWhatTheyBoundAndEndWithTheirOwner) {
    auto& button = scene.Root().AddChild("button").AddComponent<Button>();
    Event<Probe> event;
    std::vector<std::string> calls;
    // Added directly, not through the bindings, so it has to survive both Clear and the end of
    // their scope.
    button.onClick.AddListener([&] { calls.push_back("scene"); });
    {
        ControlBindings bindings;
        bindings.Bind(button, [&] { calls.push_back("view"); });
        bindings.Subscribe(event, [&](Probe&, const EventArgs&) { calls.push_back("event"); });
        Probe sender;
        button.Press();
        event.Raise(sender);
        bindings.Clear();
        button.Press();
        event.Raise(sender);
        // Bound again after Clear and never cleared by hand, so only the destructor of the
        // bindings can remove it. "again" is missing from the calls because the next press comes
        // after the scope ends.
        bindings.Bind(button, [&] { calls.push_back("again"); });
    }
    button.Press();
    // The first press gives "scene" and "view", the raise gives "event", and the presses after
    // Clear and after the scope give "scene" alone.
    EXPECT_EQ(calls, (std::vector<std::string>{"scene", "view", "event", "scene", "scene"}));
    EXPECT_FALSE(event.HasSubscribers());
}

TEST_F(SceneTest, AnOverlayClosesWhenItsOwnerIsHiddenOrDestroyed) {
    auto& view = scene.Root().AddChild("view");
    auto& tab = view.AddChild("tab");
    auto& prompt = scene.Root().AddChild("prompt");
    prompt.SetActive(false);
    // The prompt is not a descendant of the tab. Opening it as an overlay is what ties it to the
    // tab's visibility.
    ASSERT_TRUE(tab.OpenOverlay(prompt));
    EXPECT_TRUE(prompt.ActiveSelf());
    view.SetActive(false);  // hiding an ancestor hides the owner too
    EXPECT_FALSE(prompt.ActiveSelf());
    // Shown again, the owner does not bring back what it closed, and a hidden owner opens nothing.
    view.SetActive(true);
    EXPECT_FALSE(prompt.ActiveSelf());
    tab.SetActive(false);
    // A refused overlay returns false and leaves its target as it was.
    EXPECT_FALSE(tab.OpenOverlay(prompt));
    EXPECT_FALSE(prompt.ActiveSelf());

    tab.SetActive(true);
    ASSERT_TRUE(tab.OpenOverlay(prompt));
    // The prompt lies outside the destroyed view, so it survives and is only closed, once the
    // frame carries out the destruction.
    scene.Destroy(view);
    runner.Frame();
    EXPECT_FALSE(prompt.ActiveSelf());
}

TEST_F(SceneTest, ChangeActionsRunOnlyOnARealChange) {
    auto& object = scene.Root().AddChild("controls");
    auto& dropdown = object.AddComponent<Dropdown>();
    auto& toggle = object.AddComponent<Toggle>();
    dropdown.options = {"a", "b", "c"};
    std::vector<int> choices;
    std::vector<bool> flips;
    dropdown.onValueChanged.AddListener([&](int v) { choices.push_back(v); });
    toggle.onValueChanged.AddListener([&](bool v) { flips.push_back(v); });
    // The value starts at 0, so this is no change and no action runs.
    dropdown.SetValue(0);
    dropdown.SetValue(2);
    dropdown.SetValue(9);  // clamped to the last option: no change
    // Changes the value silently, which is why ShownText is "b" while the recorded choices hold
    // only 2.
    dropdown.SetValueWithoutNotify(1);
    // Choose refuses an index past the last option, where SetValue clamps it.
    EXPECT_FALSE(dropdown.Choose(5));
    toggle.SetIsOn(false);
    EXPECT_TRUE(toggle.Press());
    EXPECT_EQ(choices, std::vector<int>{2});
    EXPECT_EQ(dropdown.ShownText(), "b");
    EXPECT_EQ(flips, std::vector<bool>{true});
}

TEST_F(SceneTest, AnInputFieldKeepsItsLimitInCharactersAndItsContentType) {
    auto& object = scene.Root().AddChild("field");
    auto& field = object.AddComponent<InputField>();
    field.characterLimit = 4;
    // The limit counts characters, not bytes: "Zoë!" is four characters but five bytes in UTF-8,
    // and the second "!" is dropped.
    field.Type("Zoë!!");
    EXPECT_EQ(field.Text(), "Zoë!");
    field.Backspace();
    EXPECT_EQ(field.Text(), "Zoë");
    // Has to remove both bytes of "ë", or a broken sequence would stay behind.
    field.Backspace();
    EXPECT_EQ(field.Text(), "Zo");

    auto& number = scene.Root().AddChild("number").AddComponent<InputField>();
    number.contentType = InputContentType::IntegerNumber;
    // An integer field drops the letter and the line break and keeps the leading minus.
    number.Type("-12a3\n");
    EXPECT_EQ(number.Text(), "-123");

    auto& secret = scene.Root().AddChild("secret").AddComponent<InputField>();
    secret.contentType = InputContentType::Password;
    secret.SetText("abc");
    EXPECT_EQ(secret.ShownText(), "***");
}

TEST_F(SceneTest, RichTextReadsWithoutItsTags) {
    // The unfinished "<b" at the end has no closing bracket, so it stays as text.
    EXPECT_EQ(Text::StripTags("<b>4 SEAM</b> <color=#ff0000>FB</color> a<b"), "4 SEAM FB a<b");
    // A pair of angle brackets alone does not make a tag; here they are comparison signs and stay.
    EXPECT_EQ(Text::StripTags("x < y > z"), "x < y > z");
}

TEST_F(SceneTest, AnImageShowsNothingOnceItsSpriteIsGone) {
    auto& image = scene.Root().AddChild("img").AddComponent<Image>();
    // Two by two pixels at four bytes each make the 16 bytes of pixel data.
    auto sprite = std::make_shared<Sprite>(Sprite{"ball", 2, 2, std::vector<std::uint8_t>(16)});
    image.SetSprite(SpriteRef(sprite));
    EXPECT_EQ(image.SpriteName(), "ball");
    // This was the last owner. The image holds a reference that does not keep the sprite alive, so
    // it reads as none from here on.
    sprite.reset();
    EXPECT_EQ(image.GetSprite(), nullptr);
    EXPECT_EQ(image.SpriteName(), "");
}

TEST_F(SceneTest, RectanglesResolveThroughAnchorsPivotAndScale) {
    struct Case {
        RectTransform rect;
        ScreenRect expected;
    };
    const ScreenRect canvas{0, 0, 1080, 1920};
    RectTransform centered;
    // The default anchors and pivot centre the box: x is (1080 - 200) / 2 = 440 and y is (1920 -
    // 100) / 2 = 910.
    centered.size = {200, 100};
    RectTransform bottomStrip;
    bottomStrip.anchorMin = {0, 0};
    bottomStrip.anchorMax = {1, 0};
    bottomStrip.pivot = {0.5f, 0};
    // The anchors span the full width, so a size of 0 adds nothing to 1080. Anchor and pivot both
    // sit at the bottom edge, which puts the top at 1920 - 300 = 1620.
    bottomStrip.size = {0, 300};
    RectTransform scaled = centered;
    // Scaling works about the pivot, so the box grows evenly to 400 by 200 and its corner moves to
    // 340, 860.
    scaled.scale = {2, 2, 1};
    RectTransform moved = centered;
    // Screen y runs downwards, so moving up by 50 takes y from 910 to 860, while x goes from 440
    // to 540.
    moved.position = {100, 50};  // up is positive
    for (const Case& c : {Case{centered, {440, 910, 200, 100}}, Case{bottomStrip, {0, 1620, 1080, 300}},
                          Case{scaled, {340, 860, 400, 200}}, Case{moved, {540, 860, 200, 100}}}) {
        ScreenRect r = ResolveChildRect(c.rect, canvas);
        EXPECT_FLOAT_EQ(r.x, c.expected.x);
        EXPECT_FLOAT_EQ(r.y, c.expected.y);
        EXPECT_FLOAT_EQ(r.w, c.expected.w);
        EXPECT_FLOAT_EQ(r.h, c.expected.h);
    }
}

}  // namespace
}  // namespace kovalt
