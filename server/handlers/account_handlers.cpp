/*
 * Creates accounts, logs players in and changes single settings of an account. Each handler
 * rejects unexpected form fields and checks the values before it touches the database, then does
 * its storage work in one read or one transaction. Apart from account creation, which hands out
 * the login key, the handlers authenticate inside that same callback. Refusals are thrown as
 * HttpError, so the writes after them do not run.
 */
#include "server/auth/login_key.h"
#include "server/handlers/profile_json.h"
#include "server/handlers/request_context.h"
#include "server/handlers/routes.h"
#include "server/http/http_error.h"
#include "server/rules/account_rules.h"
#include "server/rules/baller_flags.h"
#include "server/storage/account_store.h"
#include "server/storage/career_store.h"

namespace kovalt::server {

namespace {

// Refuses the space as well as control characters. Bytes from 0x80 up fail whichever way char is
// signed: as negative values they lie below the space, as positive ones above '~'. An empty text
// passes, so callers test for emptiness themselves.
bool isPrintableAscii(std::string_view text) {
    for (char c : text)
        if (c <= ' ' || c > '~') return false;
    return true;
}

Reply createAccount(ServiceContext& context, const Request& request) {
    const Form& form = request.form;
    form.allowOnly({"user", "gameType", "ballerId", "age"});
    const std::string& name = form.text("user");
    int ballType = ballTypeField(form, "gameType");
    const std::string& baller = form.text("ballerId");
    // The form's bound of 200 keeps the later cast to int lossless; isValidAge then applies the
    // narrower rule. An age of 150 passes here and is refused below.
    std::int64_t age = form.integer("age", 0, 200);
    if (!isValidDisplayName(name)) throw HttpError(400, "a name has 4 to 20 characters and no \",\" or \":\"");
    if (!isValidBallerPicture(baller) || !isStarterBaller(ownershipIdOfPicture(baller)))
        throw HttpError(400, "a new account starts with a starter baller");
    if (!isValidAge(age)) throw HttpError(400, "the age is 0 or 8 to 99");
    // Asked last, so a request refused for its fields never reaches the limiter of its address.
    if (!context.accountCreation.allow(request.remoteAddress, context.clock.nowMs()))
        throw HttpError(429, "too many new accounts from this address");

    // The account row gets only the hash. The plain key exists in this call alone and leaves with
    // the reply.
    std::string key = generateLoginKey();
    NewAccount account{generateGuid(),       name, ballType, baller, static_cast<int>(age), hashLoginKey(key),
                       context.clock.nowMs()};
    std::int64_t id = 0;
    context.database.transact([&](Transaction& tx) {
        id = account_store::insert(tx, account);
        // Stored in the same transaction as the account, so the account and the first career of
        // its chosen ball type appear together.
        career_store::save(tx, id, ballType, CareerState{});
    });
    // For id 17 the reply is "17:" followed by the key.
    return Reply::text(std::to_string(id) + ":" + key);
}

Reply login(ServiceContext& context, const Request& request) {
    const Form& form = request.form;
    form.allowOnly({"userId", "banana", "api_version", "HOTFIX"});
    form.text("HOTFIX");  // the game always sends it; a login without it is refused like any missing field
    auto version = parseApiVersion(form.text("api_version"));
    // An unreadable version is refused like an old one. With the default minimum of 1.22, 1.21 is
    // refused and 1.22 passes.
    if (!version || *version < context.settings.minimumClientVersion)
        throw HttpError(400, "this version of the game is too old");
    std::string profile;
    context.database.read([&](Transaction& tx) {
        Account account = authenticatedAccount(tx, form);
        profile = playerProfileJson(account, account_store::ownedBallers(tx, account.id),
                                    account_store::friends(tx, account.id));
    });
    return Reply::json(std::move(profile));
}

Reply registerToken(ServiceContext& context, const Request& request) {
    request.form.allowOnly({"userId", "banana", "token"});
    const std::string& token = request.form.text("token");
    if (token.empty() || token.size() > 4096 || !isPrintableAscii(token)) throw HttpError(400, "bad token");
    // authenticate is an argument of the setter, so it has finished before the write starts.
    context.database.transact(
        [&](Transaction& tx) { account_store::setPushToken(tx, authenticate(tx, request.form), token); });
    return Reply::text("");
}

Reply submitAge(ServiceContext& context, const Request& request) {
    request.form.allowOnly({"userId", "banana", "age"});
    std::int64_t age = request.form.integer("age", 0, 200);
    if (!isValidAge(age)) throw HttpError(400, "the age is 0 or 8 to 99");
    context.database.transact(
        [&](Transaction& tx) { account_store::setAge(tx, authenticate(tx, request.form), static_cast<int>(age)); });
    return Reply::text("");
}

Reply submitEmail(ServiceContext& context, const Request& request) {
    request.form.allowOnly({"userId", "banana", "email", "domain"});
    const std::string& local = request.form.text("email");
    const std::string& domain = request.form.text("domain");
    // The address arrives in two halves and the '@' belongs to neither. The limits count bytes: 1
    // to 64 before the '@', 1 to 255 after it.
    bool valid = !local.empty() && local.size() <= 64 && !domain.empty() && domain.size() <= 255 &&
                 isPrintableAscii(local) && isPrintableAscii(domain) && local.find('@') == std::string::npos &&
                 domain.find('@') == std::string::npos;
    if (!valid) throw HttpError(400, "bad e-mail address");
    context.database.transact(
        [&](Transaction& tx) { account_store::setEmail(tx, authenticate(tx, request.form), local, domain); });
    return Reply::text("");
}

Reply updateBaller(ServiceContext& context, const Request& request) {
    request.form.allowOnly({"userId", "banana", "ballerId"});
    const std::string& baller = request.form.text("ballerId");
    if (!isValidBallerPicture(baller)) throw HttpError(400, "bad baller id");
    // Ownership is looked up under an id derived from the picture, while the picture itself is
    // what gets stored.
    std::string owner(ownershipIdOfPicture(baller));
    context.database.transact([&](Transaction& tx) {
        std::int64_t id = authenticate(tx, request.form);
        // Starter ballers need no ownership record, so the lookup is skipped for them. Check and
        // write share one transaction.
        if (!isStarterBaller(owner) && account_store::ownedBallers(tx, id).count(owner) == 0)
            throw HttpError(403, "the baller is not owned");
        account_store::setBaller(tx, id, baller);
    });
    return Reply::text("");
}

// The stored ball type also steers the career: awardDoubleSeeds credits the career of this type.
Reply updateGameMode(ServiceContext& context, const Request& request) {
    request.form.allowOnly({"userId", "banana", "ballType"});
    int ballType = ballTypeField(request.form, "ballType");
    context.database.transact(
        [&](Transaction& tx) { account_store::setBallType(tx, authenticate(tx, request.form), ballType); });
    return Reply::text("");
}

}  // namespace

// Login is the one handler here that uses database.read, and the one marked QuickRead; the others
// open a transaction.
void addAccountRoutes(Router& router, ServiceContext& context) {
    auto bind = [&context](ContextHandler handler) { return withContext(context, handler); };
    router.add("/UserProfile/CreateAccount", bind(createAccount));
    router.add("/UserAuthentication/TryBananaLogin", bind(login), RouteWork::QuickRead);
    router.add("/UserProfile/RegisterToken", bind(registerToken));
    router.add("/UserProfile/SubmitAge", bind(submitAge));
    router.add("/UserProfile/SubmitEmail", bind(submitEmail));
    router.add("/UserProfile/UpdateBallerId", bind(updateBaller));
    router.add("/UserProfile/UpdateGameMode", bind(updateGameMode));
}

}  // namespace kovalt::server
