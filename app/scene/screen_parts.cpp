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

SceneObject& AddCover(SceneObject& parent, std::string name, Color colour) {
    auto& cover = parent.AddChild(std::move(name));
    cover.rect.anchorMin = {0, 0};
    cover.rect.anchorMax = {1, 1};
    cover.rect.size = {0, 0};
    cover.AddComponent<Image>().color = colour;
    return cover;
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
    if (!label.empty()) AddText(box, "Label", std::move(label), 40, {0, 0}, size).color = {0.05f, 0.09f, 0.18f, 1};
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
