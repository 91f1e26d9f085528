/*
 * Reads and advances a player's career in one ball type: hits, level passes, streaks, strikeouts,
 * powers and the seeds they earn. Most handlers parse the form and hand a rule to changeCareer,
 * which loads the career, applies the rule to a copy, saves it and adds the seeds. A rule reports
 * refusal in its outcome, and enforce turns that into an error before the career is saved.
 * Handlers with an empty reply discard the seed total that changeCareer returns.
 */
#include "server/handlers/profile_json.h"
#include "server/handlers/progress_updates.h"
#include "server/handlers/request_context.h"
#include "server/handlers/routes.h"
#include "server/http/http_error.h"
#include "server/rules/baller_flags.h"
#include "server/storage/account_store.h"
#include "server/storage/career_store.h"

namespace kovalt::server {

namespace {

// Loads the authenticated player's career of a ball type, lets the rule change it, and saves it with
// the seeds it earned, all in one transaction. Replies the new seed total, or nothing while a win
// waits for its hit (an empty reply leaves the game's total as it is; the hit's reply carries the pass).
template <typename Rule>
Reply changeCareer(ServiceContext& context, const Form& form, int ballType, Rule rule) {
    std::int64_t seeds = 0;
    bool awaitsHit = false;
    // Done before the transaction opens, so a request with bad credentials does not start one.
    std::int64_t id = authenticate(context.database, form);
    context.database.transact([&](Transaction& tx) {
        // Kept unchanged beside the working copy, because save takes the state before and after
        // the rule.
        const CareerState loaded = career_store::load(tx, id, ballType);
        CareerState career = loaded;
        CareerOutcome outcome = rule(tx, id, career);
        // A refusal throws here, so the save, the season count and the seeds below are skipped.
        enforce(outcome);
        career_store::save(tx, id, ballType, loaded, career);
        if (outcome.atTopLevel) countSeasonHit(tx, context, id);
        // Called even when no seeds were gained, since the reply needs the total: a player with
        // 250 seeds who gains none still gets "250".
        auto total = account_store::addSeedsReturningTotal(tx, id, outcome.seedsGained);
        seeds = total ? *total : 0;
        awaitsHit = outcome.passAwaitsHit;
    });
    return Reply::text(awaitsHit ? std::string() : std::to_string(seeds));
}

Reply getCareerProfile(ServiceContext& context, const Request& request) {
    request.form.allowOnly({"userId", "banana", "league"});
    int ballType = ballTypeField(request.form, "league");
    std::string body;
    context.database.read([&](Transaction& tx) {
        Account account = authenticatedAccount(tx, request.form);
        // The career shown is that of the requested league, which need not be the account's
        // current ball type.
        body = careerProfileJson(career_store::load(tx, account.id, ballType), account);
    });
    return Reply::json(std::move(body));
}

Reply registerCareerHit(ServiceContext& context, const Request& request) {
    request.form.allowOnly({"userId", "banana", "ballType", "level"});
    int ballType = ballTypeField(request.form, "ballType");
    int level = static_cast<int>(request.form.integer("level", LITTLE_LEAGUE, MAJORS));
    // Taken before authentication and the transaction, so time spent waiting for the database does
    // not shift the moment that the timing rule judges.
    std::int64_t now = context.clock.nowMs();
    return changeCareer(context, request.form, ballType, [&](Transaction&, std::int64_t, CareerState& career) {
        // This calls the rule, not the handler of the same name. The handler hides the outer name,
        // and the rule is found through the namespace of its CareerState argument.
        return registerCareerHit(career, level, now, context.settings.careerTiming);
    });
}

Reply registerCareerWin(ServiceContext& context, const Request& request) {
    request.form.allowOnly({"userId", "banana", "ballType", "isBalk"});
    int ballType = ballTypeField(request.form, "ballType");
    const std::string& balk = request.form.text("isBalk");
    // The spelling is exact and capitalised, unlike the lower-case true and false of doWaiveFee.
    if (balk != "True" && balk != "False") throw HttpError(400, "isBalk is True or False");
    std::int64_t now = context.clock.nowMs();
    return changeCareer(context, request.form, ballType, [&](Transaction&, std::int64_t, CareerState& career) {
        return registerLevelPass(career, now, context.settings.careerTiming);
    });
}

Reply registerHitStreak(ServiceContext& context, const Request& request) {
    request.form.allowOnly({"userId", "banana", "ballType", "hitStreak"});
    int ballType = ballTypeField(request.form, "ballType");
    int streak = static_cast<int>(request.form.integer("hitStreak", 0, 1000000));
    changeCareer(context, request.form, ballType, [&](Transaction& tx, std::int64_t id, CareerState& career) {
        CareerOutcome outcome;
        // The rule returns only the base part of an outcome. Assigning through the base reference
        // fills in that part and leaves the career fields, such as seedsGained, at their defaults.
        static_cast<RuleOutcome&>(outcome) = registerHitStreak(career, streak);
        // Rewards follow the best streak held after the rule, not the number sent. An accepted
        // shorter streak therefore grants the earlier ballers again, so repeated grants are normal
        // here.
        if (outcome.ok())
            for (std::string_view baller : streakRewardBallers(career.bestStreak))
                account_store::grantBaller(tx, id, baller);
        return outcome;
    });
    return Reply::text("");
}

Reply registerCareerStrikeout(ServiceContext& context, const Request& request) {
    request.form.allowOnly({"userId", "banana", "ballType"});
    int ballType = ballTypeField(request.form, "ballType");
    changeCareer(context, request.form, ballType, [](Transaction&, std::int64_t, CareerState& career) {
        registerStrikeout(career);
        // A strikeout has nothing to refuse and earns nothing, so a default outcome lets
        // changeCareer go on to the save.
        return CareerOutcome{};
    });
    return Reply::text("");
}

Reply setToLastLevel(ServiceContext& context, const Request& request) {
    request.form.allowOnly({"userId", "banana", "ballType", "level"});
    int ballType = ballTypeField(request.form, "ballType");
    int level = static_cast<int>(request.form.integer("level", LITTLE_LEAGUE, MAJORS));
    changeCareer(context, request.form, ballType,
                 [&](Transaction&, std::int64_t, CareerState& career) { return returnToLastLevel(career, level); });
    return Reply::text("");
}

Reply awardDoubleSeeds(ServiceContext& context, const Request& request) {
    request.form.allowOnly({"userId", "banana", "seeds"});
    std::int64_t requested = request.form.integer("seeds", 0, 1000000000);
    // The request names no ball type: the award belongs to the career the player is playing.
    std::int64_t seeds = 0;
    // Repeats the steps of changeCareer, which needs the ball type up front; here it is known only
    // once the account has been read.
    context.database.transact([&](Transaction& tx) {
        Account account = authenticatedAccount(tx, request.form);
        std::int64_t id = account.id;
        int ballType = account.ballType;
        const CareerState loaded = career_store::load(tx, id, ballType);
        CareerState career = loaded;
        // The requested number is only an input to the rule. What is credited below is the
        // outcome's seedsGained.
        CareerOutcome outcome = awardDoubleSeeds(career, requested);
        enforce(outcome);
        career_store::save(tx, id, ballType, loaded, career);
        seeds = account_store::addSeedsReturningTotal(tx, id, outcome.seedsGained).value_or(0);
    });
    return Reply::text(std::to_string(seeds));
}

Reply validateSuperPower(ServiceContext& context, const Request& request) {
    request.form.allowOnly({"userId", "banana", "power", "league"});
    auto power = powerFromName(request.form.text("power"));
    if (!power) throw HttpError(400, "no such power");
    int ballType = ballTypeField(request.form, "league");
    changeCareer(context, request.form, ballType, [&](Transaction& tx, std::int64_t id, CareerState& career) {
        CareerOutcome outcome;
        static_cast<RuleOutcome&>(outcome) = usePower(career, *power);
        // A use is taken from the stock only after the career rule has accepted the power, so a
        // refused power costs nothing.
        if (outcome.ok() && !account_store::addPower(tx, id, *power, -1)) {
            // An empty stock is turned into a refusal, so enforce throws in changeCareer and the
            // career changed by usePower is not saved.
            outcome.refusal = Refusal::NotEnough;
            outcome.reason = "no use of this power left";
        }
        return outcome;
    });
    return Reply::text("");
}

}  // namespace

// GetCareerProfile is the one handler here that only reads, and the one marked QuickRead.
void addCareerRoutes(Router& router, ServiceContext& context) {
    auto bind = [&context](ContextHandler handler) { return withContext(context, handler); };
    router.add("/UserProfile/GetCareerProfile", bind(getCareerProfile), RouteWork::QuickRead);
    router.add("/UserProfile/RegisterCareerHit", bind(registerCareerHit));
    router.add("/UserProfile/RegisterHitStreak", bind(registerHitStreak));
    router.add("/UserProfile/RegisterCareerWin", bind(registerCareerWin));
    router.add("/UserProfile/RegisterCareerStrikeout", bind(registerCareerStrikeout));
    router.add("/UserProfile/SetToLastLevel", bind(setToLastLevel));
    router.add("/UserProfile/AwardDoubleSeeds", bind(awardDoubleSeeds));
    router.add("/UserProfile/ValidateSuperPower", bind(validateSuperPower));
}

}  // namespace kovalt::server
