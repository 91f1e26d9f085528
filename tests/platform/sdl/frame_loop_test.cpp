/*
 * Feeds touches, text and keys into a frame loop and checks how they reach the controls of a scene
 * drawn off-screen. Input is queued first and takes effect only when a frame runs, with the phases
 * of a touch spread over successive frames, so tests step as many frames as they queued phases.
 * Listeners on the controls append to one list of calls, and a probe component records the touch
 * phase seen in each frame. Focus and the open dropdown are state the loop carries from one tap to
 * the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/frame/frame_loop.h"
#include "platform/render/software_surface.h"
#include "platform/scene/button.h"
#include "platform/scene/dropdown.h"
#include "platform/scene/image.h"
#include "platform/scene/input_field.h"
#include "platform/scene/scene.h"
#include "platform/scene/scroll_area.h"
#include "platform/scene/slider.h"
#include "platform/scene/toggle.h"
#include "platform/sdl/rendered_output.h"

namespace kovalt {
namespace {

// Records what the scene sees of the touch each frame.
class TouchProbe : public ComponentOf<TouchProbe> {
public:
    explicit TouchProbe(std::vector<std::string>* seen) : seen_(seen) {}
    void Update(float) override {
        const auto& touch = GetScene().Input().FirstTouch();
        static const char* kNames[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
        // The phase is used as an index, so the names must stay in the order of the TouchPhase
        // values. A frame without a touch is recorded as "-".
        seen_->push_back(touch ? kNames[static_cast<int>(touch->phase)] : "-");
    }

private:
    std::vector<std::string>* seen_;
};

// A small screen: a button over another, a toggle, a dropdown, a field, a
// slider and a scroll list, all at known canvas rectangles, drawn off-screen.
class FrameLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        // The surface is far smaller than the layout, which reaches y 1600 in canvas units.
        // Touches are queued in those canvas units, not in pixels of this surface.
        surface = SoftwareSurface::Create(108, 192, error);
        ASSERT_TRUE(surface) << error;
        renderer = std::make_unique<SceneRenderer>(surface->Renderer(), std::nullopt);
        loop = std::make_unique<FrameLoop>(
            scene, std::make_unique<RenderedOutput>(*surface, *renderer, RenderedOutput::Drawing::OnDemand));

        lower = &Add("Lower", {0, 0, 400, 200}).AddComponent<Button>();
        lower->onClick.AddListener([this] { calls.push_back("Lower"); });
        // Overlaps Lower between x 200 and 400 and lies on top because it was added later. A touch
        // at x 300 is over both, one at x 100 over Lower alone.
        upper = &Add("Upper", {200, 0, 400, 200}).AddComponent<Button>();
        upper->onClick.AddListener([this] { calls.push_back("Upper"); });
        toggle = &Add("Toggle", {0, 300, 100, 100}).AddComponent<Toggle>();
        dropdown = &Add("Dropdown", {0, 500, 400, 100}).AddComponent<Dropdown>();
        dropdown->AddOptions({"Baseball", "Softball"});
        dropdown->onValueChanged.AddListener([this](int v) { calls.push_back("chose " + std::to_string(v)); });
        field = &Add("Field", {500, 300, 500, 100}).AddComponent<InputField>();
        field->onEndEdit.AddListener([this](const std::string& t) { calls.push_back("end " + t); });
        slider = &Add("Slider", {0, 1000, 1000, 50}).AddComponent<Slider>();

        auto& view = Add("List", {0, 1200, 500, 400});
        area = &view.AddComponent<ScrollArea>();
        // Content 1200 high in a view 400 high leaves a scroll range of 800.
        auto& content = Under(view, "Content", {0, 0, 500, 1200});
        area->content = content;
        row = &Under(content, "Row", {0, 0, 500, 100}).AddComponent<Button>();
        row->onClick.AddListener([this] { calls.push_back("Row"); });
        scene.Root().AddChild("Probe").AddComponent<TouchProbe>(&touches);
    }

    SceneObject& Under(SceneObject& parent, std::string name, ScreenRect r) {
        auto& o = parent.AddChild(std::move(name));
        // Anchor and pivot are the parent's and the object's top left corner, so r counts down
        // from there. Positive positions point up, hence the negated y.
        o.rect.anchorMin = o.rect.anchorMax = {0, 1};
        o.rect.pivot = {0, 1};
        o.rect.position = {r.x, -r.y};
        o.rect.size = {r.w, r.h};
        return o;
    }
    SceneObject& Add(std::string name, ScreenRect r) { return Under(scene.Root(), std::move(name), r); }

    void Tap(Vec2 p) {
        loop->QueueTouch(TouchPhase::Began, p);
        loop->QueueTouch(TouchPhase::Ended, p);
        // One frame for each of the two phases; after a single frame the control would still be
        // held.
        Frames(2);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) loop->Frame(1.0f / 60);
    }

    // Members are destroyed in reverse order, so the loop goes before the renderer and surface its
    // output refers to, and the scene after all three.
    Scene scene;
    std::unique_ptr<SoftwareSurface> surface;
    std::unique_ptr<SceneRenderer> renderer;
    std::unique_ptr<FrameLoop> loop;
    std::vector<std::string> calls;
    std::vector<std::string> touches;
    Button* lower = nullptr;
    Button* upper = nullptr;
    Button* row = nullptr;
    Toggle* toggle = nullptr;
    Dropdown* dropdown = nullptr;
    InputField* field = nullptr;
    Slider* slider = nullptr;
    ScrollArea* area = nullptr;
};

TEST_F(FrameLoopTest, AQuickClickIsStillABeganThenAnEndedFrame) {
    Tap({300, 100});
    Frames(1);
    EXPECT_EQ(touches, (std::vector<std::string>{"Began", "Ended", "-"}));
    EXPECT_EQ(calls, (std::vector<std::string>{"Upper"}));
}

TEST_F(FrameLoopTest, TapsGoToTheTopmostUsableControl) {
    Tap({100, 100});
    upper->SetInteractable(false);
    // The same point that would press Upper now falls through to Lower, because a control that is
    // not interactable does not take the tap.
    Tap({300, 100});
    EXPECT_EQ(calls, (std::vector<std::string>{"Lower", "Lower"}));
}

TEST_F(FrameLoopTest, ButtonsLookPressedWhileHeldAndForgetItWhenHidden) {
    loop->QueueTouch(TouchPhase::Began, {300, 100});
    Frames(1);
    EXPECT_TRUE(upper->Pressed());
    upper->Owner().SetActive(false);
    EXPECT_FALSE(upper->Pressed());
    // The release lands where the button was, but hiding it ended the press, so no click follows.
    loop->QueueTouch(TouchPhase::Ended, {300, 100});
    Frames(1);
    EXPECT_TRUE(calls.empty());
}

TEST_F(FrameLoopTest, ATouchThatEndsElsewhereOrDragsIsNoTap) {
    loop->QueueTouch(TouchPhase::Began, {300, 100});
    // Released outside the button it began on, so neither end of the touch counts as a tap.
    loop->QueueTouch(TouchPhase::Ended, {900, 1800});
    Frames(2);
    loop->QueueTouch(TouchPhase::Began, {300, 100});
    // A move of 60 units is enough to make the touch a drag.
    loop->QueueTouch(TouchPhase::Moved, {360, 100});
    loop->QueueTouch(TouchPhase::Moved, {300, 100});  // back on the button, but it was a drag
    loop->QueueTouch(TouchPhase::Ended, {300, 100});
    Frames(3);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(upper->Pressed());
}

TEST_F(FrameLoopTest, TogglesFlipAndDropdownsChooseFromTheirOpenList) {
    Tap({50, 350});
    EXPECT_TRUE(toggle->IsOn());
    Tap({200, 550});
    EXPECT_EQ(loop->Controls().openDropdown, dropdown);
    Tap({200, 750});  // the second row, below the first at 600..700
    EXPECT_EQ(dropdown->Value(), 1);
    EXPECT_EQ(loop->Controls().openDropdown, nullptr);
    Tap({200, 550});
    // The tap that closes the list is used up by it, so Upper runs only on the next tap at the
    // same point.
    Tap({300, 100});  // elsewhere, on a button: only closes the list
    EXPECT_EQ(loop->Controls().openDropdown, nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"chose 1"}));
    Tap({300, 100});
    EXPECT_EQ(calls, (std::vector<std::string>{"chose 1", "Upper"}));
}

TEST_F(FrameLoopTest, TheOpenListTakesTapsOverTheControlsBelowIt) {
    Tap({200, 550});
    Tap({200, 650});  // the first row lies over nothing, but a row of a list over a button must win
    EXPECT_EQ(dropdown->Value(), 0);
    // Added last, so it is the topmost control in the scene at this place, yet the open list still
    // has to win.
    auto& under = Add("UnderList", {0, 600, 400, 200}).AddComponent<Button>();
    under.onClick.AddListener([this] { calls.push_back("UnderList"); });
    Tap({200, 550});
    Tap({200, 750});
    EXPECT_EQ(dropdown->Value(), 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"chose 1"}));
}

TEST_F(FrameLoopTest, TypingGoesToTheFocusedFieldAndLeavingItEndsTheEditFirst) {
    loop->QueueText("ignored");  // nothing is focused yet
    Frames(1);
    Tap({700, 350});
    EXPECT_EQ(loop->Controls().focusedField, field);
    loop->QueueText("pitcher");
    loop->QueueBackspace();
    Frames(1);
    // The backspace is applied after the text queued before it: "pitcher" loses its last letter.
    EXPECT_EQ(field->Text(), "pitche");
    // One tap does two things in order: the field ends its edit, then the button runs. A button
    // action can thus rely on the finished text.
    Tap({300, 100});
    EXPECT_EQ(calls, (std::vector<std::string>{"end pitche", "Upper"}));
    EXPECT_EQ(loop->Controls().focusedField, nullptr);
}

TEST_F(FrameLoopTest, ReturnEndsTheEditAndHidingTheFieldUnfocusesIt) {
    Tap({700, 350});
    loop->QueueText("a");
    loop->QueueSubmit();
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"end a"}));
    Tap({700, 350});
    field->Owner().SetActive(false);
    // The focus is checked only after a frame has run with the field hidden.
    Frames(1);
    EXPECT_EQ(loop->Controls().focusedField, nullptr);
}

TEST_F(FrameLoopTest, SlidersFollowTheDrag) {
    loop->QueueTouch(TouchPhase::Began, {250, 1025});
    Frames(1);
    // The slider starts at x 0 and is 1000 wide, so a touch at 250 gives 0.25 at once, without a
    // drag.
    EXPECT_NEAR(slider->Value(), 0.25f, 1e-3);
    // Far past the right end, so the value stops at 1.
    loop->QueueTouch(TouchPhase::Moved, {2000, 1025});
    Frames(1);
    EXPECT_FLOAT_EQ(slider->Value(), 1);
}

TEST_F(FrameLoopTest, DraggingAScrollAreaMovesItsContent) {
    // Position 1 is the top. Dragging up by 200 of 800 lowers the position by 0.25, from 0.5 to
    // 0.25.
    area->SetNormalizedPosition({0, 0.5f});
    loop->QueueTouch(TouchPhase::Began, {250, 1500});
    loop->QueueTouch(TouchPhase::Moved, {250, 1300});  // up by 200 of a range of 800
    loop->QueueTouch(TouchPhase::Ended, {250, 1300});
    Frames(3);
    EXPECT_NEAR(area->NormalizedPosition().y, 0.25f, 1e-3);
    EXPECT_TRUE(calls.empty());
    area->ScrollToTop();
    // Back at the top, Row covers y 1200 to 1300 again, and a touch that does not drag still
    // presses it.
    Tap({250, 1250});
    EXPECT_EQ(calls, (std::vector<std::string>{"Row"}));
}

TEST_F(FrameLoopTest, AKeyPressedAndReleasedBetweenFramesIsHeldForOneFrame) {
    loop->SetKey(KeyCode::Alpha1, true);
    // Released before any frame has run. The press must still be visible for one frame, or a quick
    // key would be lost.
    loop->SetKey(KeyCode::Alpha1, false);
    bool seen = false;
    // Reads the key within the frame, since the release is applied by the time a later frame
    // looks.
    loop->AddBeforeFrame([&](float) { seen = scene.Input().GetKey(KeyCode::Alpha1); });
    Frames(1);
    EXPECT_TRUE(seen);
    Frames(1);
    EXPECT_FALSE(seen);
}

TEST_F(FrameLoopTest, LettingGoCancelsTheTouchAndReleasesKeys) {
    loop->SetKey(KeyCode::Space, true);
    loop->QueueTouch(TouchPhase::Began, {300, 100});
    Frames(1);
    loop->LetGo();
    // Keys are released at once, while the scene sees the touch as canceled in the next frame, the
    // second entry of the touches.
    EXPECT_FALSE(scene.Input().GetKey(KeyCode::Space));
    // The late release belongs to a touch that was already canceled, so it must not click the
    // button.
    loop->QueueTouch(TouchPhase::Ended, {300, 100});
    Frames(2);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(touches[1], "Canceled");
}

TEST_F(FrameLoopTest, ScreenshotsDrawTheCurrentScene) {
    // Added last and as large as the canvas, so it covers the other controls.
    Add("Red", {0, 0, 1080, 1920}).AddComponent<Image>().color = {1, 0, 0, 1};
    auto file = std::filesystem::path(::testing::TempDir()) / "kovalt_frame_loop.png";
    // An empty result means that no error occurred.
    ASSERT_EQ(loop->Screenshot(file), std::nullopt);
    EXPECT_GT(std::filesystem::file_size(file), 0u);
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace kovalt
