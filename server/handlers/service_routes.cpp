/*
 * Builds the router from each family's routes; withContext captures the context by reference, so
 * it must outlive the returned router.
 */
#include "server/handlers/routes.h"

namespace kovalt::server {

Router buildRouter(ServiceContext& context) {
    Router router;
    addAccountRoutes(router, context);
    addCareerRoutes(router, context);
    addStatsRoutes(router, context);
    addSeasonRoutes(router, context);
    addFriendRoutes(router, context);
    addStoreRoutes(router, context);
    addBattleRoutes(router, context);
    addTrainingRoutes(router, context);
    return router;
}

}  // namespace kovalt::server
