/*
 * Accepts sockets in one coroutine on the first I/O executor and hands each to a serving coroutine
 * on an executor of its own. The address has to be bound before start, since the accept loop ends
 * at once on an acceptor that is not open. A mutex guards the connection map and the stop flag,
 * which accepting, finishing and stopping share across threads, while the counts are atomics.
 * Coroutines and callbacks hold a plain pointer to the listener, so it must outlive them.
 */
#include "server/http/http_listener.h"

#include <spdlog/spdlog.h>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>

#include <malloc.h>
#include <sys/socket.h>
#include <stdexcept>

namespace kovalt::server {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;

HttpListener::HttpListener(IoThreads& io, ConnectionSetup setup)
    : io_(io), setup_(std::move(setup)), acceptor_(io.first()) {}

int HttpListener::bind(const std::string& host, int port, bool reusePort) {
    boost::system::error_code ec;
    auto address = asio::ip::make_address(host, ec);
    if (ec) throw std::runtime_error("not an address to listen on: " + host);
    tcp::endpoint endpoint(address, static_cast<unsigned short>(port));
    acceptor_.open(endpoint.protocol());
    acceptor_.set_option(tcp::acceptor::reuse_address(true));
    // Must be set before bind, or the kernel does not let the port be shared.
    if (reusePort) {
        int yes = 1;
        ::setsockopt(acceptor_.native_handle(), SOL_SOCKET, SO_REUSEPORT, &yes, sizeof yes);
    }
    acceptor_.bind(endpoint, ec);
    if (ec) throw std::runtime_error("cannot listen on " + host + ":" + std::to_string(port) + ": " + ec.message());
    acceptor_.listen(asio::socket_base::max_listen_connections);
    // Asked of the socket, because port 0 leaves the choice to the kernel.
    return acceptor_.local_endpoint().port();
}

void HttpListener::start() {
    asio::co_spawn(
        acceptor_.get_executor(),
        [this]() -> asio::awaitable<void> {
            asio::steady_timer pause(acceptor_.get_executor());
            while (acceptor_.is_open()) {
                boost::system::error_code ec;
                // The socket is created on the executor that will serve it, so its later reads and
                // writes complete there and not on the acceptor's.
                tcp::socket socket =
                    co_await acceptor_.async_accept(io_.next(), asio::redirect_error(asio::use_awaitable, ec));
                if (ec == asio::error::operation_aborted || !acceptor_.is_open()) break;
                if (ec) {
                    // Out of descriptors, most likely: wait for connections to close rather than spin.
                    spdlog::warn("accept failed: {}", ec.message());
                    pause.expires_after(std::chrono::milliseconds(50));
                    co_await pause.async_wait(asio::redirect_error(asio::use_awaitable, ec));
                    continue;
                }
                accepted(std::move(socket));
            }
        },
        asio::detached);
}

void HttpListener::accepted(tcp::socket socket) {
    if (open_.load() >= setup_.limits.maxConnections) {
        boost::system::error_code ignored;
        socket.close(ignored);
        return;
    }
    // The map holds a weak pointer; the completion callback below keeps the handle alive until the
    // connection has ended.
    auto handle = std::make_shared<ConnectionHandle>(socket.get_executor());
    {
        std::lock_guard lock(mutex_);
        // Returning here destroys the socket, which closes it. The connection is not yet counted,
        // so nothing has to be undone.
        if (stopped_) return;
        connections_.emplace(handle.get(), handle);
    }
    std::size_t open = open_.fetch_add(1) + 1;
    // Raises crowd_ to at least open. A failed exchange reloads crowd, so the loop also ends when
    // another thread has stored a higher value.
    for (std::size_t crowd = crowd_.load(); open > crowd && !crowd_.compare_exchange_weak(crowd, open);) {
    }
    auto executor = socket.get_executor();
    // setup_ is passed by reference and is read for as long as the connection lasts.
    asio::co_spawn(executor, serveConnection(std::move(socket), handle, setup_),
                   [this, handle](std::exception_ptr failure) {
                       if (failure) {
                           try {
                               std::rethrow_exception(failure);
                           } catch (const std::exception& error) {
                               spdlog::warn("connection failed: {}", error.what());
                           }
                       }
                       {
                           std::lock_guard lock(mutex_);
                           connections_.erase(handle.get());
                       }
                       closed();
                   });
}

void HttpListener::closed() {
    // glibc keeps the heap that freed connections used: a process that once held 10,000 phones would
    // keep about 200 MB of it for good. Once a crowd of connections has mostly gone, it is given back.
    constexpr std::size_t CROWD = 1000;
    std::size_t open = open_.fetch_sub(1) - 1;
    std::size_t crowd = crowd_.load();
    // With a crowd of 2000, the heap is trimmed once 500 are left, and crowd_ drops to 500. The
    // exchange lets one of several closing threads do it, and the next trim needs a crowd of 1000
    // again.
    if (crowd >= CROWD && open <= crowd / 4 && crowd_.compare_exchange_strong(crowd, open)) malloc_trim(0);
}

void HttpListener::stop() {
    asio::post(acceptor_.get_executor(), [this] {
        boost::system::error_code ignored;
        acceptor_.close(ignored);
    });
    std::lock_guard lock(mutex_);
    // Set under the lock that accepted() takes: a new connection is either in the map already and
    // closed below, or sees the flag and is dropped.
    stopped_ = true;
    // Posted because a handle may be touched only on its own executor.
    for (auto& [raw, weak] : connections_)
        if (auto handle = weak.lock()) asio::post(handle->executor, [handle] { handle->closeWhenIdle(); });
}

}  // namespace kovalt::server
