/*
 * Builds the prompts on one full-size layer of the shell's canvas and ties them to the modal view
 * and the controller. Each builder makes its objects, hands them to the component that runs the
 * prompt and returns that component. BuildPromptsScene keeps their addresses in PromptsScene and
 * passes them on. The order of the calls matters twice: a prompt built later lies over the earlier
 * ones, and the display modal needs the giveaway popup to exist. Button listeners hold a Ref and
 * look it up at the tap, so they do nothing once their target is gone.
 */
#include "app/scene/prompts_scene.h"

#include "app/scene/motion.h"
#include "app/scene/screen_art.h"
#include "app/scene/screen_parts.h"
#include "platform/scene/dropdown.h"
#include "platform/scene/touch_blocker.h"

namespace kovalt {

using namespace screen_parts;

namespace {

// Start-up prompts share one card size, so one never peeks out under another.
constexpr Vec2 kPromptCard{936, 1040};
// Width left for a card's contents once the padding is taken off both sides.
constexpr float kInner = 936 - 2 * house::CARD_PADDING;

Prompt AddMovingPrompt(SceneObject& layer, std::string name, Vec2 cardSize, std::string title,
                       Skippable skippable = Skippable::No) {
    Prompt prompt = AddPrompt(layer, std::move(name), cardSize, std::move(title), skippable);
    // The motion goes on the card alone, so the cover behind it keeps its full size while the card
    // grows.
    prompt.card->AddComponent<motion::ScaleIn>();
    return prompt;
}

AgePopup& BuildAgePopup(SceneObject& layer) {
    // Skippable stays at its default of No and no close listener is added, so Submit is the one
    // button this builder gives the player.
    Prompt prompt = AddMovingPrompt(layer, "AgePopup", kPromptCard, "HOW OLD ARE YOU?");
    SceneObject& card = *prompt.card;
    AddText(card, "Why", "So we can keep the game right for your age.", house::BODY_L, {0, 260}, {kInner, 100});
    auto& box = card.AddChild("Age");
    box.rect.position = {0, 40};
    box.rect.size = {500, 120};
    auto& dropdown = box.AddComponent<Dropdown>();
    auto& caption = AddLabel(box, "Caption", "--", {-30, 0}, {400, 100}, house::LABEL_L);
    caption.color = house::INK;
    // The dropdown is given its caption here; "--" stands there until another text is written.
    dropdown.captionText = caption;
    // The component sits on the cover, so its Owner(), which the modal view receives later, is the
    // cover and not just the card.
    auto& popup = prompt.cover->AddComponent<AgePopup>();
    popup.ageDropdown = dropdown;
    AddButton(card, "Submit", "SUBMIT", {0, -380}, {600, 140}, ButtonLook::Primary)
        .onClick.AddListener([ref = Ref<AgePopup>(popup)] {
            if (auto* self = ref.Get()) self->SubmitAge();
        });
    return popup;
}

EmailPopup& BuildEmailPopup(SceneObject& layer) {
    Prompt prompt = AddMovingPrompt(layer, "EmailPopup", kPromptCard, "STAY IN THE GAME", Skippable::Yes);
    SceneObject& card = *prompt.card;
    AddText(card, "Prompt", "Your e-mail address for news and giveaways", house::BODY_L, {0, 280}, {kInner, 100});
    auto& popup = prompt.cover->AddComponent<EmailPopup>();
    // RFC 5321 caps an address at 254 characters.
    popup.email = AddInput(card, "Email", "E-MAIL", {0, 140}, InputContentType::Email, 254);
    // AddInput takes no size, so the field is fitted to the card's inner width afterwards.
    popup.email->Owner().rect.size = {kInner, 120};
    // Same type and limit as the first field, so an address that fits there can be repeated here.
    // The fields are 144 px apart: 120 of height and a gap of 24.
    popup.confirmEmail = AddInput(card, "ConfirmEmail", "CONFIRM E-MAIL", {0, -4}, InputContentType::Email, 254);
    popup.confirmEmail->Owner().rect.size = {kInner, 120};
    auto& error = AddErrorText(card, "WrongAddress", EmailPopup::WRONG_ADDRESS, {0, -132}, {kInner, 100});
    error.Owner().SetActive(false);
    // The popup gets the text's object, not the Text, so the message is shown by switching the
    // object on; its wording is already set.
    popup.wrongAddressText = error.Owner();
    AddButton(card, "Submit", "SUBMIT", {0, -380}, {600, 140}, ButtonLook::Primary)
        .onClick.AddListener([ref = Ref<EmailPopup>(popup)] {
            if (auto* self = ref.Get()) self->SubmitEmail();
        });
    // Closing goes through Skip() rather than just hiding the cover, so the popup itself handles
    // the refusal. This counts on AddPrompt setting close for a Skippable::Yes prompt.
    prompt.close->onClick.AddListener([ref = Ref<EmailPopup>(popup)] {
        if (auto* self = ref.Get()) self->Skip();
    });
    return popup;
}

IdCard& BuildIdCard(SceneObject& layer) {
    Prompt prompt = AddMovingPrompt(layer, "IdCard", kPromptCard, "YOUR PLAYER CARD");
    SceneObject& card = *prompt.card;
    AddText(card, "Hint", "Note these to sign in on another device", house::BODY_L, {0, 290}, {kInner, 64});
    AddLabel(card, "IdLabel", "ACCOUNT NUMBER", {0, 190}, {kInner, 56}, house::LABEL_M).color = house::MUTED;
    auto& idCard = prompt.cover->AddComponent<IdCard>();
    // Number and key start empty; the component holds both texts so they can be filled in later.
    idCard.IdText = AddTitle(card, "Id", "", {0, 100}, {kInner, 110}, house::TITLE_L);
    idCard.IdText->color = house::GOLD;
    AddLabel(card, "KeyLabel", "LOGIN KEY", {0, -10}, {kInner, 56}, house::LABEL_M).color = house::MUTED;
    idCard.RecoverKeyText = AddText(card, "Key", "", house::BODY_L, {0, -130}, {kInner, 160});
    auto& close = AddButton(card, "Close", "GOT IT", {0, -380}, {600, 140}, ButtonLook::Primary);
    // Starts hidden and gets no listener here; IdCard receives the button through
    // modalCloseButton.
    close.Owner().SetActive(false);
    idCard.modalCloseButton = close;
    return idCard;
}

// The manager sits on the host, which stays active, while the panel below it starts hidden. The
// close button goes back through closeButton because the modal view needs it too.
InstructionsManager& BuildInstructions(SceneObject& layer, ScreenArt& art, Button*& closeButton) {
    auto& host = layer.AddChild("Instructions");
    auto& manager = host.AddComponent<InstructionsManager>();
    auto& panel = AddCover(host, "Panel", DIM);
    panel.AddComponent<TouchBlocker>();
    manager.instructionPanel = panel;
    auto& picture = AddBox(panel, "Picture", {0, 90}, {960, 1400}, WHITE);
    picture.GetComponent<Image>()->preserveAspect = true;
    picture.AddComponent<FollowedPicture>().art = art;
    // On the picture, so it grows in each time the panel brings it into view.
    picture.AddComponent<motion::ScaleIn>();
    manager.instructionImage = picture.GetComponent<Image>();
    panel.SetActive(false);
    // A picture's name pairs a mode with -bb or -sb, and that ending must match the BB or SB of
    // the member it goes to.
    manager.learnSpriteBB = art.Picture("instructions-learn-bb");
    manager.battingCageSpriteBB = art.Picture("instructions-battingcage-bb");
    manager.careerSpriteBB = art.Picture("instructions-career-bb");
    manager.learnSpriteSB = art.Picture("instructions-learn-sb");
    manager.battingCageSpriteSB = art.Picture("instructions-battingcage-sb");
    manager.careerSpriteSB = art.Picture("instructions-career-sb");
    // A child of the host, not of the panel, so hiding the panel doesn't hide it: it has to be
    // switched on and off by itself. Made after the panel, it lies on top of it.
    auto& close = AddButton(host, "Close", "GOT IT", {0, -810}, {600, 140}, ButtonLook::Primary);
    close.Owner().SetActive(false);
    closeButton = &close;
    return manager;
}

GiveawayPopup& BuildGiveaway(SceneObject& layer, const ScreenServices& services) {
    Prompt prompt = AddMovingPrompt(layer, "GiveawayPopup", kPromptCard, "SEASON GIVEAWAY", Skippable::Yes);
    SceneObject& card = *prompt.card;
    AddText(card, "Body", "Finish the season pass to enter the draw", house::BODY_L, {0, 160}, {kInner, 200});
    auto& popup = prompt.cover->AddComponent<GiveawayPopup>();
    popup.links = services.links;
    popup.officialRulesPage = services.pages.GiveawayTerms;
    AddButton(card, "Rules", "OFFICIAL RULES", {0, -200}, {600, 140}, ButtonLook::Secondary)
        .onClick.AddListener([ref = Ref<GiveawayPopup>(popup)] {
            if (auto* self = ref.Get()) self->OpenOfficialRules();
        });
    // Shared by Done and the corner close button, so both ways out do the same: switch off the
    // cover. Nothing is reported to the popup.
    auto hide = [object = Ref<SceneObject>(*prompt.cover)] {
        if (auto* self = object.Get()) self->SetActive(false);
    };
    AddButton(card, "Done", "CLOSE", {0, -380}, {600, 140}, ButtonLook::Primary).onClick.AddListener(hide);
    prompt.close->onClick.AddListener(hide);
    return popup;
}

// Puts its cover and card together itself instead of using AddMovingPrompt, so ScaleIn is added to
// the card by hand. The component sits on the host, which holds both.
DisplayModal& BuildDisplayModal(SceneObject& layer, GiveawayPopup& giveaway, ScreenArt& art) {
    auto& host = AddFullPanel(layer, "DisplayModal");
    auto& modal = host.AddComponent<DisplayModal>();
    // Added before the card so that it lies behind it.
    auto& background = AddCover(host, "Background", DIM);
    background.AddComponent<TouchBlocker>();
    modal.Background = background;
    auto& card = AddCard(host, "Card", {0, 0}, kPromptCard);
    card.AddComponent<motion::ScaleIn>();
    auto& display = AddBox(card, "Display", {0, 160}, {640, 640}, WHITE);
    display.GetComponent<Image>()->preserveAspect = true;
    display.AddComponent<FollowedPicture>().art = art;
    modal.Display = display.GetComponent<Image>();
    modal.MoreInfoText = AddText(card, "MoreInfo", "", house::BODY_L, {0, -250}, {kInner, 150});
    modal.GiveawayPopup = giveaway;
    // Hides the host, which takes the background and the card away together.
    AddButton(card, "Close", "CLOSE", {0, -410}, {600, 140}, ButtonLook::Primary)
        .onClick.AddListener([object = Ref<SceneObject>(host)] {
            if (auto* self = object.Get()) self->SetActive(false);
        });
    return modal;
}

}  // namespace

// The shell's canvas, art and controller are used without a check, so all three must be set before
// this is called.
PromptsScene BuildPromptsScene(ShellScene& shell, const ScreenServices& services) {
    PromptsScene prompts;
    auto& layer = AddFullPanel(*shell.canvas, "Prompts");
    prompts.layer = &layer;

    auto& modal = layer.AddComponent<ModalView>();
    prompts.modalView = &modal;
    // The e-mail prompt lies under the age prompt: both may be up at once.
    prompts.emailPopup = &BuildEmailPopup(layer);
    prompts.agePopup = &BuildAgePopup(layer);
    // The modal view takes the two start-up prompts as objects, but the instructions as their
    // component.
    modal.emailPopup = prompts.emailPopup->Owner();
    modal.agePopup = prompts.agePopup->Owner();

    // Null until BuildInstructions fills it in, so it can be handed to the modal view only after
    // that call.
    Button* closeInstructions = nullptr;
    prompts.instructions = &BuildInstructions(layer, *shell.art, closeInstructions);
    modal.instructionsManager = *prompts.instructions;
    modal.closeModalButton = closeInstructions;

    // Must come before the display modal, which takes the popup by reference.
    prompts.giveawayPopup = &BuildGiveaway(layer, services);
    prompts.displayModal = &BuildDisplayModal(layer, *prompts.giveawayPopup, *shell.art);
    // Built last, so the player card lies over any other prompt that is up.
    prompts.idCard = &BuildIdCard(layer);

    // The controller is given its references once every prompt is built and the modal view has its
    // parts.
    shell.controller->IDCard = *prompts.idCard;
    shell.controller->ModalView = modal;
    return prompts;
}

}  // namespace kovalt
