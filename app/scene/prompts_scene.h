#pragma once

#include "app/scene/screen_services.h"
#include "app/scene/shell_scene.h"
#include "game/shell/age_popup.h"
#include "game/shell/display_modal.h"
#include "game/shell/email_popup.h"
#include "game/shell/giveaway_popup.h"
#include "game/shell/id_card.h"
#include "game/shell/instructions_manager.h"
#include "game/shell/modal_view.h"

namespace kovalt {

// The prompts over every view: start-up age and e-mail prompts, identity
// card, instruction overlay, information and giveaway modals. Handed to the
// controller as its identity card and popup sequence.
struct PromptsScene {
    SceneObject* layer = nullptr;
    ModalView* modalView = nullptr;
    AgePopup* agePopup = nullptr;
    EmailPopup* emailPopup = nullptr;
    IdCard* idCard = nullptr;
    InstructionsManager* instructions = nullptr;
    DisplayModal* displayModal = nullptr;
    GiveawayPopup* giveawayPopup = nullptr;
};

PromptsScene BuildPromptsScene(ShellScene& shell, const ScreenServices& services);

}  // namespace kovalt
