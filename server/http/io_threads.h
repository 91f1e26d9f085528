#pragma once

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>

#include <atomic>
#include <memory>
#include <vector>

namespace kovalt::server {

// One I/O context and thread per core. Each connection lives on one context for its whole life, so
// its state needs no lock; new connections go to the contexts in turn.
class IoThreads {
public:
    explicit IoThreads(std::size_t threads);  // 0: one per core

    boost::asio::io_context& next();
    boost::asio::io_context& first() { return *contexts_.front(); }
    // Runs every context on a thread of its own until release() and the end of their work.
    void run();
    // Lets run() return once what is under way is done.
    void release();

private:
    using Guard = boost::asio::executor_work_guard<boost::asio::io_context::executor_type>;
    std::vector<std::unique_ptr<boost::asio::io_context>> contexts_;
    std::vector<Guard> guards_;
    std::atomic<std::size_t> next_{0};
};

}  // namespace kovalt::server
