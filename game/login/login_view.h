#pragma once

#include <string>

#include "game/login/account.h"
#include "game/login/choose_baller.h"
#include "game/login/choose_game.h"
#include "game/shell/age_popup.h"
#include "game/shell/view.h"
#include "platform/scene/ref.h"
#include "platform/scene/scene_object.h"

namespace kovalt {

class LinkOpener;

// The first top-level view. It signs a returning player in with the stored
// credentials, or leads a new one through name, baller and game, or signs an
// existing player in on this device with account number and key; then it
// loads the career and hands over to the navigation view. Every request runs
// on this view, so leaving it drops whatever reply is still due.
class LoginView : public ComponentOf<LoginView, View> {
public:
    Ref<Account> account;
    Ref<ChooseBaller> chooseBaller;
    Ref<ChooseGame> chooseGame;
    Ref<SceneObject> updateRequiredView;
    Ref<AgePopup> agePopup;
    // Status cards: the service could not be reached (with a retry), or it
    // refused the account number and key typed in (both optional).
    Ref<SceneObject> noConnectionCard;
    Ref<SceneObject> signInRefusedCard;
    // Set by the scene: the browser and the three pages (https settings).
    LinkOpener* links = nullptr;
    std::string appPage;
    std::string privacyPolicyPage;
    std::string termsOfServicePage;

    // Shown: signs in with the stored credentials, or offers the form.
    void OnActivate() override;
    // Left (signed in, or another view shown): the panels close and both forms
    // empty, so the next time it shows it is what a new player sees.
    void OnDeactivate() override;
    void GotoChooseBaller();
    void GotoChooseGame();
    void CreateAccount();
    void LoginToAccount();
    void OpenAppPage();
    void LoadPrivacyPolicy();
    void LoadTermsOfService();
    void PushToNavigationView();
    // From the no-connection card: signs in with the stored credentials again.
    void RetrySignIn();

    void RemapReferences(const CloneMap& map) override {
        map.Remap(account);
        map.Remap(chooseBaller);
        map.Remap(chooseGame);
        map.Remap(updateRequiredView);
        map.Remap(agePopup);
        map.Remap(noConnectionCard);
        map.Remap(signInRefusedCard);
    }

private:
    void SignInOrOfferAccount();
    void OfferAccount();
    void SignInWithStoredCredentials();
    void ShowCard(const Ref<SceneObject>& card, bool shown);
    void ShowUpdateRequired();
    void OpenPage(const std::string& page);
};

}  // namespace kovalt
