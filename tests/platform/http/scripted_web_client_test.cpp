/*
 * Checks a web client that answers from a script. Queued replies are matched to posts in order,
 * each held back for its number of polls, and a post without a queued reply stays in flight until
 * it is completed by index.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/base/errors.h"
#include "platform/http/scripted_web_client.h"

namespace kovalt {
namespace {

TEST(ScriptedWebClientTest, QueuedRepliesGoToPostsInOrderAfterTheirPolls) {
    ScriptedWebClient client;
    // A delay of 1 lets one poll pass and delivers on the second. The next reply has no delay, so
    // it arrives on the first poll, ahead of this one.
    client.QueueReply({200, "first"}, 1);
    client.QueueReply({500, "second"});
    auto first = client.Post("https://s/a", WebForm().Add("k", "v"));
    auto second = client.Post("https://s/b", {});
    auto unscripted = client.Post("https://s/c", {});

    client.Poll();
    EXPECT_FALSE(first->Done());
    ASSERT_TRUE(second->Done());
    EXPECT_EQ(second->Reply(), (WebReply{500, "second"}));
    client.Poll();
    ASSERT_TRUE(first->Done());
    EXPECT_EQ(first->Reply(), (WebReply{200, "first"}));
    EXPECT_FALSE(unscripted->Done());
    EXPECT_EQ(client.InFlight(), 1u);

    // Posts are numbered from zero, so 2 is the unscripted one, and 3 below is out of range.
    client.Complete(2, {std::nullopt, ""});
    client.Poll();
    ASSERT_TRUE(unscripted->Done());
    EXPECT_FALSE(unscripted->Reply().status);

    const auto sent = client.Requests();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].url, "https://s/a");
    EXPECT_EQ(sent[0].form.Fields(), (std::vector<WebForm::Field>{{"k", "v"}}));
    EXPECT_THROW(client.Complete(3, {}), ArgumentError);
}

TEST(ScriptedWebClientTest, DroppingAHandleBeforeItsReplyRecordsAnAbort) {
    ScriptedWebClient client;
    client.QueueReply({200, ""}, 2);
    auto transfer = client.Post("https://s/a", {});
    client.Poll();
    transfer.reset();
    // With a delay of 2 the reply would be due on the third poll; going that far shows that it is
    // not delivered after the abort.
    client.Poll();
    client.Poll();
    EXPECT_TRUE(client.Last().aborted);
    EXPECT_FALSE(client.Last().done);
    EXPECT_EQ(client.InFlight(), 0u);
}

}  // namespace
}  // namespace kovalt
