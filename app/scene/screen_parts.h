#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/house_style.h"
#include "platform/scene/button.h"
#include "platform/scene/component.h"
#include "platform/scene/image.h"
#include "platform/scene/input_field.h"
#include "platform/scene/math.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/slider.h"
#include "platform/scene/sprite.h"
#include "platform/scene/text.h"
#include "platform/scene/toggle.h"

// The house style's building blocks for every screen, placed on the 1080 by
// 1920 portrait canvas (positions are offsets from the parent's centre). The
// palette, type scale and measures are in platform/render/house_style.h; a
// screen takes its pieces from here rather than colouring boxes itself.
namespace kovalt::screen_parts {

// Older names of the palette, kept for the screens that use them.
inline constexpr Color PANEL = house::NIGHT;
inline constexpr Color CARD = house::NAVY;
inline constexpr Color ACCENT = house::GOLD;
inline constexpr Color WHITE{1, 1, 1, 1};  // a picture shown untinted
inline constexpr Color DIM = house::DIM;

SceneObject& AddBox(SceneObject& parent, std::string name, Vec2 position, Vec2 size, Color colour);
// An empty object that fills its parent.
SceneObject& AddFullPanel(SceneObject& parent, std::string name);
// A box that fills its parent and takes every touch that lands on it (a
// TouchBlocker): nothing below it can be pressed.
SceneObject& AddCover(SceneObject& parent, std::string name, Color colour);
// An empty object of a fixed size at one anchor point of its parent.
SceneObject& AddAnchored(SceneObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size);

// Texts, chalk on dark, shrinking to fit their box down to the smallest size.
// A title in the display face (144, 96 or 72).
Text& AddTitle(SceneObject& parent, std::string name, std::string text, Vec2 position, Vec2 size,
               float fontSize = house::TITLE_M);
// A label in semibold (48, 40 or 32).
Text& AddLabel(SceneObject& parent, std::string name, std::string text, Vec2 position, Vec2 size,
               float fontSize = house::LABEL_M);
// Body text (36 or 32).
Text& AddText(SceneObject& parent, std::string name, std::string text, float fontSize, Vec2 position, Vec2 size);
// A field's error under it, in the strike red that reads on dark.
Text& AddErrorText(SceneObject& parent, std::string name, std::string text, Vec2 position, Vec2 size);

enum class ButtonLook {
    Primary,    // gold, night label, soft shadow: the one thing to do next
    Secondary,  // navy with a gold outline, chalk label
    Danger,     // deep strike red, chalk label (log out)
};
Button& AddButton(SceneObject& parent, std::string name, std::string label, Vec2 position, Vec2 size, ButtonLook look);
// A rounded button of any colour (white shows its picture untinted), its label
// night on light colours and chalk on dark ones.
Button& AddButton(SceneObject& parent, std::string name, std::string label, Vec2 position, Vec2 size,
                  Color colour = ACCENT);
// Back: a secondary button with an arrow and the word, at the top left of `parent`.
Button& AddBackButton(SceneObject& parent, std::string name = "Back", std::string word = "BACK");
// A small round close control (a cross) at the top right of a card.
Button& AddCloseButton(SceneObject& card, std::string name = "Close");

// A navy card with 32 px corners and a shadow.
SceneObject& AddCard(SceneObject& parent, std::string name, Vec2 position, Vec2 size);

// A prompt: a dim cover that takes every tap over the whole parent, a card in
// the middle and its title at the top of the card. It starts hidden.
struct Prompt {
    SceneObject* cover = nullptr;
    SceneObject* card = nullptr;
    Text* title = nullptr;
    Button* close = nullptr;  // only for prompts that may be skipped
};
enum class Skippable { No, Yes };
Prompt AddPrompt(SceneObject& layer, std::string name, Vec2 cardSize, std::string title,
                 Skippable skippable = Skippable::No);

// A chalk input field whose border turns gold while it is focused.
InputField& AddInput(SceneObject& parent, std::string name, std::string placeholder, Vec2 position,
                     InputContentType type = InputContentType::Standard, int characterLimit = 0);

// A labelled on/off switch: the label on the left, the switch (ON in green,
// OFF muted) on the right of a row `width` wide.
Toggle& AddToggle(SceneObject& parent, std::string name, std::string label, Vec2 position, float width = 860);

// A rounded progress bar, gold on navy, with its count beside it ("12 / 60").
struct ProgressBar {
    Slider* slider = nullptr;
    Text* count = nullptr;
};
ProgressBar AddProgressBar(SceneObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size);

// A card that tells the player about a failure they must know of (no
// connection, a refused sign-in, a failed purchase): a strike-red edge, a
// title and a sentence. It starts hidden.
struct StatusCard {
    SceneObject* card = nullptr;
    Text* title = nullptr;
    Text* body = nullptr;
};
StatusCard AddStatusCard(SceneObject& parent, std::string name, Vec2 position, Vec2 size, std::string title,
                         std::string body);

// Pictures the scene draws itself (plain tiles where the packages have no
// art), kept alive for the scene's lifetime by the object that holds them.
class SceneArt : public ComponentOf<SceneArt> {
public:
    SpriteHandle Tile(std::string name, Color colour);
    // A picture made outside any package (say, read from a file).
    SpriteHandle Keep(SpriteRef sprite);

private:
    std::vector<SpriteRef> sprites_;
};

}  // namespace kovalt::screen_parts
