/*
 * Builds the store tab, the locker room tab and the reward prompt inside an existing shell, and
 * fills a StoreScene with pointers to their parts. Each builder adds a view component, creates the
 * objects that view works on and stores references to them in the view's fields; the pointers in
 * StoreScene name the same objects. Creation order also sets the layers: the dim panel is made
 * after the product grid, and the confirmation card after the panel. The windows, the marks and
 * the baller template are left inactive.
 */
#include "app/scene/store_scene.h"

#include <array>
#include <string>

#include "app/scene/baller_picture.h"
#include "app/scene/moment.h"
#include "app/scene/row_stack.h"
#include "app/scene/screen_parts.h"
#include "game/shell/modal_view.h"
#include "game/store/baller_cell.h"
#include "game/store/store_products.h"
#include "platform/scene/image.h"
#include "platform/scene/scroll_area.h"
#include "platform/scene/touch_blocker.h"

namespace kovalt {

using namespace screen_parts;

namespace {

// The tabs' area under the title: 1448 tall, the title's band on top.
constexpr float kTabsHeight = 1448;
// Content starts below this band, which leaves the store's list 1448 - 192 = 1256 of height.
constexpr float kTitleBand = 192;
constexpr float kColumn = house::HALF_COLUMN;
constexpr Vec2 kCardSize{kColumn, 400};

// The emblem of each super power.
constexpr std::array<std::pair<Products, const char*>, 5> kPowerEmblems{{
    {Products::Agent, "power-agent"},
    {Products::Balk, "power-balk"},
    {Products::Scouted, "power-scouted"},
    {Products::TopProspect, "power-topprospect"},
    {Products::TwentyTen, "power-twentyten"},
}};

// The price with the seed icon before it, centred on `y`.
Text& AddPrice(SceneObject& parent, ShownPictures& pictures, const std::string& price, float y, float size,
               Color colour) {
    // Offsets and widths scale with `size`: at 48 the icon is centred at x = -52.8 and the text
    // box, 153.6 wide, at x = 43.2.
    auto& icon = AddBox(parent, "SeedIcon", {-size * 1.1f, y}, {size, size}, WHITE);
    auto& image = *icon.GetComponent<Image>();
    image.preserveAspect = true;
    image.cornerRadius = 0;
    pictures.Show(image, "seed");
    auto& text = AddTitle(parent, "Price", price, {size * 0.9f, y}, {size * 3.2f, size * 1.2f}, size);
    text.color = colour;
    return text;
}

// Puts a StoreButton on the same object as the card's Button and returns that component. The card
// is created at {0, 0}, because the grid's RowStack places it once the caller has added them all.
StoreButton& AddProductCard(SceneObject& grid, ShownPictures& pictures, const StoreProduct& product,
                            const ScreenServices& services) {
    auto& button = AddButton(grid, product.productId, "", {0, 0}, kCardSize, ButtonLook::Secondary);
    SceneObject& card = button.Owner();
    auto& picture = AddBox(card, "Picture", {0, 80}, {300, 168}, WHITE);
    auto& image = *picture.GetComponent<Image>();
    image.preserveAspect = true;
    image.cornerRadius = 0;
    if (product.IsSuperPower()) {
        // The emblem is found by product value. A new super power needs a row in the table, since
        // without a match no picture is requested for its card.
        for (const auto& [power, emblem] : kPowerEmblems)
            if (power == product.product) pictures.Show(image, emblem);
    } else {
        // A baller's card shows its first look.
        auto& shown = picture.AddComponent<BallerPicture>();
        // front() needs at least one entry, so a product that is not a super power must come with
        // a non-empty picture list.
        shown.ballerId = product.ballerPictures.front();
        shown.pictures = services.pictures;
    }
    // The lines stack downwards in a card that reaches from 200 to -200: the picture ends at -4,
    // the name fills -26 to -78, the kind -78 to -114 and the price icon -126 to -174.
    AddLabel(card, "Name", product.DisplayName(), {0, -52}, {kColumn - 40, 52}, house::LABEL_M);
    AddLabel(card, "Kind", product.Kind(), {0, -96}, {kColumn - 40, 36}, house::LABEL_S).color = house::MUTED;
    AddPrice(card, pictures, product.price, -150, 48, house::GOLD);

    auto& item = card.AddComponent<StoreButton>();
    item.TempName = product.product;
    // Super powers get no owned mark, so their ownedMark keeps its default. The mark's centre and
    // size leave 16 free to the card's top and right edges.
    if (!product.IsSuperPower()) {
        // In the card's corner, clear of the picture.
        auto& owned = AddAnchored(card, "Owned", {1, 1}, {-88, -44}, {144, 56});
        auto& ownedImage = owned.AddComponent<Image>();
        ownedImage.color = house::HIT_DEEP;
        ownedImage.cornerRadius = 28;
        AddLabel(owned, "Label", "OWNED", {0, 0}, {120, 44}, house::SMALLEST);
        owned.SetActive(false);
        item.ownedMark = owned;
    }
    return item;
}

// The confirmation card: the item's name and what it is, its pictures large,
// what a power does, the buy button with the price, and how the purchase went.
PurchaseConfirmation& BuildConfirmation(SceneObject& tab, ShownPictures& pictures, Button*& closeButton) {
    // The texts are blank here; the window's fields point at the ones to fill. The close button
    // goes out through `closeButton` because the store view holds it, not this window.
    auto& card = AddCard(tab, "PurchaseConfirmation", {0, -40}, {940, 1200});
    card.AddComponent<TouchBlocker>();
    auto& window = card.AddComponent<PurchaseConfirmation>();

    // Clear of the close control at the card's top right.
    window.NameText = AddTitle(card, "Name", "", {0, 470}, {640, 110}, house::TITLE_L);
    auto& kind = AddLabel(card, "Kind", "", {0, 385}, {640, 48}, house::LABEL_M);
    kind.color = house::MUTED;
    window.KindText = kind;

    // An empty holder for the item's pictures, from y = 350 down to -150, just clear of the
    // outcome area that starts at -160.
    auto& content = card.AddChild("Content");
    content.rect.position = {0, 100};
    content.rect.size = {820, 500};
    window.Content = content;

    // The info text and both result boxes share this rectangle, y from -320 to -160. The boxes are
    // created after the text and start hidden, so the one switched on covers the text.
    constexpr Vec2 kOutcome{0, -240};
    constexpr Vec2 kOutcomeSize{820, 160};
    auto& info = AddText(card, "Info", "", house::BODY_L, kOutcome, kOutcomeSize);
    info.color = house::CHALK;
    window.InfoText = info;

    auto& buy = AddButton(card, "SeedsButton", "", {0, -440}, {520, 140}, ButtonLook::Primary);
    // The returned price text is not kept, so the window reaches it only by way of SeedsButton.
    AddPrice(buy.Owner(), pictures, "", 0, 64, house::INK);
    window.SeedsButton = buy;
    auto& status = AddLabel(card, "Status", "", {0, -540}, {820, 44}, house::LABEL_S);
    status.color = house::MUTED;
    status.Owner().SetActive(false);
    window.StatusText = status;

    auto& success = AddBox(card, "Success", kOutcome, kOutcomeSize, house::HIT_DEEP);
    AddTitle(success, "Label", "BOUGHT!", {0, 0}, {780, 120}, house::TITLE_M);
    success.SetActive(false);
    window.SuccessImage = success;

    auto& failed = AddBox(card, "Failed", kOutcome, kOutcomeSize, house::STRIKE_DEEP);
    AddTitle(failed, "Label", "NOT BOUGHT", {0, 24}, {780, 90}, house::TITLE_M);
    AddText(failed, "Body", "No seeds were taken.", house::BODY_L, {0, -48}, {780, 48}).color = house::CHALK;
    failed.SetActive(false);
    window.FailedImage = failed;
    // Last, so the item's pictures never lie over it.
    closeButton = &AddCloseButton(card);

    card.SetActive(false);
    return window;
}

// A list from `top` down to the bottom of the tab, scrolling its content
// (inside the margins, growing downwards from its top edge).
ScrollArea& AddScrollingGrid(SceneObject& tab, float top) {
    // The position names the middle of the area, so the distance from the top is turned into a
    // centre and a height. A top of 192 gives a height of 1256 and a centre 192 + 628 = 820 below
    // the tab's top edge.
    auto& scroll =
        AddAnchored(tab, "Scroll", {0.5f, 1}, {0, -top - (kTabsHeight - top) / 2}, {1080, kTabsHeight - top});
    auto& area = scroll.AddComponent<ScrollArea>();
    auto& grid = scroll.AddChild("Content");
    // Anchor and pivot both lie on the top edge, so a change of height moves only the bottom. The
    // height starts at 0; the store adds a RowStack with fitHeight to this object.
    grid.rect.anchorMin = grid.rect.anchorMax = {0.5f, 1};
    grid.rect.pivot = {0.5f, 1};
    grid.rect.size = {house::CONTENT_WIDTH, 0};
    area.content = grid;
    return area;
}

void BuildStore(ShellScene& shell, StoreScene& built, const ScreenServices& services) {
    SceneObject& tab = shell.tabs.at(TabId::Store)->Owner();
    auto& pictures = PicturesOf(tab, *shell.art);
    auto& store = tab.AddComponent<StoreView>();
    store.tabId = TabId::Store;
    store.pictures = services.pictures;
    // These names must agree with kPowerEmblems, or a power would have one emblem on its card and
    // another in the view.
    store.agentSprite = pictures.Use("power-agent");
    store.balkSprite = pictures.Use("power-balk");
    store.scoutedSprite = pictures.Use("power-scouted");
    store.topProspectSprite = pictures.Use("power-topprospect");
    store.twentyTenSprite = pictures.Use("power-twentyten");
    built.store = &store;

    auto& area = AddScrollingGrid(tab, kTitleBand);
    auto& grid = *area.content.Get();
    auto& stack = grid.AddComponent<RowStack>();
    stack.gap = 24;
    stack.columns = 2;
    stack.fitHeight = true;
    // The map is keyed by product, so a product listed twice would get two cards in the grid but
    // only the later one in `items`.
    for (const auto& product : StoreProducts())
        built.items[product.product] = &AddProductCard(grid, pictures, product, services);
    // Has to follow the loop, since the cards were all created at the same point and get their
    // columns and rows here.
    stack.Arrange();
    store.content = area;

    // A tap beside the window closes it.
    auto& panel = AddButton(tab, "CloseModalPanel", "", {0, 0}, {1080, kTabsHeight}, DIM);
    panel.Owner().GetComponent<Image>()->cornerRadius = 0;
    panel.Owner().SetActive(false);
    store.closeModalPanel = panel;
    built.closeModalPanel = &panel;

    // BuildConfirmation fills this through its reference parameter, so it is read only after that
    // call.
    Button* close = nullptr;
    built.confirmation = &BuildConfirmation(tab, pictures, close);
    store.purchaseConfirmation = *built.confirmation;
    store.closeButton = close;
}

Button& AddBallTypeButton(SceneObject& parent, std::string name, std::string label, float x,
                          Ref<SceneObject>& selectedMark) {
    auto& button = AddButton(parent, name, label, {x, 0}, {440, 120}, ButtonLook::Secondary);
    // The chosen type is gold with night letters over the plain look.
    auto& mark = AddBox(button.Owner(), "Selected", {0, 0}, {440, 120}, house::GOLD);
    // The mark hides the button's own text, so it carries the label a second time. This is the
    // last use of `label`; moving it earlier would leave nothing certain to show here.
    AddLabel(mark, "Label", std::move(label), {0, 0}, {400, 100}, house::LABEL_L).color = house::INK;
    mark.SetActive(false);
    selectedMark = mark;
    return button;
}

void BuildLocker(ShellScene& shell, StoreScene& built) {
    SceneObject& tab = shell.tabs.at(TabId::LockerRoom)->Owner();
    auto& pictures = PicturesOf(tab, *shell.art);
    auto& locker = tab.AddComponent<LockerRoomView>();
    locker.tabId = TabId::LockerRoom;
    built.locker = &locker;

    // Under the title: the ball-type switch, then the picked baller beside the save button.
    const float top = kTabsHeight / 2 - kTitleBand;
    // Heights count from the tab's centre: `top` is 724 - 192 = 532, so the row covers 532 to 412.
    // Its buttons, 440 wide at -252 and 252, leave 64 between them.
    auto& switchRow = AddBox(tab, "BallType", {0, top - 60}, {984, 120}, house::TRANSPARENT);
    built.baseballButton = &AddBallTypeButton(switchRow, "Baseball", "BASEBALL", -252, locker.baseballSelected);
    built.softballButton = &AddBallTypeButton(switchRow, "Softball", "SOFTBALL", 252, locker.softballSelected);
    locker.baseballButton = *built.baseballButton;
    locker.softballButton = *built.softballButton;

    // The centre is 532 - 160 - 230 = 142, so the card runs from 352 down to -68.
    auto& stage = AddCard(tab, "Picked", {0, top - 160 - 230}, {984, 420});
    auto& large = AddBox(stage, "Baller", {-230, 0}, {380, 380}, WHITE);
    large.GetComponent<Image>()->preserveAspect = true;
    large.GetComponent<Image>()->cornerRadius = 0;
    locker.selectedBallerImage = large.GetComponent<Image>();
    AddText(stage, "Hint", "Tap a baller below, then save to play as it.", house::BODY_L, {230, 90}, {420, 150}).color =
        house::CHALK;
    built.saveButton = &AddButton(stage, "Save", "SAVE", {230, -100}, {380, 140}, ButtonLook::Primary);
    locker.SaveBallerButton = *built.saveButton;

    // Measured down from the tab's top, unlike the positions above: 192 + 160 + 440 + 24 = 816.
    // That is -92 from the centre, 24 below the card's edge at -68, so moving or resizing the card
    // means changing this sum too.
    const float listTop = kTitleBand + 160 + 440 + 24;
    auto& area = AddScrollingGrid(tab, listTop);
    locker.content = area;

    // The template hangs on the tab, outside the scrolling grid, and ends up inactive. No ballers
    // are added here; the locker view receives the template and an empty grid.
    auto& templateButton = AddButton(tab, "BallerTemplate", "", {0, 0}, {228, 228}, house::NAVY);
    auto& cell = templateButton.Owner().AddComponent<BallerCell>();
    auto& picture = AddBox(templateButton.Owner(), "Picture", {0, 0}, {208, 208}, WHITE);
    picture.GetComponent<Image>()->preserveAspect = true;
    picture.GetComponent<Image>()->cornerRadius = 0;
    cell.picture = picture.GetComponent<Image>();
    // The picked baller wears a gold ring, as on the sign-up's choice, and a tick.
    auto& picked = AddFullPanel(templateButton.Owner(), "Picked");
    // The transparent fill keeps the picture below visible, and the outline of 8 is narrower than
    // the 10 left around the 208 picture in its 228 button.
    auto& ring = picked.AddComponent<Image>();
    ring.color = house::TRANSPARENT;
    ring.cornerRadius = house::BUTTON_RADIUS;
    ring.outlineWidth = 8;
    ring.outlineColor = house::GOLD;
    // A child of `picked`, so switching that one object shows or hides ring and tick together.
    auto& tick = AddAnchored(picked, "Tick", {1, 1}, {-36, -36}, {64, 64});
    auto& tickImage = tick.AddComponent<Image>();
    tickImage.preserveAspect = true;
    pictures.Show(tickImage, "picked");
    picked.SetActive(false);
    cell.pickedMark = picked;
    templateButton.Owner().SetActive(false);
    locker.ballerButtonTemplate = templateButton;
}

void BuildReward(ShellScene& shell, StoreScene& built) {
    // Without a Prompts child, the canvas itself carries the prompt.
    SceneObject* prompts = shell.canvas->FindChild("Prompts");
    SceneObject& layer = prompts ? *prompts : *shell.canvas;
    Prompt prompt = AddPrompt(layer, "Reward", {940, 900}, "NEW BALLERS!", Skippable::Yes);
    auto& reward = prompt.cover->AddComponent<RewardView>();
    auto& name = AddLabel(*prompt.card, "Name", "", {0, 260}, {780, 56}, house::LABEL_L);
    name.color = house::GOLD;
    reward.rewardName = name;
    // The pictures, 400 wide at -220 and 220, leave 40 between them and end at 420, inside the
    // card's half width of 470.
    auto& first = AddBox(*prompt.card, "First", {-220, -80}, {400, 560}, WHITE);
    first.GetComponent<Image>()->preserveAspect = true;
    first.GetComponent<Image>()->cornerRadius = 0;
    auto& second = AddBox(*prompt.card, "Second", {220, -80}, {400, 560}, WHITE);
    second.GetComponent<Image>()->preserveAspect = true;
    second.GetComponent<Image>()->cornerRadius = 0;
    reward.rewardImage = first.GetComponent<Image>();
    reward.secondRewardImage = second.GetComponent<Image>();
    // A streak's reward is a moment: the title drops in, then the ballers pop in one by one.
    auto& moment = prompt.cover->AddComponent<motion::Moment>();
    moment.banner = prompt.title->Owner();
    moment.dropHeight = 300;
    moment.rewards = {first, second};
    reward.closeButton = prompt.close;
    built.reward = &reward;
    // Linked only if the chosen layer carries a ModalView; otherwise the panel is still built and
    // reachable through `built.reward`.
    if (auto* modal = layer.GetComponent<ModalView>()) modal->rewardView = Ref<RewardDisplay>(&reward);
}

}  // namespace

// The shell must already hold both tabs, since at() throws on an absent key. The result points
// into the shell's scene, so it is usable only while those objects live.
StoreScene BuildStoreScene(ShellScene& shell, const ScreenServices& services) {
    StoreScene built;
    BuildStore(shell, built, services);
    BuildLocker(shell, built);
    BuildReward(shell, built);
    return built;
}

}  // namespace kovalt
