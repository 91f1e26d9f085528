#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace kovalt::server {

// Threads that run the request handlers, fed by a bounded queue: when the queue is full a job is
// refused at once (the caller answers 503), so a burst never piles up unbounded work or memory.
class WorkerPool {
public:
    WorkerPool(std::size_t threads, std::size_t queueLimit);
    ~WorkerPool();  // runs what is queued, then joins

    // False, and the job not taken, when the queue already holds queueLimit jobs.
    bool trySubmit(std::function<void()> job);
    std::size_t queued() const;
    // The queue holds queueLimit jobs: the next one would be refused.
    bool full() const;

private:
    void work();

    const std::size_t queueLimit_;
    mutable std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace kovalt::server
