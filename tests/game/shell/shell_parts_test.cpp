/*
 * Tests two small scene components without a controller. The selection button changes at once and
 * needs no frames, while the console's rule of a single instance is judged after a frame has run.
 */
#include <gtest/gtest.h>

#include "game/shell/debug_console.h"
#include "game/shell/selection_button.h"
#include "platform/headless/headless_runner.h"
#include "platform/scene/scene.h"

namespace kovalt {
namespace {

TEST(SelectionButtonTest, SelectedIsGoldAndUnderlinedDeselectedIsWhite) {
    Scene scene;
    auto& object = scene.Root().AddChild("Choice");
    auto& choice = object.AddComponent<SelectionButton>();
    // Text and underline are linked by hand, as the component draws on both when its state
    // changes.
    choice.ButtonText = object.AddChild("Text").AddComponent<Text>();
    choice.ButtonUnderline = object.AddChild("Underline").AddComponent<Image>();

    choice.DisplaySelected();
    // Colour channels run from 0 to 1, so 200 of 255 is about 0.784. The outer parentheses keep
    // the commas of the braces from splitting the macro's arguments.
    EXPECT_EQ(choice.ButtonText->color, (Color{1.0f, 200.0f / 255.0f, 8.0f / 255.0f, 1.0f}));
    EXPECT_TRUE(choice.ButtonUnderline->Owner().ActiveSelf());
    choice.DisplayDeselected();
    EXPECT_EQ(choice.ButtonText->color, (Color{1, 1, 1, 1}));
    EXPECT_FALSE(choice.ButtonUnderline->Owner().ActiveSelf());
}

TEST(DebugConsoleTest, OneConsoleAppendsLinesAndASecondRemovesItself) {
    Scene scene;
    HeadlessRunner runner(scene);
    auto& first = scene.Root().AddChild("Console");
    auto& console = first.AddComponent<DebugConsole>();
    console.console = first.AddComponent<Text>();
    // Added after the first console, so this is the one that must remove itself during the frame.
    scene.Root().AddChild("Second").AddComponent<DebugConsole>();
    runner.Frame();

    EXPECT_EQ(DebugConsole::Instance(), &console);
    EXPECT_EQ(scene.Find("Second"), nullptr);
    DebugConsole::Instance()->Log("one");
    DebugConsole::Instance()->Log("two");
    // Each logged line ends with a newline and is appended, so the earlier text stays.
    EXPECT_EQ(console.console->text, "one\ntwo\n");
}

}  // namespace
}  // namespace kovalt
