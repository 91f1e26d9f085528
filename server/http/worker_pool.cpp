/*
 * Runs submitted jobs on a fixed set of threads that share one queue, guarded by mutex_. trySubmit
 * appends a job and wakes one thread, and work takes jobs from the front, so they start in the
 * order they were accepted. The destructor sets stopping_ and wakes every thread; each leaves once
 * it finds the queue empty.
 */
#include "server/http/worker_pool.h"

namespace kovalt::server {

WorkerPool::WorkerPool(std::size_t threads, std::size_t queueLimit) : queueLimit_(queueLimit) {
    threads_.reserve(threads);
    for (std::size_t t = 0; t < threads; ++t) threads_.emplace_back([this] { work(); });
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    ready_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

bool WorkerPool::trySubmit(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        if (jobs_.size() >= queueLimit_) return false;
        jobs_.push_back(std::move(job));
    }
    ready_.notify_one();
    return true;
}

std::size_t WorkerPool::queued() const {
    std::lock_guard lock(mutex_);
    return jobs_.size();
}

bool WorkerPool::full() const {
    std::lock_guard lock(mutex_);
    return jobs_.size() >= queueLimit_;
}

void WorkerPool::work() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            ready_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (jobs_.empty()) return;  // stopping, and nothing left to run
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        // Runs outside the lock, so a long job does not block submitters or the other threads.
        job();
    }
}

}  // namespace kovalt::server
