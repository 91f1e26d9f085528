/*
 * Runs battles between two players, from the entry fee through pitches, runs and halves to the
 * lobby list. A handler checks the form, loads the battle inside a transaction, lets a rule
 * function change the loaded copy and stores it; changeBattle holds that sequence for most
 * requests on an existing battle. A new battle needs a fee credit first: AcceptBattle with
 * battleId -1 sets it, and StartBattle or a successful MatchRandom consumes it. A half left
 * unfinished is closed while loading, so rules see the battle as it stands after that.
 */
#include "server/handlers/profile_json.h"
#include "server/handlers/progress_updates.h"
#include "server/handlers/request_context.h"
#include "server/handlers/routes.h"
#include "server/http/http_error.h"
#include "server/rules/backgrounds.h"
#include "server/rules/battle_packet.h"
#include "server/storage/account_store.h"
#include "server/storage/battle_store.h"
#include "server/storage/career_store.h"

namespace kovalt::server {

namespace {

// Shown as the away player while a battle is still open, when awayUser names no account to look
// up.
const DisplayProfile RANDOM_OPPONENT{OPEN_OPPONENT, "Random", "zz1-basic-bb"};

// An account without a display profile yields a default one instead of an error, so one missing
// player does not stop a whole list from being built.
BattleNames namesOf(Transaction& tx, const Battle& battle) {
    auto home = account_store::display(tx, battle.homeUser);
    auto away =
        battle.awayUser == OPEN_OPPONENT ? std::optional(RANDOM_OPPONENT) : account_store::display(tx, battle.awayUser);
    return {home.value_or(DisplayProfile{}), away.value_or(DisplayProfile{})};
}

// Stamps the caller's own battle before storing it, so a caller that goes on using it, as
// matchRandom does for its reply, holds what was stored.
void save(Transaction& tx, const ServiceContext& context, Battle& battle) {
    battle.updatedAt = context.clock.nowMs();
    battle_store::save(tx, battle);
}

// Does nothing while the outcome has no winner, so callers can pass the outcome of a half without
// asking whether it decided the battle.
void finish(Transaction& tx, const ServiceContext& context, const Battle& battle, const BattleOutcome& outcome) {
    if (outcome.winner) countBattleWin(tx, context, *outcome.winner, battle.ballType);
}

// A half whose batter went away is closed before anything else looks at the battle.
void closeIfStuck(Transaction& tx, const ServiceContext& context, Battle& battle) {
    // A refused outcome is the normal case: no half is stuck and nothing is stored. The default
    // timeout of 30 * 60 * 1000 is 1,800,000 ms, half an hour.
    BattleOutcome outcome = closeStuckHalf(battle, context.clock.nowMs(), context.settings.stuckHalfTimeoutMs);
    if (!outcome.ok()) return;
    save(tx, context, battle);
    // Closing a half can decide the battle, so a win is counted here just as in
    // resolveHalfRequest.
    finish(tx, context, battle, outcome);
}

// Loading may write, because a stuck half is closed and saved on the way. Call it from transact,
// not from read. The returned battle may therefore differ from the stored one a moment earlier,
// and a late request is judged against the closed half.
Battle loadBattle(Transaction& tx, const ServiceContext& context, std::int64_t id) {
    auto battle = battle_store::load(tx, id);
    if (!battle) throw HttpError(404, "no such battle");
    closeIfStuck(tx, context, *battle);
    return *battle;
}

// Runs a rule on one battle of the authenticated player in one transaction.
template <typename Rule>
void changeBattle(ServiceContext& context, const Form& form, std::int64_t battleId, Rule rule) {
    context.database.transact([&](Transaction& tx) {
        // Authentication comes before loading, so a caller with bad credentials does not learn
        // whether the battle exists. Whether the user takes part in the battle is not tested here;
        // the rule gets the user's id for that.
        std::int64_t user = authenticate(tx, form);
        Battle battle = loadBattle(tx, context, battleId);
        // The rule's return value is not looked at. It has to refuse by throwing, usually through
        // enforce, which skips the save below.
        rule(tx, user, battle);
        save(tx, context, battle);
    });
}

Reply backgroundIds(ServiceContext& context, const Request& request) {
    request.form.allowOnly({"userId", "banana"});
    std::string text;
    context.database.read([&](Transaction& tx) {
        // The level is the highest of the account, not that of one ball type; startBattle judges
        // its background by the same value.
        text = backgroundIdsText(career_store::highestLevelOfAccount(tx, authenticate(tx, request.form)));
    });
    return Reply::text(std::move(text));
}

// Settles a fee in two ways: battleId -1 leaves a credit on the account for a battle still to
// come, and another id pays for a battle that already exists.
Reply acceptBattle(ServiceContext& context, const Request& request) {
    request.form.allowOnly({"userId", "banana", "battleId", "doWaiveFee"});
    std::int64_t battleId = idField(request.form, "battleId");
    const std::string& waive = request.form.text("doWaiveFee");
    if (waive != "true" && waive != "false") throw HttpError(400, "doWaiveFee is true or false");
    bool waived = waive == "true";
    context.database.transact([&](Transaction& tx) {
        std::int64_t user = authenticate(tx, request.form);
        if (battleId == -1) {
            // The fee of a battle not created yet: a credit that the start or the random match consumes.
            // A credit still held (paid, then the game closed before the battle began) is reused as it
            // stands, never charged twice.
            if (account_store::find(tx, user)->feeCredit != FeeCredit::None) return;
            // A waived fee short-circuits past addSeeds and leaves the seeds alone. For a paid
            // one, a false result means the seeds did not suffice, and the throw comes before the
            // credit is set.
            if (!waived && !account_store::addSeeds(tx, user, -BATTLE_FEE)) throw HttpError(402, "not enough seeds");
            // The kind is kept because refunds depend on it: processRefund and rejectBattleRequest
            // return seeds for Paid only.
            account_store::setFeeCredit(tx, user, waived ? FeeCredit::Waived : FeeCredit::Paid);
            return;
        }
        Battle battle = loadBattle(tx, context, battleId);
        // Enforced before any seeds move, so an accept that the rule refuses costs nothing.
        enforce(settleFee(battle, user));
        if (!waived && !account_store::addSeeds(tx, user, -BATTLE_FEE)) throw HttpError(402, "not enough seeds");
        save(tx, context, battle);
    });
    return Reply::text("");
}

Reply processRefund(ServiceContext& context, const Request& request) {
    request.form.allowOnly({"userId", "banana"});
    bool refunded = false;
    context.database.transact([&](Transaction& tx) {
        std::int64_t user = authenticate(tx, request.form);
        FeeCredit credit = account_store::find(tx, user)->feeCredit;
        if (credit == FeeCredit::None) throw HttpError(409, "no battle fee to refund");
        // Cleared for both kinds of credit, so a second refund request ends in the 409 above.
        account_store::setFeeCredit(tx, user, FeeCredit::None);
        // A waived credit lets the transaction finish normally and gets its 409 afterwards.
        // Throwing here instead would leave the callback early, with the removal of the credit not
        // yet completed.
        refunded = credit == FeeCredit::Paid;
        if (refunded) account_store::addSeeds(tx, user, BATTLE_FEE);
    });
    // A waived fee is given up without seeds; the game adds seeds only on a 200.
    return refunded ? Reply::text("") : Reply::withStatus(409, "the fee was waived, nothing to refund");
}

Reply rejectBattleRequest(ServiceContext& context, const Request& request) {
    request.form.allowOnly({"userId", "banana", "battleId", "opponentId"});
    std::int64_t battleId = idField(request.form, "battleId");
    std::int64_t opponent = idField(request.form, "opponentId");
    changeBattle(context, request.form, battleId, [&](Transaction& tx, std::int64_t user, Battle& battle) {
        enforce(rejectBattle(battle, user, opponent));
        // The seeds go to the home player, who paid when starting the battle, whoever sent this
        // request. A waived fee returns nothing.
        if (battle.homeFee == FeeCredit::Paid) account_store::addSeeds(tx, battle.homeUser, BATTLE_FEE);
    });
    return Reply::text("");
}

// Takes the player's fee credit; a 402 when the fee was not settled first.
FeeCredit takeFeeCredit(Transaction& tx, std::int64_t user) {
    // The user must be an existing account, as the result of find is dereferenced untested;
    // callers pass an id fresh from authenticate. The kind of credit is returned because
    // startBattle records it in the new battle.
    FeeCredit credit = account_store::find(tx, user)->feeCredit;
    if (credit == FeeCredit::None) throw HttpError(402, "settle the battle fee first");
    account_store::setFeeCredit(tx, user, FeeCredit::None);
    return credit;
}

Reply matchRandom(ServiceContext& context, const Request& request) {
    request.form.allowOnly({"userId", "banana", "ballType"});
    int ballType = ballTypeField(request.form, "ballType");
    std::optional<std::string> body;
    context.database.transact([&](Transaction& tx) {
        std::int64_t user = authenticate(tx, request.form);
        // Should the callback run more than once, a body left by an earlier run must not be sent
        // when this one finds no open battle.
        body.reset();
        // Tested before the search, so a player without a credit gets a 402 even when no battle is
        // open. The credit is taken only after the join succeeds.
        if (account_store::find(tx, user)->feeCredit == FeeCredit::None)
            throw HttpError(402, "settle the battle fee first");
        auto open = battle_store::oldestOpen(tx, ballType, user);
        if (!open) return;  // the credit stays for the open battle the player starts next
        enforce(joinOpenBattle(*open, user));
        takeFeeCredit(tx, user);
        save(tx, context, *open);
        // Built inside the transaction, because the names are read through tx, and after the save,
        // so it describes the joined battle.
        body = battleJson(*open, namesOf(tx, *open));
    });
    // A 204 tells the game that no open battle was found; the player's credit is untouched.
    return body ? Reply::json(std::move(*body)) : Reply::withStatus(204);
}

Reply startBattle(ServiceContext& context, const Request& request) {
    const Form& form = request.form;
    form.allowOnly({"userId", "banana", "battleType", "pitchHand", "awayUserId", "battlePacket", "backgroundID"});
    int ballType = ballTypeField(form, "battleType");
    int hand = static_cast<int>(form.integer("pitchHand", HAND_LEFT, HAND_RIGHT));
    std::int64_t away = idField(form, "awayUserId");
    const std::string& packet = form.text("battlePacket");
    const std::string& background = form.text("backgroundID");
    // The hand comes out of the packet check itself; when it is absent, the packet was refused and
    // error says why.
    PacketCheck check = checkBattlePacket(packet, ballType);
    if (!check.hand) throw HttpError(400, check.error);
    if (*check.hand != hand) throw HttpError(400, "pitchHand differs from the packet's hand");
    if (!isHomefieldName(background)) throw HttpError(400, "no such background");
    std::int64_t id = 0;
    context.database.transact([&](Transaction& tx) {
        std::int64_t user = authenticate(tx, form);
        // An open battle has no opponent to examine. It waits until matchRandom joins someone to
        // it.
        if (away != OPEN_OPPONENT) {
            if (away == user || !account_store::exists(tx, away)) throw HttpError(400, "no such opponent");
            // The challenger's own friend list decides; the opponent's list is not read.
            auto friends = account_store::friends(tx, user);
            if (std::find(friends.begin(), friends.end(), away) == friends.end())
                throw HttpError(403, "challenges go to friends");
            // validateChallenge answers the same question beforehand, but a battle may start
            // between the two requests, so it is asked again here.
            if (battle_store::activeBetween(tx, user, away))
                throw HttpError(409, "a battle with this player is running");
        }
        if (!isHomefieldUnlocked(background, career_store::highestLevelOfAccount(tx, user)))
            throw HttpError(403, "the background is locked");
        // Taken after the checks above and in the same transaction as the insert, so a refused
        // start does not get as far as spending the credit.
        FeeCredit credit = takeFeeCredit(tx, user);
        id = battle_store::insert(
            tx, newBattle(user, away, ballType, hand, credit, background, packet, context.clock.nowMs()));
    });
    return Reply::text(std::to_string(id));
}

Reply uploadPitch(ServiceContext& context, const Request& request) {
    const Form& form = request.form;
    form.allowOnly({"userId", "banana", "battleId", "opponentId", "pitchHand", "battlePacket"});
    std::int64_t battleId = idField(form, "battleId");
    std::int64_t opponent = idField(form, "opponentId");
    int hand = static_cast<int>(form.integer("pitchHand", HAND_LEFT, HAND_RIGHT));
    const std::string& packet = form.text("battlePacket");
    changeBattle(context, form, battleId, [&](Transaction&, std::int64_t user, Battle& battle) {
        // The ball type comes from the stored battle and not from the form, so the packet can be
        // checked only once the battle is loaded, unlike in startBattle.
        PacketCheck check = checkBattlePacket(packet, battle.ballType);
        if (!check.hand) throw HttpError(400, check.error);
        if (*check.hand != hand) throw HttpError(400, "pitchHand differs from the packet's hand");
        enforce(uploadPitches(battle, user, opponent, hand, packet));
    });
    return Reply::text("");
}

Reply getPitches(ServiceContext& context, const Request& request) {
    request.form.allowOnly({"userId", "banana", "battleId"});
    std::int64_t battleId = idField(request.form, "battleId");
    std::string packet;
    // Fetching is a change too: the rule takes the current time and the battle is saved
    // afterwards, so database.read would not do here.
    changeBattle(context, request.form, battleId, [&](Transaction&, std::int64_t user, Battle& battle) {
        enforce(fetchPitches(battle, user, context.clock.nowMs()));
        // Copied out only after the rule has accepted the player, so a refused request gets no
        // pitches.
        packet = battle.packet;
    });
    return Reply::text(std::move(packet));
}

Reply registerHit(ServiceContext& context, const Request& request) {
    request.form.allowOnly({"userId", "banana", "battleId", "isHome"});
    std::int64_t battleId = idField(request.form, "battleId");
    bool isHome = request.form.integer("isHome", 0, 1) == 1;
    changeBattle(context, request.form, battleId, [&](Transaction&, std::int64_t user, Battle& battle) {
        // The time is the server's, not one sent by the game. With the default interval of 2000
        // ms, a run 1500 ms after the last one comes sooner than a game can produce.
        enforce(registerRun(battle, user, isHome, context.clock.nowMs(), context.settings.minRunIntervalMs));
    });
    return Reply::text("");
}

Reply resolveHalfRequest(ServiceContext& context, const Request& request) {
    request.form.allowOnly({"userId", "banana", "battleId", "transitionId"});
    std::int64_t battleId = idField(request.form, "battleId");
    int transition = static_cast<int>(request.form.integer("transitionId", -1, 5));
    changeBattle(context, request.form, battleId, [&](Transaction& tx, std::int64_t user, Battle& battle) {
        // The outcome is kept because it is needed twice: enforce looks for a refusal, then finish
        // for a winner. The win is counted before changeBattle saves, but in the same transaction.
        BattleOutcome outcome = resolveHalf(battle, user, transition);
        enforce(outcome);
        finish(tx, context, battle, outcome);
    });
    return Reply::text("");
}

// A finished battle stays in both players' lobbies this long, so the one who
// did not make the last play sees how it ended; a rejected one leaves at once.
constexpr std::int64_t FINISHED_LISTED_MS = 3LL * 24 * 60 * 60 * 1000;

Reply activeBattles(ServiceContext& context, const Request& request) {
    request.form.allowOnly({"userId", "banana"});
    std::string body;
    bool stuck = false;
    // Serves both passes below. Each pass authenticates, takes the time and builds its list from
    // scratch, so nothing carries over from an abandoned first pass except the stuck flag.
    auto list = [&](Transaction& tx, bool closeStuck) {
        std::int64_t user = authenticate(tx, request.form);
        std::int64_t now = context.clock.nowMs();
        std::vector<std::pair<Battle, BattleNames>> listed;
        for (Battle& battle : battle_store::listedFor(tx, user, now - FINISHED_LISTED_MS)) {
            // closeStuckHalf changes the battle it is given, so the test runs on a copy and the
            // read pass alters nothing.
            Battle probe = battle;
            if (closeStuckHalf(probe, now, context.settings.stuckHalfTimeoutMs).ok()) {
                stuck = true;
                // One stuck half ends the read pass at once; body stays empty and the second pass
                // fills it.
                if (!closeStuck) return;
                // Closes the listed battle itself, so the entry added below shows the closed half
                // and not the stuck one.
                closeIfStuck(tx, context, battle);
            }
            if (battle.status != BattleStatus::Rejected) listed.emplace_back(battle, namesOf(tx, battle));
        }
        body = battleCatalogJson(listed);
    };
    // Listing only reads, unless a stuck half has to be closed first.
    context.database.read([&](Transaction& tx) { list(tx, false); });
    // If another request has closed the half in the meantime, this pass finds nothing stuck and
    // simply lists.
    if (stuck) context.database.transact([&](Transaction& tx) { list(tx, true); });
    return Reply::json(std::move(body));
}

Reply validateChallenge(ServiceContext& context, const Request& request) {
    request.form.allowOnly({"userId", "banana", "opponentId"});
    std::int64_t opponent = idField(request.form, "opponentId");
    bool running = false;
    // Only an early answer for the game: nothing is reserved, and friendship is first tested in
    // startBattle.
    context.database.read([&](Transaction& tx) {
        std::int64_t user = authenticate(tx, request.form);
        if (opponent == user || !account_store::exists(tx, opponent)) throw HttpError(400, "no such opponent");
        running = battle_store::activeBetween(tx, user, opponent);
    });
    return running ? Reply::withStatus(409, "a battle with this player is running") : Reply::text("");
}

}  // namespace

// GetActiveBattles is no plain read, although it lists: it may open a write transaction to close a
// stuck half, so it does not carry the QuickRead mark.
void addBattleRoutes(Router& router, ServiceContext& context) {
    auto bind = [&context](ContextHandler handler) { return withContext(context, handler); };
    router.add("/BattlePitch/GetBackgroundIDs", bind(backgroundIds), RouteWork::QuickRead);
    router.add("/BattlePitch/AcceptBattle", bind(acceptBattle));
    router.add("/BattlePitch/ProcessRefund", bind(processRefund));
    router.add("/BattlePitch/RejectBattle", bind(rejectBattleRequest));
    router.add("/BattlePitch/MatchRandom", bind(matchRandom));
    router.add("/BattlePitch/ResolveHalf", bind(resolveHalfRequest));
    router.add("/BattlePitch/RegisterHit", bind(registerHit));
    router.add("/BattlePitch/StartBattle", bind(startBattle));
    router.add("/BattlePitch/UploadPitch", bind(uploadPitch));
    router.add("/BattlePitch/GetPitches", bind(getPitches));
    router.add("/BattlePitch/GetActiveBattles", bind(activeBattles));
    router.add("/BattlePitch/ValidateChallengeRequest", bind(validateChallenge));
}

}  // namespace kovalt::server
