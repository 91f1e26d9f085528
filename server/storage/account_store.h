#pragma once

#include "server/rules/battle_rules.h"
#include "server/rules/career_rules.h"
#include "server/storage/transaction.h"

#include <array>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace kovalt::server {

struct Account {
    std::int64_t id = 0;
    std::string guid;
    std::string displayName;
    int ballType = 0;
    std::string ballerId;
    std::int64_t seeds = 0;
    FeeCredit feeCredit = FeeCredit::None;
    std::array<int, 5> powers{};  // indexed by Power
};

struct NewAccount {
    std::string guid;
    std::string displayName;
    int ballType = 0;
    std::string ballerId;
    int age = 0;
    std::string keyHash;
    std::int64_t createdAt = 0;
};

struct DisplayProfile {
    std::int64_t id = 0;
    std::string displayName;
    std::string ballerId;
};

// Accounts, their owned ballers and friend lists.
namespace account_store {

std::int64_t insert(Transaction& tx, const NewAccount& account);
std::optional<Account> find(Transaction& tx, std::int64_t id);
std::optional<std::string> keyHash(Transaction& tx, std::int64_t id);
// The account and its stored key hash in one query, for a request that checks the key and needs the
// account as well.
struct AccountWithKey {
    Account account;
    std::string keyHash;
};
std::optional<AccountWithKey> findWithKey(Transaction& tx, std::int64_t id);
bool exists(Transaction& tx, std::int64_t id);

// Adds delta to the seeds unless that would take them below zero; false when refused.
bool addSeeds(Transaction& tx, std::int64_t id, std::int64_t delta);
// The same, answering the new total; nullopt when refused.
std::optional<std::int64_t> addSeedsReturningTotal(Transaction& tx, std::int64_t id, std::int64_t delta);
bool addPower(Transaction& tx, std::int64_t id, Power power, int delta);
void setFeeCredit(Transaction& tx, std::int64_t id, FeeCredit credit);
void setBallType(Transaction& tx, std::int64_t id, int ballType);
void setBaller(Transaction& tx, std::int64_t id, const std::string& ballerId);
void setAge(Transaction& tx, std::int64_t id, int age);
void setEmail(Transaction& tx, std::int64_t id, const std::string& email, const std::string& domain);
void setPushToken(Transaction& tx, std::int64_t id, const std::string& token);

std::set<std::string> ownedBallers(Transaction& tx, std::int64_t id);
// False when the baller was already owned.
bool grantBaller(Transaction& tx, std::int64_t id, std::string_view ballerId);

std::vector<std::int64_t> friends(Transaction& tx, std::int64_t id);
void replaceFriends(Transaction& tx, std::int64_t id, const std::vector<std::int64_t>& friendIds);
bool addFriend(Transaction& tx, std::int64_t id, std::int64_t friendId);

std::optional<DisplayProfile> display(Transaction& tx, std::int64_t id);

}  // namespace account_store
}  // namespace kovalt::server
