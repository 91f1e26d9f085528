/*
 * Builds the controls the screens are made of: a function adds a child object, sets its rectangle,
 * attaches components and returns the part, or pointers to the parts, that the caller wires up.
 * Larger pieces are assembled from smaller ones: titles, labels and body text go through
 * AddStyledText and rounded shapes through Rounded, so a change there reaches all of them. Prompts
 * and status cards are switched off as the last step, once their parts exist.
 */
#include "app/scene/screen_parts.h"

#include "platform/scene/touch_blocker.h"

#include <algorithm>
#include <cstdint>

#include "platform/scene/touch_blocker.h"

namespace kovalt::screen_parts {

namespace {

constexpr Vec2 kInputSize{800, 120};
constexpr float kCloseSide = 120;

Text& AddStyledText(SceneObject& parent, std::string name, std::string text, float fontSize, Vec2 position, Vec2 size,
                    Typeface face, bool bold) {
    auto& object = parent.AddChild(std::move(name));
    object.rect.position = position;
    object.rect.size = size;
    auto& label = object.AddComponent<Text>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.color = house::CHALK;
    label.typeface = face;
    label.bold = bold;
    // A font size already under house::SMALLEST becomes its own floor, so the minimum never
    // exceeds the starting size.
    label.minFontSize = std::min(fontSize, house::SMALLEST);
    return label;
}

// Adds a new Image, so it is meant for an object that has none yet; an outline is set afterwards
// by the callers that want one.
Image& Rounded(SceneObject& object, Color colour, float radius, bool shadow) {
    auto& image = object.AddComponent<Image>();
    image.color = colour;
    image.cornerRadius = radius;
    image.shadow = shadow;
    return image;
}

// Night on light colours, chalk on dark ones, so every label reads.
Color InkOn(Color colour) { return house::Luminance(colour) > 0.3f ? house::INK : house::CHALK; }

}  // namespace

// Only the colour is set, and the Image's other settings keep their defaults, so a caller that
// wants square corners or a kept aspect sets them afterwards.
SceneObject& AddBox(SceneObject& parent, std::string name, Vec2 position, Vec2 size, Color colour) {
    auto& box = parent.AddChild(std::move(name));
    box.rect.position = position;
    box.rect.size = size;
    box.AddComponent<Image>().color = colour;
    return box;
}

// With the anchors on opposite corners the size is relative to the parent's, so zero means an
// exact fit that follows the parent.
SceneObject& AddFullPanel(SceneObject& parent, std::string name) {
    auto& panel = parent.AddChild(std::move(name));
    panel.rect.anchorMin = {0, 0};
    panel.rect.anchorMax = {1, 1};
    panel.rect.size = {0, 0};
    return panel;
}

SceneObject& AddCover(SceneObject& parent, std::string name, Color colour) {
    auto& cover = AddFullPanel(parent, std::move(name));
    cover.AddComponent<Image>().color = colour;
    cover.AddComponent<TouchBlocker>();
    return cover;
}

// Both anchors on one point keep the size fixed, and the position is then measured from that point
// instead of the parent's centre.
SceneObject& AddAnchored(SceneObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size) {
    auto& object = parent.AddChild(std::move(name));
    object.rect.anchorMin = anchor;
    object.rect.anchorMax = anchor;
    object.rect.position = position;
    object.rect.size = size;
    return object;
}

Text& AddTitle(SceneObject& parent, std::string name, std::string text, Vec2 position, Vec2 size, float fontSize) {
    return AddStyledText(parent, std::move(name), std::move(text), fontSize, position, size, Typeface::Display, false);
}

Text& AddLabel(SceneObject& parent, std::string name, std::string text, Vec2 position, Vec2 size, float fontSize) {
    return AddStyledText(parent, std::move(name), std::move(text), fontSize, position, size, Typeface::Body, true);
}

Text& AddText(SceneObject& parent, std::string name, std::string text, float fontSize, Vec2 position, Vec2 size) {
    return AddStyledText(parent, std::move(name), std::move(text), fontSize, position, size, Typeface::Body, false);
}

Text& AddErrorText(SceneObject& parent, std::string name, std::string text, Vec2 position, Vec2 size) {
    auto& error = AddText(parent, std::move(name), std::move(text), house::BODY_S, position, size);
    error.color = house::ERROR_TEXT;
    return error;
}

Button& AddButton(SceneObject& parent, std::string name, std::string label, Vec2 position, Vec2 size, Color colour) {
    auto& box = parent.AddChild(std::move(name));
    box.rect.position = position;
    box.rect.size = size;
    // A picture button (white) shows its picture as it is, without a shadow of its own square.
    const bool picture = colour == WHITE;
    // Only an opaque colour other than white gets a shadow; an alpha below 1 turns it off.
    Rounded(box, colour, house::BUTTON_RADIUS, !picture && colour.a >= 1);
    auto& button = box.AddComponent<Button>();
    // An empty label adds no child at all, so such a button has no Text to fill in later.
    if (!label.empty())
        AddLabel(box, "Label", std::move(label), {0, 0}, {size.x - 2 * house::GAP, size.y - house::GAP}, house::LABEL_L)
            .color = InkOn(colour);
    return button;
}

Button& AddButton(SceneObject& parent, std::string name, std::string label, Vec2 position, Vec2 size, ButtonLook look) {
    // Primary and Danger differ only in colour and return at once; Secondary leaves the switch
    // because it still needs its outline.
    switch (look) {
        case ButtonLook::Primary:
            return AddButton(parent, std::move(name), std::move(label), position, size, house::GOLD);
        case ButtonLook::Danger:
            return AddButton(parent, std::move(name), std::move(label), position, size, house::STRIKE_DEEP);
        case ButtonLook::Secondary: break;
    }
    auto& button = AddButton(parent, std::move(name), std::move(label), position, size, house::NAVY);
    // Not null here: the overload taking a Color has just put an Image on the button's object.
    auto* image = button.Owner().GetComponent<Image>();
    image->outlineWidth = house::OUTLINE;
    image->outlineColor = house::GOLD;
    return button;
}

Button& AddBackButton(SceneObject& parent, std::string name, std::string word) {
    // The position is the button's centre seen from the parent's top left corner. Adding half of
    // 280 and half of 120 to the margin leaves exactly house::MARGIN between the button and both
    // edges.
    auto& object = AddAnchored(parent, std::move(name), {0, 1}, {house::MARGIN + 140, -house::MARGIN - 60}, {280, 120});
    Rounded(object, house::NAVY, house::BUTTON_RADIUS, true);
    auto* image = object.GetComponent<Image>();
    image->outlineWidth = house::OUTLINE;
    image->outlineColor = house::GOLD;
    auto& button = object.AddComponent<Button>();
    AddLabel(object, "Arrow", "\xE2\x86\x90", {-84, 4}, {72, 100}, house::TITLE_M).color = house::GOLD;
    auto& label = AddLabel(object, "Label", std::move(word), {36, 0}, {180, 100}, house::LABEL_M);
    label.align = TextAlign::Left;
    return button;
}

Button& AddCloseButton(SceneObject& card, std::string name) {
    auto& object = AddAnchored(card, std::move(name), {1, 1},
                               {-house::GAP - kCloseSide / 2, -house::GAP - kCloseSide / 2}, {kCloseSide, kCloseSide});
    // A radius of half the side makes the square a circle: 60 for a side of 120.
    Rounded(object, house::NIGHT, kCloseSide / 2, false);
    auto& button = object.AddComponent<Button>();
    AddLabel(object, "Cross", "\xE2\x9C\x95", {0, 0}, {kCloseSide, kCloseSide}, house::LABEL_L);
    return button;
}

SceneObject& AddCard(SceneObject& parent, std::string name, Vec2 position, Vec2 size) {
    auto& card = parent.AddChild(std::move(name));
    card.rect.position = position;
    card.rect.size = size;
    Rounded(card, house::NAVY, house::CARD_RADIUS, true);
    return card;
}

Prompt AddPrompt(SceneObject& layer, std::string name, Vec2 cardSize, std::string title, Skippable skippable) {
    Prompt prompt;
    auto& cover = AddCover(layer, std::move(name), house::DIM);
    // The cover takes the taps that miss the card, so nothing behind it is pressed.
    cover.AddComponent<TouchBlocker>();
    prompt.cover = &cover;
    prompt.card = &AddCard(cover, "Card", {0, 0}, cardSize);
    // The card's centre is 0, so its top edge lies at half its height. Going down by the padding
    // and by 60, half the title's height, makes the title start right under the padding.
    const float titleY = cardSize.y / 2 - house::CARD_PADDING - 60;
    // The title is centred, so the room for the close button is taken off both sides: 2 * 120 =
    // 240 less width keeps the text clear of it without shifting it.
    const float titleWidth = cardSize.x - 2 * house::CARD_PADDING - (skippable == Skippable::Yes ? 2 * kCloseSide : 0);
    prompt.title = &AddTitle(*prompt.card, "Title", std::move(title), {0, titleY}, {titleWidth, 120}, house::TITLE_M);
    if (skippable == Skippable::Yes) prompt.close = &AddCloseButton(*prompt.card);
    // The card is a child of the cover, so switching the cover alone shows or hides the whole
    // prompt.
    cover.SetActive(false);
    return prompt;
}

InputField& AddInput(SceneObject& parent, std::string name, std::string placeholder, Vec2 position,
                     InputContentType type, int characterLimit) {
    auto& box = parent.AddChild(std::move(name));
    box.rect.position = position;
    box.rect.size = kInputSize;
    auto& field = box.AddComponent<InputField>();
    field.placeholder = std::move(placeholder);
    field.contentType = type;
    field.characterLimit = characterLimit;
    return field;
}

Toggle& AddToggle(SceneObject& parent, std::string name, std::string label, Vec2 position, float width) {
    constexpr Vec2 kSwitch{240, 120};
    // The label is a sibling of the switch, not its child, and takes its name before `name` is
    // moved away below. For position.x 0 and width 860 the switch spans 190 to 430, and the label
    // runs from -430 to one house::GAP short of 190.
    auto& text =
        AddLabel(parent, name + "Label", std::move(label), {position.x - kSwitch.x / 2 - house::GAP / 2, position.y},
                 {width - kSwitch.x - house::GAP, kSwitch.y}, house::LABEL_M);
    text.align = TextAlign::Left;
    auto& box = parent.AddChild(std::move(name));
    box.rect.position = {position.x + width / 2 - kSwitch.x / 2, position.y};
    box.rect.size = kSwitch;
    return box.AddComponent<Toggle>();
}

ProgressBar AddProgressBar(SceneObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size) {
    constexpr float kCountWidth = 200;
    ProgressBar bar;
    // `size` covers the track and the count together. A size of 680 at x 120 spans -220 to 460:
    // the track gets 480 of it, centred at 20, and the last 200 are left for the count and its
    // gap.
    auto& track = AddAnchored(parent, std::move(name), anchor, {position.x - kCountWidth / 2, position.y},
                              {size.x - kCountWidth, size.y});
    Rounded(track, house::NAVY, size.y / 2, false);
    auto& slider = track.AddComponent<Slider>();
    // The bar only displays progress, so the player must not be able to drag it.
    slider.SetInteractable(false);
    auto& fill = AddFullPanel(track, "Fill");
    auto& fillImage = Rounded(fill, house::GOLD, size.y / 2, false);
    slider.fillImage = fillImage;
    slider.SetValueWithoutNotify(0);
    bar.slider = &slider;
    // As a child of the track, the count is placed from the track's centre, past its right end,
    // and finishes at the right edge of the requested size. The minimum height of 60 keeps room
    // for the digits beside a thin bar, such as one of 48.
    auto& count = AddLabel(track, "Count", "", {(size.x - kCountWidth) / 2 + kCountWidth / 2 + house::GAP / 2, 0},
                           {kCountWidth - house::GAP, std::max(size.y, 60.0f)}, house::LABEL_M);
    count.align = TextAlign::Right;
    bar.count = &count;
    return bar;
}

StatusCard AddStatusCard(SceneObject& parent, std::string name, Vec2 position, Vec2 size, std::string title,
                         std::string body) {
    StatusCard status;
    auto& card = AddCard(parent, std::move(name), position, size);
    auto* image = card.GetComponent<Image>();
    image->outlineWidth = house::OUTLINE;
    image->outlineColor = house::STRIKE;
    const float inner = size.x - 2 * house::CARD_PADDING;
    status.title = &AddLabel(card, "Title", std::move(title), {0, size.y / 2 - house::CARD_PADDING - 30}, {inner, 60},
                             house::LABEL_L);
    status.title->color = house::ERROR_TEXT;
    // The box starts 10 below the title and ends 10 above the bottom padding; the shift of -30 and
    // the 80 taken off the height belong together, so change them as a pair.
    status.body = &AddText(card, "Body", std::move(body), house::BODY_L, {0, -30},
                           {inner, size.y - 2 * house::CARD_PADDING - 80});
    status.card = &card;
    card.SetActive(false);
    return status;
}

SpriteHandle SceneArt::Tile(std::string name, Color colour) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::move(name);
    sprite->width = sprite->height = 8;
    // Clamping comes first because converting a float outside the byte range is undefined. Adding
    // 0.5 rounds to the nearest step: 0.5 becomes 127.5, then 128.
    auto channel = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    for (int i = 0; i < sprite->width * sprite->height; ++i)
        sprite->rgba.insert(sprite->rgba.end(),
                            {channel(colour.r), channel(colour.g), channel(colour.b), channel(colour.a)});
    // This reference keeps the sprite alive after the local one goes. Entries are not removed or
    // matched by name, so calling Tile twice with one name stores two sprites.
    sprites_.push_back(sprite);
    return sprite;
}

SpriteHandle SceneArt::Keep(SpriteRef sprite) {
    sprites_.push_back(sprite);
    return sprite;
}

}  // namespace kovalt::screen_parts
