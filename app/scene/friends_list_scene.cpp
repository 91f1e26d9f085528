/*
 * Builds the friends panel and the dim closing button behind it, then hands their widgets to the
 * FriendsList component through its fields. The row is built once as a hidden pattern and given to
 * the list, while the container for the rows stays empty here.
 */
#include "app/scene/friends_list_scene.h"

#include "app/scene/row_stack.h"
#include "app/scene/screen_parts.h"
#include "platform/render/house_style.h"

namespace kovalt {

using namespace screen_parts;

FriendsList& BuildFriendsList(SceneObject& home, const ScreenServices& services, Button*& closeButton) {
    // A tap beside the list closes it.
    auto& close = AddButton(home, "FriendsClose", "", {0, 0}, {1080, 1448}, DIM);
    // Square corners let the dim area reach into all four corners of its 1080 by 1448 rectangle.
    close.Owner().GetComponent<Image>()->cornerRadius = 0;
    close.Owner().SetActive(false);
    closeButton = &close;

    // Added after the closing button so that it lies on top, and taps on the card do not land on
    // the button.
    auto& panel = AddCard(home, "FriendsList", {0, 0}, {984, 1360});
    panel.SetActive(false);
    auto& list = panel.AddComponent<FriendsList>();
    AddTitle(panel, "Title", "FRIENDS", {0, 590}, {900, 120}, house::TITLE_L);
    list.userInputField = AddInput(panel, "Number", "ACCOUNT NUMBER", {-130, 450});
    list.userInputField->Owner().rect.size = {628, 120};
    list.addFreindButton = AddButton(panel, "Add", "ADD", {330, 450}, {240, 120}, ButtonLook::Primary);
    list.statusText = AddText(panel, "Status", "", house::BODY_L, {0, 350}, {900, 64});
    list.statusText->richText = true;

    auto& rows = panel.AddChild("Rows");
    rows.rect.position = {0, -120};
    rows.rect.size = {920, 840};
    rows.AddComponent<RowStack>();
    list.content = rows;

    // The pattern row hangs on the panel, not on "Rows", so it takes no place in the stack.
    auto& row = AddBox(panel, "FriendRow", {0, 0}, {920, 160}, house::NIGHT);
    row.GetComponent<Image>()->cornerRadius = house::BUTTON_RADIUS;
    row.SetActive(false);
    auto& friendRow = row.AddComponent<FriendObject>();
    friendRow.pictures = services.pictures;
    auto& baller = AddBox(row, "Baller", {-380, 0}, {128, 128}, WHITE);
    // Half of the 128 pixel side, which turns the square into a circle.
    baller.GetComponent<Image>()->cornerRadius = 64;
    friendRow.DisplayBaller = baller.GetComponent<Image>();
    auto& name = AddLabel(row, "Name", "", {-40, 0}, {500, 100}, house::LABEL_L);
    name.align = TextAlign::Left;
    friendRow.DisplayName = name;
    friendRow.RemoveFriendButton = AddButton(row, "Remove", "REMOVE", {330, 0}, {220, 120}, ButtonLook::Secondary);
    list.friendObject = friendRow;
    return list;
}

}  // namespace kovalt
