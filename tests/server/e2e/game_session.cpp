#include "tests/server/e2e/game_session.h"

#include "game/webservice/battle_catalog.h"
#include "game/webservice/db_helper.h"
#include "game/webservice/friend_catalog.h"

namespace kovalt::testing {
namespace {

// How long one frame lets the sockets work when the reply is not in yet.
constexpr int WAIT_MS = 10;

void ResetGameState() {
    DBHelper::ResetForTests();
    PlayerProfile::ResetForTests();
    CareerProfile::ResetForTests();
    BattleCatalog::ResetForTests();
    FriendCatalog::ResetForTests();
}

}  // namespace

GameSession::GameSession(std::string root, const std::string& caFile)
    : root_(std::move(root)), curl_(CurlWebClient::Options{caFile, 10}), owner_(scene_.Root().AddChild("requests")) {
    ResetGameState();
    runner_.AddBeforeFrame([this](float) { client_.Poll(); });
}

GameSession::~GameSession() { ResetGameState(); }

GameSession::Account& GameSession::NewAccount(std::string displayName, BallType ballType, std::string ballerId) {
    auto& account = *accounts_.emplace_back(std::make_unique<Account>());
    account.player = std::make_shared<PlayerProfile>();
    account.player->DisplayName = std::move(displayName);
    account.player->ActiveGameType = ballType;
    account.player->SelectedBallerId = std::move(ballerId);
    Use(account);
    return account;
}

void GameSession::Use(Account& account) {
    DBHelper::Configure(client_, account.settings, root_);
    PlayerProfile::SetInstance(account.player);
    CareerProfile::SetInstance(account.career);
    BattleCatalog::ResetForTests();
    FriendCatalog::ResetForTests();
    current_ = &account;
}

bool GameSession::Await(Routine routine, int maxFrames) {
    auto handle = StartRoutine(owner_, std::move(routine));
    for (int frame = 0; frame < maxFrames && handle.IsRunning(); ++frame) {
        runner_.Frame();
        if (handle.IsRunning()) curl_.WaitForActivity(WAIT_MS);
    }
    bool ended = !handle.IsRunning();
    // A request that never got its reply must not act in a later one's frames.
    if (!ended) handle.Stop();
    // A login or a career reply replaces the instances.
    if (current_) {
        current_->player = PlayerProfile::Instance();
        current_->career = CareerProfile::Instance();
    }
    return ended;
}

}  // namespace kovalt::testing
