/*
 * Handles the sign-up and sign-in views and checks the name entered. Activation creates the
 * profile and shows sign-up; an accepted name is stored in that profile and the screen deactivates
 * itself.
 */
#include "game/login/account.h"

#include <string_view>

#include "game/webservice/player_profile.h"

namespace kovalt {

namespace {
// Code points of UTF-8 text: every byte that does not continue a sequence.
int CountCharacters(std::string_view text) {
    int count = 0;
    // "é" is the bytes C3 A9: C3 counts, A9 masks to 0x80 and does not, giving 1.
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

// The web service refuses "," and ":" (they would break its leaderboard
// text) and control characters (C0, DEL and C1) in a name.
bool HasRefusedCharacter(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == ',' || c == ':' || c < 0x20 || c == 0x7F) return true;
        // C1 controls are encoded as C2 80 to C2 9F. "©", C2 A9, passes.
        if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) < 0xA0) return true;
    }
    return false;
}

void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (auto* target = object.Get()) target->SetActive(shown);
}
}  // namespace

void Account::OnActivate() {
    PlayerProfile::Create();
    DisplaySignupView();
}

void Account::Clear() {
    for (const Ref<InputField>& field : {AccountField, RecoveryAccountField, RecoveryKeyField})
        if (auto* shown = field.Get()) shown->SetText("");
    SetShown(InvalidUserName, false);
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
    if (!field || field->Text().empty() || HasRefusedCharacter(field->Text())) return false;
    // Counted in code points, so accented letters do not use up the limit faster; both bounds are
    // inclusive.
    int length = CountCharacters(field->Text());
    return length >= MIN_NAME_LENGTH && length <= MAX_NAME_LENGTH;
}

bool Account::TryCheckUserAndDeactivate() {
    // A refused name leaves the profile untouched and the screen open.
    if (!IsValidUser()) {
        SetShown(InvalidUserName, true);
        return false;
    }
    auto profile = PlayerProfile::Instance();
    if (!profile) profile = PlayerProfile::Create();
    // The field is known to exist here, because IsValidUser fails without it.
    profile->DisplayName = AccountField->Text();
    Owner().SetActive(false);
    return true;
}

}  // namespace kovalt
