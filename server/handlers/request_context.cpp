/*
 * Authenticates requests and turns rule refusals and form fields into checked values for the
 * handlers. Both transaction-based lookups read the user id, fetch the stored hash and leave the
 * decision to checkKey, which throws a 401 if it fails.
 */
#include "server/handlers/request_context.h"

#include "server/auth/login_key.h"
#include "server/http/http_error.h"
#include "server/storage/account_store.h"

#include <limits>

namespace kovalt::server {

namespace {

// A request without a key is refused before the database is asked.
std::int64_t userIdField(const Form& form) {
    std::int64_t id =
        form.integer("userId", std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
    // Called only for its check; the value is read again in checkKey.
    form.text("banana");
    return id;
}

// An unknown account (no stored hash) costs the same comparison as a known one.
void checkKey(const Form& form, const std::string* stored) {
    // Static, so this hash is computed once and not on each request.
    static const std::string unknown = hashLoginKey("no such account");
    // Compared before stored is tested below. Joining the two into one short-circuit condition
    // would skip the comparison for unknown accounts.
    bool matches = loginKeyMatches(form.text("banana"), stored ? *stored : unknown);
    if (!stored || !matches) throw HttpError(401, "unknown account or wrong key");
}

}  // namespace

std::int64_t authenticate(Transaction& tx, const Form& form) {
    std::int64_t id = userIdField(form);
    auto stored = account_store::keyHash(tx, id);
    checkKey(form, stored ? &*stored : nullptr);
    return id;
}

Account authenticatedAccount(Transaction& tx, const Form& form) {
    auto found = account_store::findWithKey(tx, userIdField(form));
    checkKey(form, found ? &found->keyHash : nullptr);
    // Dereferencing found is valid only because checkKey has thrown if it was empty.
    return std::move(found->account);
}

std::int64_t authenticate(Database& database, const Form& form) {
    std::int64_t id = 0;
    database.read([&](Transaction& tx) { id = authenticate(tx, form); });
    return id;
}

int statusOf(Refusal refusal) {
    switch (refusal) {
        case Refusal::None: return 200;
        case Refusal::Invalid: return 400;
        case Refusal::NotAllowed: return 403;
        case Refusal::NotFound: return 404;
        case Refusal::Conflict: return 409;
        case Refusal::TooFast: return 429;
        case Refusal::NotEnough: return 402;
    }
    // A value that matches no case is answered like an invalid request.
    return 400;
}

void enforce(const RuleOutcome& outcome) {
    if (!outcome.ok()) throw HttpError(statusOf(outcome.refusal), outcome.reason);
}

// The range 0 to 1 is enforced before the cast, so narrowing loses nothing.
int ballTypeField(const Form& form, std::string_view name) { return static_cast<int>(form.integer(name, 0, 1)); }

std::int64_t idField(const Form& form, std::string_view name) {
    return form.integer(name, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
}

}  // namespace kovalt::server
