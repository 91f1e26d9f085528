// Random sequences of career, store, power and battle-fee requests from several accounts against the
// real handlers. After every step a ledger kept beside the server, from the requests and their
// answers only, must explain each account's balance: seeds come from play (hits and passes), from a
// doubling of play seeds not doubled before, or from the refund of a fee actually paid; they go to
// the store and to fees. A refused request changes nothing.
#include "tests/server/support/server_test.h"

#include <random>

namespace kovalt::server::test {
namespace {

class EconomyModel : public ServerTest {};

constexpr std::int64_t POWER_PRICE = 100;
constexpr std::int64_t FEE = 20;
constexpr const char* POWERS[] = {"Agent", "Balk", "TopProspect", "Scouted", "TwentyTen"};

struct Ledger {
    Player player;
    std::int64_t balance = 0;
    std::int64_t playSeeds = 0;  // earned by hits and passes
    std::int64_t undoubled = 0;  // play seeds no doubling has paid for yet
    std::int64_t feePaid = 0;    // 1 while a paid fee credit is open
    std::int64_t feeHeld = 0;    // 1 while any fee credit, paid or waived, is open
    int powersBought = 0;
    int powersUsed = 0;
    int currentLevel = 0;  // as the career profile last showed it
    int struckAt = -1;     // the level of the last strikeout
    std::vector<std::string> history;
};

struct Step {
    std::string path;
    Fields fields;
    int level = -1;  // a career hit's level
};

Step pickStep(std::mt19937& rng, const Ledger& account, int currentLevel) {
    auto roll = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    auto level = [&] { return roll(4) == 0 ? roll(5) : currentLevel; };
    const Player& p = account.player;
    // The game offers the return and the doubling right after a strikeout; a hostile client repeats them.
    if (account.struckAt >= 1 && roll(3) == 0) {
        if (roll(2) == 0)
            return {"/UserProfile/SetToLastLevel",
                    p.with({{"ballType", "0"}, {"level", std::to_string(account.struckAt)}})};
        return {"/UserProfile/AwardDoubleSeeds", p.with({{"seeds", "1000000"}})};
    }
    // Weighted towards play, so that runs reach the higher levels and strike out there.
    switch (roll(22)) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4:
        case 16:
        case 17:
        case 18: {
            int at = level();
            return {"/UserProfile/RegisterCareerHit", p.with({{"ballType", "0"}, {"level", std::to_string(at)}}), at};
        }
        case 5:
        case 6:
        case 19: return {"/UserProfile/RegisterCareerWin", p.with({{"ballType", "0"}, {"isBalk", "False"}})};
        case 7: return {"/UserProfile/RegisterCareerStrikeout", p.with({{"ballType", "0"}})};
        case 8:
        case 9:
            return {"/UserProfile/SetToLastLevel", p.with({{"ballType", "0"}, {"level", std::to_string(1 + roll(2))}})};
        case 10:
        case 11:
        case 20: {
            const char* asked[] = {"1", "7", "30", "1000000"};
            return {"/UserProfile/AwardDoubleSeeds", p.with({{"seeds", asked[roll(4)]}})};
        }
        case 12:
            return {"/UserProfile/RegisterHitStreak",
                    p.with({{"ballType", "0"}, {"hitStreak", std::to_string(1 + roll(12))}})};
        case 13: return {"/UserProfile/TrySuperPowerPurchase", p.with({{"powerID", POWERS[roll(5)]}})};
        case 14: return {"/UserProfile/ValidateSuperPower", p.with({{"power", POWERS[roll(5)]}, {"league", "0"}})};
        case 15:
            return {"/BattlePitch/AcceptBattle",
                    p.with({{"battleId", "-1"}, {"doWaiveFee", roll(2) ? "true" : "false"}})};
        default: return {"/BattlePitch/ProcessRefund", p.with({})};
    }
}

// Checks one answered step against the ledger and books it; returns a description of a breach.
std::string book(Ledger& account, const Step& step, const HttpReply& reply, std::int64_t delta, int powersHeld) {
    const std::string& path = step.path;
    bool ok = reply.status == 200;
    if (!ok && delta != 0)
        return "a refused request (" + std::to_string(reply.status) + ") moved " + std::to_string(delta) + " seeds";
    if (path.ends_with("RegisterCareerHit") || path.ends_with("RegisterCareerWin")) {
        // A hit earns its level + 1 and may pass the level (5 x the new level); a win only passes one.
        std::int64_t hitSeeds = step.level >= 0 ? step.level + 1 : 0;
        bool plausible =
            !ok || delta == hitSeeds || (delta > hitSeeds && (delta - hitSeeds) % 5 == 0 && delta - hitSeeds <= 20);
        if (!plausible) return "a career request paid " + std::to_string(delta);
        account.playSeeds += delta;
        account.undoubled += delta;
    } else if (path.ends_with("AwardDoubleSeeds")) {
        if (delta < 0 || delta > account.undoubled)
            return "doubling paid " + std::to_string(delta) + " with " + std::to_string(account.undoubled) +
                   " play seeds not doubled yet";
        account.undoubled -= delta;
    } else if (path.ends_with("TrySuperPowerPurchase")) {
        if (ok && delta != -POWER_PRICE) return "a bought power cost " + std::to_string(-delta);
        account.powersBought += ok ? 1 : 0;
    } else if (path.ends_with("ValidateSuperPower")) {
        if (delta != 0) return "a power use moved seeds";
        account.powersUsed += ok ? 1 : 0;
        if (account.powersUsed > account.powersBought) return "a power was used that was never bought";
    } else if (path.ends_with("AcceptBattle")) {
        bool paid = step.fields.back().second == "false";
        // A credit still held is reused as it stands.
        if (ok && delta != (paid && !account.feeHeld ? -FEE : 0)) return "a fee moved " + std::to_string(delta);
        if (ok && !account.feeHeld) {
            account.feeHeld = 1;
            account.feePaid = paid ? 1 : 0;
        }
    } else if (path.ends_with("ProcessRefund")) {
        if (ok && (delta != FEE || account.feePaid != 1))
            return "a refund paid " + std::to_string(delta) + " with " + std::to_string(account.feePaid) +
                   " paid fee open";
        if (reply.status == 409 && account.feePaid == 1) return "the refund of a paid fee was refused";
        account.feePaid = 0;
        if (ok || reply.status == 409) account.feeHeld = 0;
    } else if (delta != 0) {
        return path + " moved " + std::to_string(delta) + " seeds";
    }
    account.balance += delta;
    if (account.balance < 0) return "negative balance";
    if (powersHeld != account.powersBought - account.powersUsed)
        return "holds " + std::to_string(powersHeld) + " powers";
    return {};
}

int powersHeld(const nlohmann::json& profile) {
    int held = 0;
    for (const char* key : {"AgentPowerCount", "BalkPowerCount", "ScoutedPowerCount", "TopProspectPowerCount",
                            "TwentyTenVisionPowerCount"})
        held += profile.value(key, 0);
    return held;
}

TEST_P(EconomyModel, NoOrderOfRequestsPaysSeedsThatPlayDidNotEarn) {
    for (unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE("random seed " + std::to_string(seed));
        std::mt19937 rng(seed);
        std::vector<Ledger> accounts;
        for (int a = 0; a < 3; ++a)
            accounts.emplace_back().player = server().createPlayer("Ledger" + std::to_string(seed) + std::to_string(a));
        for (int n = 0; n < 400; ++n) {
            Ledger& account = accounts[rng() % accounts.size()];
            Step step = pickStep(rng, account, account.currentLevel);
            if (rng() % 8 == 0) server().clock().advance(11000);  // lets a waiting win lapse
            server().clock().advance(3000);
            // Now and then the step comes with another account's key: it must be refused unchanged.
            Ledger& other = accounts[rng() % accounts.size()];
            bool wrongKey = rng() % 16 == 0 && &other != &account;
            if (wrongKey) step.fields[1].second = other.player.key;
            HttpReply reply = post(step.path, step.fields);
            if (reply.status == 200 && step.path.ends_with("RegisterCareerStrikeout"))
                account.struckAt = account.currentLevel;
            std::int64_t delta = seeds(account.player) - account.balance;
            nlohmann::json profile = career(account.player);
            account.currentLevel = profile["CurrentLevel"].get<int>();
            std::vector<std::string>& history = account.history;
            history.push_back(step.path + " " + encodeForm(Fields(step.fields.begin() + 2, step.fields.end())) +
                              " -> " + std::to_string(reply.status) + " " + reply.body);
            if (wrongKey) {
                ASSERT_EQ(reply.status, 401);
            }
            std::string breach = book(account, step, reply, delta, powersHeld(profile));
            if (!breach.empty()) {
                std::string trail;
                for (std::size_t h = history.size() > 20 ? history.size() - 20 : 0; h < history.size(); ++h)
                    trail += "\n  " + history[h];
                FAIL() << breach << " (account " << account.player.id << ") after:" << trail;
            }
        }
    }
}

KOVALT_SERVER_TEST_SUITE(EconomyModel);

}  // namespace
}  // namespace kovalt::server::test
