// The account requests: creation, sign-in, push token, age, e-mail, baller
// and ball type.
#include <memory>

#include "game/webservice/db_helper.h"
#include "game/webservice/reply_text.h"
#include "game/webservice/request_support.h"
#include "game/webservice/settings_keys.h"
#include "platform/log/log.h"

namespace kovalt {

using namespace request_support;

namespace {

// The reply to a login, which both forms share.
void AcceptLogin(const WebReply& reply, const DBHelper::Callback& successCallback,
                 const DBHelper::Callback& failedCallback, const DBHelper::Callback& outdatedClientCallback,
                 const DBHelper::Callback& unreachableCallback) {
    // No status means that no answer came. A caller that gave no callback for this case falls
    // through to the last branch and gets failedCallback instead.
    if (!reply.status && unreachableCallback) {
        Run(unreachableCallback);
    } else if (reply.Is(200) && !reply.body.empty()) {
        // A 200 with an empty body does not enter here; it ends in the last branch as a failed
        // sign-in, without a log line.
        std::string error;
        auto parsed = PlayerProfile::FromJson(reply.body, error);
        if (!parsed) {
            // Not signed in, so the player gets the way to sign in again.
            log::Warning("TryBananaLogin: the reply is not a player profile ({}); treated as a failed sign-in", error);
            Run(failedCallback);
            return;
        }
        auto profile = std::make_shared<PlayerProfile>(std::move(*parsed));
        // The profile is installed before the displays are updated and successCallback runs, so
        // code called from there finds the new player through PlayerProfile::Instance().
        PlayerProfile::SetInstance(profile);
        profile->UpdateDisplays();
        // The device's own choice of background wins over the web service's.
        auto& settings = Settings();
        // Both branches replace the background that came with the reply. On a device with no
        // stored choice the default is written as well, so the next login takes the first branch.
        if (settings.HasKey(settings_keys::HOME_BACKGROUND_ID)) {
            profile->HomefieldSpriteID = settings.GetString(settings_keys::HOME_BACKGROUND_ID);
        } else {
            settings.SetString(settings_keys::HOME_BACKGROUND_ID, settings_keys::DEFAULT_HOME_BACKGROUND_ID);
            profile->HomefieldSpriteID = settings_keys::DEFAULT_HOME_BACKGROUND_ID;
        }
        Run(successCallback);
    } else if (reply.Is(400)) {
        // A 400 is kept apart from the other refusals because it has its own callback, for a
        // client that is out of date.
        Run(outdatedClientCallback);
    } else {
        // Refused (401), unreachable, or any other answer (a 500 with a page
        // of text): all leave the player signed out.
        if (!reply.body.empty() && !reply.Is(401))
            log::Warning("TryBananaLogin: answered {}; treated as a failed sign-in", reply.status.value_or(0));
        Run(failedCallback);
    }
}

// Both forms of login pass through here, so the version is sent whichever way the credentials were
// put together.
WebForm LoginForm(WebForm credentials) {
    credentials.Add("api_version", std::string(DBHelper::API_VERSION));
    credentials.Add("HOTFIX", "FORCEUPDATE");
    return credentials;
}

}  // namespace

// The callback runs on every path, including a bad age and a refused request, and is given no
// result. A caller that needs to know whether an account was made has to look at the stored id and
// key. The strings are taken by value in these routines because they must outlive the waits inside
// them.
Routine DBHelper::TryCreateAccount(std::string agedata, Callback callback) {
    auto& player = Player();
    auto age = AgeField(agedata);
    if (!age) {
        log::Warning("TryCreateAccount: the age is not a number; no account requested");
        Run(callback);
        co_return;
    }
    WebForm form;
    form.Add("user", player.DisplayName);
    form.Add("gameType", BallTypeField());
    form.Add("ballerId", player.SelectedBallerId);
    // The parsed number is sent, not the text that was typed.
    form.Add("age", std::to_string(*age));
    WebReply reply;
    co_await Exchange("/UserProfile/CreateAccount", std::move(form), reply);
    if (reply.Is(200)) {
        // A reply of "42:abc" splits into "42" and "abc": the account number and the login key.
        auto pieces = reply_text::Split(reply.body, ':');
        auto id = reply_text::ParseInt32(pieces.front());
        // The number of pieces is tested first, since pieces[1] must not be read when the reply
        // has no colon. Nothing is stored unless both parts are usable, so a new id is never saved
        // beside an old key.
        if (pieces.size() < 2 || !id || pieces[1].empty()) {
            // The body holds the login key: never quote it.
            log::Warning("TryCreateAccount: the reply is not an account number and key; nothing stored");
        } else {
            auto& settings = Settings();
            // The player is asked for again after the wait instead of using the reference taken
            // before it.
            Player().Id = *id;
            settings.SetInt(settings_keys::PLAYER_ID, *id);
            settings.SetString(settings_keys::LOGIN_KEY, pieces[1]);
        }
    }
    Run(callback);
}

// Signs in with an id and key given by the caller; the other form takes its credentials from
// BuildValidationForm. The reply is handled the same way for both.
Routine DBHelper::TryBananaLogin(std::int32_t id, std::string key, Callback successCallback, Callback failedCallback,
                                 Callback outdatedClientCallback, Callback unreachableCallback) {
    WebForm credentials;
    credentials.Add("userId", std::to_string(id));
    credentials.Add("banana", std::move(key));
    WebReply reply;
    co_await Exchange("/UserAuthentication/TryBananaLogin", LoginForm(std::move(credentials)), reply);
    AcceptLogin(reply, successCallback, failedCallback, outdatedClientCallback, unreachableCallback);
}

Routine DBHelper::TryBananaLogin(Callback successCallback, Callback failedCallback, Callback outdatedClientCallback,
                                 Callback unreachableCallback) {
    WebReply reply;
    co_await Exchange("/UserAuthentication/TryBananaLogin", LoginForm(BuildValidationForm()), reply);
    AcceptLogin(reply, successCallback, failedCallback, outdatedClientCallback, unreachableCallback);
}

// The reply is received but not examined, so the caller learns nothing of the outcome.
Routine DBHelper::RegisterToken(std::string token) {
    auto form = BuildValidationForm();
    form.Add("token", std::move(token));
    WebReply reply;
    co_await Exchange("/UserProfile/RegisterToken", std::move(form), reply);
}

// Unlike TryCreateAccount, this runs the callback on a 200 alone: after a bad age or a refusal the
// caller hears nothing.
Routine DBHelper::SubmitAge(std::string age, Callback callback) {
    auto value = AgeField(age);
    if (!value) {
        log::Warning("SubmitAge: the age is not a number; nothing sent");
        co_return;
    }
    auto form = BuildValidationForm();
    form.Add("age", std::to_string(*value));
    WebReply reply;
    co_await Exchange("/UserProfile/SubmitAge", std::move(form), reply);
    if (reply.Is(200)) Run(callback);
}

Routine DBHelper::SubmitEmail(std::string email, Callback callback) {
    // The domain starts after the last "@": a quoted local part may hold one too.
    const auto at = email.rfind('@');
    if (at == std::string::npos) {
        log::Warning("SubmitEmail: the address has no \"@\"; nothing sent");
        co_return;
    }
    auto form = BuildValidationForm();
    // With the sign at index 2, the first two characters go out as "email" and the text from index
    // 3 as "domain". at + 1 is never more than the length, so the second substr cannot throw.
    form.Add("email", email.substr(0, at));
    form.Add("domain", email.substr(at + 1));
    WebReply reply;
    co_await Exchange("/UserProfile/SubmitEmail", std::move(form), reply);
    if (reply.Is(200)) Run(callback);
}

Routine DBHelper::UpdateBallerId(std::string ballerId) {
    auto form = BuildValidationForm();
    // Copied, not moved, because the id is needed again once the service has accepted it.
    form.Add("ballerId", ballerId);
    WebReply reply;
    co_await Exchange("/UserProfile/UpdateBallerId", std::move(form), reply);
    // The profile changes after the service has agreed, so a refused baller is not shown as
    // selected.
    if (!reply.Is(200)) co_return;
    // Fetched after the wait, as the player may have changed or signed out in the meantime.
    auto player = PlayerProfile::Instance();
    if (!player) co_return;
    player->SelectedBallerId = ballerId;
    player->UpdateDisplays();
}

// Takes no value: BallTypeField() supplies it, so a change of type has to be made before the call.
Routine DBHelper::UpdateBallType() {
    auto form = BuildValidationForm();
    form.Add("ballType", BallTypeField());
    WebReply reply;
    co_await Exchange("/UserProfile/UpdateGameMode", std::move(form), reply);
}

}  // namespace kovalt
