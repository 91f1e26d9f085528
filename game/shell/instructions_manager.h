/*
 * Declares one panel and one image shared by six pictures, three for each ball type. A public
 * loader picks the set, and the private Load picks the picture within it by mode name.
 */
#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/image.h"
#include "platform/scene/ref.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/sprite.h"

namespace kovalt {

// The instruction pictures of the learn, batting cage and career modes, one
// per ball type.
class InstructionsManager : public ComponentOf<InstructionsManager> {
public:
    // The BB sprites are used by LoadBaseballInstruction.
    SpriteHandle learnSpriteBB;
    SpriteHandle battingCageSpriteBB;
    SpriteHandle careerSpriteBB;
    // The SB sprites are used by LoadSoftballInstruction.
    SpriteHandle learnSpriteSB;
    SpriteHandle battingCageSpriteSB;
    SpriteHandle careerSpriteSB;
    Ref<SceneObject> instructionPanel;
    Ref<Image> instructionImage;

    void LoadBaseballInstruction(const std::string& instructionToLoad);
    void LoadSoftballInstruction(const std::string& instructionToLoad);
    void CloseInstructions();

    // Only the panel and the image point into the scene, so the sprite handles are not remapped.
    void RemapReferences(const CloneMap& map) override {
        map.Remap(instructionPanel);
        map.Remap(instructionImage);
    }

private:
    void Load(const std::string& instructionToLoad, const SpriteHandle& learn, const SpriteHandle& battingCage,
              const SpriteHandle& career);
};

}  // namespace kovalt
