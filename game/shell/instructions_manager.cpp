/*
 * Puts the picture for a mode into one shared image and opens its panel. The two public loaders
 * differ only in the sprite set they pass on.
 */
#include "game/shell/instructions_manager.h"

namespace kovalt {

void InstructionsManager::LoadBaseballInstruction(const std::string& instructionToLoad) {
    Load(instructionToLoad, learnSpriteBB, battingCageSpriteBB, careerSpriteBB);
}

void InstructionsManager::LoadSoftballInstruction(const std::string& instructionToLoad) {
    Load(instructionToLoad, learnSpriteSB, battingCageSpriteSB, careerSpriteSB);
}

void InstructionsManager::Load(const std::string& instructionToLoad, const SpriteHandle& learn,
                               const SpriteHandle& battingCage, const SpriteHandle& career) {
    if (auto* image = instructionImage.Get()) {
        // The names must match exactly, including case. With another name, such as "learn", the
        // picture stays as it was and the panel still opens.
        if (instructionToLoad == "Learn")
            image->SetSprite(learn);
        else if (instructionToLoad == "BattingCage")
            image->SetSprite(battingCage);
        else if (instructionToLoad == "Career")
            image->SetSprite(career);
    }
    if (auto* panel = instructionPanel.Get()) panel->SetActive(true);
}

void InstructionsManager::CloseInstructions() {
    // The picture is cleared so that the next opening cannot start with the previous one.
    if (auto* image = instructionImage.Get()) image->ClearSprite();
    if (auto* panel = instructionPanel.Get()) panel->SetActive(false);
}

}  // namespace kovalt
