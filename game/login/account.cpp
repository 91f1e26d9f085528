#include "game/login/account.h"

#include <string_view>

#include "game/webservice/player_profile.h"

namespace kovalt {

namespace {
// Code points of UTF-8 text: every byte that does not continue a sequence.
int CountCharacters(std::string_view text) {
    int count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (auto* target = object.Get()) target->SetActive(shown);
}
}  // namespace

void Account::OnActivate() {
    PlayerProfile::Create();
    DisplaySignupView();
}

void Account::DisplaySignupView() {
    SetShown(createAccountView, true);
    SetShown(signInView, false);
}

void Account::DisplaySigninView() {
    SetShown(createAccountView, false);
    SetShown(signInView, true);
}

bool Account::IsValidUser() {
    auto* field = AccountField.Get();
    if (!field || field->Text().empty()) return false;
    int length = CountCharacters(field->Text());
    return length >= MIN_NAME_LENGTH && length <= MAX_NAME_LENGTH;
}

bool Account::TryCheckUserAndDeactivate() {
    if (!IsValidUser()) {
        SetShown(InvalidUserName, true);
        return false;
    }
    auto profile = PlayerProfile::Instance();
    if (!profile) profile = PlayerProfile::Create();
    profile->DisplayName = AccountField->Text();
    Owner().SetActive(false);
    return true;
}

}  // namespace kovalt
