/*
 * Tests registration with the local push service, the file that keeps its token, and the delivery
 * of messages as text. Each registration builds a new service on the same path and key, much like
 * a restart of the app, so a token that stays the same must come from what lasts between them.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/push/local_push_service.h"
#include "platform/settings/device_key.h"
#include "tests/platform/settings/temp_directory.h"

namespace kovalt {
namespace {

class LocalPushServiceTest : public ::testing::Test {
protected:
    std::filesystem::path TokenFile() const { return dir.Path() / "push" / "token"; }

    // Runs the check and returns the status and every token handed over.
    std::pair<PushDependencyStatus, std::vector<std::string>> Register() {
        LocalPushService push(TokenFile(), *key);
        std::vector<std::string> tokens;
        // Starts as a status the tests do not expect, so a callback that never runs shows up as a
        // failure.
        PushDependencyStatus status = PushDependencyStatus::UnavailableOther;
        push.CheckAndFixDependencies([&](PushDependencyStatus s) { status = s; });
        // The listener is added after the check and must still get the token, before this function
        // returns.
        push.SetTokenReceived([&](const std::string& token) { tokens.push_back(token); });
        return {status, tokens};
    }

    testing::TempDirectory dir;
    // One key for the whole test, so that a second service can read what the first one stored.
    std::optional<DeviceKey> key = DeviceKey::Ephemeral();
};

TEST_F(LocalPushServiceTest, CheckCompletesAvailableAndEachListenerGetsTheTokenOnce) {
    auto [status, tokens] = Register();
    EXPECT_EQ(status, PushDependencyStatus::Available);
    ASSERT_EQ(tokens.size(), 1u);
    EXPECT_EQ(tokens[0].size(), 64u);
}

TEST_F(LocalPushServiceTest, TokenStaysTheSameForTheInstallationAndIsNotStoredInTheClear) {
    auto first = Register().second.at(0);
    auto second = Register().second.at(0);
    EXPECT_EQ(first, second);

    std::string stored = testing::ReadFile(TokenFile());
    EXPECT_EQ(stored.find(first), std::string::npos);
    struct stat info {};
    ASSERT_EQ(stat(TokenFile().c_str(), &info), 0);
    // The mask leaves the permission bits, which must be read and write for the owner alone.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(LocalPushServiceTest, DamagedTokenFileIsReplacedByANewToken) {
    auto first = Register().second.at(0);
    // This text cannot be read back as a stored token, yet registration must still succeed, with a
    // fresh one.
    testing::WriteFile(TokenFile(), "not sealed");
    auto [status, tokens] = Register();
    EXPECT_EQ(status, PushDependencyStatus::Available);
    ASSERT_EQ(tokens.size(), 1u);
    EXPECT_NE(tokens[0], first);
}

TEST_F(LocalPushServiceTest, DeliveredMessagesReachTheListenerAsText) {
    LocalPushService push(TokenFile(), *key);
    std::vector<std::string> received;
    push.SetMessageReceived([&](const std::string& text) { received.push_back(text); });
    push.DeliverMessage({"kovalt-server", "m-17"});
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(DecodePushMessage(received[0]), (PushMessage{"kovalt-server", "m-17"}));
    // JSON with a number for the sender, and text that is not JSON, both give an empty result and
    // no exception.
    EXPECT_FALSE(DecodePushMessage("{\"from\":3}"));
    EXPECT_FALSE(DecodePushMessage("not json"));
}

}  // namespace
}  // namespace kovalt
