/*
 * Reads and writes accounts, their ballers and their friends with SQL on a transaction that the
 * caller owns; nothing here commits, so a caller can join several calls into one change. Limits
 * such as a balance not below zero are tested inside the UPDATE itself, and the result tells
 * whether a row changed. Lookups of a single account give nothing for an unknown id, while the
 * plain setters change no row and do not report it.
 */
#include "server/storage/account_store.h"

namespace kovalt::server::account_store {

namespace {

// A column name cannot be bound as a parameter, so each power has a whole statement of its own.
// All take the same values in the same order: delta, id and delta again, the last one to test the
// sum that the first would store.
const char* powerColumnUpdate(Power power) {
    switch (power) {
        case Power::Agent:
            return "UPDATE accounts SET agent_powers = agent_powers + ? WHERE id = ? AND agent_powers + ? >= 0";
        case Power::Balk:
            return "UPDATE accounts SET balk_powers = balk_powers + ? WHERE id = ? AND balk_powers + ? >= 0";
        case Power::TopProspect:
            return "UPDATE accounts SET top_prospect_powers = top_prospect_powers + ? WHERE id = ? AND "
                   "top_prospect_powers + ? >= 0";
        case Power::Scouted:
            return "UPDATE accounts SET scouted_powers = scouted_powers + ? WHERE id = ? AND scouted_powers + ? >= 0";
        case Power::TwentyTen:
            return "UPDATE accounts SET twenty_ten_powers = twenty_ten_powers + ? WHERE id = ? AND twenty_ten_powers + "
                   "? >= 0";
    }
    // Reached only by a value outside the enum, since each named power returns above.
    return "";
}

}  // namespace

std::int64_t insert(Transaction& tx, const NewAccount& account) {
    // RETURNING hands back the new id from the same statement, so no second query is needed.
    // Columns not listed here, such as seeds, start at the table's own defaults.
    auto rows = tx.query(
        "INSERT INTO accounts (guid, display_name, ball_type, baller_id, age, key_hash, created_at) "
        "VALUES (?, ?, ?, ?, ?, ?, ?) RETURNING id",
        {account.guid, account.displayName, std::int64_t{account.ballType}, account.ballerId, std::int64_t{account.age},
         account.keyHash, account.createdAt});
    return rows.at(0).integer(0);
}

// Goes through findWithKey so that the column list and its positions exist once, then drops the
// key hash, which most of an account's readers have no use for.
std::optional<Account> find(Transaction& tx, std::int64_t id) {
    auto found = findWithKey(tx, id);
    if (!found) return std::nullopt;
    return std::move(found->account);
}

std::optional<AccountWithKey> findWithKey(Transaction& tx, std::int64_t id) {
    // The reads below go by position, so a column added in the middle shifts each index after it.
    auto rows = tx.query(
        "SELECT id, guid, display_name, ball_type, baller_id, seeds, fee_credit, agent_powers, balk_powers, "
        "top_prospect_powers, scouted_powers, twenty_ten_powers, key_hash FROM accounts WHERE id = ?",
        {id});
    if (rows.empty()) return std::nullopt;
    const SqlRow& row = rows[0];
    AccountWithKey found;
    Account& account = found.account;
    account.id = row.integer(0);
    account.guid = row.text(1);
    account.displayName = row.text(2);
    account.ballType = static_cast<int>(row.integer(3));
    account.ballerId = row.text(4);
    account.seeds = row.integer(5);
    account.feeCredit = static_cast<FeeCredit>(row.integer(6));
    // Columns 7 to 11 follow the order of the Power enum: Agent, Balk, TopProspect, Scouted,
    // TwentyTen. The key hash comes right after them at 12, so another power must move it.
    for (std::size_t i = 0; i < account.powers.size(); ++i) account.powers[i] = static_cast<int>(row.integer(7 + i));
    found.keyHash = row.text(12);
    return found;
}

std::optional<std::string> keyHash(Transaction& tx, std::int64_t id) {
    auto rows = tx.query("SELECT key_hash FROM accounts WHERE id = ?", {id});
    if (rows.empty()) return std::nullopt;
    return rows[0].text(0);
}

bool exists(Transaction& tx, std::int64_t id) { return !tx.query("SELECT 1 FROM accounts WHERE id = ?", {id}).empty(); }

bool addSeeds(Transaction& tx, std::int64_t id, std::int64_t delta) {
    return addSeedsReturningTotal(tx, id, delta).has_value();
}

std::optional<std::int64_t> addSeedsReturningTotal(Transaction& tx, std::int64_t id, std::int64_t delta) {
    // With 30 seeds a delta of -50 would leave -20, so the WHERE fails, no row comes back and the
    // 30 stay. An unknown id gives the same empty result, and the caller cannot tell the two
    // apart. Otherwise RETURNING gives the total after the change.
    auto rows = tx.query("UPDATE accounts SET seeds = seeds + ? WHERE id = ? AND seeds + ? >= 0 RETURNING seeds",
                         {delta, id, delta});
    if (rows.empty()) return std::nullopt;
    return rows[0].integer(0);
}

bool addPower(Transaction& tx, std::int64_t id, Power power, int delta) {
    // No row changes for an unknown id or when the count would fall below zero, and both give
    // false.
    return tx.execute(powerColumnUpdate(power), {std::int64_t{delta}, id, std::int64_t{delta}}) == 1;
}

void setFeeCredit(Transaction& tx, std::int64_t id, FeeCredit credit) {
    tx.execute("UPDATE accounts SET fee_credit = ? WHERE id = ?", {std::int64_t{static_cast<int>(credit)}, id});
}

void setBallType(Transaction& tx, std::int64_t id, int ballType) {
    tx.execute("UPDATE accounts SET ball_type = ? WHERE id = ?", {std::int64_t{ballType}, id});
}

void setBaller(Transaction& tx, std::int64_t id, const std::string& ballerId) {
    tx.execute("UPDATE accounts SET baller_id = ? WHERE id = ?", {ballerId, id});
}

void setAge(Transaction& tx, std::int64_t id, int age) {
    tx.execute("UPDATE accounts SET age = ? WHERE id = ?", {std::int64_t{age}, id});
}

// The address and its domain are written in one statement so that they change together; the domain
// is stored as given and not derived from the address here.
void setEmail(Transaction& tx, std::int64_t id, const std::string& email, const std::string& domain) {
    tx.execute("UPDATE accounts SET email = ?, email_domain = ? WHERE id = ?", {email, domain, id});
}

void setPushToken(Transaction& tx, std::int64_t id, const std::string& token) {
    tx.execute("UPDATE accounts SET push_token = ? WHERE id = ?", {token, id});
}

// An unknown account gives an empty set, just like one that owns nothing.
std::set<std::string> ownedBallers(Transaction& tx, std::int64_t id) {
    std::set<std::string> owned;
    for (const SqlRow& row : tx.query("SELECT baller_id FROM owned_ballers WHERE account_id = ?", {id}))
        owned.insert(row.text(0));
    return owned;
}

// True only when the baller is new to the account. A conflict with a row already stored inserts
// nothing and gives false instead of an error, so a grant can be repeated.
bool grantBaller(Transaction& tx, std::int64_t id, std::string_view ballerId) {
    return tx.execute("INSERT INTO owned_ballers (account_id, baller_id) VALUES (?, ?) ON CONFLICT DO NOTHING",
                      {id, std::string(ballerId)}) == 1;
}

std::vector<std::int64_t> friends(Transaction& tx, std::int64_t id) {
    std::vector<std::int64_t> ids;
    for (const SqlRow& row : tx.query("SELECT friend_id FROM friends WHERE account_id = ? ORDER BY position", {id}))
        ids.push_back(row.integer(0));
    return ids;
}

// The old list goes first and the new one is numbered from 0 in the order given; an empty list
// just clears it. The caller's transaction is what keeps a failure halfway from leaving a partial
// list.
void replaceFriends(Transaction& tx, std::int64_t id, const std::vector<std::int64_t>& friendIds) {
    tx.execute("DELETE FROM friends WHERE account_id = ?", {id});
    std::int64_t position = 0;
    for (std::int64_t friendId : friendIds)
        tx.execute("INSERT INTO friends (account_id, position, friend_id) VALUES (?, ?, ?)",
                   {id, position++, friendId});
}

bool addFriend(Transaction& tx, std::int64_t id, std::int64_t friendId) {
    // MAX without GROUP BY gives one row even when the account has no friends; it is NULL then,
    // and COALESCE makes the first position 0. With positions 0 and 2 stored, the next is 3, so
    // gaps are not filled. A conflict adds nothing and gives false.
    return tx.execute(
               "INSERT INTO friends (account_id, position, friend_id) "
               "SELECT ?, COALESCE(MAX(position) + 1, 0), ? FROM friends WHERE account_id = ? ON CONFLICT DO NOTHING",
               {id, friendId, id}) == 1;
}

// Reads only the columns that a display needs, so the balance and the key hash are not fetched.
std::optional<DisplayProfile> display(Transaction& tx, std::int64_t id) {
    auto rows = tx.query("SELECT id, display_name, baller_id FROM accounts WHERE id = ?", {id});
    if (rows.empty()) return std::nullopt;
    return DisplayProfile{rows[0].integer(0), rows[0].text(1), rows[0].text(2)};
}

}  // namespace kovalt::server::account_store
