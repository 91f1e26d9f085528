#pragma once

#include "platform/scene/component.h"
#include "platform/scene/input_field.h"
#include "platform/scene/ref.h"
#include "platform/scene/scene_object.h"

namespace kovalt {

// The name / sign-in panel of the login view: the create-account form (the
// display name) and the sign-in form (account number and login key).
class Account : public ComponentOf<Account> {
public:
    static constexpr int MIN_NAME_LENGTH = 4;
    static constexpr int MAX_NAME_LENGTH = 20;

    Ref<InputField> AccountField;
    Ref<InputField> RecoveryAccountField;
    Ref<InputField> RecoveryKeyField;
    Ref<SceneObject> InvalidUserName;
    Ref<SceneObject> createAccountView;
    Ref<SceneObject> signInView;

    // Shown: a profile exists and the create-account form is up.
    void OnActivate() override;
    void DisplaySignupView();
    void DisplaySigninView();
    bool TryCheckUserAndDeactivate();
    // Empties both forms (name, account number, login key) and hides the name message.
    void Clear();
    // 4 to 20 characters (not bytes), none of them "," or ":" or a control
    // character: the names the web service accepts.
    bool IsValidUser();

    void RemapReferences(const CloneMap& map) override {
        map.Remap(AccountField);
        map.Remap(RecoveryAccountField);
        map.Remap(RecoveryKeyField);
        map.Remap(InvalidUserName);
        map.Remap(createAccountView);
        map.Remap(signInView);
    }
};

}  // namespace kovalt
