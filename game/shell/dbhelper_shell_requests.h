#pragma once

#include "game/shell/shell_collaborators.h"

namespace kovalt {

// The controller's requests, sent through DBHelper to the game's web service.
class DBHelperShellRequests final : public ShellRequests {
public:
    Routine RegisterToken(std::string token) override;
    Routine UpdateBallType() override;
    Routine GetFriendInfo() override;
    Routine UpdateSeasonProgress(std::function<void(const std::string&)> callback) override;
};

}  // namespace kovalt
