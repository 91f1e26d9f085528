#pragma once

#include "game/shell/shell_collaborators.h"
#include "platform/scene/button.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/text.h"

#include "platform/scene/control_bindings.h"

namespace kovalt {

// The identity card: the account number and login key the player notes to
// sign in on another device. The key is shown here and nowhere else.
class IdCard : public ComponentOf<IdCard>, public IdCardPrompt {
public:
    Ref<Text> IdText;
    Ref<Text> RecoverKeyText;
    Ref<Button> modalCloseButton;

    void DisplayInfo() override;
    void OnActivate() override;
    void OnDeactivate() override;

    void RemapReferences(const CloneMap& map) override {
        map.Remap(IdText);
        map.Remap(RecoverKeyText);
        map.Remap(modalCloseButton);
    }

private:
    void Close();

    ControlBindings bindings_;
};

}  // namespace kovalt
