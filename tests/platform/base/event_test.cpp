/*
 * Pins down how events treat their subscribers: calls come in order of subscription, and a
 * subscription can end by token, by scope or by reset. The object returned by Subscribe owns the
 * subscription, so where it is kept decides how long the handler is called.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/event.h"

namespace kovalt {
namespace {

struct Raiser {
    std::string name;
};
struct Args {
    int value;
};

TEST(EventTest, SubscribersAreCalledInOrderWithTheSender) {
    Event<Raiser, Args> event;
    Raiser raiser{"r"};
    std::vector<std::string> calls;
    auto a = event.Subscribe(
        [&](Raiser& s, const Args& args) { calls.push_back("a" + s.name + std::to_string(args.value)); });
    auto b = event.Subscribe(
        [&](Raiser& s, const Args& args) { calls.push_back("b" + s.name + std::to_string(args.value)); });
    event.Raise(raiser, {7});
    EXPECT_EQ(calls, (std::vector<std::string>{"ar7", "br7"}));
}

TEST(EventTest, UnsubscribingByTokenOrScopeStopsCalls) {
    Event<Raiser> event;
    Raiser raiser;
    int first = 0, second = 0, third = 0;
    auto a = event.Subscribe([&](Raiser&, const EventArgs&) { ++first; });
    {
        auto scoped = event.Subscribe([&](Raiser&, const EventArgs&) { ++second; });
        event.Raise(raiser);
    }
    // Release gives up ownership, so the end of the temporary does not unsubscribe the handler. It
    // misses the first raise and gets the second, hence a count of one.
    event.Subscribe([&](Raiser&, const EventArgs&) { ++third; }).Release();
    event.Unsubscribe(a.Token());
    event.Raise(raiser);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(third, 1);
    EXPECT_FALSE(a.Active());
}

TEST(EventTest, AHandlerMayUnsubscribeAnotherDuringARaise) {
    Event<Raiser> event;
    Raiser raiser;
    // Declared before the first handler, which captures it by reference and resets it although it
    // is filled in later.
    Subscription second;
    int secondCalls = 0;
    auto first = event.Subscribe([&](Raiser&, const EventArgs&) { second.Reset(); });
    second = event.Subscribe([&](Raiser&, const EventArgs&) { ++secondCalls; });
    // The first handler runs first and removes the second before its turn comes in this same
    // raise.
    event.Raise(raiser);
    EXPECT_EQ(secondCalls, 0);
    EXPECT_EQ(event.SubscriberCount(), 1u);
}

TEST(EventTest, ASubscriptionOutlivingItsEventIsHarmless) {
    Subscription sub;
    {
        Event<Raiser> event;
        sub = event.Subscribe([](Raiser&, const EventArgs&) {});
    }
    EXPECT_FALSE(sub.Active());
    sub.Reset();
}

}  // namespace
}  // namespace kovalt
