#pragma once

#include "server/handlers/service_context.h"
#include "server/http/router.h"

namespace kovalt::server {

using ContextHandler = Reply (*)(ServiceContext&, const Request&);

inline Handler withContext(ServiceContext& context, ContextHandler handler) {
    return [&context, handler](const Request& request) { return handler(context, request); };
}

// One family of requests each, in the file of the same name.
void addAccountRoutes(Router& router, ServiceContext& context);
void addCareerRoutes(Router& router, ServiceContext& context);
void addStatsRoutes(Router& router, ServiceContext& context);
void addSeasonRoutes(Router& router, ServiceContext& context);
void addFriendRoutes(Router& router, ServiceContext& context);
void addStoreRoutes(Router& router, ServiceContext& context);
void addBattleRoutes(Router& router, ServiceContext& context);
void addTrainingRoutes(Router& router, ServiceContext& context);

// All 38 request paths of the game, and the training log's.
Router buildRouter(ServiceContext& context);

}  // namespace kovalt::server
