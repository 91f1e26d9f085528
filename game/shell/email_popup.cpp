/*
 * Checks the typed address and sends it only when it passes. The check also rewrites the field, so
 * validation has to run before the text is read for sending.
 */
#include "game/shell/email_popup.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "game/shell/device_settings.h"
#include "game/webservice/db_helper.h"
#include "platform/log/log.h"
#include "platform/scene/scene.h"
#include "platform/settings/settings_store.h"
#include "platform/text/idna.h"
#include "platform/text/regex.h"

namespace kovalt {

namespace {
constexpr const char* kEmailSubmittedKey = "emailsubmitted";

// The domain follows the last "@": a quoted local part may hold one too.
const Regex& DomainPart() {
    // Group 2 is everything after the last "@"; in "a@b"@c.org it is c.org.
    static const Regex regex("(@)([^@]+)$");
    return regex;
}

const Regex& AddressPattern() {
    static const Regex regex(EmailPopup::pattern, RegexOptions::IgnoreCase);
    return regex;
}

bool IsBlank(std::string_view text) {
    // An empty text counts as blank too. The unsigned char keeps bytes above 127 within the range
    // that isspace accepts.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}
}  // namespace

void EmailPopup::SubmitEmail() {
    const bool valid = IsValidEmail();
    if (auto* message = wrongAddressText.Get()) message->SetActive(!valid);
    if (!valid) return;
    // The field needs no null check here because IsValidEmail returns false without one. Its text
    // now holds the ASCII domain, which is what gets sent.
    StartRoutine(*this, DBHelper::SubmitEmail(email->Text(), [this] {
        DeviceSettings().SetInt(kEmailSubmittedKey, 1);
        Owner().SetActive(false);
    }));
}

void EmailPopup::Skip() {
    if (auto* message = wrongAddressText.Get()) message->SetActive(false);
    Owner().SetActive(false);
}

bool EmailPopup::IsValidEmail() {
    auto* field = email.Get();
    if (!field) return false;
    std::string text = field->Text();
    if (IsBlank(text)) return false;

    auto domain = DomainPart().Search(text, DOMAIN_TIMEOUT);
    if (domain.status == MatchStatus::TimedOut) {
        log::Warning("E-mail check: finding the domain took too long");
        return false;
    }
    if (domain.status == MatchStatus::Failed) return false;
    // A text without a domain part skips the conversion and is left to the address pattern, which
    // requires an "@".
    if (domain.Matched()) {
        auto ascii = DomainToAscii(domain.Group(text, 2));
        if (!ascii.ascii) return false;
        const auto& rest = domain.groups[2];
        text = text.substr(0, rest.offset) + *ascii.ascii + text.substr(rest.offset + rest.length);
        field->SetText(text);
    }

    auto match = AddressPattern().Search(text, PATTERN_TIMEOUT);
    if (match.status == MatchStatus::TimedOut) log::Warning("E-mail check: the address took too long to check");
    return match.Matched();
}

}  // namespace kovalt
