#include "app/scene/login_scene.h"

#include <array>

#include "app/scene/baller_picture.h"
#include "app/scene/screen_parts.h"
#include "platform/scene/dropdown.h"

namespace kovalt {

using namespace screen_parts;

namespace {

// The four starting ballers: the "-xb" starters look right in either game.
constexpr std::array<const char*, 4> kStarters{"zz1-rookie-xb", "zz2-rookie-xb", "zz3-rookie-xb", "zz4-rookie-xb"};

// A button of the scene that calls an operation of the login view.
template <typename F>
void Bind(Button& button, LoginView& view, F operation) {
    button.onClick.AddListener([ref = Ref<LoginView>(view), operation] {
        if (auto* self = ref.Get()) operation(*self);
    });
}

SceneObject& AddPanel(SceneObject& parent, std::string name) {
    auto& panel = parent.AddChild(std::move(name));
    panel.rect.anchorMin = {0, 0};
    panel.rect.anchorMax = {1, 1};
    panel.rect.size = {0, 0};
    panel.SetActive(false);
    return panel;
}

AgePopup& AddAgeChoice(SceneObject& form) {
    AddText(form, "AgeLabel", "AGE", 36, {-300, -80}, {200, 80});
    auto& box = AddBox(form, "Age", {100, -80}, {500, 110}, WHITE);
    auto& dropdown = box.AddComponent<Dropdown>();
    auto& caption = AddText(box, "Caption", "--", 44, {0, 0}, {480, 100});
    caption.color = {0.05f, 0.09f, 0.18f, 1};
    dropdown.captionText = caption;
    auto& popup = box.AddComponent<AgePopup>();
    popup.ageDropdown = dropdown;
    return popup;
}

Account& BuildAccount(SceneObject& view, LoginView& login) {
    auto& panel = AddPanel(view, "Account");
    auto& account = panel.AddComponent<Account>();

    auto& create = AddPanel(panel, "CreateAccount");
    create.SetActive(true);
    AddText(create, "Title", "CREATE YOUR PLAYER", 64, {0, 500}, {1000, 120});
    account.AccountField = AddInput(create, "Name", "PLAYER NAME", {0, 200});
    auto& invalid = AddText(create, "InvalidName", "NAMES HAVE 4 TO 20 CHARACTERS", 34, {0, 100}, {1000, 70});
    invalid.color = {1, 0.35f, 0.3f, 1};
    invalid.Owner().SetActive(false);
    account.InvalidUserName = invalid.Owner();
    login.agePopup = AddAgeChoice(create);
    Bind(AddButton(create, "Next", "NEXT", {0, -300}, {600, 140}), login, [](LoginView& v) { v.GotoChooseBaller(); });
    AddButton(create, "HaveAccount", "I HAVE AN ACCOUNT", {0, -480}, {700, 110}, CARD)
        .onClick.AddListener([ref = Ref<Account>(account)] {
            if (auto* self = ref.Get()) self->DisplaySigninView();
        });
    Bind(AddButton(create, "Privacy", "PRIVACY POLICY", {-250, -800}, {440, 90}, CARD), login,
         [](LoginView& v) { v.LoadPrivacyPolicy(); });
    Bind(AddButton(create, "Terms", "TERMS OF SERVICE", {250, -800}, {440, 90}, CARD), login,
         [](LoginView& v) { v.LoadTermsOfService(); });
    account.createAccountView = create;

    auto& signIn = AddPanel(panel, "SignIn");
    AddText(signIn, "Title", "SIGN IN", 64, {0, 500}, {1000, 120});
    // Plain text fields: the view itself refuses a number that is not one.
    account.RecoveryAccountField = AddInput(signIn, "AccountNumber", "ACCOUNT NUMBER", {0, 250});
    account.RecoveryKeyField = AddInput(signIn, "Key", "LOGIN KEY", {0, 100}, InputContentType::Password);
    Bind(AddButton(signIn, "Login", "SIGN IN", {0, -150}, {600, 140}), login, [](LoginView& v) { v.LoginToAccount(); });
    AddButton(signIn, "Back", "NEW PLAYER", {0, -330}, {600, 110}, CARD).onClick.AddListener([ref = Ref<Account>(account)] {
        if (auto* self = ref.Get()) self->DisplaySignupView();
    });
    account.signInView = signIn;
    return account;
}

ChooseBaller& BuildChooseBaller(SceneObject& view, LoginView& login, const ScreenServices& services) {
    auto& panel = AddPanel(view, "ChooseBaller");
    auto& choose = panel.AddComponent<ChooseBaller>();
    AddText(panel, "Title", "PICK YOUR BALLER", 64, {0, 600}, {1000, 120});
    std::array<Ref<SceneObject>*, 4> slots{&choose.baller1Button, &choose.baller2Button, &choose.baller3Button,
                                           &choose.baller4Button};
    for (std::size_t i = 0; i < kStarters.size(); ++i) {
        Vec2 position{i % 2 == 0 ? -240.0f : 240.0f, i < 2 ? 250.0f : -200.0f};
        auto& highlight = AddBox(panel, "Frame" + std::to_string(i + 1), position, {420, 420}, CARD);
        auto& button = AddButton(highlight, "Baller" + std::to_string(i + 1), "", {0, 0}, {380, 380}, WHITE);
        auto& picture = button.Owner().AddComponent<BallerPicture>();
        picture.ballerId = kStarters[i];
        picture.pictures = services.pictures;
        auto& mark = AddBox(button.Owner(), "Highlight", {0, -210}, {380, 24}, ACCENT);
        mark.SetActive(false);
        *slots[i] = button.Owner();
    }
    auto& error = AddText(panel, "Error", "CHOOSE A BALLER TO GO ON", 36, {0, -480}, {1000, 70});
    error.color = {1, 0.35f, 0.3f, 1};
    error.Owner().SetActive(false);
    choose.errorText = error.Owner();
    Bind(AddButton(panel, "Next", "NEXT", {0, -650}, {600, 140}), login, [](LoginView& v) { v.GotoChooseGame(); });
    return choose;
}

ChooseGame& BuildChooseGame(SceneObject& view, LoginView& login, SceneArt& art) {
    auto& panel = AddPanel(view, "ChooseGame");
    auto& choose = panel.AddComponent<ChooseGame>();
    AddText(panel, "Title", "PICK YOUR GAME", 64, {0, 600}, {1000, 120});
    choose.bballSelected = art.Tile("login-baseball-selected", {0.9f, 0.2f, 0.2f, 1});
    choose.bballDeselected = art.Tile("login-baseball-deselected", {0.4f, 0.15f, 0.15f, 1});
    choose.sballSelected = art.Tile("login-softball-selected", {0.85f, 0.9f, 0.2f, 1});
    choose.sballDeselected = art.Tile("login-softball-deselected", {0.35f, 0.4f, 0.1f, 1});
    auto& baseball = AddButton(panel, "Baseball", "BASEBALL", {0, 250}, {700, 240}, WHITE);
    baseball.Owner().GetComponent<Image>()->SetSprite(choose.bballDeselected);
    auto& softball = AddButton(panel, "Softball", "SOFTBALL", {0, -50}, {700, 240}, WHITE);
    softball.Owner().GetComponent<Image>()->SetSprite(choose.sballDeselected);
    choose.baseballButton = baseball;
    choose.softballButton = softball;
    Bind(AddButton(panel, "Finish", "PLAY BALL", {0, -500}, {600, 140}), login, [](LoginView& v) { v.CreateAccount(); });
    return choose;
}

SceneObject& BuildUpdateRequired(SceneObject& view, LoginView& login) {
    auto& panel = AddPanel(view, "UpdateRequired");
    AddBox(panel, "Card", {0, 0}, {960, 800}, CARD);
    AddText(panel, "Title", "UPDATE REQUIRED", 64, {0, 250}, {900, 120});
    AddText(panel, "Body", "A new version of the game is out. Update it to keep playing.", 36, {0, 80}, {900, 160});
    Bind(AddButton(panel, "Update", "UPDATE", {0, -200}, {600, 140}), login, [](LoginView& v) { v.OpenAppPage(); });
    return panel;
}

}  // namespace

LoginScene BuildLoginScene(ShellScene& shell, const ScreenServices& services) {
    LoginScene built;
    SceneObject& view = *shell.loginView;
    auto& art = view.AddComponent<SceneArt>();
    AddText(view, "Logo", "KOVALT", 140, {0, 760}, {1000, 200}).color = ACCENT;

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
    built.chooseGame = &BuildChooseGame(view, login, art);
    login.account = *built.account;
    login.chooseBaller = *built.chooseBaller;
    login.chooseGame = *built.chooseGame;
    login.updateRequiredView = BuildUpdateRequired(view, login);
    return built;
}

}  // namespace kovalt
