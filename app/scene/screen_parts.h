#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/button.h"
#include "platform/scene/component.h"
#include "platform/scene/image.h"
#include "platform/scene/input_field.h"
#include "platform/scene/math.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/sprite.h"
#include "platform/scene/text.h"

// Small building blocks of the sign-in and shell screens, placed on the
// 1080 by 1920 portrait canvas (positions are offsets from the parent's centre).
namespace kovalt::screen_parts {

inline constexpr Color PANEL{0.05f, 0.09f, 0.18f, 0.96f};
inline constexpr Color CARD{0.12f, 0.18f, 0.32f, 1};
inline constexpr Color ACCENT{1.0f, 0.78f, 0.03f, 1};
inline constexpr Color WHITE{1, 1, 1, 1};
inline constexpr Color DIM{0, 0, 0, 0.6f};

SceneObject& AddBox(SceneObject& parent, std::string name, Vec2 position, Vec2 size, Color colour);
// An empty object that fills its parent.
SceneObject& AddFullPanel(SceneObject& parent, std::string name);
// A box that fills its parent.
SceneObject& AddCover(SceneObject& parent, std::string name, Color colour);
// An empty object of a fixed size at one anchor point of its parent.
SceneObject& AddAnchored(SceneObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size);
Text& AddText(SceneObject& parent, std::string name, std::string text, float fontSize, Vec2 position, Vec2 size);
// A box with a button and a centred label.
Button& AddButton(SceneObject& parent, std::string name, std::string label, Vec2 position, Vec2 size,
                  Color colour = ACCENT);
InputField& AddInput(SceneObject& parent, std::string name, std::string placeholder, Vec2 position,
                     InputContentType type = InputContentType::Standard, int characterLimit = 0);

// Pictures the scene draws itself (plain tiles where the packages have no
// art), kept alive for the scene's lifetime by the object that holds them.
class SceneArt : public ComponentOf<SceneArt> {
public:
    SpriteHandle Tile(std::string name, Color colour);

private:
    std::vector<SpriteRef> sprites_;
};

}  // namespace kovalt::screen_parts
