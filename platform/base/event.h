#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// Event<Sender, Args>: subscribers are called in subscription order with the
// raising object as sender. Subscribe hands back a Subscription that
// unsubscribes when destroyed (or on Reset), so a listener that is gone can
// never be called; Release() keeps a subscription for the event's lifetime.
// Subscribing or unsubscribing from inside a handler is allowed: a raise calls
// the subscribers that were present when it began and are still present.
//
// The owner keeps its Event private and hands out the EventSource side, so
// only the owner can raise it:
//     EventSource<PitchCountdown>& OnTimerExpired() { return timerExpired_; }
//     Event<PitchCountdown> timerExpired_;   // private
namespace kovalt {

struct EventArgs {};

class Subscription;

namespace detail {
class EventStateBase {
public:
    virtual ~EventStateBase() = default;
    virtual void Remove(std::uint64_t id) = 0;
    virtual bool Contains(std::uint64_t id) const = 0;
};
}  // namespace detail

class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::EventStateBase> state, std::uint64_t id) : state_(std::move(state)), id_(id) {}
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept : state_(std::move(other.state_)), id_(std::exchange(other.id_, 0)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            state_ = std::move(other.state_);
            id_ = std::exchange(other.id_, 0);
        }
        return *this;
    }
    ~Subscription() { Reset(); }

    // Unsubscribes now; safe to call twice or after the event is gone.
    void Reset() {
        if (id_ == 0) return;
        if (auto state = state_.lock()) state->Remove(id_);
        id_ = 0;
        state_.reset();
    }
    // Keeps the handler subscribed for as long as the event lives.
    void Release() {
        id_ = 0;
        state_.reset();
    }
    bool Active() const {
        auto state = state_.lock();
        return id_ != 0 && state && state->Contains(id_);
    }
    std::uint64_t Token() const { return id_; }

private:
    std::weak_ptr<detail::EventStateBase> state_;
    std::uint64_t id_ = 0;
};

// The subscribe side of an event: what everyone but its owner sees.
template <typename Sender, typename Args = EventArgs>
class EventSource {
public:
    using Handler = std::function<void(Sender& sender, const Args& args)>;

    EventSource() = default;
    EventSource(const EventSource&) = delete;
    EventSource& operator=(const EventSource&) = delete;

    Subscription Subscribe(Handler handler) {
        auto id = ++state_->nextId;
        state_->handlers.push_back({id, std::make_shared<Handler>(std::move(handler))});
        return Subscription(state_, id);
    }

    void Unsubscribe(std::uint64_t token) { state_->Remove(token); }
    void Unsubscribe(Subscription& subscription) { subscription.Reset(); }

    bool HasSubscribers() const { return !state_->handlers.empty(); }
    std::size_t SubscriberCount() const { return state_->handlers.size(); }

protected:
    void RaiseToSubscribers(Sender& sender, const Args& args) {
        // Snapshot: handlers may subscribe or unsubscribe while being called.
        auto snapshot = state_->handlers;
        for (auto& entry : snapshot) {
            if (!state_->Contains(entry.id)) continue;
            (*entry.handler)(sender, args);
        }
    }

private:
    struct Entry {
        std::uint64_t id;
        std::shared_ptr<Handler> handler;
    };
    struct State : detail::EventStateBase {
        std::vector<Entry> handlers;
        std::uint64_t nextId = 0;
        void Remove(std::uint64_t id) override {
            std::erase_if(handlers, [id](const Entry& e) { return e.id == id; });
        }
        bool Contains(std::uint64_t id) const override {
            for (auto& e : handlers)
                if (e.id == id) return true;
            return false;
        }
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

// The owner's side: the event itself, which can also be raised.
template <typename Sender, typename Args = EventArgs>
class Event : public EventSource<Sender, Args> {
public:
    void Raise(Sender& sender, const Args& args = Args{}) { this->RaiseToSubscribers(sender, args); }
};

}  // namespace kovalt
