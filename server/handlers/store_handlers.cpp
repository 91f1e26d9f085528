/*
 * Sells ballers and powers for seeds and applies the season's event grants. A purchase looks up
 * its product before opening the transaction, then authenticates, takes the price and hands over
 * the goods inside it, so payment and goods belong to one transaction.
 */
#include "server/handlers/progress_updates.h"
#include "server/handlers/request_context.h"
#include "server/handlers/routes.h"
#include "server/http/http_error.h"
#include "server/rules/store_catalog.h"
#include "server/storage/account_store.h"

namespace kovalt::server {

namespace {

// Answers "true" or "false": false for a baller already owned or too dear.
Reply ballerPurchase(ServiceContext& context, const Request& request) {
    request.form.allowOnly({"userId", "banana", "ballerId"});
    auto product = findProduct(request.form.text("ballerId"));
    // A product with power set is a power, one without is a baller. This keeps a power's id from
    // being bought through the baller request.
    if (!product || product->power) throw HttpError(400, "no such baller in the store");
    bool bought = false;
    context.database.transact([&](Transaction& tx) {
        std::int64_t id = authenticate(tx, request.form);
        // Set again inside the lambda, so a repeated run could not keep the result of an earlier
        // one.
        bought = false;
        // Ownership is tested before the charge, so a baller already owned costs nothing.
        if (account_store::ownedBallers(tx, id).count(std::string(product->ballerId)) > 0) return;
        // The price is added as a negative amount: a price of 500 adds -500. A false result ends
        // the purchase before the grant.
        if (!account_store::addSeeds(tx, id, -product->price)) return;
        account_store::grantBaller(tx, id, product->ballerId);
        bought = true;
    });
    return Reply::text(bought ? "true" : "false");
}

Reply powerPurchase(ServiceContext& context, const Request& request) {
    request.form.allowOnly({"userId", "banana", "powerID"});
    auto product = findProduct(request.form.text("powerID"));
    if (!product || !product->power) throw HttpError(400, "no such power in the store");
    context.database.transact([&](Transaction& tx) {
        std::int64_t id = authenticate(tx, request.form);
        // Too few seeds end this request with status 402, unlike a baller purchase, which answers
        // "false". Powers are counted, so owning one doesn't prevent buying another.
        if (!account_store::addSeeds(tx, id, -product->price)) throw HttpError(402, "not enough seeds");
        account_store::addPower(tx, id, *product->power, 1);
    });
    return Reply::text("");
}

// No screen sends this; it applies the season's tier rule, which is what unlocks event ballers.
Reply unlockEventBaller(ServiceContext& context, const Request& request) {
    request.form.allowOnly({"userId", "banana"});
    // The returned season counts are dropped, as the reply is empty.
    context.database.transact(
        [&](Transaction& tx) { grantSeasonBallers(tx, context, authenticate(tx, request.form)); });
    return Reply::text("");
}

}  // namespace

void addStoreRoutes(Router& router, ServiceContext& context) {
    router.add("/UserProfile/TryBallerPurchase", withContext(context, ballerPurchase));
    router.add("/UserProfile/TrySuperPowerPurchase", withContext(context, powerPurchase));
    router.add("/UserProfile/UnlockEventBaller", withContext(context, unlockEventBaller));
}

}  // namespace kovalt::server
