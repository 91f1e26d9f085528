#pragma once

#include <chrono>
#include <string_view>

#include "platform/scene/component.h"
#include "platform/scene/input_field.h"
#include "platform/scene/ref.h"
#include "platform/scene/scene_object.h"

namespace kovalt {

// The start-up prompt for the player's e-mail address. The address is checked
// before it is sent: its domain is turned into its ASCII form (written back
// into the field) and the whole text must match `pattern`. Both matches run
// under a time-out, so no typed text can hold up the frame.
class EmailPopup : public ComponentOf<EmailPopup> {
public:
    // The address check's pattern. Its two conditional groups test for a
    // leading double quote (quoted local part) and an opening square bracket
    // (address literal) by lookahead.
    static constexpr std::string_view pattern =
        R"re(^(?(?=")(".+?(?<!\\)"@)|(([0-9a-z]((\.(?!\.))|[-!#\$%&'\*\+/=\?\^`\{\}\|~\w])*)(?<=[0-9a-z])@))(?(?=\[)(\[(\d{1,3}\.){3}\d{1,3}\])|(([0-9a-z][-0-9a-z]*[0-9a-z]*\.)+[a-z0-9][\-a-z0-9]{0,22}[a-z0-9]))$)re";
    static constexpr std::chrono::milliseconds DOMAIN_TIMEOUT{200};
    static constexpr std::chrono::milliseconds PATTERN_TIMEOUT{250};
    // Shown under the fields when the address is refused.
    static constexpr const char* WRONG_ADDRESS = "That is not an e-mail address. Check it and try again.";

    Ref<InputField> email;
    // Shown beside the address; not consulted.
    Ref<InputField> confirmEmail;
    // The message under the fields for an address that is refused (optional).
    Ref<SceneObject> wrongAddressText;

    // Sends the address when it passes the check; otherwise says so under the fields.
    void SubmitEmail();
    // The player would rather not: the prompt closes and nothing is sent or
    // stored, so it asks again another time.
    void Skip();
    bool IsValidEmail();

    void RemapReferences(const CloneMap& map) override {
        map.Remap(email);
        map.Remap(confirmEmail);
        map.Remap(wrongAddressText);
    }
};

}  // namespace kovalt
