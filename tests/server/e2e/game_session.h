#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/webservice/career_profile.h"
#include "game/webservice/player_profile.h"
#include "platform/headless/headless_runner.h"
#include "platform/http/curl_web_client.h"
#include "platform/routine/routine.h"
#include "platform/scene/scene.h"
#include "platform/settings/memory_settings_store.h"
#include "tests/server/e2e/reply_log_web_client.h"

// The game's side of an end-to-end run: a scene and its frame loop, the real
// web client trusting the server's certificate, and accounts that take turns
// on it like players passing one phone. Each account has its own settings
// store and profiles; using an account points DBHelper and the profile
// instances at them.
namespace kovalt::testing {

class GameSession {
public:
    struct Account {
        MemorySettingsStore settings;
        std::shared_ptr<PlayerProfile> player;
        std::shared_ptr<CareerProfile> career;

        std::int32_t Id() const { return player ? player->Id : 0; }
    };

    GameSession(std::string root, const std::string& caFile);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // A new account, made current, with the unsaved profile a player fills in
    // before the account exists.
    Account& NewAccount(std::string displayName, BallType ballType, std::string ballerId);
    // Makes the account the one every request reads and writes. The lobby
    // and friend lists are the previous player's, so they are dropped.
    void Use(Account& account);

    // Starts the routine on the scene and runs frames, letting the sockets
    // work between them, until it ends or the frame budget is spent; returns
    // whether it ended. The current account keeps the profiles it left.
    bool Await(Routine routine, int maxFrames = 2000);

    std::optional<int> LastStatus(std::string_view path) const { return client_.LastStatus(path); }

private:
    std::string root_;
    std::vector<std::unique_ptr<Account>> accounts_;
    Account* current_ = nullptr;
    CurlWebClient curl_;
    ReplyLogWebClient client_{curl_};
    // After the clients, so the routines and their transfers go first.
    Scene scene_;
    HeadlessRunner runner_{scene_};
    SceneObject& owner_;
};

}  // namespace kovalt::testing
