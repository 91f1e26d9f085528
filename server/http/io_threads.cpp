/*
 * Keeps one I/O context per thread, each held open by a guard, and hands them out round robin.
 */
#include "server/http/io_threads.h"

#include <thread>

namespace kovalt::server {

IoThreads::IoThreads(std::size_t threads) {
    // hardware_concurrency() may return 0; the minimum of one keeps the modulo in next() and
    // contexts_[0] valid.
    if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
    for (std::size_t t = 0; t < threads; ++t) {
        contexts_.push_back(std::make_unique<boost::asio::io_context>(1));
        guards_.push_back(boost::asio::make_work_guard(*contexts_.back()));
    }
}

boost::asio::io_context& IoThreads::next() {
    return *contexts_[next_.fetch_add(1, std::memory_order_relaxed) % contexts_.size()];
}

void IoThreads::run() {
    std::vector<std::thread> threads;
    for (std::size_t t = 1; t < contexts_.size(); ++t)
        threads.emplace_back([context = contexts_[t].get()] { context->run(); });
    // The calling thread serves context 0 itself, hence the loop above starts at 1.
    contexts_[0]->run();
    for (std::thread& thread : threads) thread.join();
}

void IoThreads::release() {
    for (Guard& guard : guards_) guard.reset();
}

}  // namespace kovalt::server
