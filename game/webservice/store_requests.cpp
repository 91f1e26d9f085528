// The store requests: the web service decides every purchase.
#include "game/webservice/db_helper.h"
#include "game/webservice/reply_text.h"
#include "game/webservice/request_support.h"
#include "platform/log/log.h"
#include "platform/settings/bool_text.h"

namespace kovalt {

using namespace request_support;

// A 200 status is not enough here: the body must also parse as true. Another status, false or
// unreadable text leads to failedCallback, so exactly one of the two is chosen.
Routine DBHelper::TryBallerPurchase(std::string ballerId, Callback successCallback, Callback failedCallback) {
    auto form = BuildValidationForm();
    form.Add("ballerId", std::move(ballerId));
    WebReply reply;
    // The wait must end before reply is read, since Exchange fills it by reference.
    co_await Exchange("/UserProfile/TryBallerPurchase", std::move(form), reply);
    if (!reply.Is(200)) {
        Run(failedCallback);
        co_return;
    }
    auto bought = ParseBoolText(reply_text::Trim(reply.body));
    if (!bought) log::Warning("TryBallerPurchase: the reply is neither true nor false; counted as refused");
    Run(bought.value_or(false) ? successCallback : failedCallback);
}

// Unlike TryBallerPurchase, this goes by the status alone; the body is not looked at, so a 200
// counts as bought whatever it says.
Routine DBHelper::TrySuperPowerPurchase(std::string powerID, Callback successCallback, Callback failedCallback) {
    auto form = BuildValidationForm();
    form.Add("powerID", std::move(powerID));
    WebReply reply;
    co_await Exchange("/UserProfile/TrySuperPowerPurchase", std::move(form), reply);
    Run(reply.Is(200) ? successCallback : failedCallback);
}

// There is no callback for failure: a status other than 200 ends the routine without telling the
// caller.
Routine DBHelper::UnlockEventBaller(Callback successCallback) {
    WebReply reply;
    co_await Exchange("/UserProfile/UnlockEventBaller", BuildValidationForm(), reply);
    if (reply.Is(200)) Run(successCallback);
}

}  // namespace kovalt
