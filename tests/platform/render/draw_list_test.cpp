/*
 * Builds small scenes and checks the flat list that BuildDrawList makes of them: which objects are
 * in it, in what order, and with which rectangle and clip. Objects are laid out with y pointing up
 * from their anchors, while the list's rectangles have y pointing down from the top left of a 1080
 * by 1920 canvas. The scroll fixture adds a viewport with taller content, whose place follows from
 * the scroll position.
 */
#include <gtest/gtest.h>

#include "platform/render/draw_list.h"
#include "platform/scene/scene.h"
#include "platform/scene/scroll_area.h"

namespace kovalt {
namespace {

// Leaves anchors and pivot at their defaults, which centre the object on its parent: position {0,
// 0} means the parent's middle.
SceneObject& Box(SceneObject& parent, std::string name, Vec2 position, Vec2 size) {
    auto& o = parent.AddChild(std::move(name));
    o.rect.position = position;
    o.rect.size = size;
    return o;
}

std::vector<std::string> Paths(const DrawList& list) {
    std::vector<std::string> paths;
    for (auto& item : list.items) paths.push_back(item.object->Path());
    return paths;
}

TEST(DrawList, ShownObjectsInSceneOrderParentsFirst) {
    Scene scene;
    auto& a = Box(scene.Root(), "A", {0, 0}, {200, 200});
    Box(a, "A1", {0, 0}, {50, 50});
    auto& hidden = Box(a, "Hidden", {0, 0}, {50, 50});
    Box(hidden, "Below", {0, 0}, {10, 10});
    hidden.SetActive(false);
    Box(scene.Root(), "B", {0, 0}, {10, 10});
    // The root has an empty path and comes first. "Below" is active itself but drops out with its
    // inactive parent.
    EXPECT_EQ(Paths(BuildDrawList(scene)), (std::vector<std::string>{"", "A", "A/A1", "B"}));
}

TEST(DrawList, ObjectsBeingDestroyedAreNotDrawn) {
    Scene scene;
    auto& gone = Box(scene.Root(), "Gone", {0, 0}, {10, 10});
    scene.Destroy(gone);
    // Holds straight after Destroy, with no scene update in between.
    EXPECT_EQ(Paths(BuildDrawList(scene)), (std::vector<std::string>{""}));
}

TEST(DrawList, RectanglesFollowTheLayoutTopLeftOrigin) {
    Scene scene;
    auto& a = Box(scene.Root(), "A", {100, 200}, {200, 100});  // centre 640,760 on the canvas
    auto& child = a.AddChild("Child");
    child.rect.anchorMin = {0, 1};
    child.rect.anchorMax = {0, 1};
    child.rect.pivot = {0, 1};
    child.rect.size = {20, 10};
    auto list = BuildDrawList(scene);
    const DrawItem* item = list.Find(child);
    ASSERT_NE(item, nullptr);
    // The child's anchor and pivot are both the parent's top left corner, so they share it: 640 -
    // 200 / 2 = 540 and 760 - 100 / 2 = 710.
    EXPECT_FLOAT_EQ(item->rect.x, 540);
    EXPECT_FLOAT_EQ(item->rect.y, 710);
    EXPECT_FLOAT_EQ(item->rect.w, 20);
}

class ScrollAreaLayout : public ::testing::Test {
protected:
    ScrollAreaLayout() {
        auto& view = Box(scene.Root(), "View", {0, 0}, {400, 300});  // x 340..740, y 810..1110
        area = &view.AddComponent<ScrollArea>();
        content = &view.AddChild("Content");
        content->rect.anchorMin = {0, 1};
        content->rect.anchorMax = {1, 1};
        content->rect.pivot = {0.5f, 1};
        // Anchored across the parent's full width, so width 0 means no difference from it: the
        // content is 400 wide and 900 tall.
        content->rect.size = {0, 900};
        content->rect.position = {0, -50};  // laid out lower than the top: scrolling decides
        row = &Box(*content, "Row", {0, 0}, {400, 100});
        area->content = *content;
    }
    Scene scene;
    ScrollArea* area = nullptr;
    SceneObject* content = nullptr;
    SceneObject* row = nullptr;
};

TEST_F(ScrollAreaLayout, TopPositionShowsTheContentTopAndClipsToTheViewport) {
    auto list = BuildDrawList(scene);
    EXPECT_FLOAT_EQ(list.Find(*content)->rect.y, 810);
    const DrawItem* r = list.Find(*row);
    EXPECT_FLOAT_EQ(r->clip.y, 810);
    EXPECT_FLOAT_EQ(r->clip.h, 300);
    // The content spans 810..1710 with its middle at 1260, so the row starts at 1210. That is
    // below the clip's end at 1110: a row scrolled out of view stays in the list and is hidden by
    // its clip.
    EXPECT_FLOAT_EQ(r->rect.y, 810 + 400);  // the row sits in the middle of the content
}

TEST_F(ScrollAreaLayout, BottomPositionShowsTheContentBottom) {
    // Vertical position 1 is the top and 0 the bottom, where the content starts at 1110 - 900 =
    // 210.
    area->SetNormalizedPosition({0, 0});
    auto list = BuildDrawList(scene);
    const DrawItem* c = list.Find(*content);
    EXPECT_FLOAT_EQ(c->rect.y + c->rect.h, 1110);
}

TEST(DrawListIntersect, DisjointRectanglesLeaveNothing) {
    auto r = Intersect({0, 0, 10, 10}, {20, 20, 5, 5});
    // Sizes must be clamped at zero: unclamped, both would be -10 here and their product 100.
    EXPECT_EQ(r.w * r.h, 0);
    auto s = Intersect({0, 0, 10, 10}, {5, 5, 10, 10});
    EXPECT_FLOAT_EQ(s.x, 5);
    EXPECT_FLOAT_EQ(s.w, 5);
}

}  // namespace
}  // namespace kovalt
