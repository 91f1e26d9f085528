#pragma once

#include "server/http/http_connection.h"
#include "server/http/io_threads.h"

#include <boost/asio/ip/tcp.hpp>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace kovalt::server {

// Accepts connections on one address and serves each on the next I/O thread, up to the limit of
// open connections.
class HttpListener {
public:
    HttpListener(IoThreads& io, ConnectionSetup setup);

    // Binds and listens; port 0 picks a free port. With reusePort several processes may listen on one
    // port, the kernel sharing the connections out. Returns the bound port.
    int bind(const std::string& host, int port, bool reusePort);
    void start();
    // Stops accepting and closes every connection that has no request under way.
    void stop();
    std::size_t openConnections() const { return open_.load(); }

private:
    void accepted(boost::asio::ip::tcp::socket socket);
    void closed();

    IoThreads& io_;
    ConnectionSetup setup_;
    boost::asio::ip::tcp::acceptor acceptor_;
    std::atomic<std::size_t> open_{0};
    // The most connections open at once since the heap was last given back (see closed()).
    std::atomic<std::size_t> crowd_{0};
    std::mutex mutex_;
    std::unordered_map<ConnectionHandle*, std::weak_ptr<ConnectionHandle>> connections_;
    bool stopped_ = false;
};

}  // namespace kovalt::server
