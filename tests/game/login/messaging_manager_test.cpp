/*
 * Drives the messaging manager through a scripted push service. The fixture's constructor starts
 * the shell, reports the dependencies as available and runs a frame, after which the service holds
 * the manager's token and message handlers. Each test then calls those handlers or lets the
 * manager go, and checks the posted requests, the log or the handlers themselves.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/login/messaging_manager.h"
#include "platform/push/push_message.h"
#include "tests/game/shell/sign_in_fixture.h"

namespace kovalt {
namespace {

using namespace kovalt::testing;

// A push service whose dependency check and events the test drives.
class ScriptedPush : public PushService {
public:
    std::function<void(PushDependencyStatus)> done;
    std::function<void(const std::string&)> token;
    std::function<void(const std::string&)> message;
    void CheckAndFixDependencies(std::function<void(PushDependencyStatus)> d) override { done = std::move(d); }
    void SetTokenReceived(std::function<void(const std::string&)> h) override { token = std::move(h); }
    void SetMessageReceived(std::function<void(const std::string&)> h) override { message = std::move(h); }
};

class MessagingManagerTest : public SignInTest {
protected:
    MessagingManagerTest() {
        platform.push = &scripted;
        platform.createMessagingManager = [this] { return std::make_unique<MessagingManager>(scripted); };
        StartUp();
        // StartUp must have run first: it makes the manager hand over this callback, and calling
        // an empty std::function throws.
        scripted.done(PushDependencyStatus::Available);
        runner.Frame();
    }
    // The manager lets go of the service, which this fixture destroys first.
    ~MessagingManagerTest() override {
        if (controller) controller->messagingManager.reset();
    }
    ScriptedPush scripted;
};

TEST_F(MessagingManagerTest, EveryTokenIsSentWithoutEnteringTheLog) {
    ASSERT_TRUE(controller->messagingManager);
    ASSERT_TRUE(scripted.token);
    scripted.token("device-token-1");
    scripted.token("device-token-2");
    auto paths = Posted();
    // Both tokens are posted although the second came right after the first, and Field reads the
    // latest post. Nobody has signed in, so the user number is 0.
    ASSERT_EQ(CountPosted("/UserProfile/RegisterToken"), 2u);
    EXPECT_EQ(Field("/UserProfile/RegisterToken", "token"), "device-token-2");
    EXPECT_EQ(Field("/UserProfile/RegisterToken", "userId"), "0");
    EXPECT_TRUE(LogsMention("Received Registration Token: "));
    // The log line announces a token but must not carry its value.
    EXPECT_FALSE(LogsMention("device-token"));
}

TEST_F(MessagingManagerTest, MessagesAreLoggedBySenderAndIdAndMalformedOnesIgnored) {
    scripted.message(EncodePushMessage({"kovalt-server", "m-17"}));
    EXPECT_TRUE(LogsMention("From: kovalt-server"));
    EXPECT_TRUE(LogsMention("Message ID: m-17"));
    scripted.message("not a message");
    EXPECT_TRUE(LogsMention("Ignoring a push message"));
}

TEST_F(MessagingManagerTest, ManagerLetsGoOfTheServiceWhenDestroyed) {
    controller->messagingManager.reset();
    EXPECT_FALSE(scripted.token);
    EXPECT_FALSE(scripted.message);
}

}  // namespace
}  // namespace kovalt
