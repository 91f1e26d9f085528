/*
 * Checks which control a touch at a canvas point reaches. The tests build a draw list from the
 * scene and ask FindControlAt, which prefers what is drawn last, passes over unusable controls and
 * respects scroll clipping. Touch blockers count as hits too, marked as covers. Scroll areas and
 * the rows of a dropdown have lookups of their own on the same list.
 */
#include <gtest/gtest.h>

#include "platform/render/hit_test.h"
#include "platform/scene/button.h"
#include "platform/scene/dropdown.h"
#include "platform/scene/image.h"
#include "platform/scene/input_field.h"
#include "platform/scene/scene.h"
#include "platform/scene/scroll_area.h"
#include "platform/scene/toggle.h"
#include "platform/scene/touch_blocker.h"

namespace kovalt {
namespace {

// Two overlapping buttons at the canvas centre; the later one is drawn on top.
class HitTest : public ::testing::Test {
protected:
    HitTest() {
        // Under spans x 340..740 and Over x 440..840, both y 760..1160. So x 600 lies in both and
        // x 400 in Under alone.
        under = &Add("Under", {0, 0}, {400, 400}).AddComponent<Button>();
        over = &Add("Over", {100, 0}, {400, 400}).AddComponent<Button>();
    }
    SceneObject& Add(std::string name, Vec2 position, Vec2 size) {
        auto& o = scene.Root().AddChild(std::move(name));
        o.rect.position = position;
        o.rect.size = size;
        return o;
    }
    std::string At(Vec2 p) {
        // Builds a new list for each query, so changes made to the scene between two calls count.
        // A list kept by a test shows the scene as it was when built.
        auto hit = FindControlAt(BuildDrawList(scene), p);
        return hit ? hit->object->Name() : "";
    }
    Scene scene;
    Button* under = nullptr;
    Button* over = nullptr;
};

TEST_F(HitTest, TheLastDrawnControlUnderThePointTakesTheTap) {
    EXPECT_EQ(At({600, 960}), "Over");   // both
    EXPECT_EQ(At({400, 960}), "Under");  // only the lower one
    EXPECT_EQ(At({10, 10}), "");
}

TEST_F(HitTest, UnusableOrHiddenControlsLetTheTapThrough) {
    over->SetInteractable(false);
    EXPECT_EQ(At({600, 960}), "Under");
    over->SetInteractable(true);
    over->Owner().SetActive(false);
    EXPECT_EQ(At({600, 960}), "Under");
}

TEST_F(HitTest, PicturesWithoutControlsDoNotBlock) {
    Add("Picture", {0, 0}, {1080, 1920}).AddComponent<Image>();
    EXPECT_EQ(At({600, 960}), "Over");
}

TEST_F(HitTest, ACoverTakesTheTouchFromEverythingBelowItButNotFromWhatLiesOnIt) {
    // A dim over the lower half of the canvas (y 960..1920), a card button on it.
    auto& dim = Add("Dim", {0, -480}, {1080, 960});
    dim.AddComponent<Image>();
    dim.AddComponent<TouchBlocker>();
    // The card sits at the middle of the dim, 540,1440, and spans 440..640 by 1340..1540. As a
    // child it is drawn after the dim and so wins over it.
    dim.AddChild("Card").AddComponent<Button>();
    dim.FindChild("Card")->rect.size = {200, 200};
    auto list = BuildDrawList(scene);
    // The point is inside Over (y up to 1160) and inside the dim (y from 960). The blocker is
    // returned as the hit instead of nothing, so a caller can tell a covered point from an empty
    // one.
    auto onOver = FindControlAt(list, {600, 1000});  // Over lies below the dim here
    ASSERT_TRUE(onOver);
    EXPECT_EQ(onOver->object->Name(), "Dim");
    EXPECT_TRUE(onOver->cover);
    EXPECT_EQ(At({600, 900}), "Over");  // above the dim
    EXPECT_EQ(At({540, 1440}), "Card");
    // An inactive blocker leaves the draw list and stops covering.
    dim.SetActive(false);
    EXPECT_EQ(At({600, 1000}), "Over");
}

TEST_F(HitTest, AHeldButtonIsPaintedSmallerButStillTakesTheFingerAtItsEdge) {
    // Over spans x 440..840; a finger held at x 445 must still release on it.
    over->onClick.AddListener([] {});
    over->SetPressed(true);
    auto list = BuildDrawList(scene);
    const DrawItem* item = list.Find(over->Owner());
    ASSERT_TRUE(item);
    // An item has two rectangles: rect is the layout and takes touches, drawn is what gets
    // painted.
    EXPECT_GT(item->drawn.x, item->rect.x);
    EXPECT_LT(item->drawn.w, item->rect.w);
    // Under also contains x 445, so testing against the painted rectangle could hand the release
    // to the wrong button.
    EXPECT_EQ(At({445, 960}), "Over");
}

TEST_F(HitTest, EveryKindOfControlIsFound) {
    Add("Toggle", {0, -800}, {100, 100}).AddComponent<Toggle>();
    Add("Dropdown", {0, -600}, {100, 100}).AddComponent<Dropdown>();
    Add("Field", {0, 600}, {100, 100}).AddComponent<InputField>();
    auto list = BuildDrawList(scene);
    // Positions count up from the canvas middle, so y -800 is found at 960 + 800 = 1760. The
    // points keep clear of the fixture's buttons, which end at 1160.
    EXPECT_EQ(FindControlAt(list, {540, 1760})->kind, ControlKind::Toggle);
    EXPECT_EQ(FindControlAt(list, {540, 1560})->kind, ControlKind::Dropdown);
    EXPECT_EQ(FindControlAt(list, {540, 360})->kind, ControlKind::InputField);
}

TEST_F(HitTest, ControlsScrolledOutOfTheirAreaTakeNoTaps) {
    auto& view = Add("View", {0, -700}, {400, 200});  // y 1560..1760
    auto& area = view.AddComponent<ScrollArea>();
    auto& content = view.AddChild("Content");
    content.rect.size = {400, 1000};
    area.content = content;
    auto& row = content.AddChild("Row");
    // Top middle of the content, so the row moves with the content's upper edge.
    row.rect.anchorMin = row.rect.anchorMax = {0.5f, 1};
    row.rect.pivot = {0.5f, 1};
    row.rect.size = {400, 100};
    row.AddComponent<Button>();
    area.SetNormalizedPosition({0, 1});
    // At the top the content starts at 1560, and the row covers 1560..1660.
    EXPECT_EQ(At({540, 1600}), "Row");
    // The content now spans 760..1760, which puts the row at 760..860.
    area.SetNormalizedPosition({0, 0});  // the row is now far above the viewport
    EXPECT_EQ(At({540, 1600}), "");
    auto list = BuildDrawList(scene);
    // The area is found by its viewport even where no control takes the tap, so a drag can still
    // scroll there.
    EXPECT_EQ(FindScrollAreaAt(list, {540, 1600}), &area);
}

TEST_F(HitTest, OpenDropdownRowsLieBelowTheControl) {
    auto& o = Add("Dropdown", {0, 0}, {300, 100});  // y 910..1010
    auto& dropdown = o.AddComponent<Dropdown>();
    dropdown.AddOptions({"a", "b", "c"});
    auto list = BuildDrawList(scene);
    // The dropdown is passed in and never marked open here: the caller has to know which one is
    // open. The points agree with rows as tall as the control, 100 each from y 1010: 1020 is in
    // row 0, 1290 in row 2 (1210..1310), and 1320 is past the last. The control itself, at 950, is
    // no row.
    EXPECT_EQ(FindDropdownRowAt(list, dropdown, {540, 1020}), 0);
    EXPECT_EQ(FindDropdownRowAt(list, dropdown, {540, 1290}), 2);
    EXPECT_EQ(FindDropdownRowAt(list, dropdown, {540, 1320}), std::nullopt);
    EXPECT_EQ(FindDropdownRowAt(list, dropdown, {540, 950}), std::nullopt);
}

}  // namespace
}  // namespace kovalt
