/*
 * Fills the shell's login view with the forms and panels of signing up and signing in. One
 * LoginView on that object takes most of the button presses: from the name form to the ballers, on
 * to the games, and then to creating the account. Account, ChooseBaller and ChooseGame each sit on
 * their own panel and hold its fields and buttons. The LoginView must be added before the panels,
 * because their buttons bind to it, and it gets its references to them once they are built.
 */
#include "app/scene/login_scene.h"

#include <array>

#include "app/scene/baller_picture.h"
#include "app/scene/motion.h"
#include "app/scene/screen_art.h"
#include "app/scene/screen_parts.h"
#include "platform/scene/dropdown.h"

namespace kovalt {

using namespace screen_parts;

namespace {

// The four starting ballers: the "-xb" starters look right in either game.
constexpr std::array<const char*, 4> kStarters{"zz1-rookie-xb", "zz2-rookie-xb", "zz3-rookie-xb", "zz4-rookie-xb"};
constexpr float kWide = house::CONTENT_WIDTH;
constexpr Vec2 kPrimary{720, 140};
constexpr Vec2 kSecondary{720, 128};

// A button of the scene that calls an operation of the login view.
template <typename F>
void Bind(Button& button, LoginView& view, F operation) {
    // The listener keeps a Ref and its own copy of the operation. If the view is gone when the
    // button is pressed, Get gives null and the press is dropped.
    button.onClick.AddListener([ref = Ref<LoginView>(view), operation] {
        if (auto* self = ref.Get()) operation(*self);
    });
}

SceneObject& AddPanel(SceneObject& parent, std::string name) {
    auto& panel = AddFullPanel(parent, std::move(name));
    // Panels start hidden, so a caller that wants one shown from the start must switch it on
    // itself.
    panel.SetActive(false);
    return panel;
}

// Callers put the label 80 px above the middle of its field, as with 280 for a field at 200.
Text& AddFieldLabel(SceneObject& parent, std::string name, std::string text, float y) {
    auto& label = AddLabel(parent, std::move(name), std::move(text), {0, y}, {800, 56}, house::LABEL_M);
    label.align = TextAlign::Left;
    label.color = house::MUTED;
    return label;
}

AgePopup& AddAgeChoice(SceneObject& form) {
    AddFieldLabel(form, "AgeLabel", "AGE", -20);
    auto& box = form.AddChild("Age");
    box.rect.position = {0, -100};
    box.rect.size = {800, 120};
    auto& dropdown = box.AddComponent<Dropdown>();
    // The caption covers -380 to 300 of a box that runs from -400 to 400, which keeps the right
    // 100 px free of text. The dashes stand there until an age is shown.
    auto& caption = AddLabel(box, "Caption", "--", {-40, 0}, {680, 100}, house::LABEL_L);
    caption.align = TextAlign::Left;
    caption.color = house::INK;
    dropdown.captionText = caption;
    auto& popup = box.AddComponent<AgePopup>();
    // The popup and its dropdown share one object, and the login view reaches the age through the
    // popup returned here.
    popup.ageDropdown = dropdown;
    return popup;
}

Account& BuildAccount(SceneObject& view, LoginView& login) {
    auto& panel = AddPanel(view, "Account");
    auto& account = panel.AddComponent<Account>();

    auto& create = AddPanel(panel, "CreateAccount");
    // Only this form is switched on inside the account panel, which is itself still hidden.
    // Showing the panel therefore opens on the new player's form and not on the sign-in form.
    create.SetActive(true);
    AddTitle(create, "Title", "CREATE YOUR PLAYER", {0, 430}, {kWide, 120}, house::TITLE_L);
    AddFieldLabel(create, "NameLabel", "PLAYER NAME", 280);
    account.AccountField = AddInput(create, "Name", "4 TO 20 CHARACTERS", {0, 200});
    auto& invalid = AddErrorText(create, "InvalidName", "Names have 4 to 20 characters", {0, 100}, {800, 64});
    // The wording is fixed, and the account gets the object and not the text, so the error is
    // shown or hidden as a whole.
    invalid.Owner().SetActive(false);
    account.InvalidUserName = invalid.Owner();
    login.agePopup = AddAgeChoice(create);
    Bind(AddButton(create, "Next", "NEXT", {0, -320}, kPrimary, ButtonLook::Primary), login,
         [](LoginView& v) { v.GotoChooseBaller(); });
    // Swapping the two forms is the account's own work, so this listener holds a Ref to the
    // Account. Bind only serves the login view.
    AddButton(create, "HaveAccount", "I HAVE AN ACCOUNT", {0, -496}, kSecondary, ButtonLook::Secondary)
        .onClick.AddListener([ref = Ref<Account>(account)] {
            if (auto* self = ref.Get()) self->DisplaySigninView();
        });
    Bind(AddButton(create, "Privacy", "PRIVACY POLICY", {-250, -780}, {480, 120}, ButtonLook::Secondary), login,
         [](LoginView& v) { v.LoadPrivacyPolicy(); });
    Bind(AddButton(create, "Terms", "TERMS OF SERVICE", {250, -780}, {480, 120}, ButtonLook::Secondary), login,
         [](LoginView& v) { v.LoadTermsOfService(); });
    account.createAccountView = create;

    auto& signIn = AddPanel(panel, "SignIn");
    AddTitle(signIn, "Title", "SIGN IN", {0, 430}, {kWide, 120}, house::TITLE_L);
    // Plain text fields: the view itself refuses a number that is not one.
    AddFieldLabel(signIn, "AccountNumberLabel", "ACCOUNT NUMBER", 280);
    account.RecoveryAccountField = AddInput(signIn, "AccountNumber", "FROM YOUR PLAYER CARD", {0, 200});
    AddFieldLabel(signIn, "KeyLabel", "LOGIN KEY", 100);
    account.RecoveryKeyField = AddInput(signIn, "Key", "FROM YOUR PLAYER CARD", {0, 20}, InputContentType::Password);
    Bind(AddButton(signIn, "Login", "SIGN IN", {0, -320}, kPrimary, ButtonLook::Primary), login,
         [](LoginView& v) { v.LoginToAccount(); });
    AddButton(signIn, "Back", "NEW PLAYER", {0, -496}, kSecondary, ButtonLook::Secondary)
        .onClick.AddListener([ref = Ref<Account>(account)] {
            if (auto* self = ref.Get()) self->DisplaySignupView();
        });
    // The card fills -30 to -230, between the key field at 20 and the sign-in button, whose upper
    // edge is at -250. A taller card would run into the button.
    auto refused = AddStatusCard(signIn, "Refused", {0, -130}, {kWide, 200}, "SIGN-IN REFUSED",
                                 "That account number and login key do not match. Check them on your player card.");
    // The card is kept by the login view, which makes the sign-in attempt, and not by the account.
    login.signInRefusedCard = *refused.card;
    account.signInView = signIn;
    return account;
}

ChooseBaller& BuildChooseBaller(SceneObject& view, LoginView& login, const ScreenServices& services) {
    auto& panel = AddPanel(view, "ChooseBaller");
    auto& choose = panel.AddComponent<ChooseBaller>();
    AddTitle(panel, "Title", "PICK YOUR BALLER", {0, 560}, {kWide, 120}, house::TITLE_L);
    // Pointers to the four references let the loop fill them by index. The order matches
    // kStarters, and the two arrays must stay the same length because the loop runs to the size of
    // kStarters.
    std::array<Ref<SceneObject>*, 4> slots{&choose.baller1Button, &choose.baller2Button, &choose.baller3Button,
                                           &choose.baller4Button};
    for (std::size_t i = 0; i < kStarters.size(); ++i) {
        // Even indexes go left and the first two go on top, so index 2 lands at -246, -246. The
        // centres are 492 px apart across and 476 down, which leaves 24 px between cards of 468 by
        // 452.
        Vec2 position{i % 2 == 0 ? -246.0f : 246.0f, i < 2 ? 230.0f : -246.0f};
        auto& frame = AddCard(panel, "Frame" + std::to_string(i + 1), position, {468, 452});
        // The button is 24 px smaller than its card on each side, so the card shows as a rim round
        // the baller.
        auto& button = AddButton(frame, "Baller" + std::to_string(i + 1), "", {0, 0}, {420, 404}, WHITE);
        button.Owner().GetComponent<Image>()->preserveAspect = true;
        auto& picture = button.Owner().AddComponent<BallerPicture>();
        picture.ballerId = kStarters[i];
        picture.pictures = services.pictures;
        // The chosen baller's card wears a gold ring.
        auto& mark = AddFullPanel(button.Owner(), "Highlight");
        mark.rect.size = {24, 24};
        auto& ring = mark.AddComponent<Image>();
        // The image has no fill, only its outline, so the ring does not cover the baller under it.
        ring.color = house::TRANSPARENT;
        ring.cornerRadius = house::CARD_RADIUS;
        ring.outlineWidth = 8;
        ring.outlineColor = house::GOLD;
        mark.SetActive(false);
        *slots[i] = button.Owner();
    }
    // Hidden until it is needed, like the name form's error, and again handed over as an object.
    auto& error = AddErrorText(panel, "Error", "Choose a baller to go on", {0, -540}, {kWide, 64});
    error.Owner().SetActive(false);
    choose.errorText = error.Owner();
    Bind(AddButton(panel, "Next", "NEXT", {0, -680}, kPrimary, ButtonLook::Primary), login,
         [](LoginView& v) { v.GotoChooseGame(); });
    return choose;
}

ChooseGame& BuildChooseGame(SceneObject& view, LoginView& login, ShownPictures& pictures) {
    auto& panel = AddPanel(view, "ChooseGame");
    auto& choose = panel.AddComponent<ChooseGame>();
    AddTitle(panel, "Title", "PICK YOUR GAME", {0, 560}, {kWide, 120}, house::TITLE_L);
    // The four pictures must be fetched before the buttons are made, since each button takes its
    // deselected picture from these fields.
    choose.bballSelected = pictures.Use("login-baseball-selected");
    choose.bballDeselected = pictures.Use("login-baseball-deselected");
    choose.sballSelected = pictures.Use("login-softball-selected");
    choose.sballDeselected = pictures.Use("login-softball-deselected");
    auto addChoice = [&](std::string name, std::string label, float y, const SpriteHandle& picture) -> Button& {
        auto& button = AddButton(panel, std::move(name), "", {0, y}, {840, 288}, WHITE);
        button.Owner().GetComponent<Image>()->SetSprite(picture);
        button.Owner().GetComponent<Image>()->shadow = true;
        // The label covers -140 to 380 of a button 840 px wide, so the left 280 px stay free for
        // the picture.
        auto& text = AddTitle(button.Owner(), "Label", std::move(label), {120, 0}, {520, 140}, house::TITLE_L);
        text.align = TextAlign::Left;
        return button;
    };
    // Both choices start with the deselected picture, so neither game looks picked beforehand.
    choose.baseballButton = addChoice("Baseball", "BASEBALL", 250, choose.bballDeselected);
    choose.softballButton = addChoice("Softball", "SOFTBALL", -80, choose.sballDeselected);
    Bind(AddButton(panel, "Finish", "PLAY BALL", {0, -680}, kPrimary, ButtonLook::Primary), login,
         [](LoginView& v) { v.CreateAccount(); });
    return choose;
}

SceneObject& BuildUpdateRequired(SceneObject& view, LoginView& login) {
    auto& panel = AddPanel(view, "UpdateRequired");
    // The card comes before the texts and the button because they are its siblings and not its
    // children, and later siblings are drawn over earlier ones.
    AddCard(panel, "Card", {0, 0}, {984, 800});
    AddTitle(panel, "Title", "UPDATE REQUIRED", {0, 250}, {900, 120}, house::TITLE_L);
    AddText(panel, "Body", "A new version of the game is out. Update it to keep playing.", house::BODY_L, {0, 60},
            {900, 160});
    Bind(AddButton(panel, "Update", "UPDATE", {0, -220}, kPrimary, ButtonLook::Primary), login,
         [](LoginView& v) { v.OpenAppPage(); });
    return panel;
}

void BuildNoConnection(SceneObject& view, LoginView& login) {
    auto status = AddStatusCard(view, "NoConnection", {0, 0}, {kWide, 520}, "NO CONNECTION",
                                "Kovalt cannot reach its server. Check your connection, then try again.");
    // The body is moved to 20 to make room for the button, which fills -80 to -220 of a card that
    // ends at -260.
    status.body->Owner().rect.position = {0, 20};
    Bind(AddButton(*status.card, "Retry", "TRY AGAIN", {0, -150}, {600, 140}, ButtonLook::Primary), login,
         [](LoginView& v) { v.RetrySignIn(); });
    login.noConnectionCard = *status.card;
}

}  // namespace

LoginScene BuildLoginScene(ShellScene& shell, const ScreenServices& services) {
    LoginScene built;
    SceneObject& view = *shell.loginView;
    auto& pictures = PicturesOf(view, *shell.art);
    // The logo hangs on the view itself and not on a panel, so it stays in place while the panels
    // change under it.
    auto& logo = AddTitle(view, "Logo", "KOVALT", {0, 0}, {kWide, 200}, house::TITLE_XL);
    logo.Owner().rect.anchorMin = logo.Owner().rect.anchorMax = {0.5f, 1};
    logo.Owner().rect.position = {0, -house::MARGIN - 120};
    logo.color = house::GOLD;

    // Registered after the shell's plain view on the same object, so the
    // controller's table keeps this one.
    auto& login = view.AddComponent<LoginView>();
    login.id = ViewId::Login;
    login.links = services.links;
    login.appPage = services.pages.AppStorePage;
    login.privacyPolicyPage = services.pages.PrivacyPolicy;
    login.termsOfServicePage = services.pages.TermsOfService;
    built.loginView = &login;

    built.account = &BuildAccount(view, login);
    built.chooseBaller = &BuildChooseBaller(view, login, services);
    built.chooseGame = &BuildChooseGame(view, login, pictures);
    // The buttons inside the panels already hold the login view, and these lines close the circle
    // in the other direction.
    login.account = *built.account;
    login.chooseBaller = *built.chooseBaller;
    login.chooseGame = *built.chooseGame;
    login.updateRequiredView = BuildUpdateRequired(view, login);
    // Built last and straight on the view, so the card lies over whichever panel is open.
    BuildNoConnection(view, login);
    motion::AddFadeIn(view);
    return built;
}

}  // namespace kovalt
