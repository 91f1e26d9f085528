#include "server/handlers/progress_updates.h"
#include "server/handlers/request_context.h"
#include "server/handlers/routes.h"
#include "server/rules/season_rules.h"

namespace kovalt::server {

namespace {

// Both requests answer "1:hits:wins" and apply the tier rule, so the event ballers are owned on the
// service and every later login shows them.
Reply seasonProgress(ServiceContext& context, const Request& request) {
    request.form.allowOnly({"userId", "banana"});
    std::string text;
    context.database.transact([&](Transaction& tx) {
        SeasonCounts counts = grantSeasonBallers(tx, context, authenticate(tx, request.form));
        text = seasonProgressText(counts.hits, counts.wins);
    });
    return Reply::text(std::move(text));
}

}  // namespace

void addSeasonRoutes(Router& router, ServiceContext& context) {
    router.add("/SeasonPass/FetchSeasonProgress", withContext(context, seasonProgress));
    router.add("/SeasonPass/UpdateProgress", withContext(context, seasonProgress));
}

}  // namespace kovalt::server
