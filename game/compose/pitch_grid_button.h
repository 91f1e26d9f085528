#pragma once

#include "game/core/vocabulary.h"
#include "platform/scene/component.h"
#include "platform/scene/image.h"
#include "platform/scene/ref.h"
#include "platform/scene/sprite.h"

namespace kovalt {

// One cell of the aiming grid. Its overlay marks a target the pitch cannot
// reach (and the cell takes no taps), or the chosen target with the arrow of
// the pitch's movement. The cell's Button sits on the same object.
class PitchGridButton : public ComponentOf<PitchGridButton> {
public:
    // Alpha of the overlay, of 255.
    static constexpr float OVERLAY_ALPHA = 123 / 255.0f;

    int gridIndex = -1;
    Ref<Image> buttonSelected;
    SpriteHandle invalidSprite;
    SpriteHandle selectedSprite;
    Ref<Image> pitchPath;

    int GridIndex() const { return gridIndex; }
    // Whether the cell is marked as a target the pitch cannot reach.
    bool IsInvalid() const;

    void MarkInvalid();
    void ResetButton();
    void SelectButton(PitchHand pitchHand, PitchKey pitchKey);
    void DeselectButton();

    void RemapReferences(const CloneMap& map) override {
        map.Remap(buttonSelected);
        map.Remap(pitchPath);
    }

private:
    void SetInteractable(bool interactable);
};

}  // namespace kovalt
