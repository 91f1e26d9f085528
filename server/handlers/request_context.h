#pragma once

#include "server/http/form.h"
#include "server/rules/rule_outcome.h"
#include "server/storage/account_store.h"
#include "server/storage/database.h"
#include "server/storage/transaction.h"

#include <cstdint>
#include <string_view>

namespace kovalt::server {

// The account of the "userId" and "banana" fields; a 401 HttpError unless the key matches.
std::int64_t authenticate(Transaction& tx, const Form& form);
// The same in a read transaction of its own, before a write: keys never change once issued, and the
// check then runs beside other requests instead of on the database's single writer.
std::int64_t authenticate(Database& database, const Form& form);
// The same, returning the whole account: one query where the caller needs the account anyway.
Account authenticatedAccount(Transaction& tx, const Form& form);

int statusOf(Refusal refusal);
// Throws the refusal as an HttpError; does nothing for an accepted outcome.
void enforce(const RuleOutcome& outcome);

// A ball type field: 0 (baseball) or 1 (softball).
int ballTypeField(const Form& form, std::string_view name);
std::int64_t idField(const Form& form, std::string_view name);

}  // namespace kovalt::server
