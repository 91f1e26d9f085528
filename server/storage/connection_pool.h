#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace kovalt::server {

// A fixed set of connections shared by the request threads; a thread waits while all are in use.
template <typename Connection>
class ConnectionPool {
public:
    using Factory = std::function<std::unique_ptr<Connection>()>;

    ConnectionPool(std::size_t size, Factory factory) : factory_(std::move(factory)), capacity_(size) {}

    class Lease {
    public:
        Lease(ConnectionPool& pool, std::unique_ptr<Connection> connection)
            : pool_(pool), connection_(std::move(connection)) {}
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        ~Lease() { pool_.giveBack(std::move(connection_)); }

        Connection& operator*() { return *connection_; }
        Connection* operator->() { return connection_.get(); }
        // A broken connection is dropped instead of returned; the pool opens a new one later.
        void discard() { connection_.reset(); }

    private:
        ConnectionPool& pool_;
        std::unique_ptr<Connection> connection_;
    };

    Lease acquire() {
        std::unique_lock lock(mutex_);
        available_.wait(lock, [&] { return !idle_.empty() || opened_ < capacity_; });
        if (!idle_.empty()) {
            auto connection = std::move(idle_.back());
            idle_.pop_back();
            return Lease(*this, std::move(connection));
        }
        ++opened_;
        lock.unlock();
        try {
            return Lease(*this, factory_());
        } catch (...) {
            std::lock_guard relock(mutex_);
            --opened_;
            available_.notify_one();
            throw;
        }
    }

    // Drops every idle connection: after one was found dead (a database restart, a network cut) the
    // others most likely are too, and each would fail one request.
    void discardIdle() {
        std::lock_guard lock(mutex_);
        opened_ -= idle_.size();
        idle_.clear();
        available_.notify_all();
    }

private:
    void giveBack(std::unique_ptr<Connection> connection) {
        std::lock_guard lock(mutex_);
        if (connection)
            idle_.push_back(std::move(connection));
        else
            --opened_;
        available_.notify_one();
    }

    Factory factory_;
    std::size_t capacity_;
    std::size_t opened_ = 0;
    std::vector<std::unique_ptr<Connection>> idle_;
    std::mutex mutex_;
    std::condition_variable available_;
};

}  // namespace kovalt::server
