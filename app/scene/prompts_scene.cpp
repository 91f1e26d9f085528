#include "app/scene/prompts_scene.h"

#include "app/scene/screen_parts.h"
#include "platform/scene/dropdown.h"

namespace kovalt {

using namespace screen_parts;

namespace {

// A hidden full-screen prompt: a dimmed cover with a card in the middle.
SceneObject& AddPrompt(SceneObject& layer, std::string name, Vec2 cardSize, SceneObject*& card) {
    auto& prompt = AddCover(layer, std::move(name), DIM);
    card = &AddBox(prompt, "Card", {0, 0}, cardSize, CARD);
    prompt.SetActive(false);
    return prompt;
}

AgePopup& BuildAgePopup(SceneObject& layer) {
    SceneObject* card = nullptr;
    auto& prompt = AddPrompt(layer, "AgePopup", {900, 700}, card);
    AddText(*card, "Title", "HOW OLD ARE YOU?", 56, {0, 230}, {860, 100});
    auto& box = AddBox(*card, "Age", {0, 40}, {500, 120}, WHITE);
    auto& dropdown = box.AddComponent<Dropdown>();
    auto& caption = AddText(box, "Caption", "--", 48, {0, 0}, {480, 110});
    caption.color = {0.05f, 0.09f, 0.18f, 1};
    dropdown.captionText = caption;
    auto& popup = prompt.AddComponent<AgePopup>();
    popup.ageDropdown = dropdown;
    AddButton(*card, "Submit", "SUBMIT", {0, -220}, {500, 130}).onClick.AddListener([ref = Ref<AgePopup>(popup)] {
        if (auto* self = ref.Get()) self->SubmitAge();
    });
    return popup;
}

EmailPopup& BuildEmailPopup(SceneObject& layer) {
    SceneObject* card = nullptr;
    auto& prompt = AddPrompt(layer, "EmailPopup", {960, 900}, card);
    AddText(*card, "Title", "STAY IN THE GAME", 56, {0, 330}, {900, 100});
    AddText(*card, "Prompt", "Your e-mail address for news and giveaways", 34, {0, 240}, {900, 80});
    auto& popup = prompt.AddComponent<EmailPopup>();
    // RFC 5321 caps an address at 254 characters.
    popup.email = AddInput(*card, "Email", "E-MAIL", {0, 100}, InputContentType::Email, 254);
    popup.confirmEmail = AddInput(*card, "ConfirmEmail", "CONFIRM E-MAIL", {0, -40}, InputContentType::Email, 254);
    AddButton(*card, "Submit", "SUBMIT", {0, -300}, {500, 130}).onClick.AddListener([ref = Ref<EmailPopup>(popup)] {
        if (auto* self = ref.Get()) self->SubmitEmail();
    });
    return popup;
}

IdCard& BuildIdCard(SceneObject& layer) {
    SceneObject* card = nullptr;
    auto& prompt = AddPrompt(layer, "IdCard", {960, 900}, card);
    AddText(*card, "Title", "YOUR PLAYER CARD", 56, {0, 340}, {900, 100});
    AddText(*card, "Hint", "Note these to sign in on another device", 34, {0, 250}, {900, 80});
    AddText(*card, "IdLabel", "ACCOUNT NUMBER", 34, {0, 150}, {900, 60});
    auto& idCard = prompt.AddComponent<IdCard>();
    idCard.IdText = AddText(*card, "Id", "", 56, {0, 80}, {900, 90});
    AddText(*card, "KeyLabel", "LOGIN KEY", 34, {0, -30}, {900, 60});
    idCard.RecoverKeyText = AddText(*card, "Key", "", 40, {0, -100}, {900, 90});
    auto& close = AddButton(*card, "Close", "GOT IT", {0, -320}, {500, 130});
    close.Owner().SetActive(false);
    idCard.modalCloseButton = close;
    return idCard;
}

InstructionsManager& BuildInstructions(SceneObject& layer, SceneArt& art, Button*& closeButton) {
    auto& host = layer.AddChild("Instructions");
    auto& manager = host.AddComponent<InstructionsManager>();
    auto& panel = AddCover(host, "Panel", DIM);
    manager.instructionPanel = panel;
    manager.instructionImage = AddBox(panel, "Picture", {0, 0}, {1000, 1600}, WHITE).GetComponent<Image>();
    panel.SetActive(false);
    manager.learnSpriteBB = art.Tile("instructions-learn-bb", {0.12f, 0.25f, 0.56f, 1});
    manager.battingCageSpriteBB = art.Tile("instructions-battingcage-bb", {0.12f, 0.25f, 0.56f, 1});
    manager.careerSpriteBB = art.Tile("instructions-career-bb", {0.12f, 0.25f, 0.56f, 1});
    manager.learnSpriteSB = art.Tile("instructions-learn-sb", {0.06f, 0.5f, 0.56f, 1});
    manager.battingCageSpriteSB = art.Tile("instructions-battingcage-sb", {0.06f, 0.5f, 0.56f, 1});
    manager.careerSpriteSB = art.Tile("instructions-career-sb", {0.06f, 0.5f, 0.56f, 1});
    auto& close = AddButton(host, "Close", "CLOSE", {0, -860}, {400, 120});
    close.Owner().SetActive(false);
    closeButton = &close;
    return manager;
}

GiveawayPopup& BuildGiveaway(SceneObject& layer, const ScreenServices& services) {
    SceneObject* card = nullptr;
    auto& prompt = AddPrompt(layer, "GiveawayPopup", {960, 1000}, card);
    AddText(*card, "Title", "SEASON GIVEAWAY", 56, {0, 380}, {900, 100});
    AddText(*card, "Body", "Finish the season pass to enter the draw", 36, {0, 200}, {900, 200});
    auto& popup = prompt.AddComponent<GiveawayPopup>();
    popup.links = services.links;
    popup.officialRulesPage = services.pages.GiveawayTerms;
    AddButton(*card, "Rules", "OFFICIAL RULES", {0, -180}, {600, 120}).onClick.AddListener([ref = Ref<GiveawayPopup>(popup)] {
        if (auto* self = ref.Get()) self->OpenOfficialRules();
    });
    AddButton(*card, "Close", "CLOSE", {0, -360}, {400, 120}).onClick.AddListener([object = Ref<SceneObject>(prompt)] {
        if (auto* self = object.Get()) self->SetActive(false);
    });
    return popup;
}

DisplayModal& BuildDisplayModal(SceneObject& layer, GiveawayPopup& giveaway) {
    auto& host = layer.AddChild("DisplayModal");
    host.rect.anchorMin = {0, 0};
    host.rect.anchorMax = {1, 1};
    host.rect.size = {0, 0};
    auto& modal = host.AddComponent<DisplayModal>();
    auto& background = AddCover(host, "Background", DIM);
    modal.Background = background;
    modal.Display = AddBox(host, "Display", {0, 200}, {900, 900}, WHITE).GetComponent<Image>();
    modal.MoreInfoText = AddText(host, "MoreInfo", "", 40, {0, -400}, {900, 300});
    modal.GiveawayPopup = giveaway;
    AddButton(host, "Close", "CLOSE", {0, -700}, {400, 120}).onClick.AddListener([object = Ref<SceneObject>(host)] {
        if (auto* self = object.Get()) self->SetActive(false);
    });
    return modal;
}

}  // namespace

PromptsScene BuildPromptsScene(ShellScene& shell, const ScreenServices& services) {
    PromptsScene prompts;
    auto& layer = shell.canvas->AddChild("Prompts");
    layer.rect.anchorMin = {0, 0};
    layer.rect.anchorMax = {1, 1};
    layer.rect.size = {0, 0};
    auto& art = layer.AddComponent<SceneArt>();
    prompts.layer = &layer;

    auto& modal = layer.AddComponent<ModalView>();
    prompts.modalView = &modal;
    // The e-mail prompt lies under the age prompt: both may be up at once.
    prompts.emailPopup = &BuildEmailPopup(layer);
    prompts.agePopup = &BuildAgePopup(layer);
    modal.emailPopup = prompts.emailPopup->Owner();
    modal.agePopup = prompts.agePopup->Owner();

    Button* closeInstructions = nullptr;
    prompts.instructions = &BuildInstructions(layer, art, closeInstructions);
    modal.instructionsManager = *prompts.instructions;
    modal.closeModalButton = closeInstructions;

    prompts.giveawayPopup = &BuildGiveaway(layer, services);
    prompts.displayModal = &BuildDisplayModal(layer, *prompts.giveawayPopup);
    prompts.idCard = &BuildIdCard(layer);

    shell.controller->IDCard = *prompts.idCard;
    shell.controller->ModalView = modal;
    return prompts;
}

}  // namespace kovalt
