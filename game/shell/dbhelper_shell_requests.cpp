/*
 * Forwards each request to the DBHelper call of the same name and keeps no state. The returned
 * routine is the caller's to start.
 */
#include "game/shell/dbhelper_shell_requests.h"

#include "game/webservice/db_helper.h"

namespace kovalt {

Routine DBHelperShellRequests::RegisterToken(std::string token) { return DBHelper::RegisterToken(std::move(token)); }

Routine DBHelperShellRequests::UpdateBallType() { return DBHelper::UpdateBallType(); }

// The null callback means this caller is not handed the reply.
Routine DBHelperShellRequests::GetFriendInfo() { return DBHelper::GetFriendInfo(nullptr); }

Routine DBHelperShellRequests::UpdateSeasonProgress(std::function<void(const std::string&)> callback) {
    return DBHelper::UpdateSeasonProgress(std::move(callback));
}

}  // namespace kovalt
