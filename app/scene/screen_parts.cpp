#include "app/scene/screen_parts.h"

#include <algorithm>
#include <cstdint>

namespace kovalt::screen_parts {

SceneObject& AddBox(SceneObject& parent, std::string name, Vec2 position, Vec2 size, Color colour) {
    auto& box = parent.AddChild(std::move(name));
    box.rect.position = position;
    box.rect.size = size;
    box.AddComponent<Image>().color = colour;
    return box;
}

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
    return cover;
}

SceneObject& AddAnchored(SceneObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size) {
    auto& object = parent.AddChild(std::move(name));
    object.rect.anchorMin = anchor;
    object.rect.anchorMax = anchor;
    object.rect.position = position;
    object.rect.size = size;
    return object;
}

Text& AddText(SceneObject& parent, std::string name, std::string text, float fontSize, Vec2 position, Vec2 size) {
    auto& object = parent.AddChild(std::move(name));
    object.rect.position = position;
    object.rect.size = size;
    auto& label = object.AddComponent<Text>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.color = WHITE;
    return label;
}

Button& AddButton(SceneObject& parent, std::string name, std::string label, Vec2 position, Vec2 size, Color colour) {
    auto& box = AddBox(parent, std::move(name), position, size, colour);
    auto& button = box.AddComponent<Button>();
    // Dark text on light buttons, white on dark ones, so every label reads.
    const float luminance = 0.2126f * colour.r + 0.7152f * colour.g + 0.0722f * colour.b;
    const Color ink = luminance > 0.5f ? Color{0.05f, 0.09f, 0.18f, 1} : WHITE;
    if (!label.empty()) AddText(box, "Label", std::move(label), 40, {0, 0}, size).color = ink;
    return button;
}

InputField& AddInput(SceneObject& parent, std::string name, std::string placeholder, Vec2 position,
                     InputContentType type, int characterLimit) {
    auto& box = AddBox(parent, std::move(name), position, {800, 110}, WHITE);
    auto& field = box.AddComponent<InputField>();
    field.placeholder = std::move(placeholder);
    field.contentType = type;
    field.characterLimit = characterLimit;
    return field;
}

SpriteHandle SceneArt::Tile(std::string name, Color colour) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::move(name);
    sprite->width = sprite->height = 8;
    auto channel = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    for (int i = 0; i < sprite->width * sprite->height; ++i)
        sprite->rgba.insert(sprite->rgba.end(), {channel(colour.r), channel(colour.g), channel(colour.b), channel(colour.a)});
    sprites_.push_back(sprite);
    return sprite;
}

}  // namespace kovalt::screen_parts
