/*
 * Runs the login flow as a chain of panels and asynchronous web-service calls. Activation either
 * signs in with the stored login key or opens the account panel, from which the player goes on
 * through baller and game to CreateAccount, or types credentials for LoginToAccount. Creating an
 * account leads back to SignInOrOfferAccount, and an accepted sign-in ends in
 * PushToNavigationView, which asks for the career before opening the navigation view. Requests
 * start as routines on this view, and callbacks that need the view reach it through a Ref they
 * check first.
 */
#include "game/login/login_view.h"

#include <charconv>
#include <cstdint>
#include <initializer_list>
#include <optional>

#include "game/shell/device_settings.h"
#include "game/shell/kovalt_mobile.h"
#include "game/webservice/db_helper.h"
#include "platform/links/link_opener.h"
#include "platform/log/log.h"
#include "platform/scene/scene.h"
#include "platform/settings/settings_store.h"

namespace kovalt {

namespace {
constexpr const char* kAgeSubmittedKey = "agesubmitted";
constexpr const char* kPlayerIdKey = "playerId";

// Accepts the text only if all of it is one number that fits 32 bits. "123" gives 123; "12a" fails
// because parsing stops before the "a", "2147483648" because it is out of range, and " 12" or
// "+12" because from_chars skips neither spaces nor a plus sign. A minus sign is accepted.
std::optional<std::int32_t> ParseDecimalInt32(const std::string& text) {
    std::int32_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}
}  // namespace

void LoginView::OnActivate() { SignInOrOfferAccount(); }

void LoginView::OnDeactivate() {
    // The list names Component* explicitly because the three pointers have different types, from
    // which no common element type would be deduced.
    for (Component* panel : std::initializer_list<Component*>{account.Get(), chooseBaller.Get(), chooseGame.Get()})
        if (panel) panel->Owner().SetActive(false);
    if (auto* panel = updateRequiredView.Get()) panel->SetActive(false);
    if (auto* form = account.Get()) form->Clear();
}

// Both status cards go down first, so none from an earlier attempt stays up beside the new one.
// The presence of the login key alone then decides the route; the player id is not looked at here.
void LoginView::SignInOrOfferAccount() {
    ShowCard(noConnectionCard, false);
    ShowCard(signInRefusedCard, false);
    if (DeviceSettings().HasKey(SettingsStore::LOGIN_KEY)) {
        SignInWithStoredCredentials();
    } else {
        OfferAccount();
    }
}

// The four callbacks stand for, in this order: accepted, refused, update required, no reply.
// LoginToAccount passes its own four in the same order.
void LoginView::SignInWithStoredCredentials() {
    Ref<LoginView> self(this);
    // A returning player whose sign-in got no reply is told so and may try
    // again; only a refusal offers the account forms.
    StartRoutine(*this, DBHelper::TryBananaLogin(
                            [self] {
                                if (auto* view = self.Get()) view->PushToNavigationView();
                            },
                            [self] {
                                if (auto* view = self.Get()) view->OfferAccount();
                            },
                            [self] {
                                if (auto* view = self.Get()) view->ShowUpdateRequired();
                            },
                            [self] {
                                auto* view = self.Get();
                                if (!view) return;
                                log::Warning("Sign-in: the web service did not answer");
                                view->ShowCard(view->noConnectionCard, true);
                            }));
}

void LoginView::RetrySignIn() {
    ShowCard(noConnectionCard, false);
    // The key is looked up again at the time of the retry. Without one the card just closes and no
    // request is sent.
    if (DeviceSettings().HasKey(SettingsStore::LOGIN_KEY)) SignInWithStoredCredentials();
}

void LoginView::ShowCard(const Ref<SceneObject>& card, bool shown) {
    if (auto* object = card.Get()) object->SetActive(shown);
}

void LoginView::OfferAccount() {
    if (auto* panel = account.Get()) panel->Owner().SetActive(true);
}

void LoginView::ShowUpdateRequired() {
    if (auto* panel = updateRequiredView.Get()) panel->SetActive(true);
}

void LoginView::GotoChooseBaller() {
    auto* panel = account.Get();
    if (panel && panel->TryCheckUserAndDeactivate())
        if (auto* ballers = chooseBaller.Get()) ballers->Owner().SetActive(true);
}

void LoginView::GotoChooseGame() {
    auto* ballers = chooseBaller.Get();
    if (!ballers) return;
    // The choice is read from the profile, not from the highlight. Until there is one, the baller
    // panel stays up with its error text and the game panel does not open.
    if (!ballers->HasChosen()) {
        ballers->DisplayErrorText();
        return;
    }
    ballers->Owner().SetActive(false);
    if (auto* games = chooseGame.Get()) games->Owner().SetActive(true);
}

void LoginView::CreateAccount() {
    if (auto* games = chooseGame.Get()) games->Owner().SetActive(false);
    auto* panel = account.Get();
    auto* name = panel ? panel->AccountField.Get() : nullptr;
    if (!name || name->Text().empty()) return;
    // Without an age popup the text "--" is sent as the age.
    std::string age = agePopup ? agePopup->DropdownValue() : std::string("--");
    Ref<LoginView> self(this);
    // Every reply comes back here: with stored credentials the view signs in,
    // otherwise it offers the form again.
    StartRoutine(*this, DBHelper::TryCreateAccount(age, [self] {
        // This callback is given no result, so the flag is set whatever the reply was. Success
        // shows only afterwards, when SignInOrOfferAccount looks for a login key.
        DeviceSettings().SetInt(kAgeSubmittedKey, 1);
        if (auto* view = self.Get()) view->SignInOrOfferAccount();
    }));
}

void LoginView::LoginToAccount() {
    auto* panel = account.Get();
    if (!panel) return;
    auto* number = panel->RecoveryAccountField.Get();
    auto* key = panel->RecoveryKeyField.Get();
    if (!number || !key || number->Text().empty() || key->Text().empty()) return;
    // Text that is not entirely a 32-bit number ends the attempt here, before any card changes or
    // a request starts.
    auto id = ParseDecimalInt32(number->Text());
    if (!id) return;

    // The key that was checked is the one stored, even if the field changes
    // while the reply is on its way.
    std::string typedKey = key->Text();
    Ref<LoginView> self(this);
    // Cleared before the request, so a card that is up afterwards belongs to this attempt.
    ShowCard(signInRefusedCard, false);
    ShowCard(noConnectionCard, false);
    StartRoutine(*this, DBHelper::TryBananaLogin(
                            *id, typedKey,
                            [self, playerId = *id, typedKey] {
                                log::Info("New Creds Set");
                                SettingsStore& settings = DeviceSettings();
                                // Id and key are written only once the service has accepted them,
                                // so a refused or unanswered attempt leaves earlier credentials in
                                // place. Both are captured by value, because the locals of
                                // LoginToAccount are gone when the reply arrives.
                                settings.SetInt(kPlayerIdKey, playerId);
                                settings.SetString(SettingsStore::LOGIN_KEY, typedKey);
                                if (auto* view = self.Get()) view->PushToNavigationView();
                            },
                            [self] {
                                if (auto* view = self.Get()) view->ShowCard(view->signInRefusedCard, true);
                            },
                            [self] {
                                auto* view = self.Get();
                                if (!view) return;
                                // A refusal or a missing reply leaves the form open for another
                                // try; here it closes before the update panel opens.
                                if (auto* form = view->account.Get()) form->Owner().SetActive(false);
                                view->ShowUpdateRequired();
                            },
                            [self] {
                                if (auto* view = self.Get()) view->ShowCard(view->noConnectionCard, true);
                            }));
}

void LoginView::PushToNavigationView() {
    // The hand-over sits in the callback, so the navigation view is not launched until the career
    // request calls back. The controller is looked up at that moment, and the Home tab is focused
    // after the view is launched.
    StartRoutine(*this, DBHelper::GetCareerProfile([] {
        auto* controller = KovaltMobile::Instance();
        if (!controller) return;
        controller->LaunchNavigationView(true);
        controller->FocusTab(TabId::Home);
    }));
}

void LoginView::OpenPage(const std::string& page) {
    if (links) links->Open(page);
}

void LoginView::OpenAppPage() { OpenPage(appPage); }
void LoginView::LoadPrivacyPolicy() { OpenPage(privacyPolicyPage); }
void LoginView::LoadTermsOfService() { OpenPage(termsOfServicePage); }

}  // namespace kovalt
