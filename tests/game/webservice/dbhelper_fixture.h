/*
 * Builds the world in which the request tests run: static profiles, catalogs and DBHelper are
 * reset, then DBHelper is pointed at a scripted client and in-memory settings. A test queues a
 * reply, hands a routine to Run and compares `calls`, the settings and the profiles afterwards.
 * Time passes in frames that the test steps itself, so a reply comes in no earlier than the test
 * lets it.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/webservice/battle_catalog.h"
#include "game/webservice/career_profile.h"
#include "game/webservice/db_helper.h"
#include "game/webservice/friend_catalog.h"
#include "game/webservice/player_profile.h"
#include "platform/headless/headless_runner.h"
#include "platform/http/scripted_web_client.h"
#include "platform/log/log.h"
#include "platform/scene/scene.h"
#include "platform/settings/memory_settings_store.h"

namespace kovalt::testing {

inline constexpr const char* ROOT = "https://service.test";
// Tests also search the log for this text, to show that the key is not written there.
inline constexpr const char* LOGIN_KEY = "k3y-Sekret-91";

// A signed-in softball player with two friends, a career at College and a
// scripted web client polled before every frame. Everything the routines
// record goes into `calls`, in order.
class DBHelperTest : public ::testing::Test {
public:
    DBHelperTest() {
        PlayerProfile::ResetForTests();
        CareerProfile::ResetForTests();
        BattleCatalog::ResetForTests();
        FriendCatalog::ResetForTests();
        // Must come before Configure, because a reset drops the configuration and a request
        // started without one throws.
        DBHelper::ResetForTests();
        log::ClearRecentLines();
        DBHelper::Configure(client, settings, ROOT);
        runner.AddBeforeFrame([this](float) { client.Poll(); });

        // Requests take their credentials from these two settings, not from player->Id, so a test
        // that changes the sender changes them here.
        settings.SetInt("playerId", 42);
        settings.SetString("banana", LOGIN_KEY);
        player = PlayerProfile::Create();
        player->Id = 42;
        player->DisplayName = "Slugger";
        player->ActiveGameType = BallType::Softball;
        player->SelectedBallerId = "zz1-basic-sb";
        player->SeedCount = 100;
        player->HomefieldSpriteID = "S2T1_2048";
        player->Friends = {3, 5};
        career = CareerProfile::Create();
        career->CurrentLevel = BattingLevel::College;

        // Subscribed after the setup, so nothing raised while the profiles were filled ends up in
        // `calls`.
        playerEvents = PlayerProfile::OnProfileUpdated().Subscribe(
            [this](PlayerProfile&, const PlayerProfileUpdatedEventArgs&) { calls.push_back("player event"); });
        careerEvents = CareerProfile::OnProfileUpdated().Subscribe(
            [this](CareerProfile&, const CareerProfileUpdatedEventArgs&) { calls.push_back("career event"); });
    }

    ~DBHelperTest() override {
        // Handlers go first, since they write to `calls`. DBHelper is reset while client and
        // settings, which it was configured with, still exist; members are destroyed after this
        // body.
        playerEvents.Reset();
        careerEvents.Reset();
        DBHelper::ResetForTests();
        PlayerProfile::ResetForTests();
        CareerProfile::ResetForTests();
        BattleCatalog::ResetForTests();
        FriendCatalog::ResetForTests();
    }

    // A callback that records its name when it runs.
    DBHelper::Callback Mark(std::string name) {
        // The name is captured by value, because the callback runs long after this call has
        // returned.
        return [this, name] { calls.push_back(name); };
    }
    DBHelper::StringCallback MarkText(std::string name) {
        return [this, name](const std::string& data) { calls.push_back(name + "(" + data + ")"); };
    }

    // Starts the routine on the owner, then steps frames until nothing is in flight.
    void Run(Routine routine, int maxFrames = 10) {
        // Starting sends the request at once, so something is in flight before the condition is
        // first tested. The extra frame lets the routine act on a reply that came in during the
        // last step.
        StartRoutine(owner, std::move(routine));
        runner.RunUntil([this] { return client.InFlight() == 0; }, maxFrames);
        runner.Frame();
    }

    bool LogsMention(const std::string& text) const {
        for (const auto& line : log::RecentLines())
            if (line.text.find(text) != std::string::npos) return true;
        return false;
    }
    bool LoggedWarning() const {
        for (const auto& line : log::RecentLines())
            if (line.level == log::Level::Warning) return true;
        return false;
    }

    // Order matters: runner and owner both refer to scene, so it must be constructed before them
    // and destroyed after them.
    Scene scene;
    HeadlessRunner runner{scene};
    SceneObject& owner = scene.Root().AddChild("owner");
    ScriptedWebClient client;
    MemorySettingsStore settings;
    std::shared_ptr<PlayerProfile> player;
    std::shared_ptr<CareerProfile> career;
    std::vector<std::string> calls;
    Subscription playerEvents;
    Subscription careerEvents;
};

}  // namespace kovalt::testing
