#pragma once

#include "game/jumbo/jumbo_pitch_key.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/scene_object.h"

namespace kovalt::jumbo {

// One answer of the fan game's answer screen: its pitch and the border that
// shows it was chosen.
class JumboAnswerButton : public ComponentOf<JumboAnswerButton> {
public:
    JumboPitchKey buttonKey = JumboPitchKey::Curveball;
    Ref<SceneObject> SelectedBorder;

    JumboPitchKey ButtonKey() const { return buttonKey; }
    void ShowBorder() const { SetBorder(true); }
    void HideBorder() const { SetBorder(false); }

private:
    void SetBorder(bool shown) const {
        if (auto* border = SelectedBorder.Get()) border->SetActive(shown);
    }
};

}  // namespace kovalt::jumbo
