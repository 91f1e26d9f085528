/*
 * Holds the client, settings store and service root given to Configure in one static context and
 * sends requests through it. Configure has to run first: until then Exchange and Settings, and so
 * BuildValidationForm, throw InvalidOperationError. A request builds its form, then awaits
 * Exchange, which appends the path to the root, waits for the transfer and fills in the caller's
 * reply.
 */
#include "game/webservice/db_helper.h"

#include <optional>

#include "game/webservice/request_support.h"
#include "game/webservice/settings_keys.h"
#include "platform/base/errors.h"
#include "platform/log/log.h"

#ifndef KOVALT_WEBSERVICE_ROOT
#error "KOVALT_WEBSERVICE_ROOT must be set by the build"
#endif

namespace kovalt {
namespace {

// The client and the settings are borrowed, so both must outlive the requests that use them.
// Configure leaves friendsListRefresh as it was.
struct Context {
    WebClient* client = nullptr;
    SettingsStore* settings = nullptr;
    std::string root;
    DBHelper::Callback friendsListRefresh;
};

Context& TheContext() {
    static Context context;
    return context;
}

const Context& RequireContext() {
    const auto& context = TheContext();
    if (!context.client || !context.settings) throw InvalidOperationError("DBHelper is not configured");
    return context;
}

}  // namespace

const char* const DBHelper::WEBSERVICE_ROOT = KOVALT_WEBSERVICE_ROOT;

void DBHelper::Configure(WebClient& client, SettingsStore& settings, std::string root) {
    auto& context = TheContext();
    context.client = &client;
    context.settings = &settings;
    context.root = std::move(root);
}

void DBHelper::ResetForTests() { TheContext() = Context{}; }

// Trailing slashes go because request paths begin with one: a root ending in "/api//" is cut to
// "/api". A null or empty override selects the build's root without a warning.
std::string DBHelper::ResolveRoot(const char* overrideRoot) {
    if (!overrideRoot || !*overrideRoot) return WEBSERVICE_ROOT;
    std::string root = overrideRoot;
    // The login key travels in every form: never to a root without TLS.
    if (!root.starts_with("https://")) {
        log::Warning("Web service root override is not an HTTPS address; using {}", WEBSERVICE_ROOT);
        return WEBSERVICE_ROOT;
    }
    while (root.ends_with('/')) root.pop_back();
    return root;
}

void DBHelper::SetFriendsListRefresh(Callback refresh) { TheContext().friendsListRefresh = std::move(refresh); }

WebForm DBHelper::BuildValidationForm() {
    auto& settings = request_support::Settings();
    WebForm form;
    form.Add("userId", std::to_string(settings.GetInt(settings_keys::PLAYER_ID, 0)));
    form.Add("banana", settings.GetString(settings_keys::LOGIN_KEY, ""));
    return form;
}

namespace request_support {

// The reply is written only after the transfer ends, into a variable of the awaiting caller, which
// must stay alive until then.
Routine Exchange(std::string path, WebForm form, WebReply& reply) {
    const auto& context = RequireContext();
    auto transfer = context.client->Post(context.root + path, form);
    co_await TransferDone(*transfer);
    reply = transfer->Reply();
}

SettingsStore& Settings() { return *RequireContext().settings; }

void RefreshFriendsList() { Run(TheContext().friendsListRefresh); }

}  // namespace request_support

}  // namespace kovalt
